// The businesses: the phone's auction, owners and income page, and the owners of buildings.

#include "economy/business/building_owners.h"
#include "economy/business/ui_business.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void BuildBusinesses(Player& player) {
  UI_Business& window = UI_Business::Build(*player.playerUI);
  player.Register(window);
  auto& owners = player.GetObject().CreateChild("BuildingOwners").Add<BuildingOwners>();
  player.Register(owners);
}

}  // namespace Velmora
