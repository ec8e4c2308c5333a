#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace Velmora::ui {

enum class Space : uint8_t {
  Screen,  ///< Covers the screen, scaled so that it is at least `Canvas::kReferenceSize` both ways.
  World,   ///< Lies in its object's xy plane and on its layer, read looking along +z. Pointers do not hit it.
};

/// The root of a tree of elements. Disabling the component hides the tree and keeps it running.
class Canvas : public Element {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  explicit Canvas(Space space = Space::Screen, int order = 0) : _space(space), _order(order) {}

  Space GetSpace() const { return _space; }
  /// A higher order is drawn later and hit first; among equals, the one enabled last.
  int Order() const { return _order; }

  /// Pixels per unit of every canvas on the screen.
  static float ScreenScale();
  /// The enabled canvases on shown objects, back to front.
  static std::vector<Canvas*> AllShown();

  /// In the world only.
  float metresPerUnit = 0.01f;
  bool hiddenByScenery = true;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool IsRoot() const override { return true; }
  void PlaceAsRoot() override;
  Affine RootToScreen() const override;

 private:
  Space _space;
  int _order;
};

}  // namespace Velmora::ui
