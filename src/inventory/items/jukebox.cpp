/*
 * Plays the tune of the nearest jukebox and blocks the placing of another while the player is near
 * one. Each Jukebox blocks and frees the slot from its own OnFrame. JukeboxController has a single
 * audio source: it picks a jukebox at intervals, and on each frame with one chosen it moves the
 * source, sets the volume and corrects the place in the tune. That place is not stored but worked
 * out from the jukebox's remaining lifetime.
 */
#include "inventory/items/jukebox.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "inventory/slots/inventory_slots.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void Jukebox::Initialize(int id, float timeToDestroy) {
  ClearPlacementBlock();
  Item::Initialize(id, timeToDestroy);
  // Jukeboxes are pooled, so the same object can come back as a new placement; the number lets the
  // controller tell the two apart.
  ++_playbackVersion;
}

float Jukebox::GetPlaybackTime(float clipLength) const {
  // For a clip of 120 s with 90 s of life left, this gives 30. With more life left than the clip
  // is long, it stays at 0.
  return std::clamp(clipLength - TimeToDestroy(), 0.0f, clipLength);
}

void Jukebox::OnFrame() {
  Item::OnFrame();
  const Ref<Player> player = Player::instance();
  // Item::OnFrame may have released this jukebox just now, so its state is tested again before it
  // can block a slot.
  if (!GetObject().IsShown() || TimeToDestroy() <= 0 || !player || !player->GetTransformPlayer() ||
      !player->playerUI->InventorySlots) {
    return;
  }
  if (Distance(player->GetTransformPlayer()->Position(), GetObject().Position()) <= kAudibleRadius) {
    if (_blockedSlots) return;
    _blockedSlots = player->playerUI->InventorySlots;
    _blockedSlots->DisableSlot(ItemType::Jukebox, this);
  } else {
    ClearPlacementBlock();
  }
}

void Jukebox::ClearPlacementBlock() {
  if (!_blockedSlots) return;
  // The field is emptied before the call, so a repeated clear does nothing. Passing this lifts
  // only this jukebox's own block.
  std::exchange(_blockedSlots, nullptr)->EnableSlot(ItemType::Jukebox, this);
}

void JukeboxController::OnWake() {
  // Synchronise alone decides when the source plays and from where, so it must neither start by
  // itself nor loop.
  _music->playOnEnable = false;
  _music->loop = false;
  _music->Stop();
}

void JukeboxController::StopPlayback() {
  _currentJukebox = nullptr;
  _music->Stop();
  _music->volume = 0;
}

void JukeboxController::OnDisable() {
  StopPlayback();
  _timerToCheck = 0;
}

void JukeboxController::OnFrame() {
  _timerToCheck -= Time::Delta();
  if (_timerToCheck <= 0) {
    _timerToCheck = kCheckInterval;
    ChooseJukebox();
  }
  if (!_currentJukebox) return;

  const Ref<Player> player = Player::instance();
  const Jukebox& jukebox = *_currentJukebox;
  if (!jukebox.GetObject().IsShown() || jukebox.TimeToDestroy() <= 0 || !player || !player->GetTransformPlayer()) {
    return StopPlayback();
  }
  const float distance = Distance(player->GetTransformPlayer()->Position(), jukebox.GetObject().Position());
  if (distance >= Jukebox::kAudibleRadius) {
    StopPlayback();
    // Makes the next frame choose again instead of waiting out the interval, as another jukebox
    // may be within reach.
    _timerToCheck = 0;
    return;
  }
  _music->GetObject().SetPosition(jukebox.GetObject().Position());
  // Full volume up to kFullVolumeDistance, then a straight fall to 0 at the audible radius. Were
  // the radius 25, a distance of 15 would give 1 - 10/20, or 0.5.
  _music->volume =
      1 - std::clamp((distance - kFullVolumeDistance) / (Jukebox::kAudibleRadius - kFullVolumeDistance), 0.0f, 1.0f);
  Synchronise();
}

void JukeboxController::ChooseJukebox() {
  const Ref<Player> player = Player::instance();
  if (!player || !player->GetTransformPlayer() || !player->_itemController || !_music->Clip()) return StopPlayback();
  const Vec3 listener = player->GetTransformPlayer()->Position();
  Ref<Jukebox> nearest;
  // Starting from the radius leaves out jukeboxes beyond it. Squares are compared with squares,
  // which spares the root.
  float nearestSquared = Jukebox::kAudibleRadius * Jukebox::kAudibleRadius;
  for (const Ref<Item>& item : player->_itemController->GetAllItemsFromType(ItemType::Jukebox)) {
    if (!item->GetObject().IsShown() || item->TimeToDestroy() <= 0) continue;
    const float squared = SquareLength(item->GetObject().Position() - listener);
    if (squared < nearestSquared) {
      nearestSquared = squared;
      nearest = dynamic_cast<Jukebox*>(item.Get());
    }
  }
  if (!nearest) return StopPlayback();
  // The tune goes on undisturbed unless another jukebox is nearer or this one has been placed
  // anew.
  if (nearest == _currentJukebox && nearest->PlaybackVersion() == _currentPlaybackVersion) return;
  StopPlayback();
  _currentJukebox = nearest;
  _currentPlaybackVersion = nearest->PlaybackVersion();
}

// A jukebox's lifetime runs with its tune, so the tune's place follows from what is left of it.
void JukeboxController::Synchronise() {
  const AudioClipPtr& clip = _music->Clip();
  if (!clip || !_music->IsRunning() || AudioListener::IsPaused()) return;
  const float length = clip->Length();
  const float target = _currentJukebox->GetPlaybackTime(length);
  if (target >= length) return StopPlayback();
  if (!_music->IsPlaying()) {
    _music->Play();
    _music->Seek(target);
  } else if (std::abs(_music->Position() - target) > kMaxDrift) {
    // Smaller drift is left alone, so the source is not moved on every frame.
    _music->Seek(target);
  }
}

}  // namespace Velmora
