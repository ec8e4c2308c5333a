/*
 * Turns the player's trade actions into request bodies, and applies the server's trade messages to
 * a local copy of both sides. The request methods leave slots and ready flags as they are; the
 * copy changes only in the Set methods, which GetTradesEvent calls by sub-event and which raise
 * the events. SetStartTrade has to come first in a trade, as it empties what the last one left.
 * AddItem depends on the copy too, since it looks there for a free slot.
 */
#include "economy/trades/trades_controller.h"

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"

namespace Velmora::Trades {
namespace {

using Prize::ItemType;

PacketWriteRequest Body(TradesRequest request) {
  PacketWriteRequest body;
  body.addByte(static_cast<uint8_t>(request));
  return body;
}

// Slot numbers from packets pass through here before they index a side: 0 to 8 are let through, -1
// and 9 are not.
bool IsSlot(int slot) { return slot >= 0 && slot < kSlots; }

}  // namespace

TradesController::TradesController(Sender send) : _send(std::move(send)) {}

std::shared_ptr<TradesController> TradesController::ForPlayer(Player& player) {
  return std::make_shared<TradesController>([player = Ref<Player>(&player)](const PacketWriteRequest& body) {
    // Tested at each send, so a request made before loading ends or without a connection is
    // dropped, not queued.
    if (player && player->isLoadPlayerProcess && player->network) player->network->Send(ServerAction::Trades, body);
  });
}

void TradesController::Send(const PacketWriteRequest& body) const {
  // Calling an empty std::function would throw; without a sender the controller stays silent.
  if (_send) _send(body);
}

void TradesController::StartTrade(int playerId) { Send(Body(TradesRequest::Start).addInt(playerId)); }

void TradesController::ReadyToTrade(bool isReady) { Send(Body(TradesRequest::Ready).addBool(isReady)); }

void TradesController::ConfirmTrade() { Send(Body(TradesRequest::Confirm)); }

void TradesController::CancelTrade() { Send(Body(TradesRequest::Cancel)); }

void TradesController::AddItem(ItemType itemType, int value) {
  TradesRequest request;
  switch (itemType) {
    case ItemType::Moneys: request = TradesRequest::AddMoney; break;
    case ItemType::Diamonds: request = TradesRequest::AddDiamonds; break;
    case ItemType::Car: request = TradesRequest::AddCar; break;
    case ItemType::Boat: request = TradesRequest::AddBoat; break;
    case ItemType::Skin: request = TradesRequest::AddSkin; break;
    case ItemType::Hat: request = TradesRequest::AddHat; break;
    default: return;
  }
  // With slots 0 and 1 filled, this names slot 2. The slot is not reserved here; it fills when the
  // server's answer reaches SetAddedItem.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!_own[slot]) return Send(Body(request).addInt(slot).addInt(value));
  }
}

void TradesController::RemoveItem(int slotIndex) { Send(Body(TradesRequest::RemoveItem).addInt(slotIndex)); }

// The result shares its items with the table, so they stay valid for the caller after a slot is
// emptied.
std::vector<std::shared_ptr<TradeItem>> TradesController::GetAddedItems(ItemType itemType) const {
  std::vector<std::shared_ptr<TradeItem>> found;
  for (const auto& item : _own) {
    if (item && item->ItemType == itemType) found.push_back(item);
  }
  return found;
}

void TradesController::SetStartTrade() {
  IsReady = false;
  OppositIsReady = false;
  _isOppositeRemovedCar = false;
  _own = {};
  _opposite = {};
  // Raised last, so that listeners find both sides empty and both flags down.
  OnStartTrade();
}

void TradesController::SetCancelTrade() { OnCancelTrade(); }

void TradesController::SetReadyTrade(PacketReadRequest& packet) {
  const bool isReady = packet.getBool();
  const bool isOppositeReady = packet.getBool();
  // Each flag's event is raised only on a change: with (true, false) held, a message of (true,
  // true) raises OnOppositReadyChanged and then OnAllReady, by which time both flags are current.
  if (isReady != IsReady) {
    IsReady = isReady;
    OnReadyChanged();
  }
  if (isOppositeReady != OppositIsReady) {
    OppositIsReady = isOppositeReady;
    OnOppositReadyChanged();
  }
  OnAllReady();
}

void TradesController::SetSuccessTrade() { OnSuccessTrade(); }

void TradesController::SetAddedItem(PacketReadRequest& packet) {
  auto item = std::make_shared<TradeItem>();
  item->IsOpposite = packet.getBool();
  item->SlotIndex = packet.getInt();
  item->ItemType = static_cast<ItemType>(packet.getByte());
  item->ItemId = packet.getInt();
  item->Value = packet.getInt();
  // Only a car carries tuning data after the common fields, so the type has to be known before
  // this read.
  if (item->ItemType == ItemType::Car) item->TuningData = Velmora::TuningData::Parse(packet);
  if (!IsSlot(item->SlotIndex) || packet.HasOverrun()) return;
  // Raised before the new car is stored. The mark stays until the next SetStartTrade, so further
  // cars from that side raise it again.
  if (item->IsOpposite && item->ItemType == ItemType::Car && _isOppositeRemovedCar) OnCarChanged();
  (item->IsOpposite ? _opposite : _own)[item->SlotIndex] = item;
  OnItemAdded(*item);
}

void TradesController::SetRemovedItem(PacketReadRequest& packet) {
  const bool isOpposite = packet.getBool();
  const int slot = packet.getInt();
  if (!IsSlot(slot) || packet.HasOverrun()) return;
  TradeSlots& side = isOpposite ? _opposite : _own;
  // Has to look at the item before the reset below drops it.
  if (isOpposite && side[slot] && side[slot]->ItemType == ItemType::Car) _isOppositeRemovedCar = true;
  side[slot].reset();
  OnItemRemoved(isOpposite, slot);
}

void TradesController::SetItemAddFailed(PacketReadRequest& packet) {
  packet.getInt();  // not used
  OnItemAddFailed();
}

}  // namespace Velmora::Trades
