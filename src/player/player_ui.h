#pragma once

#include "engine/scene/object.h"

namespace Velmora {

class Camera;
class Player;
class Teleporter;

// The game scene's screen controller: it runs the HUD and the phone, and hands every screen to the code that needs it.
//
// Like Player it stays thin: a feature keeps its widgets in a struct or view of its own folder.
class PlayerUI : public Component {
 public:
  PlayerUI() = default;
  PlayerUI(const PlayerUI&) = delete;

  // Set by the scene.
  Ref<Player> player;
  Ref<Object> canvasWebGLNoAds;  // tells a web player that an ad could not be shown
  Ref<Teleporter> teleporter;
  Ref<Camera> cameraGarage;  // films the car that the phone's garage shows

  bool isMobile = false;  // the phone is open
};

}  // namespace Velmora
