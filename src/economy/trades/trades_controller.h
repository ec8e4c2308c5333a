#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "protocol/wire/prize_item_type.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {
class PacketReadRequest;
class PacketWriteRequest;
class Player;
}  // namespace Velmora

namespace Velmora::Trades {

inline constexpr int kSlots = 9;  // a side of the table

enum class TradesRequest : uint8_t {
  Start = 0,
  Ready = 1,
  Confirm = 2,
  Cancel = 3,
  AddMoney = 4,
  AddDiamonds = 5,
  AddCar = 6,
  AddBoat = 7,
  AddSkin = 8,
  AddHat = 9,
  RemoveItem = 10,
};

enum class TradesResponse : uint8_t {
  StartTrade = 0,
  Cancel = 1,
  Ready = 2,
  Success = 3,
  ItemAdded = 4,
  ItemRemoved = 5,
  ItemAddFailed = 6,
};

// One filled slot of either side, as the server put it there.
struct TradeItem {
  bool IsOpposite = false;
  int32_t SlotIndex = 0;
  Prize::ItemType ItemType = Prize::ItemType::Moneys;
  int32_t ItemId = 0;              // car model, boat, skin or hat id
  int32_t Value = 0;               // the amount of money and diamonds
  Velmora::TuningData TuningData;  // cars only
};

using TradeSlots = std::array<std::shared_ptr<TradeItem>, kSlots>;

// The local mirror of the one trade that the server runs: both sides' slots and ready flags. It sends the requests and
// raises the events that the trade screens follow; nothing changes the slots but the server's messages.
class TradesController {
 public:
  // Sends one request body, its sub-operation first; the scene's sender puts it on the trades action, and only once
  // loading has ended.
  using Sender = std::function<void(const PacketWriteRequest&)>;

  explicit TradesController(Sender send);
  // On the player's connection, while it has finished loading.
  static std::shared_ptr<TradesController> ForPlayer(Player& player);
  TradesController(const TradesController&) = delete;

  // By the other player's account id.
  void StartTrade(int playerId);
  void ReadyToTrade(bool isReady);
  void ConfirmTrade();
  void CancelTrade();
  // Into the lowest empty own slot; nothing when all are filled. The value is the amount of money or diamonds, the
  // garage slot of a car, or the id of a boat, skin or hat. Other kinds are not traded and send nothing.
  void AddItem(Prize::ItemType itemType, int value);
  void RemoveItem(int slotIndex);

  // The own filled slots of that kind, in slot order.
  std::vector<std::shared_ptr<TradeItem>> GetAddedItems(Prize::ItemType itemType) const;

  // The sub-events of the trades message.
  void SetStartTrade();
  void SetCancelTrade();
  void SetReadyTrade(PacketReadRequest& packet);
  void SetSuccessTrade();
  // A slot outside the table is read in full and left alone.
  void SetAddedItem(PacketReadRequest& packet);
  void SetRemovedItem(PacketReadRequest& packet);
  void SetItemAddFailed(PacketReadRequest& packet);

  const TradeSlots& OwnItems() const { return _own; }
  const TradeSlots& OppositeItems() const { return _opposite; }

  bool IsReady = false;
  bool OppositIsReady = false;

  Event<> OnStartTrade;
  Event<> OnCancelTrade;
  Event<> OnSuccessTrade;
  Event<const TradeItem&> OnItemAdded;
  Event<bool, int> OnItemRemoved;  // opposite, slot
  Event<> OnItemAddFailed;
  Event<> OnReadyChanged;
  Event<> OnOppositReadyChanged;
  Event<> OnAllReady;    // after every ready message, whether a flag changed or not
  Event<> OnCarChanged;  // the other side put up a car after taking one away

 private:
  void Send(const PacketWriteRequest& body) const;

  Sender _send;
  TradeSlots _own;
  TradeSlots _opposite;
  bool _isOppositeRemovedCar = false;
};

}  // namespace Velmora::Trades
