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

std::vector<Canvas*> Canvas::AllShown() {
  std::vector<Canvas*> canvases = shownCanvases;
  std::ranges::stable_sort(canvases, {}, &Canvas::_order);
  return canvases;
}

void Canvas::OnEnable() { shownCanvases.push_back(this); }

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
