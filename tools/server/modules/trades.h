#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "server/module.h"

namespace Velmora::Server {

// Face-to-face trades of up to kSlots items a side: money, diamonds, garage cars, boats, skins and hats. Two players
// who have both asked to trade with each other are paired; a bot accepts at once, readies and confirms with the player,
// and offers nothing. Items are checked as they are put up and again at the exchange, which happens once both sides
// have confirmed; a car changes hands with its tuning but without its bought parts. Keeps nothing in the accounts but
// what the exchange moves. A boat that its owner is riding cannot be put up, and one that the taker owns already
// cancels the exchange.
class Trades : public Module {
 public:
  static constexpr int kSlots = 9;

  explicit Trades(GameServer& server);

  void OnLeave(Session& session) override;

  struct Item {
    uint8_t type = 0;  // the item type byte of the trades message
    int id = 0;        // car model, boat, skin or hat
    int value = 0;     // money and diamonds: the amount
    int garageSlot = kNone;
  };
  struct Side {
    int sessionId = kNone;
    std::array<std::optional<Item>, kSlots> slots;
    bool isReady = false;
    bool isConfirmed = false;
  };
  struct Trade {
    std::array<Side, 2> sides;
  };

 private:
  void Request(Session& session, PacketReadRequest& request);
  void Start(Session& session, PacketReadRequest& request);
  void Add(Session& session, Trade& trade, int side, uint8_t request, PacketReadRequest& packet);
  void Remove(Session& session, Trade& trade, int side, PacketReadRequest& packet);
  void Ready(Trade& trade, int side, bool isReady);
  void Unready(Trade& trade);
  void Confirm(Trade& trade, int side);
  // Tells both sides and forgets the trade.
  void Cancel(Trade& trade);
  void Exchange(Trade& trade);

  // Whether the side may put the item up beside what it already offers.
  bool MayOffer(const Session& session, const Side& side, const Item& item) const;
  // Whether everything offered is still there, and the cars fit the garages.
  bool StillHolds(const Trade& trade) const;
  void SendReady(const Trade& trade) const;
  void SendToSides(const Trade& trade, int side, const std::function<void(PacketWriteRequest&, bool)>& write) const;
  bool IsBotSide(const Trade& trade, int side) const;

  std::map<int, std::shared_ptr<Trade>> _trades;  // by session id, one entry per side
  std::map<int, int> _asked;                      // session id → the account that it asked to trade with
};

}  // namespace Velmora::Server
