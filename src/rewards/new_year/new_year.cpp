/*
 * Runs the festive square: it loads the authored tree and light positions, shows the seasonal
 * objects while the event is on, plays a tree's music and keeps snow above the player. The
 * controller, the music and the snow subscribe to events on waking and act when these fire. Work
 * done every frame is limited to moving the playlist on, setting the volume and following the
 * player. The flags for being inside a zone and for the snow setting must change together with the
 * audio source or child object they describe.
 */
#include "rewards/new_year/new_year.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json_vectors.h"
#include "engine/physics/collider.h"
#include "engine/services/built_in.h"
#include "inventory/catalogue/item_types.h"
#include "inventory/slots/inventory_slots.h"
#include "places/interiors/interior_changer.h"
#include "player/item_hunt_state.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/game_settings.h"

namespace Velmora {

// Parses the file on the first call and keeps the result for the rest of the run. Malformed JSON,
// or a missing "trees", "lights" or "at" key, throws; the static then stays uninitialised, so the
// next call tries again. The radii fall back to the struct's defaults and a heading to 0.
const FestiveData& FestiveData::Get() {
  static const FestiveData data = [] {
    const nlohmann::json json = nlohmann::json::parse(BuiltIn::Read("data/festive.json"));
    FestiveData parsed;
    auto read = [](const nlohmann::json& list) {
      std::vector<Placed> placed;
      for (const nlohmann::json& entry : list)
        placed.push_back({ReadVec3(entry.at("at")), entry.value("heading", 0.0f)});
      return placed;
    };
    parsed.trees = read(json.at("trees"));
    parsed.lights = read(json.at("lights"));
    parsed.giftZoneRadius = json.value("giftZoneRadius", parsed.giftZoneRadius);
    parsed.musicZoneRadius = json.value("musicZoneRadius", parsed.musicZoneRadius);
    return parsed;
  }();
  return data;
}

void ChristmasMusic::OnEnable() { christmasMusicList.push_back(this); }

// The list holds raw pointers, so an emitter has to leave it before it is destroyed.
void ChristmasMusic::OnDisable() { std::erase(christmasMusicList, this); }

namespace FestiveEvents::NewYear {

// ---- The objects ----

NewYearActiveController::NewYearActiveController(Player& player) : _player(player) {}

void NewYearActiveController::OnWake() {
  if (const Ref<ItemHuntState> state = _player->Find<ItemHuntState>()) {
    state->OnItemHuntActiveChanged.Subscribe(this, &NewYearActiveController::CheckActive);
  }
  // Applied once by hand, so that the objects match the current state at once instead of at the
  // next change.
  CheckActive();
}

void NewYearActiveController::OnDestroy() {
  if (!_player) return;
  if (const Ref<ItemHuntState> state = _player->Find<ItemHuntState>()) state->OnItemHuntActiveChanged.Unsubscribe(this);
}

// A missing player or hunt state counts as an inactive event, so the objects are hidden rather
// than left as they were.
void NewYearActiveController::CheckActive() {
  const Ref<ItemHuntState> state = _player ? _player->Find<ItemHuntState>() : nullptr;
  const bool active = state && state->ItemHuntEventIsActive;
  for (const Ref<Object>& object : _newYearObjects) {
    if (object) object->SetActive(active);
  }
}

// ---- A tree's music ----

float ChristmasTreeAudio::VolumeAt(float distance) {
  // Both differences are negative between the limits, so the ratio falls from 1 at 10 m to 0 at
  // 100 m: at 55 m it is -45 / -90 = 0.5. The clamp covers distances outside them.
  return std::clamp((distance - MaxDistance) / (MinDistance - MaxDistance), 0.0f, 1.0f);
}

void ChristmasTreeAudio::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &ChristmasTreeAudio::Enter);
  zone.OnTriggerExit.Subscribe(this, &ChristmasTreeAudio::Exit);
}

void ChristmasTreeAudio::OnStart() {
  if (_clips.empty()) return;
  // Looping is off so that a clip comes to an end, which OnFrame takes as the cue for the next
  // one.
  _audioSource->loop = false;
  _audioSource->Stop();
  PlayNextClip();
}

void ChristmasTreeAudio::PlayNextClip() {
  if (_clips.empty()) return;
  // One pass at most, so a list of empty entries ends with nothing started. The index moves on
  // before the check: with {A, none, C} and index 1, C plays and the index wraps to 0.
  for (size_t tries = 0; tries < _clips.size(); ++tries) {
    const AudioClipPtr clip = _clips[static_cast<size_t>(_nextClipIndex) % _clips.size()];
    _nextClipIndex = (_nextClipIndex + 1) % static_cast<int>(_clips.size());
    if (!clip) continue;
    _audioSource->SetClip(clip);
    _audioSource->Play();
    return;
  }
}

void ChristmasTreeAudio::OnFrame() {
  if (!_clips.empty() && _audioSource && _audioSource->IsEnabled() && !_audioSource->IsPlaying() &&
      !AudioListener::IsPaused()) {
    PlayNextClip();
  }
  if (_inside) CheckVolume();
}

void ChristmasTreeAudio::CheckVolume() {
  const Ref<Player> player = Player::instance();
  const Ref<Object> target = player ? player->GetTransformPlayer() : nullptr;
  if (!target) return;
  _audioSource->volume = VolumeAt(Distance(GetObject().Position(), target->Position()));
}

void ChristmasTreeAudio::Play() {
  _audioSource->mute = false;
  _inside = true;
  CheckVolume();
}

// Mutes instead of stopping the source, because OnFrame would answer a stopped source by starting
// the next clip.
void ChristmasTreeAudio::Stop() {
  _audioSource->mute = true;
  _inside = false;
}

void ChristmasTreeAudio::DisableInventorySlot() {
  const Ref<Player> player = Player::instance();
  if (player && player->playerUI && player->playerUI->InventorySlots) {
    player->playerUI->InventorySlots->DisableSlot(ItemType::Jukebox, this);
  }
}

void ChristmasTreeAudio::EnableInventorySlot() {
  const Ref<Player> player = Player::instance();
  if (player && player->playerUI && player->playerUI->InventorySlots) {
    player->playerUI->InventorySlots->EnableSlot(ItemType::Jukebox, this);
  }
}

// The trigger layer meets only the local character and car.
void ChristmasTreeAudio::Enter(Collider& other) {
  if (other.GetObject().Layer() != Layers::kPlayer && other.GetObject().Layer() != Layers::kCarCollision) return;
  Play();
  DisableInventorySlot();
}

void ChristmasTreeAudio::Exit(Collider& other) {
  if (other.GetObject().Layer() != Layers::kPlayer && other.GetObject().Layer() != Layers::kCarCollision) return;
  Stop();
  EnableInventorySlot();
}

// Undoes what Enter did without relying on an exit event. It runs whether or not the player was
// inside, so EnableSlot can come without an earlier DisableSlot.
void ChristmasTreeAudio::OnDisable() {
  _inside = false;
  if (_audioSource) _audioSource->mute = true;
  EnableInventorySlot();
}

// ---- Snow ----

namespace Winter {

Snowfall::Snowfall(Player& player) : _player(player) {}

void Snowfall::OnWake() {
  _snow = GetObject().Children().empty() ? nullptr : Ref<Object>(GetObject().Children().front());
  Apply();
  if (_player->_interiorChanger) {
    _player->_interiorChanger->OnInteriorChanged.Subscribe(this, &Snowfall::ApplyInterior);
  }
  GameSettings::Instance().OnSnowfallEnabledChange.Subscribe(this, &Snowfall::ApplySetting);
}

void Snowfall::OnDestroy() {
  if (_player && _player->_interiorChanger) _player->_interiorChanger->OnInteriorChanged.Unsubscribe(this);
  GameSettings::Instance().OnSnowfallEnabledChange.Unsubscribe(this);
}

// Without a player or an interior changer, the place counts as outdoors.
bool Snowfall::Wanted() const {
  const bool indoors = _player && _player->_interiorChanger && _player->_interiorChanger->IsInInterior();
  return enabled && !indoors;
}

// The setting comes last because it refreshes `enabled`, which starts as true, and so decides the
// final state.
void Snowfall::Apply() {
  ApplyInterior();
  ApplySetting();
}

void Snowfall::ApplyInterior() {
  if (enabled && _snow) _snow->SetActive(Wanted());
}

void Snowfall::ApplySetting() {
  enabled = GameSettings::Instance().SnowfallEnabled();
  if (_snow) _snow->SetActive(Wanted());
}

// Hidden snow is not moved; it takes its place above the player on the first pass after it is
// shown again.
void Snowfall::OnAfterFrame() {
  if (!_snow || !_snow->IsActive()) return;
  const Ref<Object> target = _player->GetTransformPlayer();
  if (target) _snow->SetPosition(target->Position() + kUp * kHeight);
}

}  // namespace Winter
}  // namespace FestiveEvents::NewYear
}  // namespace Velmora
