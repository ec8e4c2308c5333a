// The item hunt's one message. It is handled from the moment there is a player, loaded or not: the HUD and the candies
// take it at once.

#include <stdexcept>

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "rewards/item_hunt/candies_controller.h"
#include "rewards/item_hunt/item_hunt.h"
#include "rewards/item_hunt/item_hunt_views.h"
#include "rewards/prizes/lootbox.h"

namespace Velmora {
namespace {

void GetItemHuntEvent(Network& network, PacketReadRequest& packet) {
  const Ref<ItemHunt> hunt = network.player->Find<ItemHunt>();
  if (!hunt) return;
  switch (static_cast<ItemHuntActionResponse>(packet.getByte())) {
    case ItemHuntActionResponse::CurrentState: hunt->SetState(packet); break;
    case ItemHuntActionResponse::CollectedItems: hunt->UpdateCandies(packet.getInt()); break;
    case ItemHuntActionResponse::SpawnItems: hunt->SpawnItems(packet); break;
    case ItemHuntActionResponse::DespawnItem: hunt->candiesController->DespawnCandy(packet.getInt()); break;
    case ItemHuntActionResponse::LootboxContent:
      hunt->itemHuntView->lootbox->ItemController().CreateItems(packet);
      break;
    case ItemHuntActionResponse::LootboxDroppedItem:
      hunt->itemHuntView->LaunchLootbox(Prize::Item::Read(packet));
      break;
    default: throw std::out_of_range("No such sub-event of the item hunt");
  }
}

}  // namespace

std::vector<Handler> ItemHuntHandlers() { return {VELMORA_HANDLER(GetItemHuntEvent, Bound)}; }

}  // namespace Velmora
