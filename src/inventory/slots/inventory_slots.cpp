/*
 * Keeps the quick-use slots in step with the inventory and decides when they are locked. A Slot
 * reads its InventoryItem through a pointer, taking the count when told of a change and the
 * cooldown on each frame. A tap raises OnUseItem, which Initialize connects both to
 * Inventory::UseItem and to closing the popup. Locks have two causes, being indoors and the
 * sources in slotBlockers, and ApplyState weighs them together, so a change in either must go
 * through it.
 */
#include "inventory/slots/inventory_slots.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "inventory/inventory.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"

namespace Velmora {
namespace {

constexpr float kFadedAlpha = 0.5f;

}  // namespace

void Slot::OnWake() { useButton->OnClick.Subscribe(this, &Slot::UseItem); }

void Slot::SetItem(InventoryItem& item) {
  // Only borrowed: the record belongs to the Inventory's map and must stay there as long as the
  // slot uses it.
  currentInvetoryItem = &item;
  if (item.ItemData) iconImage->SetSprite(item.ItemData->Icon());
  UpdateCount();
}

void Slot::UpdateCount() {
  if (!currentInvetoryItem) return;
  itemsCountText->SetText(Literal(fmt::format("{}", currentInvetoryItem->Count)));
  // A locked slot shows the new number but stays faded; EnableSlot calls CheckCount later, which
  // catches up.
  if (!locked) CheckCount();
}

void Slot::CheckCount() {
  const bool active = currentInvetoryItem && currentInvetoryItem->Count > 0;
  useButton->SetInteractable(active);
  iconImage->SetOpacity(active ? 1 : kFadedAlpha);
  itemsCountText->SetOpacity(active ? 1 : kFadedAlpha);
}

void Slot::DisableSlot() {
  useButton->SetInteractable(false);
  iconImage->SetOpacity(kFadedAlpha);
  itemsCountText->SetOpacity(kFadedAlpha);
  lock->SetActive(true);
  locked = true;
}

void Slot::EnableSlot() {
  CheckCount();
  lock->SetActive(false);
  locked = false;
}

void Slot::OnFrame() {
  if (!currentInvetoryItem) return;
  const InventoryItem& item = *currentInvetoryItem;
  const bool cooling = item.CurrentCooldown > 0;
  // The share still to wait: 3 s left of 10 fills 0.3. A full cooldown of 0 is caught to avoid
  // dividing by it.
  if (cooling) cooldownImage->SetFillAmount(item.FullCooldown > 0 ? item.CurrentCooldown / item.FullCooldown : 0);
  cooldownImage->GetObject().SetActive(cooling);
}

void Slot::UseItem() {
  if (currentInvetoryItem && currentInvetoryItem->CurrentCooldown > 0) return;
  OnUseItem(itemType);
}

void InventorySlots::Initialize() {
  player = Player::instance();
  Inventory& inventory = *player->_inventory;
  for (const Ref<Slot>& slot : slots) {
    if (InventoryItem* item = inventory.GetInventoryItem(slot->Type())) slot->SetItem(*item);
    slot->OnUseItem.Subscribe(&inventory, &Inventory::UseItem);
    slot->OnUseItem.Subscribe(this, [this] { Hide(); });
  }
  // Blocks set before player was known were only recorded, as ApplyState returns without a player;
  // they take effect here.
  ApplyAllStates();
  inventory.OnItemsCountChanged.Subscribe(this, &InventorySlots::UpdateCounts);
  player->_interiorChanger->OnInteriorChanged.Subscribe(this, &InventorySlots::ApplyAllStates);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void InventorySlots::Dispose() {
  // The player is set in Initialize, so without one there is nothing to unsubscribe.
  if (!player) return;
  if (player->_inventory) player->_inventory->OnItemsCountChanged.Unsubscribe(this);
  if (player->_interiorChanger) player->_interiorChanger->OnInteriorChanged.Unsubscribe(this);
}

void InventorySlots::DisableSlot(ItemType type, const Tracked* source) {
  // Sources are kept in a set, so blocking twice from one source still needs just one EnableSlot.
  slotBlockers[type].insert(source ? source : this);
  ApplyState(GetSlot(type).Get());
}

void InventorySlots::EnableSlot(ItemType type, const Tracked* source) {
  const auto blockers = slotBlockers.find(type);
  if (blockers != slotBlockers.end()) {
    blockers->second.erase(source ? source : this);
    // IsBlocked looks only for the key, so an empty set left behind would keep the kind locked.
    // With two sources, the first to leave keeps the lock on.
    if (blockers->second.empty()) slotBlockers.erase(blockers);
  }
  ApplyState(GetSlot(type).Get());
}

Ref<Slot> InventorySlots::GetSlot(ItemType type) const {
  const auto found = std::ranges::find_if(slots, [type](const Ref<Slot>& slot) { return slot->Type() == type; });
  return found == slots.end() ? nullptr : *found;
}

void InventorySlots::ApplyState(Slot* slot) {
  // Also covers GetSlot finding no slot for a kind, so callers pass its result on unchecked.
  if (!slot || !player) return;
  if (player->_interiorChanger->IsInInterior() || IsBlocked(slot->Type())) {
    slot->DisableSlot();
  } else {
    slot->EnableSlot();
  }
}

void InventorySlots::ApplyAllStates() {
  for (const Ref<Slot>& slot : slots) ApplyState(slot.Get());
}

void InventorySlots::UpdateCounts() {
  for (const Ref<Slot>& slot : slots) slot->UpdateCount();
}

}  // namespace Velmora
