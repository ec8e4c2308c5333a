#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "inventory/catalogue/item_types.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
struct InventoryItem;

// One kind in the quick-use popup: its icon, how many are left, the cool-down, and a lock while it is blocked.
class Slot : public Component {
 public:
  explicit Slot(ItemType itemType) : itemType(itemType) {}

  void SetItem(InventoryItem& item);
  void UpdateCount();
  void DisableSlot();
  void EnableSlot();
  // Ignored while cooling down.
  void UseItem();
  ItemType Type() const { return itemType; }

  Ref<ui::Button> useButton;
  Ref<ui::Image> iconImage;
  Ref<ui::Image> cooldownImage;  // filled clockwise by what is left of the cool-down
  Ref<ui::Label> itemsCountText;
  Ref<Object> lock;

  Event<ItemType> OnUseItem;

 private:
  void OnWake() override;
  void OnFrame() override;
  void CheckCount();

  const ItemType itemType;
  InventoryItem* currentInvetoryItem = nullptr;
  bool locked = false;
};

// The HUD's popup that places items with one tap. A slot is blocked while anything blocks its kind, such as a jukebox
// playing near, and every slot is blocked indoors.
class InventorySlots : public Popup {
 public:
  static InventorySlots& Build(Player& player);

  void Initialize() override;
  void Dispose() override;
  // A source may block a kind once; the popup itself stands for no source.
  void DisableSlot(ItemType type, const Tracked* source);
  void EnableSlot(ItemType type, const Tracked* source);
  Ref<Slot> GetSlot(ItemType type) const;
  bool IsBlocked(ItemType type) const { return slotBlockers.contains(type); }

  std::vector<Ref<Slot>> slots;
  Ref<ui::Button> closeButton;

 private:
  void ApplyState(Slot* slot);
  void ApplyAllStates();
  void UpdateCounts();

  Ref<Player> player;
  std::map<ItemType, std::set<const Tracked*>> slotBlockers;
};

}  // namespace Velmora
