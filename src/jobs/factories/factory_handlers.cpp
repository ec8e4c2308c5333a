// The buildings of the world, the factory window and the factories list.

#include "jobs/factories/factories_list.h"
#include "jobs/factories/factory_sites.h"
#include "jobs/factories/factory_window.h"
#include "navigation/strelka.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr int kBuildingSize = 8;  // bytes: id and level

// The reads have to follow the packet's order: money, the six resources, the number of buildings,
// then an id and a level for each.
void getBuildConstruction(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  player.UpdateMoney(packet.getInt());
  std::array<int, kResourceTypeCount> resources{};
  for (int& amount : resources) amount = packet.getInt();
  player.UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
  // The packet brings the whole list, so the old one is dropped; otherwise each message would add
  // the same buildings again.
  network.buildings.clear();
  for (int left = packet.getCount(kBuildingSize); left > 0; --left) {
    const int id = packet.getInt();
    network.buildings.push_back({id, packet.getInt()});
  }
  // Runs after the list is complete, because the sites' built flags are worked out from
  // network.buildings.
  UpdateBuildings(player);
  Strelka::OffStrelka();
}

void getFactoryUpdate(Network& network, PacketReadRequest& packet) {
  // Without a factory window the message is dropped and its contents stay unread.
  if (const Ref<FactoryWindow> window = network.player->Find<FactoryWindow>()) window->getFactoryUpdate(packet);
}

void getFactoriesWindowUpdate(Network& network, PacketReadRequest& packet) {
  if (const Ref<FactoriesList> list = network.player->Find<FactoriesList>()) list->FactoriesWindowUpdate(packet);
}

}  // namespace

std::vector<Handler> FactoryHandlers() {
  return {VELMORA_HANDLER(getBuildConstruction, NamedLoaded), VELMORA_HANDLER(getFactoryUpdate, NamedLoaded),
          VELMORA_HANDLER(getFactoriesWindowUpdate, NamedLoaded)};
}

}  // namespace Velmora
