#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "protocol/wire/prize_item_type.h"
#include "uikit/lists/scroll_list.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {
class CarController;
class IconCatalog;
class PacketReadRequest;
class Player;
}  // namespace Velmora

namespace Velmora::RewardList {

// The sub-operations of the reward list request, and the sub-events of its message.
enum class RewardListRequest : uint8_t { GetInfo = 0, TakeReward = 1, SellReward = 2 };
enum class RewardListEvent : uint8_t { Items = 0 };

// One reward that waits in the player's list.
struct Item : ScrollList::Model {
  int32_t Id = 0;  // sent back to take or sell it
  Prize::ItemType ItemType = Prize::ItemType::Moneys;
  int32_t ItemId = 0;  // the car, boat, hat or skin; the VIP level; the car of a body
  int32_t Value = 0;   // the amount; the VIP days; the body id
  int32_t SellPrice = 0;
  bool CanTake = false;
  bool CanSell = false;
  Velmora::TuningData TuningData;  // a car's alone
  ui::Sprite Icon;
};

// The player's copy of the rewards won and not yet claimed, as the server last sent them, and the requests that take
// or sell one. Player holds one for the game scene; it asks for the list once loading has ended.
class RewardListController {
 public:
  // Without a player nothing is sent.
  explicit RewardListController(Player* player) : _player(player) {}
  RewardListController(const RewardListController&) = delete;

  // Stores both and asks for the list.
  void Initialize(std::shared_ptr<const CarController> carController, std::shared_ptr<const IconCatalog> iconCatalog);

  void GetInfo();
  // Each sends, then takes the reward out of the list at once; the next list is the truth.
  void TakeReward(const Item& item);
  void SellReward(const Item& item);
  void RemoveItem(const Item& item);

  // Sub-event 0: the whole list. Ignored until the player has loaded.
  void SetItems(PacketReadRequest& packet);
  ui::Sprite GetIcon(const Item& item) const;

  std::vector<std::shared_ptr<Item>> Items;  // as the server sent them
  Event<> OnItemsUpdate;
  int32_t ItemsCount = 0;  // of the last list received: local removals leave it

 private:
  void Send(RewardListRequest request, const Item* item) const;

  Player* _player;
  std::shared_ptr<const CarController> _carController;
  std::shared_ptr<const IconCatalog> _iconCatalog;
};

}  // namespace Velmora::RewardList
