#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/scene/object.h"
#include "other_players/position_info.h"

namespace Velmora {

class Animator;
class AudioSource;
class EnemieScript;
class EnemyCar;
class Icon;

// One other player, or one other player's car, as the registry knows it. Times are frame times in seconds.
class Enemie {
 public:
  using Sample = std::unique_ptr<PositionInfo>;

  explicit Enemie(int id, double now) : id(id), lastGetPosTime(now) {}
  Enemie(const Enemie&) = delete;

  // Passed on to the avatar when there is one.
  bool IsAFK() const { return _isAFK; }
  void SetIsAFK(bool value);
  // Of the bench or chair sat on, -1 for none. Seats the avatar when there is one.
  int SeatId() const { return _seatId; }
  void SetSeatId(int value);

  // Cars: marks the music for a restart when the pair differs from the one last applied.
  void CheckMusic(int music, int track);

  const int id;                 // the user's, or the car's
  bool isInit = false;          // described, with its shown object
  bool isInitPosition = false;  // placed by interpolation since the description
  double isInitPositionTime = 0;
  bool isInitInterpolation = false;
  double lastGetPosTime;              // of the last sample while described
  std::vector<Sample> positions;      // oldest first
  Vec3 reportedPosition;              // of the newest sample, in scene space: the registry keeps the nearest
  bool isQueued = false;              // its id waits for a description request
  Vec3 lastPosition;                  // last shown, in scene space
  std::array<float, 3> speeds{};      // players: the last three gaits
  std::array<float, 3> speedsBoat{};  // boats: the last three speeds, km/h

  Ref<Object> transform;  // the shown object
  Ref<Animator> animator;
  Ref<EnemieScript> enemieScript;  // players
  Ref<EnemyCar> enemyCar;          // cars
  Ref<Icon> MapIcon;               // while described

  // Players.
  int model = 0;  // the character's skin, or the car's catalogue id
  std::string name;
  std::string clan;  // as shown: "Name [TAG]", or empty
  std::array<int, 3> tops{-1, -1, -1};
  Velmora::HatType HatType = Velmora::HatType::None;
  Velmora::HandCargoType HandCargoType = Velmora::HandCargoType::None;
  int HandCargoCount = 0;
  bool IsGesturesState = false;
  bool IsOutsideBackup = true;  // the avatar's IsOutside, kept while there is none

  // Cars.
  int idPlayer = -1;  // the owner
  bool isCloseDoor = false;
  bool isFullCar = false;
  float carDistance = 99999;  // metres from the local player's character, refreshed once a second
  double carDistanceSpeedLastUpdateTime = 0;
  int player_music = -1;  // the mode; -1 none
  int player_music_track = -1;
  float player_music_track_time = -1;  // seconds
  int player_music_star = -1;
  int player_music_track_star = -1;
  bool player_music_is_updated = false;
  Ref<AudioSource> player_music_AudioSource;
  // Races, in degrees: the heading unwrapped across 0 and 360, and what is shown.
  bool isRaceStar = false;
  Vec3 rotation_real;
  Vec3 rotation_real_star;
  Vec3 rotation_calc_star;
  Vec3 rotation_real_calc;
  Vec3 positionTarget;

 private:
  bool _isAFK = false;
  int _seatId = -1;
};

}  // namespace Velmora
