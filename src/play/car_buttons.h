#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Enemie;
class Player;

// The HUD's buttons for getting in and out, locking the doors, changing the view and freeing a stuck car. Each is
// offered only while it can be used.
class CarButtons : public Component {
 public:
  static CarButtons& Build(Player& player);

  void OnFrame() override;

 private:
  void OfferDoor(bool mayAsk);
  void OfferExit(bool mayAsk);
  void OfferExitFromOtherCar(bool mayAsk);
  void OfferRotation();
  // Null when none is within reach.
  const Enemie* NearestOtherCar() const;

  Ref<Player> _player;
  Ref<ui::Button> Button_DoorCar;
  Ref<ui::Button> Button_DoorExitCar;
  Ref<ui::Button> Button_OpenCloseDoorCar;
  Ref<ui::Button> Button_RotateCar;
  Ref<ui::Button> _cameraButton;
  Ref<Object> sos_button_enemy_car;     // a passenger's call for help from another player's boat
  std::optional<double> _stoppedSince;  // frame clock
};

}  // namespace Velmora
