// The businesses window's lists, and who owns a building, which the work window and the gas station show.

#include "economy/business/building_owners.h"
#include "economy/business/ui_business.h"
#include "engine/core/log.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

void getBusinessUpdateResult(Network& network, PacketReadRequest& packet) {
  if (const Ref<UI_Business> window = network.player->Find<UI_Business>()) window->getBusinessUpdateResult(packet);
}

void getOwnerBuildingResult(Network& network, PacketReadRequest& packet) {
  if (const Ref<BuildingOwners> owners = network.player->Find<BuildingOwners>()) owners->getOwnerBuildingResult(packet);
}

}  // namespace

std::vector<Handler> BusinessHandlers() {
  return {VELMORA_HANDLER(getBusinessUpdateResult, NamedLoaded), VELMORA_HANDLER(getOwnerBuildingResult, NamedLoaded)};
}

}  // namespace Velmora
