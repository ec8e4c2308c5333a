#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "server/module.h"

namespace Velmora::Server {

// The car market (request 144, message 133): an auction between players. A seller puts up the car of a garage slot
// with a minimal price and a duration; others bid, and may raise or cancel their bid. A bid's money is held from the
// moment it is placed and given back when it is cancelled or loses. The seller may accept any bid; when the time is up
// the highest bid wins if it reaches the minimal price, else the car goes back. The winner takes the car, tuned as it
// was, into an empty slot. Everyone who has the market open is told of every change as they see it, and the money
// and garages that a change touches are pushed. With bots, a dealer bids the minimal price on a lot that nobody has
// bid on for a while, so that one player alone can sell. The market is kept with the world ("carMarket"); a slot on
// the market has "market": true.
class CarAuction : public Module {
 public:
  // Shown lots and their bids, in the order of the wire.
  struct Bid {
    int userId = kNone;  // account id
    std::string name;
    int price = 0;
    int64_t time = 0;  // UTC milliseconds of its last change
  };
  struct Lot {
    int id = 0;
    int sellerId = kNone;
    std::string sellerName;
    int model = 0;
    int slot = 0;  // of the seller's garage
    Json tuning;   // as the slot stored it
    int minPrice = 0;
    int64_t created = 0;  // UTC milliseconds
    int64_t finish = 0;
    std::vector<Bid> bids;
    int winnerId = kNone;  // once sold: the car waits for them to take it
  };
  struct Sale {
    int sellerId = kNone;
    std::string sellerName;
    int buyerId = kNone;
    std::string buyerName;
    int price = 0;
    int model = 0;
    Json tuning;
    int64_t time = 0;
  };

  // The durations that a lot may run, in minutes, and the dealer's account id and wait.
  static constexpr int kDurations[] = {360, 720, 1440, 2880, 4320};
  static constexpr int kDealerId = 0;
  static constexpr int64_t kDealerWaitMs = 20'000;
  static constexpr int kMaxPrice = 999'999'999;

  explicit CarAuction(GameServer& server);

  void OnLeave(Session& session) override;
  void OnTick() override;

  // The least raise over the highest bid.
  static int PriceStep(int maxBid);

  const std::vector<Lot>& Lots() const { return _lots; }

 private:
  void Request(Session& session, PacketReadRequest& request);
  void CreateLot(Session& session, int slot, int price, int minutes);
  void DeleteLot(Session& session, int lotId);
  void PlaceBid(Session& session, int lotId, int price);
  void CancelBid(Session& session, int lotId);
  void Sell(Lot& lot, const Bid& bid);
  void TakeCar(Session& session, int lotId);
  void SendTuning(Session& session, int lotId);
  void SendHistory(Session& session);
  // The lot ends unsold: every bid back, the car back to its seller's garage.
  void Withdraw(Lot& lot);

  void SendLots(Session& session);
  void SendChanged(const Lot& lot);  // to every subscriber who sees it
  void SendRemoved(const Lot& lot);  // to every subscriber, but the winner who still sees it
  void SendBids(Session& session, const Lot& lot);
  void ToBidSubscribers(const Lot& lot, const PacketWriteRequest& packet);
  void WriteLot(PacketWriteRequest& packet, const Lot& lot, int viewerId) const;

  // The account, online or not; null when there is none.
  Json* Account(int accountId) const;
  Session* Online(int accountId) const;
  void GiveMoney(int accountId, int amount);
  int OpenLotsOf(int accountId) const;
  int BidLotsOf(int accountId) const;
  Lot* Find(int lotId);
  void Load();
  void Save();

  std::vector<Lot> _lots;
  std::vector<Sale> _history;  // oldest first
  int _nextId = 1;
  bool _isLoaded = false;
  std::set<int> _subscribers;                // session ids with the market open
  std::map<int, std::set<int>> _bidViewers;  // lot id → session ids that follow its bids
};

}  // namespace Velmora::Server
