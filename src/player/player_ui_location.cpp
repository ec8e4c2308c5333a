// The spawn choice at the end of the introductory quest: one of the location buttons, then the confirm button.

#include "engine/ui/widgets/button.h"
#include "player/player_ui.h"

namespace Velmora {

void PlayerUI::InitLocation() {
  for (const Ref<Object>& border : greenBordersLocation) border->SetActive(false);
  if (buttonLocation) buttonLocation->SetInteractable(false);
  currentIdLocation = -1;
}

void PlayerUI::SetLocation(int id) {
  if (id < 0 || id >= std::ssize(greenBordersLocation)) return;
  for (int i = 0; i < std::ssize(greenBordersLocation); ++i) greenBordersLocation[i]->SetActive(i == id);
  if (buttonLocation) buttonLocation->SetInteractable(true);
  currentIdLocation = id;
}

}  // namespace Velmora
