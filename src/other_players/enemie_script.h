#pragma once

#include "characters/catalogue/character_types.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Velmora {

class Animator;
class CharacterSkin;
class EnemieCanvasScript;
class HandCargoChanger;
class HandItemChanger;
class HatChanger;

// Another player's character: the walking avatar of a described player, or one shown in a seat of a vehicle. It
// replays gestures, takes out the phone while its player is away, and plays its footsteps near the local player.
// Avatars are pooled per skin by the registry.
class EnemieScript : public Component {
 public:
  // The numbering of the gesture wheel: the kind, and which of its gestures.
  void SetGesture(int gestureType, int gestureIndex);

  bool IsAFK() const { return _isAFK; }
  // One whose arms are full is never away.
  void SetIsAFK(bool value);

  Velmora::SeatPose SeatPose() const { return _seatPose; }
  void SetSeatPose(Velmora::SeatPose pose);
  // Sits on a bench or chair of the set that IsOutside names, taken by force, once no interior is loading; -1 stands.
  void TakeSeat(int seatId);
  // In a vehicle's seat: no footsteps.
  void SetIsTransportSkin() { _isTransport = true; }
  // Back to standing, as the pool keeps it.
  void ResetSkin();
  // Puts the character where its model sits best in the present pose.
  void ApplyDrivePoseOffset();

  // Found on first use, and kept.
  Velmora::CharacterSkin& Skin();
  Velmora::HandItemChanger& HandItemChanger();
  Velmora::HatChanger& HatChanger();
  Velmora::HandCargoChanger& HandCargoChanger();

  bool isDebug = false;
  Ref<Animator> animator;
  Ref<EnemieCanvasScript> enemieCanvasScript;
  // Whose seats it sits on: the world's, or those of the interior that the local player is in.
  bool IsOutside = true;

 private:
  void OnWake() override;
  void OnFrame() override;
  void PlayFootsteps();
  Routine SeatPoseRoutine(int seatId);

  Ref<Velmora::CharacterSkin> _skin;
  Ref<Velmora::HandItemChanger> _handItemChanger;
  Ref<Velmora::HatChanger> _hatChanger;
  Ref<Velmora::HandCargoChanger> _handCargoChanger;
  Velmora::SeatPose _seatPose = SeatPose::None;
  bool _isAFK = false;
  bool _isTransport = false;
  // Footsteps: scene space, frame times in seconds, metres.
  Vec3 lastPos;
  double lastCheck = 0;
  double lastCheckPlayerDist = -1;
  float dist = 0;
};

}  // namespace Velmora
