#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// Gets a stuck or fallen player back onto the ground nearby, after a countdown or at once.
class Teleporter : public Component {
 public:
  // With a countdown of five seconds.
  void Teleport();
  void TeleportCancel();
  void TeleportNow();
  // The same countdown, ending at the nearest safe place however far that is. On foot only.
  void SOS_islandDesert();

  // Set by the scene.
  Ref<Player> player;
  Ref<Object> teleportCanvas;
  Ref<ui::Label> teleportText;
  Ref<Object> sos_button_character;  // shown in the rescue zones

 private:
  void OnFrame() override { TeleportUpdate(); }
  void TeleportUpdate();
  void SOS_islandDesert_GO();
  void SearchGround();
  void GiveUpOrRetry();

  bool isTeleport = false;
  bool isSOS_islandDesert = false;
  double teleportTime = 0;    // frame clock
  int countTeleportFail = 0;  // searches in a row
};

}  // namespace Velmora
