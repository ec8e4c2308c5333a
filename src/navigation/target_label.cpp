#include "navigation/target_label.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

// Metres: the player as the camera sees them, from the feet up, and to either side.
constexpr float kTallOnFoot = 1.9f;
constexpr float kWideOnFoot = 0.3f;
constexpr float kTallInCar = 1.5f;
constexpr float kWideInCar = 1.1f;
constexpr float kClearance = 8;  // pixels between the label and the player

// The screen box of these points, if all lie in front of the camera.
template <class Points>
std::optional<ui::Box> OnScreen(const Camera& camera, const Points& points) {
  ui::Box box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3& point : points) {
    const Vec3 pixel = camera.WorldToScreen(point);
    if (pixel.z <= 0) return {};
    box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
  }
  return box;
}

std::optional<ui::Box> PlayerOnScreen(const Player& player, const Camera& camera) {
  const Ref<Object> body = player.GetTransformPlayer();
  if (!body) return {};
  const bool inCar = player.InCar();
  const Vec3 feet = body->Position();
  const Vec3 up = kUp * (inCar ? kTallInCar : kTallOnFoot);
  const Vec3 side = camera.GetObject().Right() * (inCar ? kWideInCar : kWideOnFoot);
  return OnScreen(camera, std::array{feet - side, feet + side, feet + up - side, feet + up + side});
}

std::optional<ui::Box> ArrowOnScreen(const Object* arrow, const Camera& camera) {
  const Renderer* renderer = arrow && arrow->IsShown() ? arrow->GetInChildren<Renderer>() : nullptr;
  if (!renderer) return {};
  const Bounds bounds = renderer->WorldBounds();
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = {i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                  i & 4 ? bounds.max.z : bounds.min.z};
  }
  return OnScreen(camera, corners);
}

}  // namespace

std::optional<ui::Box> PlaceTargetLabel(const Player& player, const Object* arrow, const Camera& camera,
                                        ui::Box label) {
  // The arrow floats over the player, so that rising clear of one may meet the other.
  for (const auto& standing : {PlayerOnScreen(player, camera), ArrowOnScreen(arrow, camera)}) {
    if (!standing || !standing->Grown(kClearance).Overlaps(label)) continue;
    const float rise = standing->max.y + kClearance - label.min.y;
    label.min.y += rise;
    label.max.y += rise;
  }
  const Vec2 screen = camera.PixelSize();
  if (label.min.x < 0 || label.min.y < 0 || label.max.x > screen.x || label.max.y > screen.y) return {};
  if (player.playerUI && player.playerUI->hud.Covers(label)) return {};
  return label;
}

}  // namespace Velmora
