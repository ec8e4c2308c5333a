#pragma once

#include "inventory/catalogue/item_types.h"
#include "inventory/items/item.h"

namespace Velmora {

class AudioSource;
class InventorySlots;

// A jukebox playing one tune for as long as it stands. While the player is near, no other can be placed.
class Jukebox : public Item {
 public:
  static constexpr float kAudibleRadius = kJukeboxAudibleRadius;  // metres

  Jukebox() : Item(ItemType::Jukebox) {}

  void Initialize(int id, float timeToDestroy) override;
  // Seconds into a tune of that length, as everyone near hears it.
  float GetPlaybackTime(float clipLength) const;
  int PlaybackVersion() const { return _playbackVersion; }

 private:
  void OnFrame() override;
  void OnDisable() override { ClearPlacementBlock(); }
  void ClearPlacementBlock();

  Ref<InventorySlots> _blockedSlots;
  int _playbackVersion = 0;
};

// Plays the nearest jukebox's tune to the player, in step with its lifetime.
class JukeboxController : public Component {
 public:
  static constexpr float kCheckInterval = 0.5f;    // seconds
  static constexpr float kFullVolumeDistance = 5;  // metres
  static constexpr float kMaxDrift = 0.25f;        // seconds

  explicit JukeboxController(AudioSource& music) : _music(music) {}

  void StopPlayback();
  Ref<Jukebox> CurrentJukebox() const { return _currentJukebox; }
  const AudioSource& Music() const { return *_music; }

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;
  void ChooseJukebox();
  void Synchronise();

  Ref<AudioSource> _music;
  Ref<Jukebox> _currentJukebox;
  int _currentPlaybackVersion = 0;
  float _timerToCheck = 0;  // seconds
};

}  // namespace Velmora
