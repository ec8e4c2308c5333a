/*
 * Keeps one record per item kind, with its count and cooldown, and turns a use into a request to
 * the server. Initialize builds the records; UpdateItemsCount and SetCooldownItem then write into
 * them as messages arrive, and OnFrame runs the cooldowns down. Slots keep pointers to these
 * records, so they must be changed in place and not rebuilt while slots use them.
 */
#include "inventory/inventory.h"

#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"

namespace Velmora {

std::string ItemData::Name() const { return Terms::Translate(name); }

Inventory::Inventory(Player& player) : _player(player) {}

void Inventory::Initialize() {
  _inventoryItems.clear();
  for (const ItemType type : kItemTypes) _inventoryItems[type] = {.ItemData = GetItemData(type)};
}

const ItemData* Inventory::GetItemData(ItemType type) const {
  const auto found = std::ranges::find(allItems, type, &ItemData::itemType);
  return found == allItems.end() ? nullptr : &*found;
}

InventoryItem* Inventory::GetInventoryItem(ItemType type) {
  const auto found = _inventoryItems.find(type);
  return found == _inventoryItems.end() ? nullptr : &found->second;
}

void Inventory::UpdateItemsCount() {
  for (const auto& [type, count] : _player->network->startParts->InventoryItems) {
    if (InventoryItem* item = GetInventoryItem(type)) item->Count = count;
  }
  OnItemsCountChanged();
}

void Inventory::SetCooldownItem(ItemType type, int seconds) {
  InventoryItem* item = GetInventoryItem(type);
  if (!item) return;
  item->FullCooldown = item->CurrentCooldown = static_cast<float>(seconds);
}

void Inventory::UseItem(ItemType type) {
  InventoryItem* item = GetInventoryItem(type);
  if (!item || item->CurrentCooldown > 0 || item->Count <= 0 || _player->_interiorChanger->IsInInterior()) return;
  // Taken off ahead of the server's answer; the next count that the server sends for this kind
  // overwrites it.
  --item->Count;
  const Object& stand = *_player->GetTransformPlayer();
  // The server works in world space, so the local position is converted here;
  // ItemController::SpawnItem converts back.
  const Vec3 place = _player->ToWorld(stand.Position()) + stand.Forward();
  float yaw = stand.Euler().y;
  // Brings a negative yaw into the positive range: -90 is sent as 270.
  if (yaw < 0) yaw += 360;
  PacketWriteRequest request;
  request.addByte(static_cast<uint8_t>(ItemsActionRequest::UseItem)).addInt(static_cast<int32_t>(type));
  _player->network->Send(ServerAction::Inventory, request.addVec3(place).addFloat(yaw));
}

void Inventory::OnFrame() {
  for (auto& [type, item] : _inventoryItems) {
    if (item.CurrentCooldown > 0) item.CurrentCooldown -= Time::Delta();
  }
}

}  // namespace Velmora
