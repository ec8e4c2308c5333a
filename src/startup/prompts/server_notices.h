#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// The countdowns to the server's restart, and to the end of this version of the client.
class ServerNotices : public Component {
 public:
  static ServerNotices& Build(Player& player);

  // The game restarts shortly after the countdown has run out.
  void AnnounceRestart(int seconds);

 private:
  void OnFrame() override;
  void CountDownRestart();
  void CountDownOldVersion();

  Ref<Player> _player;
  Ref<Object> alarmServerRestartPanel;
  Ref<ui::Label> alarmServerRestartText;
  Ref<Object> _oldVersionPanel;
  Ref<ui::Label> RestartServerOldVersion_text;
  bool isServerRestart = false;
  double serverRestartTime = 0;                          // seconds left
  double restartServerOldVersionTimeLastTimeChange = 0;  // frame clock
};

}  // namespace Velmora
