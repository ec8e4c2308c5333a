// The stand-in's festive season: the calendar's phases, a candy taken once and only within reach, spins and purchases
// paid before anything is given, and a gift opened only once its time has come.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/wire/festive_codes.h"
#include "server/modules/festive.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

// In milliseconds, the unit of the calendar's start.
constexpr int64_t kMinute = 60'000;

class FestiveTest : public SceneTest {
 public:
  GameServer server{{}};
  // Bound by asking the server for its module, so it has to be declared after the server.
  Festive& festive = server.Get<Festive>();

  // Sets a cycle of one hour, 15 minutes of hunt and 45 of pause, starting this many milliseconds
  // from now; a negative value starts it in the past. The tick makes the server take up the new
  // phase.
  void Calendar(int64_t startFromNow) {
    server.World()["festive"] = {{"active", true},
                                 {"huntStart", GameServer::UtcMilliseconds() + startFromNow},
                                 {"huntMinutes", 15},
                                 {"pauseMinutes", 45}};
    server.Tick();
  }
  static void Hunt(ScriptedPlayer& player, ItemHuntActionRequest request, std::optional<int> value = {}) {
    PacketWriteRequest packet;
    packet.addByte(static_cast<uint8_t>(request));
    // Spins and prize requests carry no number, so the field is left out altogether.
    if (value) packet.addInt(*value);
    player.Send(ServerAction::ItemHunt, packet);
  }
  // Every answer of the hunt shares one event, and the first byte tells them apart.
  static int Count(const ScriptedPlayer& player, ItemHuntActionResponse response) {
    int count = 0;
    for (PacketReadRequest packet : player.Received().All(ServerEvent::GetItemHuntEvent)) {
      count += packet.getByte() == static_cast<uint8_t>(response);
    }
    return count;
  }
  static Json& Account(ScriptedPlayer& player) { return player.GetSession().Account(); }
};

TEST_F(FestiveTest, TheCalendarRepeatsItsHuntAfterEveryPause) {
  Calendar(-70 * kMinute);  // the second hunt began 10 minutes ago
  EXPECT_TRUE(festive.Hunting());
  EXPECT_EQ(festive.Candies().size(), 10U);
  // Thirty minutes in lies between the end of the hunt at 15 and the next start at 60.
  Calendar(-30 * kMinute);  // the first ended 15 minutes ago
  EXPECT_FALSE(festive.Hunting());
  EXPECT_TRUE(festive.Candies().empty()) << "a pause clears the candies";
  Calendar(5 * kMinute);
  EXPECT_FALSE(festive.Hunting()) << "before the first";
  server.World()["festive"]["active"] = false;
  // A start one minute ago would be mid-hunt, so only the switch can keep it off.
  server.World()["festive"]["huntStart"] = GameServer::UtcMilliseconds() - kMinute;
  server.Tick();
  EXPECT_FALSE(festive.Hunting()) << "no hunt while the event is off";
}

TEST_F(FestiveTest, ACandyIsTakenOnceByWhoeverIsNearAndTheOthersAreTold) {
  ScriptedPlayer ann(server, "ann");
  ScriptedPlayer bob(server, "bob");
  Calendar(-kMinute);
  // The binding copies the candy's number and place, which are still needed after the candy has
  // been taken from the map.
  const auto [id, place] = *festive.Candies().begin();

  ann.ReportOnFoot(place + Vec3(30, 0, 0), {});
  Hunt(ann, ItemHuntActionRequest::GetCandy, id);
  EXPECT_EQ(Account(ann)["candies"], 0) << "from afar nothing is taken";
  EXPECT_TRUE(festive.Candies().contains(id));

  ann.ReportOnFoot(place + Vec3(1, 0, 0), {});
  // Both stand within reach, so only the order of the two requests decides who gets it.
  bob.ReportOnFoot(place, {});
  Hunt(ann, ItemHuntActionRequest::GetCandy, id);
  Hunt(bob, ItemHuntActionRequest::GetCandy, id);
  EXPECT_EQ(Account(ann)["candies"], 1);
  EXPECT_EQ(Account(bob)["candies"], 0) << "second comes too late";
  EXPECT_FALSE(festive.Candies().contains(id));
  EXPECT_EQ(Count(bob, ItemHuntActionResponse::DespawnItem), 1);
  EXPECT_EQ(Count(ann, ItemHuntActionResponse::DespawnItem), 0) << "the taker took it already";

  // Once half are taken, the rest are made up a minute later.
  while (festive.Candies().size() > 5) {
    const auto [next, at] = *festive.Candies().begin();
    // The taker is moved to each candy in turn, because one out of reach would be refused and the
    // loop would not end.
    ann.ReportOnFoot(at, {});
    Hunt(ann, ItemHuntActionRequest::GetCandy, next);
  }
  const int lists = Count(bob, ItemHuntActionResponse::SpawnItems);
  // Half the delay must bring nothing new; the full delay after it takes the clock past the
  // refill.
  clock.Advance(Festive::kRefillSeconds / 2);
  server.Tick();
  EXPECT_EQ(festive.Candies().size(), 5U);
  clock.Advance(Festive::kRefillSeconds);
  server.Tick();
  EXPECT_EQ(festive.Candies().size(), 10U);
  EXPECT_EQ(Count(bob, ItemHuntActionResponse::SpawnItems), lists + 1) << "everyone gets the new list";
}

TEST_F(FestiveTest, ASpinAndAPurchaseArePaidFirstAndAPrizeIsGivenOnce) {
  ScriptedPlayer ann(server, "ann");
  Calendar(5 * kMinute);
  // One candy short of the price tests its edge.
  Account(ann)["candies"] = Festive::kSpinPrice - 1;
  Hunt(ann, ItemHuntActionRequest::SpinLootbox);
  EXPECT_EQ(Count(ann, ItemHuntActionResponse::LootboxDroppedItem), 0) << "too few candies";

  Account(ann)["diamonds"] = 10;
  // The first three counts are out of range; the last is a fair amount, but 10 diamonds do not
  // cover it.
  for (const int count : {-3, 0, Festive::kMostCandiesBought + 1, 3})
    Hunt(ann, ItemHuntActionRequest::BuyCandies, count);
  EXPECT_EQ(Account(ann)["candies"], Festive::kSpinPrice - 1) << "none of these is paid for";
  Account(ann)["diamonds"] = 3 * Festive::kCandyPrice;
  Hunt(ann, ItemHuntActionRequest::BuyCandies, 3);
  EXPECT_EQ(Account(ann)["diamonds"], 0);
  // One short of the spin price plus the 3 bought makes 2 over it, which is what remains after the
  // paid spin.
  EXPECT_EQ(Account(ann)["candies"], Festive::kSpinPrice + 2);

  Hunt(ann, ItemHuntActionRequest::SpinLootbox);
  Hunt(ann, ItemHuntActionRequest::SpinLootbox);
  EXPECT_EQ(Count(ann, ItemHuntActionResponse::LootboxDroppedItem), 1) << "one spin at a time";
  EXPECT_EQ(Account(ann)["candies"], 2);
  // A copy of the whole account, so the comparison notices a prize of whatever kind it turns out
  // to be.
  const Json before = Account(ann);
  Hunt(ann, ItemHuntActionRequest::GetPrizeLootbox);
  const Json after = Account(ann);
  Hunt(ann, ItemHuntActionRequest::GetPrizeLootbox);
  EXPECT_NE(after, before) << "the prize is given";
  EXPECT_EQ(Account(ann), after) << "and only once";
}

TEST_F(FestiveTest, AGiftOpensOnlyOnceItsTimeHasComeAndForAnAdOnceItsShorterTime) {
  ScriptedPlayer ann(server, "ann");
  Calendar(5 * kMinute);
  // Only opening says whether an ad was watched; the other requests leave that flag out.
  auto gifts = [&](uint8_t request, int tree, std::optional<bool> byAd = {}) {
    PacketWriteRequest packet;
    packet.addByte(request).addInt(tree);
    if (byAd) packet.addBool(*byAd);
    ann.Send(ServerAction::Gifts, packet);
  };
  constexpr auto kTimes = static_cast<uint8_t>(GiftsActionRequest::GetOpenTime);
  constexpr auto kOpen = static_cast<uint8_t>(GiftsActionRequest::OpenGift);
  gifts(kTimes, 0);
  gifts(kTimes, 99);
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetGiftsEvent), 0) << "no such tree";
  // Asking for the times is what starts the tree's countdown and creates its entry in the account.
  gifts(kTimes, 1);
  ASSERT_EQ(ann.Received().Count(ServerEvent::GetGiftsEvent), 1);
  gifts(kOpen, 1, false);
  gifts(kOpen, 1, true);
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetGiftsEvent), 1) << "neither time has come";

  // Moves only the ad's time into the past, so the ordinary opening still has to wait. The tree's
  // number is a string here, as JSON object keys are.
  Account(ann)["festiveGifts"]["1"]["adAt"] = GameServer::UtcMilliseconds() - 1;
  gifts(kOpen, 1, false);
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetGiftsEvent), 1) << "not without the ad";
  gifts(kOpen, 1, true);
  // The gift is already open and its prize not yet collected, so this second request gets no
  // answer of its own.
  gifts(kOpen, 1, true);
  EXPECT_EQ(ann.Received().Count(ServerEvent::GetGiftsEvent), 2) << "one prize until it is picked up";
  // Collecting the prize removes the tree's entry, and with it both times.
  ann.Send(ServerAction::Gifts, PacketWriteRequest().addByte(static_cast<uint8_t>(GiftsActionRequest::GetGift)));
  EXPECT_FALSE(Account(ann)["festiveGifts"].contains("1")) << "the next cycle begins at the next ask";
}

}  // namespace
}  // namespace Velmora::Server
