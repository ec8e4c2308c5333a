/*
 * Takes a trade between two sessions from the first request to the exchange. Start files one
 * shared Trade in _trades under both session ids, and later requests find it by the sender's id
 * and work on the sender's side, 0 or 1. Add and Remove change the slots and withdraw readiness,
 * Ready and Confirm set flags, and the second confirmation leads to Exchange, which checks
 * everything again before moving it. Cancel and Exchange both end the trade and must erase both
 * entries.
 */
#include "server/modules/trades.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "protocol/wire/currencies.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/garage.h"
#include "server/modules/pier.h"

namespace Velmora::Server {
namespace {

// The sub-operations of the trades request and event, and the item types that the event names.
enum Request : uint8_t {
  // The order is the protocol: these values are compared with the request's first byte, and
  // Request relies on kAddMoney to kAddHat being one unbroken run.
  kStart,
  kReady,
  kConfirm,
  kCancel,
  kAddMoney,
  kAddDiamonds,
  kAddCar,
  kAddBoat,
  kAddSkin,
  kAddHat,
  kRemoveItem
};
enum Response : uint8_t { kStartTrade, kCancelled, kReadyState, kSuccess, kItemAdded, kItemRemoved, kItemAddFailed };
enum ItemType : uint8_t { kMoneys = 0, kDiamonds = 1, kHat = 2, kSkin = 3, kCar = 4, kBoat = 9 };

// The look that every account has, and the one that goes with a role: neither changes hands.
constexpr int kUntradableSkins[] = {0, 7};

// Starts a packet with the response byte that leads the trades events; callers append the rest.
PacketWriteRequest Event(Response response) {
  PacketWriteRequest packet;
  packet.addByte(response);
  return packet;
}

int AccountId(const Session& session) { return session.Account().value("id", kNone); }

// Returns a copy, empty when the account lacks the key, so changing it does not change the
// account.
std::vector<int> Owned(const Session& session, const char* key) {
  return session.Account().value(key, std::vector<int>{});
}

bool Has(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// What the side offers of one currency, in 64 bits so that nine large amounts cannot wrap.
int64_t Offered(const std::array<std::optional<Trades::Item>, Trades::kSlots>& slots, uint8_t type) {
  int64_t sum = 0;
  for (const auto& item : slots) {
    if (item && item->type == type) sum += item->value;
  }
  return sum;
}

PriceType CurrencyOf(uint8_t type) { return type == kMoneys ? PriceType::Moneys : PriceType::Diamonds; }

}  // namespace

Trades::Trades(GameServer& server) : Module(server) { On(ServerAction::Trades, &Trades::Request); }

// Calls write once for each side that is still connected, with a fresh packet, because the flag
// differs: it is false for the side that acted and true for the one opposite.
void Trades::SendToSides(const Trade& trade, int side,
                         const std::function<void(PacketWriteRequest&, bool)>& write) const {
  for (int i = 0; i < 2; ++i) {
    Session* session = server.Find(trade.sides[i].sessionId);
    if (!session) continue;
    PacketWriteRequest packet;
    write(packet, i != side);
    session->Send(ServerEvent::GetTradesEvent, packet);
  }
}

bool Trades::IsBotSide(const Trade& trade, int side) const {
  const Session* session = server.Find(trade.sides[side].sessionId);
  return session && session->IsBot();
}

void Trades::Request(Session& session, PacketReadRequest& request) {
  const uint8_t operation = request.getByte();
  // Handled before the lookup, since a player who asks for a trade has none in _trades yet.
  if (operation == kStart) return Start(session, request);
  const auto found = _trades.find(session.id);
  if (found == _trades.end()) {
    // Cancelling a request that nobody has answered yet.
    if (operation == kCancel && _asked.erase(session.id)) session.Send(ServerEvent::GetTradesEvent, Event(kCancelled));
    return;
  }
  // A copy of the pointer, so the trade outlives the erasing of both map entries while Cancel or
  // Exchange still works on it.
  const std::shared_ptr<Trade> trade = found->second;
  // Trades are found by session id and filed under both sides' ids, so a session that is not side
  // 0 must be side 1.
  const int side = trade->sides[0].sessionId == session.id ? 0 : 1;
  switch (operation) {
    case kReady: return Ready(*trade, side, request.getBool());
    case kConfirm: return Confirm(*trade, side);
    case kCancel: return Cancel(*trade);
    case kRemoveItem: return Remove(session, *trade, side, request);
    default:
      if (operation >= kAddMoney && operation <= kAddHat) return Add(session, *trade, side, operation, request);
  }
}

// Paired once both have asked for each other, or at once with a bot; one already trading or asking for someone
// missing is told that nothing came of it.
void Trades::Start(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  Session* other = server.FindByAccount(accountId);
  const bool isPossible =
      other && other->id != session.id && !_trades.contains(session.id) && !_trades.contains(other->id);
  if (!isPossible) {
    session.Send(ServerEvent::GetTradesEvent, Event(kCancelled));
    return;
  }
  const auto asked = _asked.find(other->id);
  // _asked maps a session to an account. If account 10 asked for 20, the entry of 10's session
  // holds 20; when 20 then asks for 10, that entry holds 20's own account and the two are paired.
  const bool isAccepted = other->IsBot() || (asked != _asked.end() && asked->second == AccountId(session));
  if (!isAccepted) {
    // One wish per session: asking for someone else replaces the earlier one.
    _asked[session.id] = accountId;
    return;
  }
  // Both wishes are spent here; one left behind could pair the players again later without a new
  // request.
  _asked.erase(session.id);
  _asked.erase(other->id);
  auto trade = std::make_shared<Trade>();
  trade->sides[0].sessionId = other->id;
  trade->sides[1].sessionId = session.id;
  _trades[session.id] = trade;
  _trades[other->id] = trade;
  SendToSides(*trade, 0, [](PacketWriteRequest& packet, bool) { packet.addByte(kStartTrade); });
}

// Checks the item against the side's other slots, then against the account. Add uses it for a new
// item and StillHolds for each item again, so both moments follow the same rules.
bool Trades::MayOffer(const Session& session, const Side& side, const Item& item) const {
  for (const auto& offered : side.slots) {
    // Items of one type may fill several slots, but a garage slot, skin, hat or boat may appear
    // once. Money has no such check, as its amounts are added up below.
    if (!offered || offered->type != item.type) continue;
    if (item.type == kCar && offered->garageSlot == item.garageSlot) return false;
    if ((item.type == kSkin || item.type == kHat || item.type == kBoat) && offered->id == item.id) return false;
  }
  switch (item.type) {
    case kMoneys:
    case kDiamonds:
      // With a balance of 100 and 60 already offered, 40 more passes and 41 does not. Offered
      // returns 64 bits, so the addition is made in 64 bits too.
      return item.value > 0 &&
             Offered(side.slots, item.type) + item.value <= Balances::Amount(session, CurrencyOf(item.type));
    case kCar: {
      // The model is compared as well as the slot, so a slot that has since been refilled with
      // another model no longer matches the offer.
      const Json& garage = session.Account().at("garage");
      return item.garageSlot >= 0 && item.garageSlot < std::ssize(garage) && !garage[item.garageSlot].is_null() &&
             garage[item.garageSlot].value("model", kNone) == item.id;
    }
    case kSkin:
      return !Has({std::begin(kUntradableSkins), std::end(kUntradableSkins)}, item.id) &&
             Has(Owned(session, "skins"), item.id);
    case kHat: return Has(Owned(session, "hats"), item.id);
    case kBoat: {
      // Not the one the owner is out on the water in.
      const Car* ridden = server.Get<Cars>().CarOf(session);
      return Has(Owned(session, "boats"), item.id) && !(ridden && ridden->model == item.id);
    }
    default: return false;
  }
}

void Trades::Add(Session& session, Trade& trade, int side, uint8_t request, PacketReadRequest& packet) {
  const int slot = packet.getInt();
  const int value = packet.getInt();
  Side& own = trade.sides[side];
  Item item;
  switch (request) {
    case kAddMoney: item = {kMoneys, 0, value}; break;
    case kAddDiamonds: item = {kDiamonds, 0, value}; break;
    case kAddCar: {
      // For a car the client's value is a garage index, not a model. The model is looked up here,
      // and for an empty slot or a bad index it stays kNone and MayOffer refuses the item.
      item = {kCar, kNone, 0, value};
      const Json& garage = session.Account().at("garage");
      if (value >= 0 && value < std::ssize(garage) && !garage[value].is_null())
        item.id = garage[value].value("model", kNone);
      break;
    }
    case kAddSkin: item = {kSkin, value}; break;
    case kAddHat: item = {kHat, value}; break;
    // Stands for kAddBoat, the one operation left of those that Request passes on.
    default: item = {kBoat, value}; break;
  }
  // The range test must come before slots[slot]. A filled slot has to be emptied first, and a side
  // that is ready cannot change its offer.
  const bool isAccepted =
      slot >= 0 && slot < kSlots && !own.slots[slot] && !own.isReady && MayOffer(session, own, item);
  if (!isAccepted) {
    session.Send(ServerEvent::GetTradesEvent, Event(kItemAddFailed).addInt(0));
    return;
  }
  own.slots[slot] = item;
  // Read after acceptance, when MayOffer has proved the garage slot valid.
  Tuning tuning;
  if (item.type == kCar)
    tuning = TuningFromJson(session.Account().at("garage")[item.garageSlot].value("tuning", Json::object()));
  SendToSides(trade, side, [&](PacketWriteRequest& packet, bool isOpposite) {
    packet.addByte(kItemAdded).addBool(isOpposite).addInt(slot).addByte(item.type).addInt(item.id).addInt(item.value);
    if (item.type == kCar) WriteTuning(packet, tuning);
  });
  Unready(trade);
}

void Trades::Remove(Session&, Trade& trade, int side, PacketReadRequest& packet) {
  const int slot = packet.getInt();
  Side& own = trade.sides[side];
  // A removal that is not allowed gets no answer and changes nothing.
  if (slot < 0 || slot >= kSlots || !own.slots[slot] || own.isReady) return;
  own.slots[slot].reset();
  SendToSides(trade, side, [&](PacketWriteRequest& packet, bool isOpposite) {
    packet.addByte(kItemRemoved).addBool(isOpposite).addInt(slot);
  });
  Unready(trade);
}

// A changed table takes back the other side's agreement, before its countdown could confirm what it has not seen.
void Trades::Unready(Trade& trade) {
  // With neither side ready there is nothing to take back, so no event goes out.
  if (!trade.sides[0].isReady && !trade.sides[1].isReady) return;
  // Keeps the session and the slots and clears both flags on both sides.
  for (Side& side : trade.sides) side = {side.sessionId, side.slots, false, false};
  SendReady(trade);
}

// Each side receives its own state first and the other's second, so the two packets differ.
void Trades::SendReady(const Trade& trade) const {
  for (int i = 0; i < 2; ++i) {
    if (Session* session = server.Find(trade.sides[i].sessionId)) {
      session->Send(ServerEvent::GetTradesEvent,
                    Event(kReadyState).addBool(trade.sides[i].isReady).addBool(trade.sides[1 - i].isReady));
    }
  }
}

// A withdrawal takes back both confirmations; a bot follows the player.
void Trades::Ready(Trade& trade, int side, bool isReady) {
  trade.sides[side].isReady = isReady;
  if (IsBotSide(trade, 1 - side)) trade.sides[1 - side].isReady = isReady;
  // Without this, a confirmation given earlier would survive the withdrawal, and the trade could
  // go through on it once both were ready again.
  if (!isReady) {
    for (Side& each : trade.sides) each.isConfirmed = false;
  }
  SendReady(trade);
}

void Trades::Confirm(Trade& trade, int side) {
  // While both are ready, Add and Remove refuse changes from either, so what is confirmed is what
  // lies on the table.
  if (!trade.sides[0].isReady || !trade.sides[1].isReady) return;
  trade.sides[side].isConfirmed = true;
  // With a bot opposite, the player's confirmation completes the pair and the exchange runs within
  // this call.
  if (IsBotSide(trade, 1 - side)) trade.sides[1 - side].isConfirmed = true;
  if (trade.sides[0].isConfirmed && trade.sides[1].isConfirmed) Exchange(trade);
}

void Trades::Cancel(Trade& trade) {
  // OnLeave passes a trade that the map alone may own; without this pointer the second erase would
  // free it while the loop still reads its sides.
  const std::shared_ptr<Trade> keep = _trades.at(trade.sides[0].sessionId);
  SendToSides(trade, 0, [](PacketWriteRequest& packet, bool) { packet.addByte(kCancelled); });
  for (const Side& side : trade.sides) _trades.erase(side.sessionId);
}

// Works in three passes: ownership of each item, boats the taker has already, and garage room. The
// first also proves that both sessions exist, which lets the later ones dereference Find
// unchecked.
bool Trades::StillHolds(const Trade& trade) const {
  for (int i = 0; i < 2; ++i) {
    const Session* session = server.Find(trade.sides[i].sessionId);
    if (!session) return false;
    // Rebuilt item by item, so that an item is not taken for its own duplicate and amounts add up.
    // Offers of 60 and 40 pass with a balance of 100, but with 90 the second fails.
    Side rest;
    for (const auto& item : trade.sides[i].slots) {
      if (!item) continue;
      if (!MayOffer(*session, rest, *item)) return false;
      // The distance from the array's start is the item's slot number.
      rest.slots[&item - trade.sides[i].slots.data()] = item;
    }
  }
  // An account holds one boat of a kind.
  for (int i = 0; i < 2; ++i) {
    const Session& taker = *server.Find(trade.sides[1 - i].sessionId);
    for (const auto& item : trade.sides[i].slots) {
      // Looks at what the taker owns before the trade, so two owners of the same boat cannot swap
      // it either.
      if (item && item->type == kBoat && Has(Owned(taker, "boats"), item->id)) return false;
    }
  }
  // Each garage must have room for what comes in, counting the slots that the cars going out leave.
  for (int i = 0; i < 2; ++i) {
    const Session& session = *server.Find(trade.sides[i].sessionId);
    const auto cars = [](const Side& side) {
      return std::ranges::count_if(side.slots, [](const auto& item) { return item && item->type == kCar; });
    };
    const Json& garage = session.Account().at("garage");
    const auto free = std::ranges::count_if(garage, [](const Json& slot) { return slot.is_null(); });
    // A full garage that gives one car can take one, as 0 + 1 < 1 is false, but not two, as 0 + 1
    // < 2 is true.
    if (free + cars(trade.sides[i]) < cars(trade.sides[1 - i])) return false;
  }
  return true;
}

// Everything moves at once, or nothing does; both sides then hear their balances, garages and looks.
void Trades::Exchange(Trade& trade) {
  if (!StillHolds(trade)) return Cancel(trade);
  std::array<Session*, 2> sessions = {server.Find(trade.sides[0].sessionId), server.Find(trade.sides[1].sessionId)};
  // Taken from each giver first, so that the cars' slots are free before any arrives.
  std::array<std::vector<Json>, 2> cars;
  for (int i = 0; i < 2; ++i) {
    Session& giver = *sessions[i];
    Json& account = giver.Account();
    for (const auto& item : trade.sides[i].slots) {
      if (!item) continue;
      switch (item->type) {
        case kMoneys:
        // StillHolds has compared the sum of all slots with the balance, so the result is not
        // examined here.
        case kDiamonds: Balances::Spend(giver, CurrencyOf(item->type), item->value); break;
        case kCar: {
          Json& slot = account.at("garage")[item->garageSlot];
          cars[i].push_back({{"model", slot.at("model")}, {"tuning", slot.value("tuning", Json::object())}});
          // The slot is emptied, not removed: other offered cars are known by their index, which
          // must not shift.
          slot = nullptr;
          break;
        }
        case kSkin: {
          std::vector<int> skins = account.at("skins");
          std::erase(skins, item->id);
          account["skins"] = skins;
          break;
        }
        case kHat: {
          std::vector<int> hats = account.at("hats");
          std::erase(hats, item->id);
          account["hats"] = hats;
          // A hat that is given away while worn is also taken off.
          if (account.value("hat", kNone) == item->id) account["hat"] = kNone;
          break;
        }
        case kBoat: {
          std::vector<int> boats = account.at("boats");
          std::erase(boats, item->id);
          account["boats"] = boats;
          break;
        }
        default: break;
      }
    }
  }
  // Runs after both sides have given. If each gives the other the same skin, both lists have lost
  // it by now, so the ownership checks below let both receive it.
  for (int i = 0; i < 2; ++i) {
    Session& taker = *sessions[1 - i];
    Json& account = taker.Account();
    for (const auto& item : trade.sides[i].slots) {
      if (!item) continue;
      if (item->type == kMoneys || item->type == kDiamonds) Balances::Give(taker, CurrencyOf(item->type), item->value);
      if (item->type == kSkin && !Has(Owned(taker, "skins"), item->id)) account.at("skins").push_back(item->id);
      if (item->type == kHat && !Has(Owned(taker, "hats"), item->id)) account.at("hats").push_back(item->id);
      // Needs no ownership check, since StillHolds turns down a boat that the taker has.
      if (item->type == kBoat) account.at("boats").push_back(item->id);
    }
    for (Json& car : cars[i]) {
      Json& garage = account.at("garage");
      // Finds the lowest empty slot, which need not be the one a car left. StillHolds counted
      // enough room, so the search succeeds for each car and the result can be dereferenced.
      const auto free = std::ranges::find_if(garage, [](const Json& slot) { return slot.is_null(); });
      *free = std::move(car);
    }
  }
  SendToSides(trade, 0, [](PacketWriteRequest& packet, bool) { packet.addByte(kSuccess); });
  // True when either side put up an item of the type. Both players then get that list again, as
  // the giver's and the taker's have both changed.
  const auto moves = [&](uint8_t type) {
    for (const Side& each : trade.sides) {
      if (std::ranges::any_of(each.slots, [&](const auto& item) { return item && item->type == type; })) return true;
    }
    return false;
  };
  for (Session* session : sessions) {
    // A bot's account has changed like a player's, but it is sent no lists.
    if (session->IsBot()) continue;
    // The garage message carries both balances too.
    Garage::SendGarage(*session);
    if (moves(kBoat)) Pier::SendOwned(*session);
    if (!moves(kSkin) && !moves(kHat)) continue;
    PacketWriteRequest skins;
    const std::vector<int> owned = session->Account().at("skins");
    skins.addInt(static_cast<int>(owned.size()));
    for (const int skin : owned) skins.addInt(skin);
    // Read after the transfers, so these are the balances that the exchange left.
    skins.addInt(Balances::Amount(*session, PriceType::Moneys)).addInt(Balances::Amount(*session, PriceType::Diamonds));
    if (moves(kSkin)) session->Send(ServerEvent::GetSelectSkin, skins);
    if (!moves(kHat)) continue;
    PacketWriteRequest hats;
    WriteAccessories(hats, session->Account().at("hats"), session->Account().value("hat", kNone));
    session->Send(ServerEvent::GetAccessories, hats);
  }
  // Held for the same reason as in Cancel: the loop reads the sides while it erases the entries
  // that own them.
  const std::shared_ptr<Trade> keep = _trades.at(trade.sides[0].sessionId);
  for (const Side& side : trade.sides) _trades.erase(side.sessionId);
}

void Trades::OnLeave(Session& session) {
  _asked.erase(session.id);
  // Drops the wishes of others for this account too; one left over would count as consent if the
  // account came back and asked for that player.
  std::erase_if(_asked, [&](const auto& entry) { return entry.second == AccountId(session); });
  const auto found = _trades.find(session.id);
  // The player who stays is told of the cancellation and is free to start another trade.
  if (found != _trades.end()) Cancel(*found->second);
}

}  // namespace Velmora::Server
