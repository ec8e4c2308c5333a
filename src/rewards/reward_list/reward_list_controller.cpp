/*
 * Keeps the player's list of waiting rewards and sends the requests about it. The server's answer
 * replaces the list in SetItems, while taking or selling drops one reward locally at once. Both
 * paths raise OnItemsUpdate, so a view needs only that one signal to stay current.
 */
#include "rewards/reward_list/reward_list_controller.h"

#include <algorithm>

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "uikit/icons/icon_catalog.h"
#include "vehicles/car_controller.h"

namespace Velmora::RewardList {
namespace {

// Id, kind, item id, value, price and the two flags, without a car's tuning.
constexpr int kLeastItemSize = 4 + 1 + 4 + 4 + 4 + 1 + 1;

}  // namespace

void RewardListController::Initialize(std::shared_ptr<const CarController> carController,
                                      std::shared_ptr<const IconCatalog> iconCatalog) {
  _carController = std::move(carController);
  _iconCatalog = std::move(iconCatalog);
  // Asked for last, once both picture sources are in place, because SetItems looks up each icon as
  // it reads the reward.
  GetInfo();
}

// A null item marks a request about the whole list, whose packet is the operation byte alone;
// otherwise the reward's id follows the byte.
void RewardListController::Send(RewardListRequest request, const Item* item) const {
  if (!_player || !_player->network) return;
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  if (item) packet.addInt(item->Id);
  _player->network->Send(ServerAction::RewardList, packet);
}

void RewardListController::GetInfo() { Send(RewardListRequest::GetInfo, nullptr); }

void RewardListController::TakeReward(const Item& item) {
  // Sent before the removal, which may free the reward that the reference points to.
  Send(RewardListRequest::TakeReward, &item);
  RemoveItem(item);
}

void RewardListController::SellReward(const Item& item) {
  Send(RewardListRequest::SellReward, &item);
  RemoveItem(item);
}

void RewardListController::RemoveItem(const Item& item) {
  // Matches by address and not by id, so the argument must be the very object in the list. A copy
  // removes nothing, though the event is still raised.
  std::erase_if(Items, [&item](const std::shared_ptr<Item>& each) { return each.get() == &item; });
  OnItemsUpdate();
}

void RewardListController::SetItems(PacketReadRequest& packet) {
  // Only a player who is still loading stops the read; with no player at all the list is taken.
  if (_player && !_player->isLoadPlayerProcess) return;
  const int count = packet.getCount(kLeastItemSize);
  std::vector<std::shared_ptr<Item>> items;
  items.reserve(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) {
    auto item = std::make_shared<Item>();
    item->Id = packet.getInt();
    item->ItemType = static_cast<Prize::ItemType>(packet.getByte());
    item->ItemId = packet.getInt();
    item->Value = packet.getInt();
    // A car alone carries tuning, and it lies between the value and the price. Reading it for
    // another kind, or leaving it out for a car, would shift every field after it.
    if (item->ItemType == Prize::ItemType::Car) {
      item->TuningData = TuningData::Parse(packet);
      TuningData::ParseCollectibles(packet, item->TuningData);
    }
    item->SellPrice = packet.getInt();
    item->CanTake = packet.getBool();
    item->CanSell = packet.getBool();
    item->Icon = GetIcon(*item);
    items.push_back(std::move(item));
  }
  // Read whole before anything changes, so that a list cut short leaves the last one standing.
  Items = std::move(items);
  ItemsCount = count;
  OnItemsUpdate();
}

ui::Sprite RewardListController::GetIcon(const Item& item) const {
  // A body's picture depends on two numbers, the car in ItemId and the body in Value, so it comes
  // from the car catalogue. The icon catalogue is given only the kind and one id.
  if (item.ItemType == Prize::ItemType::CarBody) {
    if (!_carController || !_carController->HasCar(item.ItemId)) return {};
    const std::string icon = _carController->GetBodyIcon(item.ItemId, item.Value);
    return icon.empty() ? ui::Sprite() : ui::Sprite::Load(icon);
  }
  return _iconCatalog ? _iconCatalog->GetIconItem(item.ItemType, item.ItemId) : ui::Sprite();
}

}  // namespace Velmora::RewardList
