// The items that players place, and the counts that the player owns.

#include "engine/core/log.h"
#include "inventory/inventory.h"
#include "inventory/items/item.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"

namespace Velmora {
namespace {

// Reads the type; an unknown one is logged, and the caller skips the entry.
bool ReadItemType(PacketReadRequest& packet, ItemType& type) {
  // The cast takes any number, so type holds the unknown value even on failure; callers may use it
  // only when this returns true.
  type = ItemType{packet.getInt()};
  if (IsItemType(type)) return true;
  Log::Warning("Item of unknown type {}", static_cast<int>(type));
  return false;
}

// The first byte picks the action, and each case reads its fields in the order they were written.
// A byte that matches no case does nothing.
void GetItemActions(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  ItemType type{};
  switch (static_cast<ItemsActionResponse>(packet.getByte())) {
    case ItemsActionResponse::SpawnItem: {
      const int id = packet.getInt();
      // The result is kept for later instead of returning at once, so the other fields are still
      // read and the packet ends up past this entry.
      const bool known = ReadItemType(packet, type);
      const Vec3 position = packet.getVec3();
      const float angle = packet.getFloat();
      const float timeToDestroy = packet.getFloat();
      if (known) player._itemController->SpawnItem(id, type, position, angle, timeToDestroy);
      return;
    }
    case ItemsActionResponse::DestroyItem: return player._itemController->DestroyItem(packet.getInt());
    case ItemsActionResponse::CooldownItem: {
      const bool known = ReadItemType(packet, type);
      const int seconds = packet.getInt();
      if (known) player._inventory->SetCooldownItem(type, seconds);
      return;
    }
  }
}

void GetInventoryItems(Network& network, PacketReadRequest& packet) {
  // Parsing comes first because UpdateItemsCount reads the counts from startParts. With no player
  // yet, they simply stay there.
  network.startParts->GetInventoryFromMessage(packet);
  if (network.player) network.player->_inventory->UpdateItemsCount();
}

}  // namespace

std::vector<Handler> ItemHandlers() {
  return {VELMORA_HANDLER(GetItemActions, Silent), VELMORA_HANDLER(GetInventoryItems, None)};
}

}  // namespace Velmora
