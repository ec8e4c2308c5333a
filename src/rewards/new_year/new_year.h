#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class AudioSource;
class Collider;
class Player;

// The festive square's authored figures (data/festive.json), which the stand-in reads too: the trees, whose gift has
// the tree's number (index + 1), and the strings of lights. World positions; headings in degrees.
struct FestiveData {
  struct Placed {
    Vec3 at;
    float heading = 0;
  };
  std::vector<Placed> trees;
  std::vector<Placed> lights;
  float giftZoneRadius = 3.5f;  // metres about a tree where its gift is offered
  float musicZoneRadius = 100;  // metres about a tree where its music is heard
  static const FestiveData& Get();
};

// Marks a festive music emitter: while it is enabled, it is in the list.
class ChristmasMusic : public Component {
 public:
  static inline std::vector<const ChristmasMusic*> christmasMusicList;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

namespace FestiveEvents::NewYear {

// Shows the New Year's objects exactly while the server's festive event is on.
class NewYearActiveController : public Component {
 public:
  explicit NewYearActiveController(Player& player);

  void CheckActive();

  std::vector<Ref<Object>> _newYearObjects;

 private:
  void OnWake() override;
  void OnDestroy() override;

  Ref<Player> _player;
};

// The trees, in the order the map numbers them.
class ChristmasTrees : public Component {
 public:
  const std::vector<Ref<Object>>& Trees() const { return _trees; }

  std::vector<Ref<Object>> _trees;
};

// A tree's music: a playlist that runs all the time, heard only inside the tree's zone and louder nearer the tree.
// While the player is inside, no jukebox can be placed.
class ChristmasTreeAudio : public Component {
 public:
  static constexpr float MinDistance = 10;   // metres: full volume within
  static constexpr float MaxDistance = 100;  // metres: silent beyond

  // The volume at that distance from the tree.
  static float VolumeAt(float distance);

  void Play();
  void Stop();
  void PlayNextClip();
  void CheckVolume();
  void DisableInventorySlot();
  void EnableInventorySlot();
  bool Inside() const { return _inside; }

  Ref<AudioSource> _audioSource;
  std::vector<AudioClipPtr> _clips;
  int _nextClipIndex = 0;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  bool _inside = false;
};

namespace Winter {

// The festive snow: it falls about the player, 30 m above them, while the setting is on and the player is outdoors.
class Snowfall : public Component {
 public:
  static constexpr float kHeight = 30;  // metres above the player

  explicit Snowfall(Player& player);

  // Whether it would show now: the setting, and outdoors.
  bool Wanted() const;

 private:
  void OnWake() override;
  void OnAfterFrame() override;
  void OnDestroy() override;
  void ApplyInterior();
  void ApplySetting();
  void Apply();

  Ref<Player> _player;
  Ref<Object> _snow;  // the falling particles; a child, so that this component keeps running
  bool enabled = true;
};

}  // namespace Winter
}  // namespace FestiveEvents::NewYear

}  // namespace Velmora
