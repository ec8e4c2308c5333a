#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace Velmora::ui {
namespace {

std::vector<Canvas*> shownCanvases;

Vec2 ScreenPixels() { return glm::max(Vec2(Screen::Width(), Screen::Height()), Vec2(1)); }

}  // namespace

float Canvas::ScreenScale() {
  const Vec2 ratio = ScreenPixels() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

// Kept in order as canvases are shown, since a canvas keeps its order: a crowd's plates are thousands of canvases, and
// this is asked for several times a frame.
std::vector<Canvas*> Canvas::AllShown() { return shownCanvases; }

void Canvas::OnEnable() {
  shownCanvases.insert(std::ranges::upper_bound(shownCanvases, _order, {}, &Canvas::_order), this);
}

void Canvas::OnDisable() { std::erase(shownCanvases, this); }

void Canvas::PlaceAsRoot() {
  if (_space == Space::World) return Element::PlaceAsRoot();
  Place(Vec2(0), ScreenPixels() / ScreenScale());
}

Affine Canvas::RootToScreen() const {
  if (_space == Space::World) return {};
  const float scale = ScreenScale();
  return {{scale, 0}, {0, scale}, Style().pivot * ScreenPixels()};
}

}  // namespace Velmora::ui
