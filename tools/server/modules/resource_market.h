#pragma once

#include <set>
#include <vector>

#include "protocol/wire/currencies.h"
#include "server/module.h"

namespace Velmora::Server {

// The warehouse's resource market (requests 36 to 39): one order book per resource, in which players buy and sell at a
// price per unit. A new order is matched at once against the best orders on the other side, at their price, oldest
// first at one price; what is left rests in the book. A sell order's resources and a buy order's money are held while
// it rests and given back when it is removed; a sale pays the seller the price less the commission. Orders are placed
// only by a player who opened the market at its site. Whoever has the market open is pushed the book (39) and their
// own orders (41) on every change; the read-only overview gets the best sell offers (38). Each order is answered with
// the new balances (40), placed or not. The book is kept with the world ("resourceMarket").
class ResourceMarket : public Module {
 public:
  struct Order {
    int id = 0;
    int accountId = kNone;
    int resource = 0;
    bool buy = false;
    int price = 0;  // per unit
    int quantity = 0;
  };
  // Metres from a market site within which its market trades.
  static constexpr float kReach = 30;

  explicit ResourceMarket(GameServer& server);

  void OnLeave(Session& session) override;

  const std::vector<Order>& Orders() const { return _orders; }

 private:
  void Open(Session& session, PacketReadRequest& request);
  void Close(Session& session, PacketReadRequest& request);
  void Place(Session& session, PacketReadRequest& request);
  void Remove(Session& session, PacketReadRequest& request);
  // Fills the new order from the other side of the book; returns what is left of it.
  int Match(Session& session, int resource, bool buy, int price, int quantity);
  void Pay(int accountId, PriceType currency, int resource, int64_t amount);
  void SendBalances(Session& session) const;
  void SendBook(Session& session) const;
  void SendMine(Session& session) const;
  void SendSummary(Session& session) const;
  // Every viewer, after a change.
  void Push();
  Json* AccountOf(int accountId) const;
  Session* Online(int accountId) const;
  void Load();
  void Save();

  std::vector<Order> _orders;  // in the order they were placed
  int _nextId = 1;
  bool _isLoaded = false;
  std::set<int> _traders;  // sessions with the market open at its site
  std::set<int> _viewers;  // sessions with the read-only overview open
};

}  // namespace Velmora::Server
