#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// Who rides in the player's own car: the driver's line and a row for each passenger seat, with a button that puts the
// passenger out.
class PassengersPanel : public Component {
 public:
  static PassengersPanel& Build(Player& player);

  // Hides every row and the panel.
  void Clear();
  // For seat `seat` (1 and up); an empty name leaves the row hidden.
  void SetPassenger(int seat, const std::string& name);
  // Shows the rows of the first `seats` passenger seats, or hides the panel when nobody rides along.
  void ShowSeats(int seats, const std::string& driver);
  int Rows() const { return static_cast<int>(panelPlayersCar_panel.size()); }
  // The eject button of a row: the server puts that passenger out.
  void ClickButtonDeletePlayersFromCar(int id);

  Ref<ui::Label> panelPlayersCar_name_my;
  std::vector<Ref<Object>> panelPlayersCar_panel;
  std::vector<Ref<ui::Button>> panelPlayersCar_button;
  std::vector<Ref<ui::Label>> panelPlayersCar_name;

 private:
  Ref<Player> _player;
};

}  // namespace Velmora
