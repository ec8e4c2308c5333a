#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class AudioSource;
class Player;

// The music player of a car that is tuned with one. It plays while it is shown, and tells the server what, so that
// others hear it too.
class UI_Music_Player : public Component {
 public:
  static constexpr std::array music_player_tracks = {"music/track_1", "music/track_2", "music/track_3",
                                                     "music/track_4"};

  // It is shown while the player drives a car that has music.
  static UI_Music_Player& Build(Player& player);
  // Null for an index outside the list.
  static AudioClipPtr Track(int index);

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { StopMusic(); }

  // Flat, and there while the player is hidden: a passenger hears the driver's track through it.
  Ref<AudioSource> audioSource2D;

 private:
  void Button_Play();
  void Button_Stop();
  void Button_Next() { Skip(1); }
  void Button_Back() { Skip(-1); }
  void Button_Cycle();

  void Skip(int tracks);
  void PlayMusic();
  void StopMusic();
  void Redraw();

  Ref<Player> player;
  Ref<ui::Button> button_play_go;
  Ref<ui::Button> button_stop_go;
  Ref<ui::Button> button_cycle;

  bool is_Play_save = true;  // it starts by itself when shown
  bool is_Play = false;
  bool is_Pause = false;
  float lastTime_save = 0;  // seconds into the track, while paused
  bool is_Cycle = false;
  int last_music_id = 0;
};

}  // namespace Velmora
