/*
 * Lets players trade resources through buy and sale orders that are settled directly in the
 * accounts' JSON. Place takes the money or the goods up front, Match fills what it can from the
 * waiting orders, and the rest joins _orders, from which Remove gives back what is still held. The
 * orders live in memory and are copied into the server's World document after each change, so a
 * handler has to call Load before it touches them. Sessions with the market open are in one of two
 * sets, and Push sends traders the book and their own orders, viewers only the best sales.
 */
#include "server/modules/resource_market.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/game_rules.h"
#include "server/modules/balances.h"

namespace Velmora::Server {

// The field names become the keys of the stored orders. Renaming or adding one makes reading older
// stored orders throw, as each key is required.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ResourceMarket::Order, id, accountId, resource, buy, price, quantity)

namespace {

constexpr int kMarketProfession = 5;

int AccountId(const Session& session) { return session.Account().value("id", kNone); }

// Rounds down in the seller's favour: at 5 percent, 99 would give 4. The 64-bit type keeps the
// multiplication from overflowing for large trades.
int64_t Commission(int64_t proceeds) { return proceeds * kMarketCommissionPercent / 100; }

bool NearMarket(const Session& session) {
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    // Sites with a negative id do not count as markets, whatever their profession.
    if (site.id < 0 || site.professionId != kMarketProfession) continue;
    if (glm::distance(site.position, session.avatar.position) <= ResourceMarket::kReach) return true;
  }
  return false;
}

// Balances are stored as int, so a sum beyond INT_MAX stops there instead of wrapping to a
// negative one.
int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX)); }

}  // namespace

ResourceMarket::ResourceMarket(GameServer& server) : Module(server) {
  On(ServerAction::OpenMarket, &ResourceMarket::Open);
  On(ServerAction::CloseMarket, &ResourceMarket::Close);
  On(ServerAction::PlaceMarketOrder, &ResourceMarket::Place);
  On(ServerAction::RemoveMarketOrder, &ResourceMarket::Remove);
}

// Reads the stored orders once, on first use; from then on _orders is what counts and the World
// entry is only its copy. With nothing stored, the book is empty and ids start at 1.
void ResourceMarket::Load() {
  if (_isLoaded) return;
  _isLoaded = true;
  const Json& stored = server.World().value("resourceMarket", Json::object());
  _nextId = stored.value("nextId", 1);
  if (stored.contains("orders")) _orders = stored.at("orders").get<std::vector<Order>>();
}

// Replaces the whole entry. nextId is stored with the orders so that ids are not handed out again
// after a reload.
void ResourceMarket::Save() { server.World()["resourceMarket"] = {{"nextId", _nextId}, {"orders", _orders}}; }

void ResourceMarket::OnLeave(Session& session) {
  _traders.erase(session.id);
  _viewers.erase(session.id);
}

void ResourceMarket::Open(Session& session, PacketReadRequest& request) {
  Load();
  const bool trades = request.getBool();
  // Leaving both sets first keeps a session in one at most, also when it switches between trading
  // and viewing.
  _traders.erase(session.id);
  _viewers.erase(session.id);
  // Trading is for the market's site; elsewhere the same request gets the prices only.
  if (trades && NearMarket(session)) {
    _traders.insert(session.id);
    SendBook(session);
    SendMine(session);
  } else {
    if (trades) Log::Info("Player {} is not at a market to trade", session.id);
    _viewers.insert(session.id);
    SendSummary(session);
  }
}

void ResourceMarket::Close(Session& session, PacketReadRequest&) {
  _traders.erase(session.id);
  _viewers.erase(session.id);
}

void ResourceMarket::Place(Session& session, PacketReadRequest& request) {
  Load();
  const int resource = request.getInt();
  const bool buy = request.getBool();
  const int price = request.getInt();
  const int quantity = request.getInt();
  const int accountId = AccountId(session);
  // Sends the unchanged balances with each refusal, so the client shows what the account really
  // holds. Nothing has been taken when this is called.
  const auto refuse = [&](const char* why) {
    Log::Info("Player {} may not place that order: {}", session.id, why);
    SendBalances(session);
  };
  if (!_traders.contains(session.id)) return refuse("the market is not open at its site");
  if (resource < 0 || resource >= kResourceTypeCount) return refuse("no such resource");
  // The resource must have passed the range test above, as it is the index here and into the
  // account's stocks.
  const MarketPriceRange range = kMarketPriceRanges[resource];
  if (price < range.lowest || price > range.highest) return refuse("price out of range");
  if (quantity <= 0 || quantity > kMarketMostPerOrder) return refuse("quantity out of range");
  // The limit is counted for each resource and side apart, so a full list of sales does not block
  // a buy.
  const auto mine = std::ranges::count_if(_orders, [&](const Order& order) {
    return order.accountId == accountId && order.resource == resource && order.buy == buy;
  });
  if (mine >= kMarketOwnOrdersPerSide) return refuse("too many orders");
  Json& account = session.Account();
  Json& stock = account.at("resources").at(static_cast<size_t>(resource));
  if (buy) {
    // Holds the money for the worst case, the buyer's own price: 5 at 10 takes 50. Match pays back
    // what a cheaper sale saves.
    if (!Balances::Spend(session, PriceType::Moneys, Clamped(int64_t{price} * quantity))) return refuse("no money");
  } else {
    if (stock.get<int>() < quantity) return refuse("not enough of the resource");
    stock = stock.get<int>() - quantity;
  }
  // Matching comes before storing, so only the unfilled part gets an id and waits in the book. An
  // order filled at once is never listed.
  const int left = Match(session, resource, buy, price, quantity);
  if (left > 0) _orders.push_back({_nextId++, accountId, resource, buy, price, left});
  Save();
  SendBalances(session);
  Push();
}

// Returns the quantity that found no partner. The money or goods behind the incoming order must
// already have been taken, since this only pays out.
int ResourceMarket::Match(Session& session, int resource, bool buy, int price, int quantity) {
  const int accountId = AccountId(session);
  while (quantity > 0) {
    // The best order on the other side that meets the price: the highest buy or the lowest sale, oldest first.
    auto best = _orders.end();
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
      // An account's own orders are passed over, so nobody trades with themselves even if their
      // prices cross.
      if (it->resource != resource || it->buy == buy || it->accountId == accountId) continue;
      if (buy ? it->price > price : it->price < price) continue;
      // The strict comparison leaves equal prices to the earlier entry, which is the older one
      // because new orders are added at the end.
      if (best == _orders.end() || (buy ? it->price < best->price : it->price > best->price)) best = it;
    }
    if (best == _orders.end()) break;
    const int filled = std::min(quantity, best->quantity);
    // The waiting order sets the price. A buy of 4 at 12 that meets a sale at 10 has a value of
    // 40: the seller gets 40 less the commission, and the buyer the 4 units and 8 back from the 48
    // held.
    const int64_t value = int64_t{best->price} * filled;
    const int sellerId = buy ? best->accountId : accountId;
    const int buyerId = buy ? accountId : best->accountId;
    Pay(sellerId, PriceType::Moneys, 0, value - Commission(value));
    Pay(buyerId, PriceType::None, resource, filled);
    // A buyer who asked more than the sale's price has the rest of the held money back.
    if (buy) Pay(buyerId, PriceType::Moneys, 0, int64_t{price - best->price} * filled);
    Log::Info("Market: {} of resource {} at {} from account {} to account {}", filled, resource, best->price, sellerId,
              buyerId);
    quantity -= filled;
    best->quantity -= filled;
    // Erasing makes best invalid, so this comes last and the next round searches afresh. A partly
    // filled order keeps its id and its place in the queue.
    if (best->quantity == 0) _orders.erase(best);
  }
  return quantity;
}

// Money, or with PriceType::None the resource, to the account, online or not. The other side of a match is told.
void ResourceMarket::Pay(int accountId, PriceType currency, int resource, int64_t amount) {
  // Also ends the refund of a buyer whose price equals the sale's, which comes to 0, before any
  // message is sent.
  if (amount <= 0) return;
  Session* online = Online(accountId);
  // For a player who is online the session's account is the one to change; the list of accounts is
  // searched only for the others.
  Json* account = online ? &online->Account() : AccountOf(accountId);
  if (!account) return Log::Warning("Market: no account {} to pay", accountId);
  Json& balance =
      currency == PriceType::Moneys ? account->at("money") : account->at("resources").at(static_cast<size_t>(resource));
  balance = Clamped(balance.get<int64_t>() + amount);
  // The one who placed the order gets message 40 at its end; the other side, trading, gets the book with its stocks
  // and the money; away from the market, its balances.
  if (!online || !online->IsLoaded()) return;
  if (_traders.contains(online->id)) {
    online->Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(account->at("money").get<int>()));
  } else {
    SendBalances(*online);
  }
}

void ResourceMarket::Remove(Session& session, PacketReadRequest& request) {
  Load();
  const int orderId = request.getInt();
  const auto it = std::ranges::find_if(_orders, [&](const Order& order) { return order.id == orderId; });
  // Another account's order is treated like one that does not exist. The end test has to come
  // first, as the iterator cannot be read there.
  if (it == _orders.end() || it->accountId != AccountId(session)) {
    return Log::Info("Player {} has no order {}", session.id, orderId);
  }
  // Copied because erasing makes the iterator invalid, and the refund needs the order's fields.
  const Order order = *it;
  _orders.erase(it);
  // Gives back only the unfilled part, without commission: a buy of 10 at 7 with 4 filled returns
  // 6 times 7, so 42.
  if (order.buy) {
    Balances::Give(session, PriceType::Moneys, Clamped(int64_t{order.price} * order.quantity));
  } else {
    Json& stock = session.Account().at("resources").at(static_cast<size_t>(order.resource));
    stock = Clamped(stock.get<int64_t>() + order.quantity);
  }
  Save();
  SendBalances(session);
  Push();
}

// The client reads these by position: money, each stock in the account's order, then diamonds.
void ResourceMarket::SendBalances(Session& session) const {
  const Json& account = session.Account();
  PacketWriteRequest packet;
  packet.addInt(account.at("money").get<int>());
  for (const Json& stock : account.at("resources")) packet.addInt(stock.get<int>());
  packet.addInt(account.at("diamonds").get<int>());
  session.Send(ServerEvent::getWarehousePlaceOrder, packet);
}

// Price levels of one side, best first: the highest buys, the lowest sales.
static std::vector<std::pair<int, int>> Levels(const std::vector<ResourceMarket::Order>& orders, int resource,
                                               bool buy) {
  std::vector<std::pair<int, int>> levels;
  for (const ResourceMarket::Order& order : orders) {
    if (order.resource != resource || order.buy != buy) continue;
    // Orders at the same price become one level: sales of 3 and 4 at price 5 show as 7 at 5.
    const auto at = std::ranges::find_if(levels, [&](const auto& level) { return level.first == order.price; });
    if (at == levels.end()) {
      levels.emplace_back(order.price, order.quantity);
    } else {
      at->second = Clamped(int64_t{at->second} + order.quantity);
    }
  }
  // Sorting has to come before the cut below, or the best prices could be among those dropped.
  std::ranges::sort(levels,
                    [buy](const auto& a, const auto& b) { return buy ? a.first > b.first : a.first < b.first; });
  if (levels.size() > kMarketDepthLevels) levels.resize(kMarketDepthLevels);
  return levels;
}

void ResourceMarket::SendBook(Session& session) const {
  PacketWriteRequest packet;
  packet.addBool(true).addInt(kResourceTypeCount);
  for (const Json& stock : session.Account().at("resources")) packet.addInt(stock.get<int>());
  for (int resource = 0; resource < kResourceTypeCount; ++resource) {
    const auto buys = Levels(_orders, resource, true);
    const auto sales = Levels(_orders, resource, false);
    // The best level of each side is sent by itself and then again as the first of its list. An
    // empty side has kMarketNoOffer as price and 0 as quantity.
    packet.addInt(buys.empty() ? kMarketNoOffer : buys[0].first).addInt(buys.empty() ? 0 : buys[0].second);
    packet.addInt(sales.empty() ? kMarketNoOffer : sales[0].first).addInt(sales.empty() ? 0 : sales[0].second);
    for (const auto* side : {&buys, &sales}) {
      packet.addInt(static_cast<int>(side->size()));
      for (const auto& [price, quantity] : *side) packet.addInt(price).addInt(quantity);
    }
  }
  session.Send(ServerEvent::getListener, packet);
}

void ResourceMarket::SendMine(Session& session) const {
  const int accountId = AccountId(session);
  PacketWriteRequest packet;
  // Sales come first here, while SendBook puts the buys first.
  for (const bool buy : {false, true}) {
    // The pointers lead into _orders, which does not change while the packet is built. They are
    // collected first because the count goes ahead of the entries.
    std::vector<const Order*> mine;
    for (const Order& order : _orders) {
      if (order.accountId == accountId && order.buy == buy) mine.push_back(&order);
    }
    packet.addInt(static_cast<int>(mine.size()));
    for (const Order* order : mine) {
      packet.addInt(order->id).addInt(order->resource).addInt(order->price).addInt(order->quantity);
    }
  }
  session.Send(ServerEvent::getListenerMyItems, packet);
}

// Viewers get neither stocks nor buys, just the lowest sale of each resource and the quantity at
// that price.
void ResourceMarket::SendSummary(Session& session) const {
  PacketWriteRequest packet;
  packet.addBool(true).addInt(kResourceTypeCount);
  for (int resource = 0; resource < kResourceTypeCount; ++resource) {
    const auto sales = Levels(_orders, resource, false);
    packet.addInt(sales.empty() ? kMarketNoOffer : sales[0].first).addInt(sales.empty() ? 0 : sales[0].second);
  }
  session.Send(ServerEvent::getListenerMini, packet);
}

// Run after Save, once the change is complete. Each session gets its whole view again, for all
// resources, and ids without a loaded session are skipped.
void ResourceMarket::Push() {
  for (const int id : _traders) {
    if (Session* session = server.Find(id); session && session->IsLoaded()) {
      SendBook(*session);
      SendMine(*session);
    }
  }
  for (const int id : _viewers) {
    if (Session* session = server.Find(id); session && session->IsLoaded()) SendSummary(*session);
  }
}

// The pointer leads into the server's own list, so what Pay writes through it changes the stored
// account.
Json* ResourceMarket::AccountOf(int accountId) const {
  for (Json& account : server.Accounts()) {
    if (account.value("id", kNone) == accountId) return &account;
  }
  return nullptr;
}

// Goes through the listeners for each call, and keeps the last match if several sessions share the
// account.
Session* ResourceMarket::Online(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    if (AccountId(session) == accountId) found = &session;
  });
  return found;
}

}  // namespace Velmora::Server
