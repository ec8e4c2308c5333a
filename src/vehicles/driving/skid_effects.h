#pragma once

#include <array>

#include "engine/scene/component.h"
#include "vehicles/driving/ground_material.h"

namespace Velmora {

class AudioSource;
class Korvel_WheelCollider;
class ParticleEffect;

// What a slipping wheel gives off: marks on the ground, smoke or dust, and a squeal.
class SkidEffects : public Component {
 public:
  explicit SkidEffects(Korvel_WheelCollider& wheel);

  bool DisableSkidmarks = false;

  // The next mark starts a new streak.
  void BreakMarks() { lastSkidmark.fill(-1); }

  void OnWake() override;
  void OnEnable() override { BreakMarks(); }
  void OnFixedStep() override;

 private:
  void LeaveMark(float intensity);
  void Squeal(float intensity);

  Ref<Korvel_WheelCollider> _wheel;
  std::array<Ref<ParticleEffect>, kGroundCount> allWheelParticles;
  Ref<AudioSource> _audioSource;
  std::array<int, kGroundCount> lastSkidmark{};  // the streak's last section in each ground's mesh, or -1
  Vec3 skidPointStar;
};

}  // namespace Velmora
