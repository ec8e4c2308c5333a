/*
 * Plays a fixed list of tracks on the car's music pill and reports each start and stop to the
 * server. Showing the pill runs OnEnable, which restores the saved choices, and hiding it runs
 * StopMusic. is_Play is whether a track is running now, while is_Play_save is what the player
 * wants and survives hiding. Every start goes through PlayMusic, which resumes at lastTime_save
 * only after a stop.
 */
#include "vehicles/hud/ui_music_player.h"

#include "engine/audio/audio_source.h"
#include "engine/services/prefs.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

constexpr const char* kCycleKey = "music_cycle";
constexpr const char* kTrackKey = "last_music_id";
constexpr int kTrackCount = std::ssize(UI_Music_Player::music_player_tracks);
constexpr float kVolume = 0.55f;

}  // namespace

UI_Music_Player& UI_Music_Player::Build(Player& player) {
  const auto pill = ui::HudPill(player.playerUI->hud.notices, "MusicPlayer").Padding({14, 2, 2, 2}).Gap(4).Hidden();
  auto& view = pill.Add<UI_Music_Player>();
  view.player = player;
  view.audioSource2D = player.GetObject().CreateChild("Car Music").Add<AudioSource>();
  view.audioSource2D->spatialBlend = 0;
  view.audioSource2D->volume = kVolume;
  view.audioSource2D->priority = 0;

  const auto add = [&](const char* name, const char* icon, void (UI_Music_Player::*press)()) {
    const auto button = ui::HudButton(pill, name, icon, ui::Theme::kLeastTouchSize);
    button->OnClick.Subscribe(&view, press);
    return button;
  };
  ui::Icon(pill, "music_note");
  add("Back", "skip_previous", &UI_Music_Player::Button_Back);
  view.button_play_go = add("Play", "play_arrow", &UI_Music_Player::Button_Play);
  view.button_stop_go = add("Stop", "pause", &UI_Music_Player::Button_Stop);
  add("Next", "skip_next", &UI_Music_Player::Button_Next);
  view.button_cycle = add("Repeat", "repeat_one", &UI_Music_Player::Button_Cycle);

  // The player's update shows and hides the pill, since a hidden pill has to be brought back from
  // outside. A tuning_music of -1 means no music.
  player.OnUpdate.Subscribe(&view, [&view, &player] {
    view.GetObject().SetActive(player.InCar() && player.carPlayer && player.carPlayer->tuning_music != -1);
  });
  return view;
}

AudioClipPtr UI_Music_Player::Track(int index) {
  return index >= 0 && index < kTrackCount ? AudioClip::Load(music_player_tracks[index]) : nullptr;
}

void UI_Music_Player::OnEnable() {
  is_Play = is_Play_save;
  is_Cycle = Prefs::GetInt(kCycleKey) == 1;
  last_music_id = Prefs::GetInt(kTrackKey);
  // A saved index may lie outside the list, for example 6 with four tracks; it falls back to the
  // first.
  if (last_music_id < 0 || last_music_id >= kTrackCount) last_music_id = 0;
  Redraw();
  if (is_Play) PlayMusic();
}

void UI_Music_Player::OnFrame() {
  // A track that should be playing but is not has ended. Without a clip there is nothing to end,
  // and skipping would start over on every frame.
  if (!is_Play || audioSource2D->IsPlaying() || !audioSource2D->Clip()) return;
  // A skip of 0 plays the same track again from its beginning.
  Skip(is_Cycle ? 0 : 1);
}

void UI_Music_Player::PlayMusic() {
  // Reading the pause also clears it, so one stop gives at most one resume.
  const bool resumes = std::exchange(is_Pause, false);
  const AudioClipPtr track = Track(last_music_id);
  audioSource2D->SetClip(track);
  // Looping is left to OnFrame, which sees the end of the track and sends the server a new start.
  audioSource2D->loop = false;
  audioSource2D->Play();
  if (resumes && track && lastTime_save < track->Length()) audioSource2D->Seek(lastTime_save);
  Prefs::SetInt(kTrackKey, last_music_id);
  // Sent after the seek, so that the position is the one playback really starts from.
  player->network->Send(ServerAction::PlayCarMusic,
                        PacketWriteRequest().addInt(last_music_id).addFloat(audioSource2D->Position()));
}

void UI_Music_Player::StopMusic() {
  // After Button_Stop, hiding the pill comes here again; leaving early keeps the saved time and
  // sends no second stop.
  if (!is_Play || !audioSource2D) return;
  is_Play = false;
  is_Pause = true;
  // The position has to be read before Stop().
  lastTime_save = audioSource2D->Position();
  audioSource2D->Stop();
  if (player && player->network) player->network->Send(ServerAction::StopCarMusic);
}

void UI_Music_Player::Button_Play() {
  is_Play = is_Play_save = true;
  PlayMusic();
  Redraw();
}

void UI_Music_Player::Button_Stop() {
  // Cleared so that the pill stays silent when it is next shown; OnDisable leaves it alone, and
  // the music then resumes.
  is_Play_save = false;
  StopMusic();
  Redraw();
}

void UI_Music_Player::Skip(int tracks) {
  // The saved time belongs to the track being left, so the next one must not resume from it.
  is_Pause = false;
  // Adding the count keeps the sum from going negative: back from 0 gives (0 - 1 + 4) % 4 = 3, and
  // on from 3 gives 0. It also starts a stopped player.
  last_music_id = (last_music_id + tracks + kTrackCount) % kTrackCount;
  Button_Play();
}

void UI_Music_Player::Button_Cycle() {
  is_Cycle = !is_Cycle;
  Prefs::SetInt(kCycleKey, is_Cycle ? 1 : 0);
  Redraw();
}

void UI_Music_Player::Redraw() {
  button_play_go->SetActive(!is_Play);
  button_stop_go->SetActive(is_Play);
  button_cycle->SetSelected(is_Cycle);
}

}  // namespace Velmora
