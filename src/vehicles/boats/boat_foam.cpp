/*
 * Attaches three foam emitters to a hull and drives each from the height of the waves. While its
 * point is under water, the emitter is moved to the surface and its rate follows the point's
 * speed, which is measured from positions and so needs no rigid body. The graphics level can
 * switch the effects off.
 */
#include "vehicles/boats/boat_foam.h"

#include "engine/core/time.h"
#include "engine/render/particle_effect.h"
#include "settings/game_settings.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

// Particles a second: lapping at rest, and more for each m/s up to a full wake.
constexpr float kRestingRate = 1.5f;
constexpr float kRatePerSpeed = 2.2f;
// Reached at about 13.9 m/s, from 1.5 + 2.2 * 13.9. At the longest life of 1.8 s some 58 particles
// are then alive, just within maxParticles.
constexpr float kFullRate = 32;

constexpr float kFoamDepth = 0.35f;  // m below the waterline
constexpr float kFoamLift = 0.05f;   // m above the surface

ParticleSettings Foam(Vec3 outward) {
  return {.maxParticles = 60,
          .direction = outward,
          .spread = 3,
          .speed = {0.6f, 1.6f},
          .lifetime = {1.1f, 1.8f},
          .drag = 0.6f,
          .size = {0.7f, 1.1f},
          .growth = 2.4f,
          .startColor = kWhite.WithAlpha(0.7f),
          .endColor = kWhite.WithAlpha(0),
          .flat = true};
}

}  // namespace

BoatFoam::BoatFoam(ParticleEffect& effect, Vec3 offset) : _particleSystem(effect), _offset(offset) {}

void BoatFoam::OnWake() { GameSettings::Instance().OnGraphicChanged.Subscribe(this, &BoatFoam::FollowGraphics); }

void BoatFoam::FollowGraphics() {
  _allowed = GameSettings::Instance().GetGraphicType() > GraphicType::VeryBad;
  _particleSystem->GetObject().SetActive(_allowed);
}

void BoatFoam::OnFrame() {
  if (!_allowed) return;
  const Vec3 position = GetObject().Position();
  // This runs before the water check so that _lastPosition stays current, and a hull coming down
  // from a wave is not taken for a fast one.
  const float speed = Length(Horizontal(position - std::exchange(_lastPosition, position))) / Time::Delta();
  const float waterHeight = GetWaves::GetWaveHeight(position);
  const bool isInWater = waterHeight > position.y;
  _particleSystem->SetEmitting(isInWater);
  if (!isInWater) return;

  const Vec3 surface = Vec3(position.x, waterHeight, position.z) + GetObject().DirectionToWorld(_offset);
  // Only the heading is kept, so the foam lies flat while the hull rolls.
  _particleSystem->GetObject().SetPose(surface, FromEuler(0, GetObject().Euler().y, 0));
  _particleSystem->settings.rate = std::min(kFullRate, kRestingRate + kRatePerSpeed * speed);
}

void AddBoatFoam(Object& boat, const Bounds& hull) {
  const float side = hull.max.x * 0.75f;
  const float shoulder = hull.max.z * 0.25f;
  const std::pair<Vec3, Vec3> kPlaces[] = {
      {{-side, 0, shoulder}, -kRight}, {{side, 0, shoulder}, kRight}, {{0, 0, hull.min.z}, -kForward}};
  for (const auto& [place, outward] : kPlaces) {
    Object& foam = boat.CreateChild("Foam", place + kDown * kFoamDepth);
    // The effect has an object of its own because it is moved to the surface, while the point must
    // stay on the hull to be tested.
    foam.Add<BoatFoam>(foam.CreateChild("Effect").Add<ParticleEffect>(Foam(outward)), kUp * kFoamLift);
  }
}

}  // namespace Velmora
