#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Player;
class ResourceDialog;

// The dialog at a factory's unloading bay, which the arrival of an input delivery (task 1) opens: how much of the
// player's input to put in. The amount is kept in OpenFactoryAddResiWindow_resi and travels with the return leg's
// report; confirming runs the unloading on the HUD's bar with the truck held still.
class FactoryAddResiWindow : public Component {
 public:
  void OpenFactoryAddResiWindow();
  void FactoryAddResi_OK(int amount);
  void FactoryAddResi_OK2();

  // While the dialog is open the player's stock, then the amount chosen; 0 until one is.
  int OpenFactoryAddResiWindow_resi = 0;

  // Set by the scene.
  Ref<Player> player;
  Ref<ResourceDialog> dialog;

 private:
  void OnWake() override;
  void HoldTheTruck();
};

}  // namespace Velmora
