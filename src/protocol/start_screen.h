#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace Velmora {

// What the connection tells the start screen while it logs in. The start scene's screen is one; the game scene has
// none, and a login answer that comes after the start screen has gone is left to the game.
class StartScreen : public Component {
 public:
  virtual void SetProgressText(std::string text) = 0;
  // Loads the game scene: the clocks are set and the login has been answered.
  virtual void StartLoad() = 0;
  virtual void ShowUpdateButton() = 0;
  // Counts down to the end of a ban, given in milliseconds since the Unix epoch.
  virtual void ShowBanDuration(int64_t expiresTime) = 0;
  // The server's announcement, with a button that goes on with the login.
  virtual void ShowAlarm(std::span<const std::string> texts) = 0;
};

}  // namespace Velmora
