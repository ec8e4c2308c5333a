/*
 * Stores the AFK, seat and music state, handing the first two on only while an avatar exists.
 */
#include "other_players/enemie.h"

#include "other_players/enemie_script.h"

namespace Velmora {

void Enemie::SetIsAFK(bool value) {
  _isAFK = value;
  if (enemieScript) enemieScript->SetIsAFK(value);
}

void Enemie::SetSeatId(int value) {
  _seatId = value;
  if (enemieScript) enemieScript->TakeSeat(value);
}

void Enemie::CheckMusic(int music, int track) {
  // A repeated pair returns early, so a flag already raised stays raised.
  if (music == player_music_star && track == player_music_track_star) return;
  player_music_is_updated = true;
  player_music_star = music;
  player_music_track_star = track;
}

}  // namespace Velmora
