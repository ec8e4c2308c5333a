#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class PlayerUI;

// On the HUD's layer of windows: Escape closes the frontmost window shown there, as its close button would. A window
// without one, such as a question that waits for an answer, keeps Escape from reaching those beneath it. The phone
// and the tuning garage take Escape themselves.
class WindowCloseKey : public Component {
 public:
  explicit WindowCloseKey(PlayerUI& playerUI) : _playerUI(&playerUI) {}

 private:
  void OnFrame() override;

  PlayerUI* _playerUI;
  bool _wasTyping = false;  // the keyboard was claimed by a field in the last frame
};

}  // namespace Velmora
