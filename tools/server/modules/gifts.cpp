/*
 * Gives out the daily gift and turns Christmas gifts into placed items. DueDay decides, for the
 * login answer and for the request alike, whether a gift is due, from a running day count and the
 * date of the last take. The count modulo the cycle picks a cell of the data file, whose money and
 * diamonds go to the balances and whose car goes to the reward list.
 */
#include "server/modules/gifts.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/built_in.h"
#include "inventory/catalogue/item_types.h"
#include "protocol/wire/prize_item_type.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/daily_tasks.h"
#include "server/modules/garage.h"
#include "server/modules/items.h"
#include "server/modules/reward_list.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

constexpr int kCycleDays = 14;
constexpr int kCarSellPrice = 8'000;  // what the car of the last day fetches in the reward list
// The kinds of Christmas gift, in the order of their stocks, and the item that each becomes.
constexpr ItemType kChristmasItems[] = {ItemType::Snowman, ItemType::Firework, ItemType::Jukebox};

// Days count from 0, so these are the 7th and the 14th of the cycle; their gifts are not doubled.
bool IsPlainOnly(int cycleDay) { return cycleDay == 6 || cycleDay == 13; }

const Json& Cells() {
  static const Json cells = Json::parse(BuiltIn::Read("data/daily_gift.json")).at("cells");
  return cells;
}

// Into the reward list, where the player takes it into a free slot of the garage.
void GiveCar(Session& session, int model) {
  Json& list = session.Account().at("rewardList");
  // One above the highest id in the list: ids 1 and 4 give 5, an empty list gives 1.
  int id = 1;
  for (const Json& reward : list) id = std::max(id, reward.value("id", 0) + 1);
  list.push_back({{"id", id},
                  {"type", static_cast<int>(Prize::ItemType::Car)},
                  {"itemId", model},
                  {"value", 0},
                  {"sellPrice", kCarSellPrice}});
  RewardList::SendList(session);
}

}  // namespace

Gifts::Gifts(GameServer& server) : Module(server) {
  On(ServerAction::GetDailyGift, &Gifts::TakeDailyGift);
  On(ServerAction::UseChristmasGift, &Gifts::UseChristmasGift);
}

void Gifts::NewAccount(Json& account) {
  // A takenOn of -1 lies before any real day, so a new account's first gift is due at once.
  account["dailyGift"] = {{"day", 0}, {"takenOn", -1}};
  account["christmasGifts"] = Json::array({kStartChristmasGifts, kStartChristmasGifts, kStartChristmasGifts});
}

int Gifts::DueDay(const Session& session) {
  const Json& gift = session.Account().at("dailyGift");
  // A missed day does not reset the count: with day 5 and takenOn 100, today 103 still gives 5.
  // The test is >=, so a clock set back makes no gift due again.
  if (gift.value("takenOn", int64_t{-1}) >= DailyTasks::Today()) return -1;
  return std::max(gift.value("day", 0), 0);
}

void Gifts::OnLogin(Session& session, LoginAnswer& answer) {
  answer.dailyBonus = DueDay(session);
  const Json& stocks = session.Account().at("christmasGifts");
  for (size_t kind = 0; kind < answer.christmasGifts.size() && kind < stocks.size(); ++kind) {
    answer.christmasGifts[kind] = stocks[kind].get<int>();
  }
}

void Gifts::TakeDailyGift(Session& session, PacketReadRequest& request) {
  const bool doubled = request.getBool();
  const int day = DueDay(session);
  if (day < 0) return Log::Info("Player {} has taken today's gift already", session.id);
  const int cycleDay = day % kCycleDays;
  const Json& cell = Cells().at(cycleDay);
  const int factor = doubled && !IsPlainOnly(cycleDay) ? 2 : 1;
  // The car is given in the first cycle only: if cell 13 holds one, day 13 gives it, while day 27
  // (27 % 14 = 13) gives the cell's replacement.
  const bool givesCar = cell.contains("car") && day < kCycleDays;
  const Json& prize = cell.contains("car") && !givesCar ? cell.at("replacement") : cell;
  if (givesCar) GiveCar(session, cell.at("car").get<int>());
  Balances::Give(session, PriceType::Moneys, prize.value("money", 0) * factor);
  Balances::Give(session, PriceType::Diamonds, prize.value("diamonds", 0) * factor);
  Json& gift = session.Account().at("dailyGift");
  gift["day"] = day + 1;
  gift["takenOn"] = DailyTasks::Today();
  Log::Info("Player {} took the gift of day {}{}", session.id, day, factor > 1 ? ", doubled" : "");
  Garage::SendGarage(session);
}

void Gifts::UseChristmasGift(Session& session, PacketReadRequest& request) {
  const int kind = request.getInt();
  // Elements in braces are evaluated from left to right, so the three floats are read in the order
  // of the packet.
  const Vec3 position{request.getFloat(), request.getFloat(), request.getFloat()};
  const float yaw = request.getFloat();
  Json& stocks = session.Account().at("christmasGifts");
  if (kind < 0 || kind >= static_cast<int>(std::size(kChristmasItems)) || kind >= static_cast<int>(stocks.size())) {
    return;
  }
  Json& stock = stocks[kind];
  if (stock.get<int>() < 1) return Log::Info("Player {} has no Christmas gift of kind {}", session.id, kind);
  // The client sends the heading negated; the items stand by the heading itself.
  if (!server.Get<Items>().PlaceGift(session, kChristmasItems[kind], position, std::fmod(360 - yaw, 360.0f))) {
    return Log::Info("Player {} may not put a Christmas gift there", session.id);
  }
  // Taken off only once the item stands; a refused place costs the player nothing.
  stock = stock.get<int>() - 1;
}

}  // namespace Velmora::Server
