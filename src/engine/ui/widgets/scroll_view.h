#pragma once

#include "engine/ui/image.h"

namespace Velmora::ui {

/// A window onto a larger element, its content, which is dragged, flung and turned by the wheel.
///
/// Along an axis that scrolls, the content is as long as it asks to be, and at least as long as the view; its
/// position is (0, 0) at the top left, with y rising as it scrolls down and x falling as it scrolls right.
/// The view asks for the room of its content, and gives way when there is less.
class ScrollView : public Image {
 public:
  ScrollView();

  /// After every move of the content, with `NormalizedPosition`.
  Event<Vec2> OnScrolled;

  /// Units from the top left, both positive.
  Vec2 Offset() const;
  /// The largest offset, as last laid out.
  Vec2 Range() const;
  /// These three lay out first, and stop a fling.
  void SetOffset(Vec2 offset);
  /// 0..1 from the left and from the bottom.
  void SetNormalizedPosition(Vec2 position);
  void ScrollIntoView(const Element& descendant);
  Vec2 NormalizedPosition() const;
  void ScrollToTop() { SetOffset(Vec2(0)); }
  void ScrollToBottom() { SetNormalizedPosition(Vec2(0)); }
  void StopMovement() { _velocity = Vec2(0); }

  Ref<Element> content;  ///< A child.
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool clamped = true;  ///< False leaves it to the owner to keep the content in range.
  bool showsBar = true;
  float barGutter = 0;             ///< Taken off the content's width while it scrolls up and down.
  float decelerationRate = 0.06f;  ///< The fraction of a fling's speed that is left after a second.
  float wheelStep = 72;            ///< Units per notch.

  void OnAfterFrame() override;
  void OnDisable() override;
  void PaintOverChildren(Painter& painter) override;
  bool Takes(Gesture gesture) const override;
  void HandlePointer(PointerAction action, const PointerEvent& event) override;

 protected:
  Extent ContentWidth() override;
  Extent ContentHeight(float width) override;
  void Arrange() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  void MoveTo(Vec2 offset);

  Vec2 _velocity{0};  ///< Of the offset, in units a second.
  Vec2 _draggedThisFrame{0};
  Vec2 _reportedOffset{0};
  bool _dragging = false;
};

}  // namespace Velmora::ui
