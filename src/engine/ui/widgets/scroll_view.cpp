/*
 * Moves a content element within a clipped view. The content's position is the only record of the
 * offset, and drags, the wheel, flings and calls from code all change it through MoveTo, which
 * holds it in range while the view is clamped. Dragging also feeds a velocity that OnAfterFrame
 * carries on as a fling after release. OnAfterFrame then compares the offset with the last one
 * reported, so OnScrolled is raised at most once a frame, whatever moved the content.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

// Both factors are 1 or -1, so the same product converts an offset to a position and back.
constexpr Vec2 kOffsetToPosition{-1, 1};
constexpr float kLeastViewLength = 60;
constexpr float kStopSpeed = 8;       // Units a second.
constexpr float kFlingResponse = 18;  // How fast a fling's speed follows the finger's, per second.
constexpr float kBarWidth = 4;
constexpr float kLeastBarLength = 28;

}  // namespace

ScrollView::ScrollView() {
  SetColor(kClear);
  SetClipsChildren(true);
}

Vec2 ScrollView::Offset() const { return content ? content->Position() * kOffsetToPosition : Vec2(0); }

Vec2 ScrollView::Range() const { return content ? glm::max(content->Size() - Size(), Vec2(0)) * Axes() : Vec2(0); }

void ScrollView::SetOffset(Vec2 offset) {
  LayOutNow();
  StopMovement();
  MoveTo(offset);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Range depends on the laid-out sizes and is read before SetOffset does its own layout.
  LayOutNow();
  SetOffset(Vec2(position.x, 1 - position.y) * Range());
}

void ScrollView::ScrollIntoView(const Element& descendant) {
  LayOutNow();
  const Box onScreen = descendant.ScreenBox();
  const Box wanted{ScreenToLocal(onScreen.min), ScreenToLocal(onScreen.max)};
  const Box view = LocalBox();
  // What is larger than the view shows its top left.
  const Vec2 shift(std::max(std::min(view.max.x - wanted.max.x, 0.f), view.min.x - wanted.min.x),
                   std::min(std::max(view.min.y - wanted.min.y, 0.f), view.max.y - wanted.max.y));
  // If the wanted box ends 30 units below the view, shift.y is 30 and the offset grows by 30. A
  // box already in view gives no shift.
  SetOffset(Offset() + shift * kOffsetToPosition * Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
  return {InverseLerp(0, Range().x, Offset().x), 1 - InverseLerp(0, Range().y, Offset().y)};
}

void ScrollView::OnAfterFrame() {
  const float delta = Time::Delta();
  if (_dragging) {
    // The velocity moves part of the way to the finger's speed each frame, about 0.3 of it at 60
    // frames a second. A finger that rests before release brings it back towards zero. A zero
    // delta would divide by zero.
    if (delta > 0) _velocity = Lerp(_velocity, _draggedThisFrame / delta, kFlingResponse * delta);
  } else if (inertia && glm::length(_velocity) > kStopSpeed) {
    // Raising the rate to the elapsed time makes the slowing independent of the frame rate: at
    // 0.06, about a quarter of the speed is left after half a second.
    _velocity *= std::pow(decelerationRate, delta);
    const Vec2 before = Offset();
    MoveTo(before + _velocity * delta);
    // A fling that has reached the end of the range stops there.
    if (Offset() == before) StopMovement();
  } else {
    StopMovement();
  }
  _draggedThisFrame = Vec2(0);
  if (std::exchange(_reportedOffset, Offset()) != Offset()) OnScrolled(NormalizedPosition());
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollView::PaintOverChildren(Painter& painter) {
  Image::PaintOverChildren(painter);
  const Box view = LocalBox();
  for (const int axis : {0, 1}) {
    if (!showsBar || Range()[axis] < 1) continue;
    const float length = view.Size()[axis];
    // The bar takes the share of the view that the view takes of the content: a view of 200 with a
    // range of 600 gets 200 * 200 / 800 = 50. Long content would make it tiny, hence the minimum.
    const float barLength = std::max(length * length / (length + Range()[axis]), kLeastBarLength);
    Box bar{{view.max.x - kBarWidth, view.min.y}, {view.max.x, view.min.y + kBarWidth}};
    bar.min[axis] = view.min[axis] + (length - barLength) * NormalizedPosition()[axis];
    bar.max[axis] = bar.min[axis] + barLength;
    painter.Shape(bar, kRound, Theme::MutedInk(IsOnDark()).WithAlpha(0.4f));
  }
}

bool ScrollView::Takes(Gesture gesture) const {
  return Image::Takes(gesture) || (gesture != Gesture::Press && (!clamped || glm::length(Range()) > 0.5f));
}

void ScrollView::HandlePointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Down) StopMovement();
  if (action == PointerAction::BeginDrag || action == PointerAction::EndDrag) {
    _dragging = action == PointerAction::BeginDrag;
  }
  if (action == PointerAction::Drag) {
    // Both ends of the movement are converted, which gives its length in the view's own units.
    const Vec2 moved = ScreenToLocal(event.position) - ScreenToLocal(event.position - event.delta);
    _draggedThisFrame += moved * kOffsetToPosition * Axes();
    MoveTo(Offset() + moved * kOffsetToPosition * Axes());
  }
  if (action == PointerAction::Wheel) {
    SetOffset(Offset() - (vertical ? Vec2(0, 1) : Axes()) * event.wheel * wheelStep);
  }
  Image::HandlePointer(action, event);
}

Extent ScrollView::ContentWidth() {
  const Extent extent = content ? content->Width() : Extent{};
  // An axis that scrolls can be squeezed below its content's least size, down to 60 units.
  return {horizontal ? std::min(extent.least, kLeastViewLength) : extent.least, extent.wanted};
}

Extent ScrollView::ContentHeight(float width) {
  if (!content) return {};
  const Extent extent = content->Height(horizontal ? std::max(content->Width().wanted, width) : width);
  return {vertical ? std::min(extent.least, kLeastViewLength) : extent.least, extent.wanted};
}

void ScrollView::Arrange() {
  Vec2 size = Size();
  for (Element* child : ChildElements()) {
    if (child != content.Get()) PlaceByAnchors(*child, {Vec2(0), size});
  }
  if (!content) return;
  // The width is settled before the height, because the content's height depends on it. The gutter
  // is taken off only when the content is too tall for the view.
  if (horizontal) size.x = std::max(size.x, content->Width().wanted);
  if (vertical && !horizontal && showsBar && content->Height(size.x).wanted > size.y + 0.5f) size.x -= barGutter;
  if (vertical) size.y = std::max(size.y, content->Height(size.x).wanted);
  // Lines up the top of the content with the top of the view: content 500 high in a view of 300
  // starts at -200.
  content->Place({0, Size().y - size.y}, size);
  // The range may have shrunk with the new sizes, so the offset is held to it again.
  MoveTo(Offset());
}

void ScrollView::MoveTo(Vec2 offset) {
  if (content) content->SetPosition((clamped ? glm::clamp(offset, Vec2(0), Range()) : offset) * kOffsetToPosition);
}

}  // namespace Velmora::ui
