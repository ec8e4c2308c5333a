// The car market's auction.

#include "server/modules/car_auction.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "protocol/wire/feature_codes.h"
#include "server/car_tuning.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/garage.h"
#include "server/modules/vip_levels.h"

namespace Velmora::Server {

// Runs an auction on JSON accounts: requests and the tick change the lots in _lots, store the
// whole market back into the world, and push the result to the sessions that have the market open.
// Request dispatches the players' actions, while OnTick ends lots whose time is up and places the
// dealer's bids. Both come together in Sell and Withdraw, which settle the held money and the
// seller's garage slot. A sold lot stays in _lots with its winnerId set until TakeCar moves the
// car. Lots and bids are tied to account ids and subscriptions to session ids, so an auction goes
// on while its players are offline.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CarAuction::Bid, userId, name, price, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CarAuction::Lot, id, sellerId, sellerName, model, slot, tuning, minPrice, created,
                                   finish, bids, winnerId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CarAuction::Sale, sellerId, sellerName, buyerId, buyerName, price, model, tuning,
                                   time)

namespace {

using Velmora::CarMarket::CarMarketRequest;
using Velmora::CarMarket::CarMarketResponse;

constexpr int64_t kHistoryMs = 24LL * 3600 * 1000;  // the history shows the last day's sales
constexpr const char* kDealerName = "Dealer";

int64_t NowMs() { return Time::Utc().time_since_epoch().count(); }
int AccountId(const Json& account) { return account.value("id", kNone); }

// Each message of the market begins with its response as a single byte; the callers append the
// fields.
PacketWriteRequest Packet(CarMarketResponse response) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(response));
  return packet;
}

// Null when there are no bids. Among equal prices the one earliest in the list is returned, and a
// changed bid keeps its place there. The pointer leads into lot.bids, so it holds only until that
// list changes.
const CarAuction::Bid* Highest(const CarAuction::Lot& lot) {
  const auto found = std::ranges::max_element(lot.bids, {}, &CarAuction::Bid::price);
  return found == lot.bids.end() ? nullptr : &*found;
}

bool IsOpen(const CarAuction::Lot& lot) { return lot.winnerId == kNone; }

}  // namespace

CarAuction::CarAuction(GameServer& server) : Module(server) { On(ServerAction::CarMarket, &CarAuction::Request); }

// A twentieth of the highest bid, rounded down to whole hundreds by the integer divisions, and at
// least 100. For 12,345 it is 617, then 6, then 600; for 1,999 the division gives 99, which rounds
// to 0, so the step is 100.
int CarAuction::PriceStep(int maxBid) { return std::max(100, maxBid / 20 / 100 * 100); }

// Runs at the start of each request and tick, and does its work once. A world without a market
// leaves the lists empty and the ids starting at 1.
void CarAuction::Load() {
  if (_isLoaded) return;
  _isLoaded = true;
  const Json& stored = server.World().value("carMarket", Json::object());
  _nextId = stored.value("nextId", 1);
  // The macros above use the field names as JSON keys and throw when one is missing, so renaming a
  // field of Bid, Lot or Sale makes markets stored before unreadable.
  if (stored.contains("lots")) _lots = stored.at("lots").get<std::vector<Lot>>();
  if (stored.contains("history")) _history = stored.at("history").get<std::vector<Sale>>();
}

// Replaces the whole entry, so anything that changes the lots, the history or the next id has to
// call this afterwards.
void CarAuction::Save() { server.World()["carMarket"] = {{"nextId", _nextId}, {"lots", _lots}, {"history", _history}}; }

// An online session's account comes before the list of stored ones. The pointer leads to the live
// data, so writing through it changes the account itself.
Json* CarAuction::Account(int accountId) const {
  if (Session* online = Online(accountId)) return &online->Account();
  for (Json& account : server.Accounts()) {
    if (AccountId(account) == accountId) return &account;
  }
  return nullptr;
}

Session* CarAuction::Online(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    if (AccountId(session.Account()) == accountId) found = &session;
  });
  return found;
}

// The dealer is skipped: its bids are made without a charge, so there is nothing to return. An
// online account is also sent its new balance. For an offline one the sum is made in 64 bits and
// then clamped: 2,000,000,000 plus 500,000,000 is stored as 2,147,483,647 instead of overflowing.
void CarAuction::GiveMoney(int accountId, int amount) {
  if (accountId == kDealerId) return;
  if (Session* online = Online(accountId)) {
    Balances::Give(*online, PriceType::Moneys, amount);
    online->Send(ServerEvent::getUpdateMoneys,
                 PacketWriteRequest().addInt(Balances::Amount(*online, PriceType::Moneys)));
  } else if (Json* account = Account(accountId)) {
    (*account)["money"] = std::clamp<int64_t>(account->value("money", 0) + int64_t{amount}, 0, INT_MAX);
  }
}

int CarAuction::OpenLotsOf(int accountId) const {
  return static_cast<int>(
      std::ranges::count_if(_lots, [&](const Lot& lot) { return IsOpen(lot) && lot.sellerId == accountId; }));
}

// Lots that the account has won but not yet taken count too, so cars left waiting use up the
// allowance for bids.
int CarAuction::BidLotsOf(int accountId) const {
  return static_cast<int>(std::ranges::count_if(_lots, [&](const Lot& lot) {
    return lot.winnerId == accountId ||
           (IsOpen(lot) && std::ranges::find(lot.bids, accountId, &Bid::userId) != lot.bids.end());
  }));
}

// The pointer leads into _lots, and adding or erasing a lot can move the elements. Look the lot up
// again by id after either.
CarAuction::Lot* CarAuction::Find(int lotId) {
  const auto found = std::ranges::find(_lots, lotId, &Lot::id);
  return found == _lots.end() ? nullptr : &*found;
}

// Only the subscriptions end with the session; the account's lots and bids stand.
void CarAuction::OnLeave(Session& session) {
  _subscribers.erase(session.id);
  for (auto& [lot, viewers] : _bidViewers) viewers.erase(session.id);
}

void CarAuction::Request(Session& session, PacketReadRequest& request) {
  Load();
  switch (static_cast<CarMarketRequest>(request.getByte())) {
    case CarMarketRequest::SubscribeOnLots:
      if (request.getBool()) {
        _subscribers.insert(session.id);
        SendLots(session);
      } else {
        _subscribers.erase(session.id);
      }
      break;
    case CarMarketRequest::SubscribeOnBids: {
      const int lotId = request.getInt();
      const bool isSubscribe = request.getBool();
      const Lot* lot = Find(lotId);
      if (!isSubscribe) {
        _bidViewers[lotId].erase(session.id);
      } else if (lot && lot->sellerId == AccountId(session.Account())) {
        _bidViewers[lotId].insert(session.id);
        SendBids(session, *lot);
      }
      break;
    }
    case CarMarketRequest::CreateLot: {
      const int slot = request.getInt();
      const int price = request.getInt();
      // The earlier fields are read into locals because C++ leaves the order in which arguments
      // are evaluated open; at most one read may stand in the call itself.
      CreateLot(session, slot, price, request.getInt());
      break;
    }
    case CarMarketRequest::DeleteLot: DeleteLot(session, request.getInt()); break;
    case CarMarketRequest::PlaceBid: {
      const int lotId = request.getInt();
      PlaceBid(session, lotId, request.getInt());
      break;
    }
    case CarMarketRequest::CancelBid: CancelBid(session, request.getInt()); break;
    case CarMarketRequest::SellCarToUser: {
      Lot* lot = Find(request.getInt());
      const int userId = request.getInt();
      if (!lot || !IsOpen(*lot) || lot->sellerId != AccountId(session.Account())) break;
      const auto bid = std::ranges::find(lot->bids, userId, &Bid::userId);
      // The bid is copied because Sell replaces the list that it stands in.
      if (bid != lot->bids.end()) Sell(*lot, Bid(*bid));
      break;
    }
    case CarMarketRequest::GetTuning: SendTuning(session, request.getInt()); break;
    case CarMarketRequest::TakeCar: TakeCar(session, request.getInt()); break;
    case CarMarketRequest::History: SendHistory(session); break;
    default: break;
  }
}

void CarAuction::CreateLot(Session& session, int slot, int price, int minutes) {
  Json& account = session.Account();
  Json& garage = account.at("garage");
  const int seller = AccountId(account);
  // The order matters: the bounds are checked before the slot is indexed, and an empty slot is
  // null, so is_object turns it down before its fields are read. The "market" flag keeps one car
  // from being listed twice.
  const bool isSound = slot >= 0 && slot < std::ssize(garage) && garage[slot].is_object() &&
                       !garage[slot].value("market", false) && price > 0 && price <= kMaxPrice &&
                       std::ranges::find(kDurations, minutes) != std::end(kDurations) &&
                       OpenLotsOf(seller) < VipLevels::Row(VipLevels::Level(account)).carMarketLots;
  // A refusal sends the garage as it stands, so the client gets the true state back.
  if (!isSound) return Garage::SendGarage(session);
  // The car cannot stay out in the world while it is for sale.
  Cars& cars = server.Get<Cars>();
  if (const Car* out = cars.CarOf(session); out && out->garageSlot == slot) cars.Remove(session);
  garage[slot]["market"] = true;
  // The reference stays good to the end of the method because nothing below adds to or erases from
  // _lots.
  Lot& lot = _lots.emplace_back();
  lot.id = _nextId++;
  lot.sellerId = seller;
  lot.sellerName = account.value("name", "");
  // Model and tuning are copied into the lot, since Sell empties the slot and TakeCar later builds
  // the car from the lot alone.
  lot.model = garage[slot].at("model");
  lot.slot = slot;
  lot.tuning = garage[slot].value("tuning", Json::object());
  lot.minPrice = price;
  lot.created = NowMs();
  // Minutes to milliseconds: a lot of 360 minutes ends 21,600,000 after its creation.
  lot.finish = lot.created + int64_t{minutes} * 60'000;
  Save();
  Garage::SendGarage(session);
  server.ForEachListener([&](Session& viewer) {
    if (!_subscribers.contains(viewer.id)) return;
    // Built anew for each viewer, because WriteLot's flags and last fields depend on who reads
    // them.
    PacketWriteRequest packet = Packet(CarMarketResponse::AddLot);
    WriteLot(packet, lot, AccountId(viewer.Account()));
    viewer.Send(ServerEvent::GetCarMarketEvent, packet);
  });
}

void CarAuction::DeleteLot(Session& session, int lotId) {
  Lot* lot = Find(lotId);
  if (lot && IsOpen(*lot) && lot->sellerId == AccountId(session.Account())) Withdraw(*lot);
}

// Used both when the seller deletes the lot and when its time ends without a sufficient bid. The
// argument must be an element of _lots and is no longer valid after the call.
void CarAuction::Withdraw(Lot& lot) {
  for (const Bid& bid : lot.bids) GiveMoney(bid.userId, bid.price);
  if (Json* seller = Account(lot.sellerId)) {
    Json& garage = seller->at("garage");
    if (lot.slot < std::ssize(garage) && garage[lot.slot].is_object()) garage[lot.slot].erase("market");
  }
  if (Session* online = Online(lot.sellerId)) Garage::SendGarage(*online);
  // The copy is needed because erasing shifts other lots into the place that the reference names;
  // comparing with lot.id during the erase could then match the wrong lot, and SendRemoved still
  // needs the id.
  const Lot gone = lot;
  std::erase_if(_lots, [&](const Lot& held) { return held.id == gone.id; });
  _bidViewers.erase(gone.id);
  Save();
  SendRemoved(gone);
}

// Places a first bid or changes the bidder's own, which may also go down. An account has at most
// one bid on a lot, so only the difference moves: from 5,000 to 8,000 takes 3,000, and from 5,000
// to 3,000 gives back 2,000.
void CarAuction::PlaceBid(Session& session, int lotId, int price) {
  Lot* lot = Find(lotId);
  const int bidder = AccountId(session.Account());
  if (!lot || !IsOpen(*lot) || lot->sellerId == bidder) return;
  const auto own = std::ranges::find(lot->bids, bidder, &Bid::userId);
  const int held = own == lot->bids.end() ? 0 : own->price;
  const Bid* highest = Highest(*lot);
  const int maxBid = highest ? highest->price : 0;
  // A price that reaches the highest bid must beat it by a full step, while one below it is
  // allowed, as the seller may accept any bid. With 10,000 as the highest the step is 500, so
  // 10,000 to 10,499 is refused, but 9,999 and 10,500 pass. Without bids, anything under 100 is
  // refused. The leader is exempt when changing their own bid.
  const bool isInBand =
      price >= maxBid && price < maxBid + PriceStep(maxBid) && !(highest && highest->userId == bidder);
  // Spend stands last so that money is taken only when every other condition holds. The limit on
  // lots applies only to a first bid, since changing one adds no lot.
  const bool isSound = price > 0 && price <= kMaxPrice && price != held && !isInBand &&
                       (own != lot->bids.end() ||
                        BidLotsOf(bidder) < VipLevels::Row(VipLevels::Level(session.Account())).carMarketBids) &&
                       Balances::Spend(session, PriceType::Moneys, std::max(price - held, 0));
  if (!isSound) {
    // A refused bidder may be looking at old figures, so the current ones are sent out again.
    SendChanged(*lot);
    return;
  }
  if (price < held) Balances::Give(session, PriceType::Moneys, held - price);
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
  const int64_t now = NowMs();
  if (own != lot->bids.end()) {
    own->price = price;
    own->time = now;
    ToBidSubscribers(
        *lot,
        Packet(CarMarketResponse::ChangeBid).addInt(lot->id).addInt(bidder).addBool(true).addInt(price).addLong(now));
  } else {
    lot->bids.push_back({bidder, session.Account().value("name", ""), price, now});
    ToBidSubscribers(*lot, Packet(CarMarketResponse::AddBid)
                               .addInt(lot->id)
                               .addInt(bidder)
                               .addString(lot->bids.back().name)
                               .addInt(price)
                               .addLong(now));
  }
  Save();
  SendChanged(*lot);
}

void CarAuction::CancelBid(Session& session, int lotId) {
  Lot* lot = Find(lotId);
  const int bidder = AccountId(session.Account());
  if (!lot || !IsOpen(*lot)) return;
  const auto own = std::ranges::find(lot->bids, bidder, &Bid::userId);
  if (own == lot->bids.end()) return SendChanged(*lot);
  // The money goes back before the erase, which ends the life of the bid that own points to.
  GiveMoney(bidder, own->price);
  lot->bids.erase(own);
  Save();
  ToBidSubscribers(*lot, Packet(CarMarketResponse::RemoveBid).addInt(lot->id).addInt(bidder));
  // Highest bid and step are worked out afresh from what is left: when 8,000 is cancelled and
  // 5,000 remains, the step falls from 400 to 200.
  SendChanged(*lot);
}

// The winner must be a copy, not a reference into lot.bids, which is overwritten below while
// winner is still read. Like Withdraw, this may erase the lot, so callers must not use it
// afterwards.
void CarAuction::Sell(Lot& lot, const Bid& winner) {
  // The seller is paid from the winner's held money; every other bid goes back.
  for (const Bid& bid : lot.bids) {
    if (bid.userId != winner.userId) GiveMoney(bid.userId, bid.price);
  }
  GiveMoney(lot.sellerId, winner.price);
  if (Json* seller = Account(lot.sellerId)) {
    Json& garage = seller->at("garage");
    // The slot is emptied, not erased from the array: erasing would shift the later slots, and the
    // seller's other lots refer to theirs by index.
    if (lot.slot < std::ssize(garage)) garage[lot.slot] = nullptr;
  }
  if (Session* online = Online(lot.sellerId)) Garage::SendGarage(*online);
  _history.push_back(
      {lot.sellerId, lot.sellerName, winner.userId, winner.name, winner.price, lot.model, lot.tuning, NowMs()});
  // Old sales are dropped only when a new one is made, which is why SendHistory filters by time as
  // well.
  std::erase_if(_history, [now = NowMs()](const Sale& sale) { return sale.time < now - kHistoryMs; });
  // With the other bids gone, WriteLot shows the price paid as the highest, even when the seller
  // accepted a lower bid.
  lot.bids = {winner};
  lot.winnerId = winner.userId;
  _bidViewers.erase(lot.id);
  // The copy outlives the erase below, after which lot may name another element.
  const Lot sold = lot;
  // The dealer takes its car at once.
  if (winner.userId == kDealerId) std::erase_if(_lots, [&](const Lot& held) { return held.id == sold.id; });
  Save();
  SendRemoved(sold);
  if (Session* online = Online(sold.winnerId)) {
    if (_subscribers.contains(online->id)) {
      // The flag that SendChanged sends as false is true here, and no bid figures follow it.
      online->Send(ServerEvent::GetCarMarketEvent, Packet(CarMarketResponse::ChangeLot).addInt(sold.id).addBool(true));
    }
  }
}

// Only the winner gets past the check, and an open lot has none. With no empty slot the lot stays,
// so the car can be taken once there is room.
void CarAuction::TakeCar(Session& session, int lotId) {
  const Lot* lot = Find(lotId);
  if (!lot || lot->winnerId != AccountId(session.Account())) return;
  Json& garage = session.Account().at("garage");
  const auto empty = std::ranges::find_if(garage, [](const Json& slot) { return slot.is_null(); });
  if (empty == garage.end()) return Garage::SendGarage(session);
  *empty = Json{{"model", lot->model}, {"tuning", lot->tuning}};
  // The id is copied because lot points into the list being erased from; the garage is filled
  // before that for the same reason.
  const int id = lot->id;
  std::erase_if(_lots, [id](const Lot& held) { return held.id == id; });
  Save();
  Garage::SendGarage(session);
  if (_subscribers.contains(session.id)) {
    session.Send(ServerEvent::GetCarMarketEvent, Packet(CarMarketResponse::RemoveLot).addInt(id));
  }
}

void CarAuction::SendTuning(Session& session, int lotId) {
  // Answered whatever the lot: one that has gone is answered empty, and the client drops it.
  const Lot* lot = Find(lotId);
  PacketWriteRequest packet = Packet(CarMarketResponse::Tuning).addInt(lotId);
  WriteTuning(packet, lot ? TuningFromJson(lot->tuning) : Tuning{});
  session.Send(ServerEvent::GetCarMarketEvent, packet.addInt(0));  // no collectibles
}

void CarAuction::SendHistory(Session& session) {
  const int64_t since = NowMs() - kHistoryMs;
  // Gathered first because the number of sales goes ahead of the sales themselves.
  std::vector<const Sale*> shown;
  for (const Sale& sale : _history) {
    if (sale.time >= since) shown.push_back(&sale);
  }
  PacketWriteRequest packet = Packet(CarMarketResponse::History).addInt(static_cast<int>(shown.size()));
  for (const Sale* sale : shown) {
    packet.addInt(sale->sellerId).addString(sale->sellerName).addInt(sale->buyerId).addString(sale->buyerName);
    packet.addInt(sale->price).addInt(sale->model);
    WriteTuning(packet, TuningFromJson(sale->tuning));
    packet.addInt(0).addLong(sale->time);
  }
  session.Send(ServerEvent::GetCarMarketEvent, packet);
}

// The message varies in length: the flags near its start tell the reader whether the viewer's own
// bid and the minimal price follow at the end. The minimal price goes to the seller alone. For a
// sold lot hasBid is false even for the winner, whose bid is still in the list.
void CarAuction::WriteLot(PacketWriteRequest& packet, const Lot& lot, int viewerId) const {
  const bool isOwner = lot.sellerId == viewerId;
  const auto own = std::ranges::find(lot.bids, viewerId, &Bid::userId);
  const bool hasBid = IsOpen(lot) && own != lot.bids.end();
  const Bid* highest = Highest(lot);
  const int maxBid = highest ? highest->price : 0;
  packet.addInt(lot.id).addBool(isOwner).addBool(hasBid).addBool(lot.winnerId == viewerId);
  packet.addInt(lot.sellerId).addString(lot.sellerName).addInt(lot.model);
  packet.addInt(static_cast<int>(lot.bids.size())).addInt(maxBid).addString(highest ? highest->name : "");
  packet.addInt(PriceStep(maxBid)).addLong(lot.finish);
  if (hasBid) packet.addInt(own->price);
  if (isOwner) packet.addInt(lot.minPrice);
}

void CarAuction::SendLots(Session& session) {
  const Json& account = session.Account();
  const int viewer = AccountId(account);
  const VipLevels::Benefits& limits = VipLevels::Row(VipLevels::Level(account));
  std::vector<const Lot*> shown;
  for (const Lot& lot : _lots) {
    // A sold lot is shown only to its winner, who still has to take the car.
    if (IsOpen(lot) || lot.winnerId == viewer) shown.push_back(&lot);
  }
  PacketWriteRequest packet = Packet(CarMarketResponse::Lots);
  packet.addInt(limits.carMarketLots).addInt(limits.carMarketBids).addInt(static_cast<int>(shown.size()));
  for (const Lot* lot : shown) WriteLot(packet, *lot, viewer);
  session.Send(ServerEvent::GetCarMarketEvent, packet);
}

// Its callers pass open lots, so having a bid is enough for hasBid here, without the check that
// WriteLot makes.
void CarAuction::SendChanged(const Lot& lot) {
  const Bid* highest = Highest(lot);
  const int maxBid = highest ? highest->price : 0;
  server.ForEachListener([&](Session& viewer) {
    if (!_subscribers.contains(viewer.id)) return;
    const auto own = std::ranges::find(lot.bids, AccountId(viewer.Account()), &Bid::userId);
    const bool hasBid = own != lot.bids.end();
    PacketWriteRequest packet = Packet(CarMarketResponse::ChangeLot).addInt(lot.id).addBool(false).addBool(hasBid);
    if (hasBid) packet.addInt(own->price);
    packet.addInt(static_cast<int>(lot.bids.size())).addInt(maxBid).addString(highest ? highest->name : "");
    viewer.Send(ServerEvent::GetCarMarketEvent, packet.addInt(PriceStep(maxBid)));
  });
}

void CarAuction::SendRemoved(const Lot& lot) {
  server.ForEachListener([&](Session& viewer) {
    // For a withdrawn lot winnerId is kNone, so no winner is left out. After a sale the winner's
    // lot remains listed, and Sell sends them ChangeLot instead.
    if (!_subscribers.contains(viewer.id) || AccountId(viewer.Account()) == lot.winnerId) return;
    viewer.Send(ServerEvent::GetCarMarketEvent, Packet(CarMarketResponse::RemoveLot).addInt(lot.id));
  });
}

void CarAuction::SendBids(Session& session, const Lot& lot) {
  PacketWriteRequest packet = Packet(CarMarketResponse::Bids).addInt(lot.id).addInt(static_cast<int>(lot.bids.size()));
  for (const Bid& bid : lot.bids) packet.addInt(bid.userId).addString(bid.name).addInt(bid.price).addLong(bid.time);
  session.Send(ServerEvent::GetCarMarketEvent, packet);
}

void CarAuction::ToBidSubscribers(const Lot& lot, const PacketWriteRequest& packet) {
  const auto viewers = _bidViewers.find(lot.id);
  if (viewers == _bidViewers.end()) return;
  for (const int id : viewers->second) {
    // Session ids are looked up at each send, and one that is no longer found is skipped.
    if (Session* viewer = server.Find(id)) viewer->Send(ServerEvent::GetCarMarketEvent, packet);
  }
}

void CarAuction::OnTick() {
  Load();
  const int64_t now = NowMs();
  // Copies of the ids: selling and withdrawing change the list.
  std::vector<int> ended;
  std::vector<int> unbid;
  for (const Lot& lot : _lots) {
    if (!IsOpen(lot)) continue;
    // The end of the time is checked first, so the dealer does not bid on a lot that is already
    // over.
    if (lot.finish <= now)
      ended.push_back(lot.id);
    else if (server.options.bots > 0 && lot.bids.empty() && now - lot.created >= kDealerWaitMs)
      unbid.push_back(lot.id);
  }
  for (const int id : ended) {
    // Looked up again each time, because the Sell or Withdraw of an earlier id has shifted the
    // list.
    Lot* lot = Find(id);
    const Bid* highest = lot ? Highest(*lot) : nullptr;
    // Here the minimal price counts, unlike when the seller picks a bid: with a minimum of 5,000
    // and a highest bid of 4,000 the lot is withdrawn and the 4,000 returned.
    if (highest && highest->price >= lot->minPrice)
      Sell(*lot, Bid(*highest));
    else if (lot)
      Withdraw(*lot);
  }
  for (const int id : unbid) {
    Lot* lot = Find(id);
    if (!lot) continue;
    // Added directly, without PlaceBid's checks or a charge. The lot stays open, so players can
    // still outbid the dealer, and as its bids are no longer empty the dealer does not bid on it
    // again.
    lot->bids.push_back({kDealerId, kDealerName, lot->minPrice, now});
    ToBidSubscribers(*lot, Packet(CarMarketResponse::AddBid)
                               .addInt(lot->id)
                               .addInt(kDealerId)
                               .addString(kDealerName)
                               .addInt(lot->minPrice)
                               .addLong(now));
    Save();
    SendChanged(*lot);
  }
}

}  // namespace Velmora::Server
