/*
 * Packs the market screens' requests into packets and turns the server's answers into lots, bids
 * and sales that the screens can listen to. A request goes through Packet and Send and leaves the
 * lists alone; they change when a message reaches one of the Set, Add, Change or Remove methods.
 * Those read the packet's fields in wire order, store the result and, except for tuning, raise an
 * event afterwards, so a listener sees the finished state. Bids and tuning hang on their lot, so a
 * message about them has an effect only while GetLot can find that lot in Lots.
 */
#include "economy/car_market/car_market_controller.h"

#include <algorithm>

#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"

namespace Velmora::CarMarket {
namespace {

// The least bytes of each record, for the counts: a lot, a bid and a sale.
constexpr int kLotSize = 4 + 3 + 4 + 2 + 4 + 4 + 4 + 2 + 4 + 8;
// An empty name still takes 2 bytes, so a bid is at least 4 + 2 + 4 + 8 = 18 bytes. Keep the sum
// in step with ReadBid.
constexpr int kBidSize = 4 + 2 + 4 + 8;
// The two 4s before the closing 8 stand for the tuning data and its collectibles, which lie
// between the car id and the time.
constexpr int kHistorySize = 4 + 2 + 4 + 2 + 4 + 4 + 4 + 4 + 8;

// A request's packet, its sub-operation first.
PacketWriteRequest Packet(CarMarketRequest request) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  return packet;
}

}  // namespace

CarMarketController::CarMarketController(Player* player) : _player(player) {}

// The player is looked up anew on each call, and both the finished load and the network are
// required before anything is sent.
bool CarMarketController::CanSend() const {
  const Player* player = _player.Get();
  return player && player->isLoadPlayerProcess && player->network;
}

void CarMarketController::Send(const PacketWriteRequest& packet) const {
  if (CanSend()) _player->network->Send(ServerAction::CarMarket, packet);
}

void CarMarketController::SubscribeOnLots(bool isSubscribe) {
  // CanSend is tested before the flag is stored: a subscription dropped during loading leaves the
  // flag false, so the same call made later still goes out.
  if (isSubscribe == _isSubscribedOnLots || !CanSend()) return;
  _isSubscribedOnLots = isSubscribe;
  Send(Packet(CarMarketRequest::SubscribeOnLots).addBool(isSubscribe));
}

void CarMarketController::SubscribeOnBids(bool isSubscribe, int32_t lotId) {
  // The lot id precedes the flag in the packet, the reverse of the parameters. Unlike the lots'
  // subscription, no state is kept, so repeated calls are sent again.
  Send(Packet(CarMarketRequest::SubscribeOnBids).addInt(lotId).addBool(isSubscribe));
}

void CarMarketController::CreateLot(int32_t slotId, int32_t price, int32_t duration) {
  Send(Packet(CarMarketRequest::CreateLot).addInt(slotId).addInt(price).addInt(duration));
}

void CarMarketController::DeleteLot(int32_t lotId) { Send(Packet(CarMarketRequest::DeleteLot).addInt(lotId)); }

void CarMarketController::PlaceBid(int32_t lotId, int32_t bid) {
  Send(Packet(CarMarketRequest::PlaceBid).addInt(lotId).addInt(bid));
}

void CarMarketController::CancelBid(int32_t lotId) { Send(Packet(CarMarketRequest::CancelBid).addInt(lotId)); }

void CarMarketController::SellCarToUser(int32_t lotId, int32_t userId) {
  Send(Packet(CarMarketRequest::SellCarToUser).addInt(lotId).addInt(userId));
}

void CarMarketController::GetTuning(int32_t lotId) { Send(Packet(CarMarketRequest::GetTuning).addInt(lotId)); }

void CarMarketController::TakeCar(int32_t lotId) { Send(Packet(CarMarketRequest::TakeCar).addInt(lotId)); }

void CarMarketController::GetHistory() { Send(Packet(CarMarketRequest::History)); }

// Reads one lot in wire order, which differs from the order of the struct's fields. Moving a line
// shifts every later field of the packet.
std::shared_ptr<CarLot> CarMarketController::ReadLot(PacketReadRequest& packet) {
  auto lot = std::make_shared<CarLot>();
  lot->LotId = packet.getInt();
  lot->IsOwner = packet.getBool();
  lot->HasBid = packet.getBool();
  lot->CanTake = packet.getBool();
  lot->SellerId = packet.getInt();
  lot->SellerName = packet.getString();
  lot->CarId = packet.getInt();
  lot->BidsCount = packet.getInt();
  lot->CurrentMaxBid = packet.getInt();
  lot->CurrentMaxBidName = packet.getString();
  lot->PriceStep = packet.getInt();
  lot->FinishTime = packet.getLong();
  // These two prices are in the packet only when their flags, read earlier, are set. For a lot
  // with neither, the next record starts right after FinishTime.
  if (lot->HasBid) lot->PlayerBid = packet.getInt();
  if (lot->IsOwner) lot->MinSalePrice = packet.getInt();
  return lot;
}

std::shared_ptr<CarLotBid> CarMarketController::ReadBid(PacketReadRequest& packet, const std::shared_ptr<CarLot>& lot) {
  auto bid = std::make_shared<CarLotBid>();
  bid->UserId = packet.getInt();
  bid->Username = packet.getString();
  bid->Price = packet.getInt();
  bid->UpdateTime = packet.getLong();
  // The lot owns its bids, so this link is weak; a shared one would form a cycle and neither would
  // be freed.
  bid->Lot = lot;
  return bid;
}

void CarMarketController::SetLots(PacketReadRequest& packet) {
  MaxCountLots = packet.getInt();
  MaxCountBids = packet.getInt();
  const int count = packet.getCount(kLotSize);
  std::vector<std::shared_ptr<CarLot>> lots;
  lots.reserve(count);
  for (int i = 0; i < count; ++i) lots.push_back(ReadLot(packet));
  // The list is replaced only once every lot has been read. The new records start without bids or
  // tuning, and a screen still holding an old record keeps it alive but gets no more changes
  // through GetLot.
  Lots = std::move(lots);
  OnLotsUpdated();
}

void CarMarketController::AddLot(PacketReadRequest& packet, bool withUpdate) {
  Lots.push_back(ReadLot(packet));
  // Passing false lets a caller add several lots and raise the event once itself.
  if (withUpdate) OnLotsUpdated();
}

void CarMarketController::ChangeLot(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  lot->CanTake = packet.getBool();
  // A lot ready to be taken carries no further fields, so its bid values stay as they were.
  // Otherwise PlayerBid is present only with HasBid, and its old value is left in place when the
  // bid is gone.
  if (!lot->CanTake) {
    lot->HasBid = packet.getBool();
    if (lot->HasBid) lot->PlayerBid = packet.getInt();
    lot->BidsCount = packet.getInt();
    lot->CurrentMaxBid = packet.getInt();
    lot->CurrentMaxBidName = packet.getString();
    lot->PriceStep = packet.getInt();
  }
  // Listeners of this one lot are told first, then those of the whole market. The local shared
  // pointer keeps the lot alive even if a listener replaces the list.
  lot->NotifyDataChanged();
  OnLotChanged();
}

void CarMarketController::RemoveLot(PacketReadRequest& packet) {
  const int32_t lotId = packet.getInt();
  // Erasing drops only the controller's share of the lot. The event below is raised even when the
  // id was not found.
  if (const auto found = std::ranges::find(Lots, lotId, &CarLot::LotId); found != Lots.end()) Lots.erase(found);
  OnLotsUpdated();
}

void CarMarketController::SetLotBids(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  const int count = packet.getCount(kBidSize);
  std::vector<std::shared_ptr<CarLotBid>> bids;
  bids.reserve(count);
  for (int i = 0; i < count; ++i) bids.push_back(ReadBid(packet, lot));
  // Replaces the whole list, so bids missing from the message disappear; AddBid, by contrast,
  // appends to what is there.
  lot->Bids = std::move(bids);
  OnBidsUpdated(lot);
}

void CarMarketController::AddBid(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  lot->Bids.push_back(ReadBid(packet, lot));
  OnBidsUpdated(lot);
}

void CarMarketController::ChangeBid(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  const int32_t userId = packet.getInt();
  // A false flag ends the message here, with the bid unchanged; a price and a time are read only
  // after true.
  if (!packet.getBool()) return;
  const int32_t price = packet.getInt();
  const int64_t updateTime = packet.getLong();
  const auto found = std::ranges::find(lot->Bids, userId, &CarLotBid::UserId);
  if (found == lot->Bids.end()) return;
  // Held while it is told, in case a listener lets go of the list.
  const std::shared_ptr<CarLotBid> bid = *found;
  bid->Price = price;
  bid->UpdateTime = updateTime;
  // Only the bid's own event is raised, since the list keeps the same members in the same order.
  bid->NotifyDataChanged();
}

void CarMarketController::RemoveBid(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  const int32_t userId = packet.getInt();
  // Removes every bid of that user on the lot, and the event follows even if there was none.
  std::erase_if(lot->Bids, [userId](const std::shared_ptr<CarLotBid>& bid) { return bid->UserId == userId; });
  OnBidsUpdated(lot);
}

void CarMarketController::SetTuning(PacketReadRequest& packet) {
  const std::shared_ptr<CarLot> lot = GetLot(packet.getInt());
  if (!lot) return;
  Velmora::TuningData tuning = Velmora::TuningData::Parse(packet);
  // The collectibles follow the tuning in the packet and are added to the same record, so the two
  // reads cannot be swapped.
  Velmora::TuningData::ParseCollectibles(packet, tuning);
  lot->TuningData = std::move(tuning);
  // No event is raised here; TuningLoaded is what tells a loaded lot from one still waiting.
  lot->TuningLoaded = true;
}

void CarMarketController::SetHistory(PacketReadRequest& packet) {
  const int count = packet.getCount(kHistorySize);
  std::vector<std::shared_ptr<HistoryLot>> history;
  history.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto record = std::make_shared<HistoryLot>();
    record->SellerId = packet.getInt();
    record->SellerName = packet.getString();
    record->BuyerId = packet.getInt();
    record->BuyerName = packet.getString();
    record->Price = packet.getInt();
    record->CarId = packet.getInt();
    record->TuningData = Velmora::TuningData::Parse(packet);
    Velmora::TuningData::ParseCollectibles(packet, record->TuningData);
    record->Time = packet.getLong();
    history.push_back(std::move(record));
  }
  // Stable, so sales with equal times keep their arrival order: times 100, 300, 300 become 300,
  // 300, 100 with the two 300s as they came.
  std::ranges::stable_sort(history, std::greater<>(), &HistoryLot::Time);
  HistoryLots = std::move(history);
  OnHistoryLotsUpdated();
}

// Returns a shared pointer, so the caller's lot outlives its removal from Lots; null when the id
// is unknown.
std::shared_ptr<CarLot> CarMarketController::GetLot(int32_t lotId) const {
  const auto found = std::ranges::find(Lots, lotId, &CarLot::LotId);
  return found == Lots.end() ? nullptr : *found;
}

void CarMarketController::CloseMarket() {
  // Cleared before the event, so listeners already see the market as closed.
  OpenedFromWorker = false;
  OnCloseMarket();
}

}  // namespace Velmora::CarMarket
