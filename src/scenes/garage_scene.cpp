// The phone's garage with its car shop, and cars rented for ads.

#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "tuning/car_rental.h"
#include "tuning/garage/garage.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_shop.h"
#include "tuning/garage/garage_view.h"

namespace Velmora {

// Needs the phone and the vehicle pools.
void BuildGarage(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::PageParts page = playerUI.phone->AddTab(PhoneTab::Garage, "Garage", Term("Garage/Title"), "garage");
  GaragePage& garage = GaragePage::Build(page, player);
  playerUI.garagePage = garage;
  playerUI._garage = *garage.garage;
  playerUI.cameraGarage = garage.garage->cameraGarage;
  playerUI.AddScreen(garage);
  playerUI.AddScreen(*garage.shop);
  playerUI.carRental = CarRental::Build(player);
  playerUI._itemCarView = ItemCarView::Build(playerUI.hud.windows, garage);
  playerUI.AddScreen(*playerUI._itemCarView);
}

}  // namespace Velmora
