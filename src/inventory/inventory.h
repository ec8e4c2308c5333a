#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "inventory/catalogue/item_types.h"

namespace Velmora {

class Player;

// How an item kind looks in lists: its icon and its name.
struct ItemData {
  ItemType itemType = ItemType::None;
  ui::Sprite icon;
  std::string name;  // a term

  const ui::Sprite& Icon() const { return icon; }
  // In the current language.
  std::string Name() const;
};

// What the player owns of one kind, and how long until the next may be placed.
struct InventoryItem {
  const Velmora::ItemData* ItemData = nullptr;  // none when no such kind is configured
  int Count = 0;
  float FullCooldown = 0;     // seconds
  float CurrentCooldown = 0;  // seconds; above 0 while cooling down
};

// The counts of the items that the player can place, kept by the server, and the request to place one.
class Inventory : public Component {
 public:
  explicit Inventory(Player& player);

  void Initialize();
  // The first configured of that kind, or null.
  const ItemData* GetItemData(ItemType type) const;
  // Null for a kind that is not an item.
  InventoryItem* GetInventoryItem(ItemType type);
  // Takes the counts that the server last sent; kinds that it left out keep theirs.
  void UpdateItemsCount();
  void SetCooldownItem(ItemType type, int seconds);
  // Asks the server to place one in front of the player. Refused while cooling down, with none left, or indoors.
  void UseItem(ItemType type);

  std::vector<ItemData> allItems;

  Event<> OnItemsCountChanged;

 private:
  void OnFrame() override;
  void OnDestroy() override { OnItemsCountChanged.Clear(); }

  Ref<Player> _player;
  std::map<ItemType, InventoryItem> _inventoryItems;
};

}  // namespace Velmora
