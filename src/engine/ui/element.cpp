/*
 * Lays out a tree of rectangles lazily and maps them to the screen. Measuring asks children for
 * their extents and caches the answers; placing then runs from the root down, each element
 * arranging its own children. A change clears the caches from the changed element up through the
 * parents recorded when children were listed. Transforms are not cached but composed on request,
 * so moving or turning an element leaves the layout alone.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/flow_layout.h"

namespace Velmora::ui {

// The caches are cleared at this call, not at the write, so a later write through a kept reference
// would go unnoticed.
LayoutStyle& Element::EditStyle() {
  InvalidateLayout();
  return _style;
}

void Element::SetSize(Vec2 size) {
  if (size != _style.size) EditStyle().size = size;
}

bool Element::IsOnDark() const {
  if (_dark) return *_dark;
  const Element* parent = ParentElement();
  return parent && parent->IsOnDark();
}

bool Element::IsInteractable() const {
  const Element* parent = ParentElement();
  return _interactable && (!parent || parent->IsInteractable());
}

PointerEvents& Element::Pointer() {
  if (!*_pointerEvents) *_pointerEvents = std::make_unique<PointerEvents>();
  return **_pointerEvents;
}

// Climbs to the root first, because placing an element needs its parent's final size. The root's
// placement reaches the active descendants.
void Element::LayOutNow() {
  Element* parent = ParentElement();
  if (!parent) return PlaceAsRoot();
  parent->LayOutNow();
  // A parent leaves out a child that is switched off, which then gets the size it would have by itself.
  if (!IsActive()) PlaceByAnchors(*this, {Vec2(0), parent->Size()});
}

// Once arranged, the placed size wins over the style. Until then a fixed axis reads from the style
// and an automatic one keeps its last placed size.
Vec2 Element::Size() const {
  Vec2 size = _layout->size;
  for (const int axis : {0, 1}) {
    if (!_layout->arranged && _style.size[axis] != kAuto) size[axis] = _style.size[axis];
  }
  return size;
}

Affine Element::ToScreen() const {
  const Element* parent = ParentElement();
  return parent ? parent->ToScreen() * ToParent(parent->LocalBox()) : RootToScreen();
}

Element* Element::ParentElement() const {
  const Object* parent = IsRoot() ? nullptr : GetObject().Parent();
  return parent ? parent->Get<Element>() : nullptr;
}

// Listing the children also records this element as their parent, which is the link that
// InvalidateLayout climbs. The span views the cached list, which is rebuilt after a tree change.
std::span<Element* const> Element::ChildElements() {
  if (!_layout->knowsChildren) {
    _layout->knowsChildren = true;
    _layout->children.clear();
    for (const Object* object : GetObject().Children()) {
      Element* child = object->IsActive() ? object->Get<Element>() : nullptr;
      if (!child || child->IsRoot()) continue;
      child->_layout->parent = this;
      _layout->children.push_back(child);
    }
  }
  return _layout->children;
}

Canvas* Element::GetCanvas() const { return GetObject().GetInParents<Canvas>(); }

Extent Element::Width() {
  // A fixed size is both least and wanted, and the style's limits are not applied to it.
  if (_style.size.x != kAuto) return {_style.size.x, _style.size.x};
  if (!_layout->width) _layout->width = Limited(ContentWidth(), 0);
  return *_layout->width;
}

Extent Element::Height(float width) {
  if (_style.size.y != kAuto) return {_style.size.y, _style.size.y};
  // One height is remembered, for the last width asked; another width replaces it.
  if (!_layout->height || _layout->heightForWidth != width) {
    _layout->height = Limited(ContentHeight(width), 1);
    _layout->heightForWidth = width;
  }
  return *_layout->height;
}

void Element::Place(Vec2 corner, Vec2 size) {
  // Corners are relative to the parent, so a move without a change of size leaves the children's
  // layout valid.
  _layout->corner = corner;
  if (_layout->arranged && size == _layout->size) return;
  _layout->size = size;
  // Set before arranging, because Arrange reads Size, which would otherwise prefer the style's
  // fixed size.
  _layout->arranged = true;
  Arrange();
}

// With a parent minimum of (-50, -50), corner (10, 20), a centred pivot, size (40, 20) and no
// position, the origin is (-20, -20).
Affine Element::ToParent(const Box& parentBox) const {
  const Object& object = GetObject();
  const Vec3 scale = object.LocalScale();
  const Quat rotation = object.LocalRotation();
  return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
          parentBox.min + _layout->corner + _style.pivot * Size() + _position};
}

bool Element::Takes(Gesture gesture) const {
  const PointerEvents* events = _pointerEvents->get();
  if (!events) return false;
  // Listeners for leaving or for the end of a drag do not by themselves make the element take a
  // gesture.
  switch (gesture) {
    case Gesture::Press:
      return events->OnDown.HasListeners() || events->OnUp.HasListeners() || events->OnClick.HasListeners() ||
             events->OnEnter.HasListeners();
    case Gesture::Drag: return events->OnBeginDrag.HasListeners() || events->OnDrag.HasListeners();
    case Gesture::Wheel: return events->OnWheel.HasListeners();
  }
  return false;
}

void Element::HandlePointer(PointerAction action, const PointerEvent& event) {
  const PointerEvents* events = _pointerEvents->get();
  if (!events) return;
  switch (action) {
    case PointerAction::Enter: return events->OnEnter(event);
    case PointerAction::Exit: return events->OnExit(event);
    case PointerAction::Down: return events->OnDown(event);
    case PointerAction::Up: return events->OnUp(event);
    case PointerAction::Click: return events->OnClick(event);
    case PointerAction::BeginDrag: return events->OnBeginDrag(event);
    case PointerAction::Drag: return events->OnDrag(event);
    case PointerAction::EndDrag: return events->OnEndDrag(event);
    case PointerAction::Wheel: return events->OnWheel(event);
  }
}

void Element::OnTreeChanged() {
  _layout->knowsChildren = false;
  InvalidateLayout();
}

void Element::OnDestroy() {
  // The parent's cached list holds plain pointers, so it must be dropped before this element is
  // gone.
  if (Element* parent = _layout->parent.Get()) parent->OnTreeChanged();
}

void Element::InvalidateLayout() {
  for (Element* element = this; element; element = element->_layout->parent.Get()) {
    Layout& layout = *element->_layout;
    layout.arranged = false;
    layout.width.reset();
    layout.height.reset();
    // An inactive element is left out of its parent's layout, so its changes need go no higher.
    if (layout.parent && !element->IsActive()) break;
  }
}

Extent Element::ContentWidth() { return FlowWidth(*this); }

Extent Element::ContentHeight(float width) { return FlowHeight(*this, width); }

void Element::Arrange() { ArrangeFlow(*this); }

void Element::PlaceAsRoot() {
  const float width = Width().wanted;
  Place(Vec2(0), {width, Height(width).wanted});
}

// With limits 50 and 200, an extent of least 20 and wanted 300 becomes 50 and 200.
Extent Element::Limited(Extent extent, int axis) const {
  const float low = _style.minSize[axis];
  const float high = _style.maxSize[axis];
  return {Clamp(extent.least, low, high), Clamp(extent.wanted, low, high)};
}

}  // namespace Velmora::ui
