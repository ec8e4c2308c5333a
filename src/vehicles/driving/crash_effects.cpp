/*
 * Answers each crash with a bang, then sparks if the hit is hard enough, then dents if the vehicle
 * takes damage. The first dent gives a renderer its own copy of the mesh, and the panel list
 * remembers the shared one. Repair, which also runs on disable, puts the shared meshes back.
 */
#include "vehicles/driving/crash_effects.h"

#include "engine/assets/model_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

// Impact speeds, in m/s.
constexpr float kDentingImpact = 5;
constexpr float kWorstImpact = 20;
// Metres.
constexpr float kDentRadius = 1.1f;
constexpr float kDeepestDent = 0.16f;

constexpr int kSparkCount = 14;
const ParticleSettings kSparks = {.spread = 80,
                                  .speed = {2, 6},
                                  .lifetime = {0.2f, 0.5f},
                                  .acceleration = {0, -9, 0},
                                  .size = {0.05f, 0.12f},
                                  .startColor = Color::Hex(0xFFD58A),
                                  .endColor = Color::Hex(0xFF6A1F, 0),
                                  .glowing = true};

}  // namespace

CrashEffects::CrashEffects(Korvel_VehicleController& car) : _car(car) {}

void CrashEffects::Repair() {
  // Emptying the list first makes a second call harmless and lets the next crash start from fresh
  // copies.
  for (const Panel& panel : std::exchange(_panels, {})) {
    if (panel.renderer) panel.renderer->mesh = panel.original;
  }
}

void CrashEffects::OnWake() {
  _car->OnCrash.Subscribe(this, &CrashEffects::OnCrash);
  _sparks = GetObject().CreateChild("All Contact Particles").Add<ParticleEffect>(kSparks);
  _sound = GetObject().CreateChild("Crash Sound AudioSource").Add<AudioSource>();
  _sound->minDistance = 5;
  _sound->maxDistance = 50;
}

void CrashEffects::OnCrash(const Collision& collision) {
  const Korvel_Settings& settings = Korvel_Settings::Instance();
  // Only speed along the normal counts: a car sliding along a wall at 20 m/s but closing on it at
  // 3 m/s hits with 3, too little for sparks or dents.
  const float impact = std::abs(glm::dot(collision.relativeVelocity, collision.normal));
  // A bang that still plays is left to finish, so a run of contacts does not keep restarting it.
  if (!_sound->IsPlaying()) {
    _sound->SetClip(AudioClip::Load(Random::Shared().Pick(settings.crashClips)));
    _sound->volume = Lerp(0.15f, 1, impact / kWorstImpact);
    _sound->Play();
  }
  if (impact < kDentingImpact || _car->isBoat) return;

  _sparks->GetObject().SetPosition(collision.point);
  if (!settings.dontUseAnyParticleEffects) _sparks->Emit(kSparkCount);
  if (!_car->useDamage || _car->isGarage) return;
  // At 10 m/s the push is 0.16 * 10 / 20 = 0.08 m; from 20 m/s on it stays at 0.16 m.
  const Vec3 push = collision.normal * kDeepestDent * Clamp01(impact / kWorstImpact);
  for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
    if (renderer->mesh && !IsWheel(renderer->GetObject())) Dent(*renderer, collision.point, push);
  }
}

void CrashEffects::Dent(MeshRenderer& renderer, Vec3 point, Vec3 push) {
  const Bounds bounds = renderer.WorldBounds();
  // The clamp finds the box's nearest point to the impact, so meshes out of reach are never
  // copied.
  if (bounds.IsEmpty() || Distance(glm::clamp(point, bounds.min, bounds.max), point) > kDentRadius) return;
  auto panel = std::ranges::find(_panels, Ref(&renderer), &Panel::renderer);
  // Editing the shared mesh would dent whatever else draws it.
  if (panel == _panels.end()) {
    panel = _panels.insert(panel, {renderer, renderer.mesh});
    renderer.mesh = Mesh::Create(renderer.mesh->Data());
  }

  const Vec3 center = renderer.GetObject().PointToLocal(point);
  const Vec3 localPush = renderer.GetObject().DirectionToLocal(push);
  const std::vector<Vec3>& sound = panel->original->Data().positions;
  std::vector<Vec3>& dented = renderer.mesh->Edit().positions;
  for (size_t i = 0; i < dented.size(); ++i) {
    // Distances are taken from the undented shape, and the total shift is capped: a vertex already
    // moved 0.12 m and pushed 0.08 m the same way stops at 0.16 m.
    const float depth = SmoothStep(kDentRadius, 0, Distance(sound[i], center));
    dented[i] = sound[i] + ClampLength(dented[i] - sound[i] + localPush * depth, kDeepestDent);
  }
}

bool CrashEffects::IsWheel(const Object& object) const {
  return std::ranges::any_of(_car->allWheelColliders, [&](const Ref<Korvel_WheelCollider>& wheel) {
    return wheel->wheelModel && object.IsInside(*wheel->wheelModel);
  });
}

}  // namespace Velmora
