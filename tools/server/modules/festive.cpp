/*
 * Runs a seasonal event from a calendar in the world's record. OnTick works out the current phase
 * from the clock, compares it with the phase last announced, and on a difference resets the
 * candies and tells every listener. Client requests enter through ItemHunt and Gifts, which read a
 * leading byte and hand on. A spin or an opened gift draws from the shared pool and parks the
 * prize under the session's id; a second request claims it and sends it through Grant, the one
 * place where prizes reach the account. Candy counts and gift times live in the account, while
 * standing candies and unclaimed prizes live in memory.
 */
#include "server/modules/festive.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/festive_codes.h"
#include "protocol/wire/prize_item_type.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/modules/items.h"
#include "server/modules/reward_list.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

using Prize::ItemType;

constexpr int64_t kMinute = 60'000;  // ms

// Unix time, because the calendar and the gift times are stored and compared with it later. The
// candy refill, held in memory alone, runs on Time::Real instead.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Time::Utc().time_since_epoch()).count();
}

// Parsed at the first call and kept for the rest of the process, so the returned reference stays
// valid and later calls cost nothing.
const Json& Data() {
  static const Json data = Json::parse(BuiltIn::Read("data/festive.json"));
  return data;
}

// Trees are numbered from 1 up to this count; Gifts refuses a number outside that range.
int TreeCount() { return static_cast<int>(Data().at("trees").size()); }

// The sale price stays on the server: WritePrize leaves it out, and Grant copies it into the
// reward list entry.
Json PrizeOf(int rare, ItemType type, int id, int value, int sellPrice = 0) {
  return {{"rare", rare}, {"type", static_cast<int>(type)}, {"id", id}, {"value", value}, {"sellPrice", sellPrice}};
}

// The shared layout of a prize for the pool, a spin and a gift. A change to the order or widths
// here alters all three messages.
void WritePrize(PacketWriteRequest& packet, const Json& prize) {
  packet.addByte(static_cast<uint8_t>(prize.at("rare").get<int>()))
      .addByte(static_cast<uint8_t>(prize.at("type").get<int>()))
      .addInt(prize.at("id").get<int>())
      .addInt(prize.at("value").get<int>());
}

void SendCandyCount(Session& session) {
  session.Send(ServerEvent::GetItemHuntEvent, PacketWriteRequest()
                                                  .addByte(static_cast<uint8_t>(ItemHuntActionResponse::CollectedItems))
                                                  .addInt(session.Account().value("candies", 0)));
}

// The rarities' shares of the draws, Common to Ghostly.
constexpr float kRareWeights[] = {0.55f, 0.27f, 0.12f, 0.04f, 0.02f};

}  // namespace

Festive::Festive(GameServer& server) : Module(server) {
  On(ServerAction::ItemHunt, &Festive::ItemHunt);
  On(ServerAction::Gifts, &Festive::Gifts);
  // Every rarity, so that the strip always has a filler of the one it draws.
  _pool = {PrizeOf(0, ItemType::Moneys, 0, 2000),    PrizeOf(0, ItemType::HuntItems, 0, 3),
           PrizeOf(0, ItemType::Diamonds, 0, 5),     PrizeOf(1, ItemType::Moneys, 0, 10000),
           PrizeOf(1, ItemType::Diamonds, 0, 25),    PrizeOf(1, ItemType::Skin, 2, 0, 800),
           PrizeOf(2, ItemType::Item, 1, 1),         PrizeOf(2, ItemType::Hat, 1, 0, 600),
           PrizeOf(2, ItemType::CarBody, 1, 2, 800), PrizeOf(3, ItemType::Car, 3, 0, 20000),
           PrizeOf(3, ItemType::VipStatus, 1, 3),    PrizeOf(4, ItemType::Car, 5, 0, 40000),
           PrizeOf(4, ItemType::VipStatus, 2, 7)};
  // Any other value of the option leaves the calendar as the world's record has it.
  const std::string& choice = server.options.festive;
  if (choice == "off") SetCalendar(false, false);
  if (choice == "on") SetCalendar(true, false);
  if (choice == "hunt") SetCalendar(true, true);
}

// The gifts start as an empty object because Gifts looks trees up with value(), which throws on a
// null.
void Festive::NewAccount(Json& account) {
  account["candies"] = 0;
  account["festiveGifts"] = Json::object();
}

// Turns the event on or off and moves the first hunt. Lengths already in the record are kept; the
// defaults of 15 and 45 minutes fill in only what is absent.
void Festive::SetCalendar(bool active, bool huntNow, int minutesToHunt) {
  Json& calendar = server.World()["festive"];
  calendar["active"] = active;
  // A hunt wanted now is dated a minute back, so Now() finds itself inside the first hunt: with 15
  // minutes to a hunt, 14 remain.
  calendar["huntStart"] = NowMs() + (huntNow ? -kMinute : int64_t{minutesToHunt} * kMinute);
  if (!calendar.contains("huntMinutes")) calendar["huntMinutes"] = 15;
  if (!calendar.contains("pauseMinutes")) calendar["pauseMinutes"] = 45;
  _phaseStart = -1;  // told to everyone at the next tick
}

// Derives the phase from the calendar and the clock alone and changes nothing, so a restart in
// mid-hunt finds the same hunt again.
Festive::Phase Festive::Now() const {
  const Json calendar = server.World().value("festive", Json::object());
  Phase phase;
  phase.active = calendar.value("active", false);
  phase.minutes = std::clamp(calendar.value("huntMinutes", 15), 1, 24 * 60);
  // The hunt lasts at least one minute after clamping, so the cycle is above zero even without a
  // pause and can be divided by below.
  const int64_t cycle = (int64_t{phase.minutes} + std::clamp(calendar.value("pauseMinutes", 45), 0, 24 * 60)) * kMinute;
  const int64_t start = calendar.value("huntStart", int64_t{0});
  const int64_t now = NowMs();
  if (now < start) {
    phase.start = start;
    return phase;
  }
  // Integer division drops the part of the cycle already gone. With 15 and 45 minutes, 70 minutes
  // after the start gives 70 / 60 = 1, so this cycle began at minute 60 and its hunt runs to 75.
  // At minute 80 the hunt is over and the next start is minute 120.
  const int64_t current = start + (now - start) / cycle * cycle;
  phase.hunting = phase.active && now < current + phase.minutes * kMinute;
  phase.start = phase.hunting ? current : current + cycle;
  return phase;
}

// A due refill comes first, then the comparison with the last announced phase. Nothing is sent
// while all three values agree, so the cost of an ordinary tick is one look at the calendar.
void Festive::OnTick() {
  if (_hunting && _refillAt != 0 && Time::Real() >= _refillAt) {
    _refillAt = 0;
    PlaceCandies();
    server.ForEachListener([this](Session& session) { SendCandies(session); });
  }
  const Phase phase = Now();
  if (phase.active == _active && phase.hunting == _hunting && phase.start == _phaseStart) return;
  // The start is compared as well, because without a pause one hunt follows another with no tick
  // between them at which hunting is false.
  const bool huntBegins = phase.hunting && (!_hunting || phase.start != _phaseStart);
  _active = phase.active;
  _hunting = phase.hunting;
  _phaseStart = phase.start;
  if (!_hunting) _candies.clear();
  // A refill due in the old phase must not carry over into the new one.
  _refillAt = 0;
  if (huntBegins) PlaceCandies();
  server.ForEachListener([this](Session& session) {
    SendState(session);
    if (_hunting) SendCandies(session);
  });
}

void Festive::OnLoaded(Session& session) {
  SendPool(session);
  SendState(session);
  if (_hunting) SendCandies(session);
}

// An unclaimed prize lasts as long as its session. A gift's times stay in the account until the
// prize is taken, so after a return that gift can be opened again.
void Festive::OnLeave(Session& session) {
  _spinPrizes.erase(session.id);
  _giftPrizes.erase(session.id);
}

void Festive::SendState(Session& session) const {
  const Phase phase = Now();
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ItemHuntActionResponse::CurrentState));
  // Every player takes part while the event is on.
  packet.addBool(phase.active).addBool(phase.active);
  // These fields are in the message only while the event is on; the reader has to test the flag
  // before them to stay in step with the bool at the end.
  if (phase.active) packet.addBool(phase.hunting).addLong(phase.start).addInt(phase.minutes);
  if (phase.active) packet.addInt(session.Account().value("candies", 0)).addInt(kCandyPrice).addInt(kSpinPrice);
  packet.addBool(true);  // the off-road boost, during hunts
  session.Send(ServerEvent::GetItemHuntEvent, packet);
}

void Festive::SendPool(Session& session) const {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ItemHuntActionResponse::LootboxContent)).addInt(static_cast<int>(_pool.size()));
  for (const Json& prize : _pool) WritePrize(packet, prize);
  session.Send(ServerEvent::GetItemHuntEvent, packet);
}

// Serves both the start of a hunt and the refill, since it tops up what stands: with 10 wanted and
// 5 left, it adds 5.
void Festive::PlaceCandies() {
  std::vector<Vec3> points;
  for (const Json& point : Data().at("candyPoints")) points.push_back(ReadVec3(point));
  // A shuffle from the back: each place swaps with a random one at or before it. Range leaves out
  // its upper bound, so the index stays within the vector.
  for (size_t index = points.size(); index > 1; --index) {
    std::swap(points[index - 1], points[static_cast<size_t>(_random.Range(0, static_cast<int>(index)))]);
  }
  // Up to the hunt's number, at points where none stands.
  const auto wanted = std::min<size_t>(points.size(), Data().value("candiesPerHunt", 10));
  for (const Vec3& point : points) {
    if (_candies.size() >= wanted) break;
    if (std::ranges::none_of(_candies, [&](const auto& candy) { return Distance(candy.second, point) < 0.5f; })) {
      // Ids keep counting up and are not reused, so a late touch of a candy already gone cannot
      // take a new one.
      _candies[_nextCandy++] = point;
    }
  }
}

void Festive::SendCandies(Session& session) const {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ItemHuntActionResponse::SpawnItems)).addInt(static_cast<int>(_candies.size()));
  for (const auto& [id, at] : _candies) packet.addInt(id).addVec3(at).addInt(id);
  session.Send(ServerEvent::GetItemHuntEvent, packet);
}

void Festive::ItemHunt(Session& session, PacketReadRequest& request) {
  switch (static_cast<ItemHuntActionRequest>(request.getByte())) {
    case ItemHuntActionRequest::GetCandy: GetCandy(session, request.getInt()); break;
    case ItemHuntActionRequest::SpinLootbox: Spin(session); break;
    case ItemHuntActionRequest::GetPrizeLootbox: TakeSpinPrize(session); break;
    case ItemHuntActionRequest::BuyCandies: BuyCandies(session, request.getInt()); break;
    default: break;
  }
}

// The first touch takes it; a touch from afar, or after another's, takes nothing.
void Festive::GetCandy(Session& session, int id) {
  // Taking the candy out of the map is what makes the first touch win: a second request for the
  // same id finds nothing and stops here.
  const auto found = _candies.find(id);
  if (!_hunting || found == _candies.end() || Distance(found->second, session.avatar.position) > kPickUpReach) {
    Log::Info("Player {} may not take candy {}", session.id, id);
    return;
  }
  _candies.erase(found);
  // Once half are taken, more come a while later.
  if (_refillAt == 0 && _candies.size() * 2 <= static_cast<size_t>(Data().value("candiesPerHunt", 10))) {
    // With 10 to a hunt, the fifth pick-up leaves 5 and sets the time. Later ones find it set and
    // do not push it back.
    _refillAt = Time::Real() + kRefillSeconds;
  }
  Json& account = session.Account();
  account["candies"] = account.value("candies", 0) + 1;
  SendCandyCount(session);
  // Goes to everyone but the taker, who has the new count instead.
  const PacketWriteRequest gone =
      PacketWriteRequest().addByte(static_cast<uint8_t>(ItemHuntActionResponse::DespawnItem)).addInt(id);
  server.ForEachListener([&](Session& other) {
    if (other.id != session.id) other.Send(ServerEvent::GetItemHuntEvent, gone);
  });
}

// Picks the rarity by weight, then a prize of that rarity with equal chances. For r = 0.85, taking
// off 0.55 leaves 0.30, taking off 0.27 leaves 0.03, and that is under 0.12, so the rarity is 2.
// The limit of 4 catches whatever rounding leaves over.
Json Festive::Draw() {
  float r = _random.Range(0.0f, 1.0f);
  int rare = 0;
  while (rare < 4 && r > kRareWeights[rare]) r -= kRareWeights[rare++];
  std::vector<const Json*> of;
  for (const Json& prize : _pool) {
    if (prize.at("rare") == rare) of.push_back(&prize);
  }
  // Needs at least one prize of the drawn rarity; with none, the index would point into an empty
  // vector.
  return *of[static_cast<size_t>(_random.Range(0, static_cast<int>(of.size())))];
}

void Festive::Spin(Session& session) {
  Json& account = session.Account();
  const int candies = account.value("candies", 0);
  // Hunting is not asked for, so spins go on between hunts. A waiting prize bars another spin,
  // which would overwrite it.
  if (!_active || candies < kSpinPrice || _spinPrizes.contains(session.id)) {
    Log::Info("Player {} may not spin", session.id);
    return;
  }
  account["candies"] = candies - kSpinPrice;
  const Json prize = Draw();
  _spinPrizes[session.id] = prize;
  SendCandyCount(session);
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ItemHuntActionResponse::LootboxDroppedItem));
  WritePrize(packet, prize);
  session.Send(ServerEvent::GetItemHuntEvent, packet);
}

void Festive::TakeSpinPrize(Session& session) {
  const auto found = _spinPrizes.find(session.id);
  if (found == _spinPrizes.end()) return;
  // Copied and removed before the grant, so a repeated claim finds nothing to pay out again.
  const Json prize = found->second;
  _spinPrizes.erase(found);
  Grant(session, prize);
}

void Festive::BuyCandies(Session& session, int count) {
  if (!_active || count <= 0 || count > kMostCandiesBought) return;
  // The limit on the count keeps this within an int: 1,000,000 candies at 5 diamonds make
  // 5,000,000.
  const int64_t cost = int64_t{count} * kCandyPrice;
  if (cost > Balances::Amount(session, PriceType::Diamonds) ||
      !Balances::Spend(session, PriceType::Diamonds, static_cast<int>(cost))) {
    Log::Info("Player {} cannot pay for {} candies", session.id, count);
    return;
  }
  Json& account = session.Account();
  account["candies"] = account.value("candies", 0) + count;
  Garage::SendGarage(session);
  SendCandyCount(session);
}

// Amounts and candies are paid at once, a placeable item goes into the inventory, and the rest waits in the reward
// list.
void Festive::Grant(Session& session, const Json& prize) {
  Json& account = session.Account();
  const int value = prize.at("value").get<int>();
  switch (static_cast<ItemType>(prize.at("type").get<int>())) {
    case ItemType::Moneys:
      Balances::Give(session, PriceType::Moneys, value);
      Garage::SendGarage(session);
      break;
    case ItemType::Diamonds:
      Balances::Give(session, PriceType::Diamonds, value);
      Garage::SendGarage(session);
      break;
    case ItemType::HuntItems:
      account["candies"] = account.value("candies", 0) + value;
      SendCandyCount(session);
      break;
    case ItemType::Item: {
      Json& count = account["inventory"][std::to_string(prize.at("id").get<int>())];
      // An item not yet owned reads as null and starts from the prize's value. At least one is
      // added: 3 owned and a value of 0 make 4.
      count = count.is_number() ? count.get<int>() + std::max(value, 1) : std::max(value, 1);
      Items::SendCounts(session);
      break;
    }
    default: {
      Json& list = account["rewardList"];
      int id = 1;
      // One above the highest id in the list, so entries that remain keep theirs apart: after 1
      // and 4 comes 5. An empty list gives 1.
      for (const Json& reward : list) id = std::max(id, reward.value("id", 0) + 1);
      list.push_back({{"id", id},
                      {"type", prize.at("type")},
                      {"itemId", prize.at("id")},
                      {"value", value},
                      {"sellPrice", prize.value("sellPrice", 0)}});
      RewardList::SendList(session);
      break;
    }
  }
  Log::Info("Player {} won a prize of kind {}", session.id, prize.at("type").get<int>());
}

// ---- The New Year gifts ----

void Festive::SendGiftTimes(Session& session, int tree) {
  // The first question about a tree starts its clock: 180 minutes to open by itself, 30 seconds
  // for an ad. Asking again returns the stored times unchanged.
  Json& gift = session.Account()["festiveGifts"][std::to_string(tree)];
  if (!gift.is_object()) {
    const int64_t now = NowMs();
    gift = {{"openAt", now + kGiftWaitMinutes * kMinute}, {"adAt", now + kGiftAdWaitSeconds * 1000}};
  }
  session.Send(ServerEvent::GetGiftsEvent, PacketWriteRequest()
                                               .addByte(static_cast<uint8_t>(GiftsActionResponse::OpenTime))
                                               .addLong(gift.value("openAt", int64_t{0}))
                                               .addLong(gift.value("adAt", int64_t{0})));
}

void Festive::Gifts(Session& session, PacketReadRequest& request) {
  const uint8_t sub = request.getByte();
  if (!_active) return;
  if (sub == static_cast<uint8_t>(GiftsActionRequest::GetGift)) {
    // A claim names no tree; the one stored with the prize tells which gift to restart. Erasing
    // its times lets the next question in SendGiftTimes set new ones.
    const auto found = _giftPrizes.find(session.id);
    if (found == _giftPrizes.end()) return;
    const Json won = found->second;
    _giftPrizes.erase(found);
    Grant(session, won.at("prize"));
    // The next cycle of that tree's gift begins now.
    session.Account()["festiveGifts"].erase(std::to_string(won.at("tree").get<int>()));
    return;
  }
  const int tree = request.getInt();
  if (tree < 1 || tree > TreeCount()) return;
  if (sub == static_cast<uint8_t>(GiftsActionRequest::GetOpenTime)) return SendGiftTimes(session, tree);
  if (sub == kGiftsResetRequest) {
    if (session.Account().value("admin", false) || server.options.admin) {
      // Both times become the present, so the gift can be opened at once either way.
      session.Account()["festiveGifts"][std::to_string(tree)] = {{"openAt", NowMs()}, {"adAt", NowMs()}};
      SendGiftTimes(session, tree);
    }
    return;
  }
  if (sub != static_cast<uint8_t>(GiftsActionRequest::OpenGift)) return;
  const bool byAd = request.getBool();
  // A tree whose times were never asked for has no entry and is refused, and a missing time counts
  // as one that never comes. One unclaimed gift blocks the others, since a session holds a single
  // gift prize.
  const Json gift = session.Account()["festiveGifts"].value(std::to_string(tree), Json());
  const int64_t now = NowMs();
  if (!gift.is_object() || _giftPrizes.contains(session.id) ||
      now < (byAd ? gift.value("adAt", INT64_MAX) : gift.value("openAt", INT64_MAX))) {
    Log::Info("Player {} may not open gift {} yet", session.id, tree);
    return;
  }
  const Json prize = Draw();
  _giftPrizes[session.id] = {{"tree", tree}, {"prize", prize}};
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(GiftsActionResponse::GetGift));
  WritePrize(packet, prize);
  session.Send(ServerEvent::GetGiftsEvent, packet);
}

}  // namespace Velmora::Server
