#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/affine.h"
#include "engine/ui/layout_style.h"
#include "engine/ui/pointer_events.h"

namespace Velmora::ui {

class Canvas;
class Painter;

/// A rectangle of the interface, and the base of every image, label and control. An object has at most one.
///
/// Lengths are canvas units and y is up. The element's own frame has its origin at the pivot. It turns and scales
/// with its object, whose local position is not used. Disabling the component stops it being drawn and hit; it keeps
/// its room and its children. Deactivating the object takes it out of the layout.
class Element : public Component {
 public:
  bool IsActive() const { return GetObject().IsActive(); }
  void SetActive(bool active) { GetObject().SetActive(active); }

  const LayoutStyle& Style() const { return _style; }
  /// Asks for a new layout; do not keep the reference.
  LayoutStyle& EditStyle();
  void SetSize(Vec2 size);
  void SetHeight(float height) { SetSize({_style.size.x, height}); }

  /// The pivot's offset from the anchor, or from where a row, column or grid put it. Moving needs no new layout.
  Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position) { _position = position; }
  void SetScale(float scale) { GetObject().SetLocalScale(Vec3(scale)); }
  /// Degrees, anticlockwise.
  void SetAngle(float angle) { GetObject().SetLocalEuler({0, 0, angle}); }

  /// Multiplies that of everything in it.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }
  /// Whether children are cut to its rectangle, rounded corners included.
  bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }
  /// Whether it lies on a dark surface, by the nearest ancestor that says. The kit picks its ink by this.
  bool IsOnDark() const;
  void SetDark(bool dark) { _dark = dark; }

  /// False when this or an ancestor was made not interactable. It then blocks pointers without reacting.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { _interactable = interactable; }
  PointerMode GetPointerMode() const { return _pointerMode; }
  void SetPointerMode(PointerMode mode) { _pointerMode = mode; }
  PointerEvents& Pointer();

  /// Layout runs once a frame, before drawing. This runs it now for the whole tree, shown or not.
  void LayOutNow();
  /// As last laid out; a fixed size at once.
  Vec2 Size() const;
  Box LocalBox() const { return {-_style.pivot * Size(), (1.f - _style.pivot) * Size()}; }
  /// To the screen's pixels; on a canvas in the world, to that canvas's frame.
  Affine ToScreen() const;
  Box ScreenBox() const { return ToScreen().Bounds(LocalBox()); }
  Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().Undo(pixels); }
  Vec2 LocalToScreen(Vec2 point) const { return ToScreen().Apply(point); }

  /// Null for a canvas, which is always the root of a tree of its own.
  Element* ParentElement() const;
  /// Those that are active, back to front.
  std::span<Element* const> ChildElements();
  Canvas* GetCanvas() const;

  // What follows is for the toolkit and for new kinds of element.

  /// The room it asks for, its style's limits included.
  Extent Width();
  Extent Height(float width);
  /// `corner` is its bottom left, from that of its parent.
  void Place(Vec2 corner, Vec2 size);
  /// To the frame of a parent whose rectangle is `parentBox`.
  Affine ToParent(const Box& parentBox) const;

  /// Changes to the painter's tint and transform hold for the children too.
  virtual void Paint(Painter&) {}
  virtual void PaintOverChildren(Painter&) {}
  virtual float CornerRadius() const { return 0; }
  virtual bool Takes(Gesture gesture) const;
  virtual void HandlePointer(PointerAction action, const PointerEvent& event);

  void OnTreeChanged() override;
  void OnDestroy() override;

 protected:
  void InvalidateLayout();
  virtual Extent ContentWidth();
  virtual Extent ContentHeight(float width);
  /// Runs when its size or anything in it has changed.
  virtual void Arrange();
  virtual bool IsRoot() const { return false; }
  /// For a root: lays it out at its own size, and says where that puts it.
  virtual void PlaceAsRoot();
  virtual Affine RootToScreen() const { return {}; }

 private:
  /// What layout has worked out.
  struct Layout {
    Ref<Element> parent;
    std::vector<Element*> children;
    bool knowsChildren = false;
    bool arranged = false;
    std::optional<Extent> width;
    std::optional<Extent> height;
    float heightForWidth = 0;
    Vec2 corner{0};
    Vec2 size{0};
  };

  Extent Limited(Extent extent, int axis) const;

  LayoutStyle _style;
  Vec2 _position{0};
  float _opacity = 1;
  bool _clipsChildren = false;
  bool _interactable = true;
  std::optional<bool> _dark;
  PointerMode _pointerMode = PointerMode::Auto;
  Fresh<Layout> _layout;
  Fresh<std::unique_ptr<PointerEvents>> _pointerEvents;
};

}  // namespace Velmora::ui
