#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Collider;
class Work;

// A trigger that tells what the HUD's action button opens while the character stands in it: a job site's window, a
// one-time work, a race or an air drop. Entering and leaving go to the player's jobs (PlayerWorks).
class LegacyInteractionArea : public Component {
 public:
  Ref<Work> work;
  int workOneTime_id_1 = -1;  // the one-time work, and its point, set by the world's one-time works
  int workOneTime_id_2 = -1;
  bool isWorkOneTime = false;
  bool isRace = false;
  bool isAirdrop = false;
  int race = -1;

 private:
  void OnWake() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  bool _isInside = false;
};

}  // namespace Velmora
