#pragma once

#include "protocol/wire/currencies.h"
#include "server/module.h"

namespace Velmora::Server {

// The diamond auction (requests 86 and 87, message 89): one lot of diamonds at a time, which runs two days on the UTC
// clock and takes no bid in its first seconds. A bid must beat the highest by its step, comes only from a player at
// the auction's site who can pay it and does not lead already, and its money is held at once; the bid that it beats
// is paid back. When the time is up the highest bidder gets the diamonds and the next lot begins. The lot is kept with
// the world ("diamondAuction").
class DiamondAuctionHouse : public Module {
 public:
  static constexpr int kOpeningBid = 10'000;  // money; the highest bid of a lot that nobody has bid on
  static constexpr int kLotDiamonds = 100;
  static constexpr float kReach = 30;  // metres from the auction's site

  explicit DiamondAuctionHouse(GameServer& server);

  void OnTick() override;

  // How long a lot runs; the next lot takes a change.
  double lotSeconds;

  struct Lot {
    int id = 0;
    int64_t start = 0;  // UTC milliseconds
    int64_t end = 0;
    int bid = kOpeningBid;
    int bidderId = kNone;  // account id
  };
  const Lot& Current();
  // Moves the running lot's end, UTC milliseconds: for tests, which cannot wait two days.
  void EndLotAt(int64_t end);

 private:
  void Info(Session& session, PacketReadRequest& request);
  void Bid(Session& session, PacketReadRequest& request);
  void SendState(Session& session);
  void NextLot(int64_t now);
  void Give(int accountId, PriceType currency, int amount);
  void Load();
  void Save();

  Lot _lot;
  bool _isLoaded = false;
};

}  // namespace Velmora::Server
