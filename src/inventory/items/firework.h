#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "inventory/items/item.h"

namespace Velmora {

class AudioSource;
class ParticleEffect;

struct FireworkSettings {
  int volleysCount = 3;                                   // as authored; a firework always fires three
  float StartDelay = 3;                                   // seconds after placing
  float DelayBetweenVolleys = 2;                          // seconds
  float FullDuration = ItemLifetime(ItemType::Firework);  // seconds that a placed firework stands
};

// One tube of a battery: a rocket that climbs, leaving sparks, and bursts into stars.
class Rocket : public Component {
 public:
  void Launch(AudioClipPtr flyClip, AudioClipPtr explosionClip);
  void StopRocket();

  Ref<ParticleEffect> rocketParticle;  // the trail, which climbs with the rocket
  Ref<ParticleEffect> starsParticle;   // the burst
  Ref<AudioSource> flyAudioSource;
  Ref<AudioSource> explosionAudioSource;
  float explosionDelay = 1.4f;  // seconds
  float climbSpeed = 8;         // metres a second

 private:
  void OnFrame() override;
  void Explostion();

  Fresh<bool> _isClimbing;
};

// A battery that launches three volleys in step with every other player's view of it.
class Firework : public Item {
 public:
  Firework() : Item(ItemType::Firework) {}

  void Initialize(int id, float timeToDestroy) override;
  void LaunchRocket();
  int VolleysLaunched() const { return _currentVolleysCount; }

  FireworkSettings fireworkSettings;
  std::vector<Ref<Rocket>> rockets;
  std::vector<AudioClipPtr> flyAudioClips;
  std::vector<AudioClipPtr> explosionAudioClips;
  Ref<AudioSource> wickAudioSource;

 private:
  void OnFrame() override;
  Routine Launch();

  int _currentVolleysCount = 0;
  float _duration = 0;  // seconds since it was placed
};

}  // namespace Velmora
