#include "vehicles/boats/archimed_water.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "player/player.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

// An edge of the sailing area, with the strip beyond it in which boats are turned back.
struct Edge {
  Vec3 outward;
  float distance;  // m from the world's origin
  float width;
};
const Edge kEdges[] = {{-kRight, 4200, 46}, {kRight, 4200, 46}, {-kForward, 4200, 46}, {kForward, 8300, 42}};

// A hull is far harder to push astern than ahead, and to push under than to lift.
constexpr float kAsternDrag = 5;
constexpr float kPlungeDrag = 10;
// Shares of the lift that act at the centre of mass and at the points.
constexpr float kHullLift = 0.7f;
constexpr float kPointLift = 0.25f;

}  // namespace

Vec3 SailingAreaPush(Vec3 position, Vec3 velocity) {
  Vec3 push;
  for (const Edge& edge : kEdges) {
    const float beyond = glm::dot(position, edge.outward) - edge.distance;
    const float leaving = glm::dot(velocity, edge.outward);
    if (beyond <= 0 || leaving <= 0) continue;
    const float left = Clamp01(1 - beyond / edge.width);
    push -= edge.outward * Lerp(0.02f * leaving, 10 * (1 - left), left);
  }
  return push;
}

void ArchimedWater::OnFixedStep() {
  const Vec3 position = GetObject().Position();
  const float waterHeight = GetWaves::GetWaveHeight(position);
  inWater = Immersion(waterHeight, position);
  if (inWater <= 0) return;

  ApplyDrag();
  ApplyBuoyancy(waterHeight);
  const Ref<Player> player = Player::instance();
  const Vec3 posGlobal = player ? player->ToWorld(position) : position;
  rigid->AddForce(SailingAreaPush(posGlobal, rigid->Velocity()), Push::VelocityChange);
  DampTurning();
}

float ArchimedWater::Immersion(float waterHeight, Vec3 point) const {
  return Clamp(waterHeight - (point.y - hightBoat / 2), 0, hightBoat);
}

void ArchimedWater::ApplyDrag() {
  const Vec3 velocity = GetObject().DirectionToLocal(rigid->Velocity());
  const Vec3 drag(coefficient_drag_side, coefficient_drag_down * (velocity.y > 0 ? 1 : kPlungeDrag),
                  coefficient_drag * (velocity.z > 0 ? 1 : kAsternDrag));
  rigid->AddForce(GetObject().DirectionToWorld(-velocity * drag * (inWater / hightBoat)), Push::VelocityChange);
}

void ArchimedWater::ApplyBuoyancy(float waterHeight) {
  rigid->AddForce(kUp * coefficient * (inWater / hightBoat) * kHullLift, Push::VelocityChange);
  float total = 0;
  for (const Vec3& point : pointsForce) total += Immersion(waterHeight, GetObject().PointToWorld(point));
  for (const Vec3& local : pointsForce) {
    const Vec3 point = GetObject().PointToWorld(local);
    const float depth = Immersion(waterHeight, point);
    if (depth <= 0) continue;
    rigid->AddForceAt(kUp * coefficient * (depth / total) * (depth / hightBoat) * kPointLift, point,
                      Push::VelocityChange);
  }
}

void ArchimedWater::DampTurning() {
  const Vec3 kept =
      coefficient_angularDrag_2 / (SquareLength(rigid->Velocity()) / coefficient_angularDrag_speed_coeff_1 + 1.0f);
  rigid->SetAngularVelocity(rigid->AngularVelocity() * glm::clamp(kept, 0.0f, 1.0f));
}

}  // namespace Velmora
