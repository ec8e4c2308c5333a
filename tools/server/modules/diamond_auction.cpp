/*
 * Runs the auction on a single lot held in memory and mirrored to the world store. The entry
 * points call Load first, so the stored lot is read once, and each change to the lot ends in Save.
 * The tick closes a lot whose time is up, pays its leader and opens the next, while a bid swaps
 * the leader. Give handles both the prize and the refund, since the account it pays may be offline
 * by then.
 */
#include "server/modules/diamond_auction.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/game_rules.h"
#include "server/modules/balances.h"

namespace Velmora::Server {

// The field names become the keys of the stored lot. Reading one back throws if a key is absent,
// so a field added here makes lots stored earlier unreadable unless they are converted.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DiamondAuctionHouse::Lot, id, start, end, bid, bidderId)

namespace {

constexpr int kAuctionProfession = 11;

int AccountId(const Session& session) { return session.Account().value("id", kNone); }

bool NearAuction(const Session& session) {
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.id < 0 || site.professionId != kAuctionProfession) continue;
    if (glm::distance(site.position, session.avatar.position) <= DiamondAuctionHouse::kReach) return true;
  }
  return false;
}

}  // namespace

DiamondAuctionHouse::DiamondAuctionHouse(GameServer& server)
    : Module(server), lotSeconds(server.options.diamondLotSeconds) {
  On(ServerAction::RequestDiamondsAuctionInfo, &DiamondAuctionHouse::Info);
  On(ServerAction::MakeDiamondsAuctionBet, &DiamondAuctionHouse::Bid);
}

// The first call reads the lot or, in a world without one, opens lot 1. A stored lot that ran out
// while the server was down is kept as it is, so that the next tick still pays its leader.
void DiamondAuctionHouse::Load() {
  if (_isLoaded) return;
  _isLoaded = true;
  const Json& stored = server.World().value("diamondAuction", Json::object());
  if (stored.contains("lot")) {
    _lot = stored.at("lot").get<Lot>();
  } else {
    NextLot(GameServer::UtcMilliseconds());
  }
}

void DiamondAuctionHouse::Save() { server.World()["diamondAuction"] = {{"lot", _lot}}; }

const DiamondAuctionHouse::Lot& DiamondAuctionHouse::Current() {
  Load();
  return _lot;
}

void DiamondAuctionHouse::EndLotAt(int64_t end) {
  Load();
  _lot.end = end;
  Save();
}

// The new lot takes the opening bid and no bidder from the defaults of Lot. It starts at the given
// time, not at the old lot's end, so a long stop yields one new lot and no run of missed ones.
void DiamondAuctionHouse::NextLot(int64_t now) {
  _lot = Lot{.id = _lot.id + 1, .start = now, .end = now + static_cast<int64_t>(lotSeconds * 1000)};
  Save();
}

void DiamondAuctionHouse::OnTick() {
  Load();
  const int64_t now = GameServer::UtcMilliseconds();
  if (now < _lot.end) return;
  // Pay before NextLot, which overwrites the bidder.
  if (_lot.bidderId != kNone) {
    Log::Info("Diamond auction: lot {} to account {} for {}", _lot.id, _lot.bidderId, _lot.bid);
    Give(_lot.bidderId, PriceType::Diamonds, kLotDiamonds);
  }
  NextLot(now);
}

void DiamondAuctionHouse::Info(Session& session, PacketReadRequest&) {
  Load();
  SendState(session);
}

void DiamondAuctionHouse::SendState(Session& session) {
  const int64_t left = std::max<int64_t>(_lot.end - GameServer::UtcMilliseconds(), 0);
  PacketWriteRequest packet;
  // Seconds are rounded up, so that 0 means the lot is over: 1 ms left gives 1, 1500 ms gives 2.
  packet.addBool(true).addInt(_lot.id).addInt(_lot.bid).addInt(static_cast<int>((left + 999) / 1000));
  // An account without an id reads as kNone, which must not match a lot that nobody leads.
  packet.addBool(_lot.bidderId != kNone && _lot.bidderId == AccountId(session));
  session.Send(ServerEvent::getAuctionDiamondUpdate, packet);
}

// Spend is the last check because it takes the money; the refusals before it cost nothing. Each
// refusal sends the lot's state again, which corrects a client that bid on old numbers.
void DiamondAuctionHouse::Bid(Session& session, PacketReadRequest& request) {
  Load();
  const int lotId = request.getInt();
  const int bid = request.getInt();
  const int accountId = AccountId(session);
  const auto refuse = [&](const char* why) {
    Log::Info("Player {} may not bid {} on lot {}: {}", session.id, bid, lotId, why);
    SendState(session);
  };
  const int64_t now = GameServer::UtcMilliseconds();
  if (lotId != _lot.id || now >= _lot.end) return refuse("not the running lot");
  if (now - _lot.start < int64_t{kDiamondLotQuietSeconds} * 1000) return refuse("the lot has just begun");
  if (!NearAuction(session)) return refuse("not at the auction");
  if (_lot.bidderId == accountId) return refuse("leads already");
  // Added in 64 bits, so a high bid plus its step cannot wrap.
  if (int64_t{bid} < int64_t{_lot.bid} + DiamondBidStep(_lot.bid)) return refuse("below the step");
  if (!Balances::Spend(session, PriceType::Moneys, bid)) return refuse("no money");
  // The old leader is repaid while the lot still names him. If A leads with 12000 and B bids
  // 15000, B pays 15000 and A gets 12000 back.
  if (_lot.bidderId != kNone) Give(_lot.bidderId, PriceType::Moneys, _lot.bid);
  _lot.bid = bid;
  _lot.bidderId = accountId;
  Save();
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
  SendState(session);
}

// To the account, online or not; one online is told its balances.
void DiamondAuctionHouse::Give(int accountId, PriceType currency, int amount) {
  Session* online = nullptr;
  server.ForEachListener([&](Session& session) {
    if (AccountId(session) == accountId) online = &session;
  });
  if (online) {
    Balances::Give(*online, currency, amount);
    const Json& account = online->Account();
    PacketWriteRequest packet;
    packet.addInt(account.at("money").get<int>());
    for (const Json& stock : account.at("resources")) packet.addInt(stock.get<int>());
    packet.addInt(account.at("diamonds").get<int>());
    online->Send(ServerEvent::getWarehousePlaceOrder, packet);
    return;
  }
  // Nobody is there to be told, so the stored balance is changed in place, summed in 64 bits and
  // held between 0 and INT_MAX.
  for (Json& account : server.Accounts()) {
    if (account.value("id", kNone) != accountId) continue;
    Json& balance = account.at(currency == PriceType::Diamonds ? "diamonds" : "money");
    balance = static_cast<int>(std::clamp<int64_t>(balance.get<int64_t>() + amount, 0, INT_MAX));
  }
}

}  // namespace Velmora::Server
