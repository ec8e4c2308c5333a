#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Network;

// Plays the game at the player's volume, and silences it while it is paused, out of focus or behind an ad.
class FocusSoundController : public Component {
 private:
  void OnWake() override;
  void OnFrame() override;
  void UpdateVolume() const;

  float _playerVolume = 0;
  bool _adsIsShowing = false;
  Ref<Network> _network;
};

}  // namespace Velmora
