// The daily gift, the Christmas gifts, and the three-step ad offer with the HUD's prompt.

#include <nlohmann/json.hpp>

#include "engine/services/prefs.h"
#include "engine/ui/image.h"
#include "inventory/items/item.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "rewards/gifts/christmas_gift.h"
#include "rewards/gifts/daily_gift.h"
#include "rewards/rewarded_ads/rewarded_ad_offer.h"
#include "rewards/rewarded_ads/rewarded_ads_views.h"
#include "server/modules/daily_tasks.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

using Gifts::ChristmasGift;
using Gifts::DailyGift;
using RewardedAds::RewardedAdOffer;
using RewardedAds::RewardedAdOfferStep;

// The position is in the world's space, not relative to the shifting origin.
Vec3 PlaceOf(std::string_view id) { return WorldSites::Get().Find(id).position; }

// Called before an ad is asked for or a prompt is timed, since both depend on one being loaded.
void WaitForAd(Journey& game) {
  game.WaitUntil("an ad", [&game] { return game.GetNetwork().ads->IsRewardedAdLoaded(); });
}

TEST(Gifts, TheDailyGiftOfDayFourIsDoubledForAnAd) {
  // A `takenOn` of -1 matches no real day, so the gift is still open and the panel shows by itself
  // at the start.
  Journey game(
      {.account = R"({"money": 1000, "dailyGift": {"day": 4, "takenOn": -1}})", .language = LanguageType::Russian});
  DailyGift& gift = *game.GetPlayer().Find<DailyGift>();
  ASSERT_TRUE(game.IsShown("DailyGift"));
  EXPECT_TRUE(gift.isGift_Daily_Show);
  EXPECT_TRUE(game.IsShown("DailyGift/Doubled"));
  EXPECT_FALSE(game.IsShown("DailyGift/Plain"));
  EXPECT_EQ(gift.gift_daily_panel_days[4]->GetColor(), DailyGift::kTodayTint);
  // The cell before is checked too, so that tinting every cell would not pass.
  EXPECT_NE(gift.gift_daily_panel_days[3]->GetColor(), DailyGift::kTodayTint);
  WaitForAd(game);
  game.RunFrames(2);
  game.Shot("daily_gift_day_4_ru");

  game.Tap("DailyGift/TakeDoubled");
  EXPECT_TRUE(game.IsShown("VelmoraRewardedAd"));
  EXPECT_TRUE(game.IsShown("DailyGift")) << "until the ad pays out";
  // The wait outlasts the ad. The reward is asked for only once it has paid out, so nothing may be
  // expected from the server before this.
  game.RunFor(10.5);
  EXPECT_FALSE(game.IsShown("DailyGift"));
  EXPECT_FALSE(gift.isGift_Daily_Show) << "the ad's path closes the panel too";
  ASSERT_EQ(game.Sent().Count(ServerAction::GetDailyGift), 1);
  EXPECT_TRUE(game.Sent().Last(ServerAction::GetDailyGift).getBool()) << "doubled";
  // Day 4 gives 1,500, so the doubled gift brings the account from 1,000 to 4,000.
  game.WaitUntil("the money", [&] { return game.GetPlayer().money == 1000 + 2 * 1500; });
  EXPECT_EQ(game.Account()["dailyGift"]["day"], 5);
  // The server moves the cycle on to day 5 and notes today's number, by which it knows a second
  // request on the same day.
  EXPECT_EQ(game.Account()["dailyGift"]["takenOn"], Server::DailyTasks::Today());
}

TEST(Gifts, TheCycleDaysDecideTheButtonsAndTheCar) {
  Journey game({.account = R"({"dailyGift": {"day": 13, "takenOn": -1}})", .language = LanguageType::German});
  DailyGift& gift = *game.GetPlayer().Find<DailyGift>();
  struct Case {
    int day;
    bool plainOnly, car;
    int cell;
  };
  // The cells repeat every 14 days: day 14 is back at cell 0, day 20 is cell 6 and day 29 is cell
  // 1. Days 13 and 20, each the last of a seven, have only the plain button. A car comes on days 4
  // and 13 but not on 20, so it does not follow the plain button.
  for (const Case& c : {Case{13, true, true, 13}, Case{14, false, false, 0}, Case{20, true, false, 6},
                        Case{4, false, true, 4}, Case{29, false, false, 1}}) {
    // The panel is shown for a day of the test's choosing. The account stays at day 13, as nothing
    // is taken.
    gift.Gift_Daily_Show(c.day);
    game.RunFrames(1);
    EXPECT_EQ(game.IsShown("DailyGift/Plain"), c.plainOnly) << c.day;
    EXPECT_EQ(game.IsShown("DailyGift/Doubled"), !c.plainOnly) << c.day;
    EXPECT_EQ(game.IsShown("DailyGift/Car"), c.car) << c.day;
    EXPECT_EQ(game.IsShown("DailyGift/NoCar"), !c.car) << c.day;
    EXPECT_EQ(gift.gift_daily_panel_days[c.cell]->GetColor(), DailyGift::kTodayTint) << c.day;
  }
  // The panel goes back to the account's own day before the gift is really taken.
  gift.Gift_Daily_Show(13);
  game.RunFrames(3);
  game.Shot("daily_gift_day_13_de");
  game.Tap("DailyGift/Plain/Take");
  EXPECT_FALSE(game.IsShown("DailyGift"));
  EXPECT_FALSE(game.Sent().Last(ServerAction::GetDailyGift).getBool());
  game.WaitUntil("the car in the reward list", [&] { return game.Account()["rewardList"].size() == 1; });
  EXPECT_EQ(game.Account()["rewardList"][0]["itemId"], 7);
  // Once a day: a second request gives nothing.
  const int diamonds = game.Account()["diamonds"];
  // This request goes straight to the server, past the panel that has closed, so it is the server
  // that must refuse it.
  game.GetNetwork().Send(ServerAction::GetDailyGift, PacketWriteRequest().addBool(false));
  game.RunFor(0.5);
  EXPECT_EQ(game.Account()["diamonds"], diamonds);
  // One step on from 13, not two.
  EXPECT_EQ(game.Account()["dailyGift"]["day"], 14);
}

TEST(Gifts, AChristmasGiftIsPlacedInFrontOfThePlayerAfterAnOriginShift) {
  // The origin lies where the player logs in: 1,497 m west of the start, so that a few steps east cross the limit.
  Journey game(
      {.account = R"({"position": [-3597, 175.25, 6870], "christmasGifts": [1, 0, 2]})", .waitForPlayer = false});
  // The wait is only for the player object, not for a player ready to play, because the jump to
  // the start has to come first.
  game.WaitUntil("the world", [&] { return Player::instance() && Player::instance()->GetTransformPlayer(); });
  game.JumpTo(PlaceOf("start"));
  game.WaitForPlayer();
  Player& player = game.GetPlayer();
  const Vec3 firstOrigin = player.positionWorldDifference;
  // At the start the player is 1,497 m from the origin, and ten more make 1,507, which is enough
  // to move it.
  game.WalkTo(PlaceOf("start") + Vec3(10, 0, 0));
  ASSERT_GT(Distance(player.positionWorldDifference, firstOrigin), 1000) << "the origin has moved";

  game.Tap("ChristmasGiftsButton");
  // The counts follow the order of the account's list [1, 0, 2]: snow is kind 0 with one left and
  // fire is kind 1 with none.
  EXPECT_EQ(game.Text("ChristmasGifts/Snow/Count"), "1 left");
  EXPECT_EQ(game.Text("ChristmasGifts/Fire/Count"), "0 left");
  game.Shot("christmas_gifts");
  ChristmasGift& gifts = *player.Find<ChristmasGift>();
  // The method is called directly, past the buttons, to show that it checks the stock and the
  // range itself: index 3 is one past the last kind.
  gifts.ChristmasGift_Use(1);  // none in stock
  gifts.ChristmasGift_Use(3);  // no such kind
  gifts.ChristmasGift_Use(-1);
  EXPECT_EQ(game.Sent().Count(ServerAction::UseChristmasGift), 0);

  const Vec3 here = game.Position();
  game.Tap("ChristmasGifts/Snow/Place");
  PacketReadRequest sent = game.Sent().Last(ServerAction::UseChristmasGift);
  EXPECT_EQ(sent.getInt(), 0);
  // The braces matter: they have the three reads done from left to right, as x, y and z, while
  // parentheses would leave the order open.
  const Vec3 place{sent.getFloat(), sent.getFloat(), sent.getFloat()};
  const float yaw = sent.getFloat();
  EXPECT_TRUE(sent.isEnd());
  // Heights are set to 0 on both sides, so that a slope does not count towards the distance ahead.
  EXPECT_NEAR(Distance(Vec3(place.x, 0, place.z), Vec3(here.x, 0, here.z)), ChristmasGift::kAhead, 0.1f);
  EXPECT_NEAR(place.y, here.y, 0.5f) << "on the ground, in the server's space";
  EXPECT_GE(yaw, 0);
  EXPECT_LT(yaw, 360);
  game.WaitUntil("the snowman",
                 [&] { return !player._itemController->GetAllItemsFromType(ItemType::Snowman).empty(); });
  const Object& snowman = player._itemController->GetAllItemsFromType(ItemType::Snowman).front()->GetObject();
  // The object stands in the space of the shifted origin and the message holds the server's, so
  // `ToWorld` has to come before the two are compared.
  EXPECT_LT(Distance(player.ToWorld(snowman.Position()), place), 0.1f);
  EXPECT_EQ(game.Account()["christmasGifts"][0], 0);
  EXPECT_FALSE(game.IsShown("ChristmasGifts")) << "closed, so that the snowman is seen";
  game.Tap("ChristmasGiftsButton");
  EXPECT_EQ(game.Text("ChristmasGifts/Snow/Count"), "0 left");
  EXPECT_FALSE(game.Find("ChristmasGifts/Snow/Place").IsInteractable());
}

TEST(Gifts, TheOfferGrantsItsThreeStepsAcrossARestart) {
  Journey game({.account = R"({"money": 100})"});
  Ads::ExtraAds = true;
  // The offer is looked up anew at each use, because the restart below replaces the player, and a
  // reference kept from before would be left dangling.
  const auto offer = [&game] { return game.GetPlayer().Find<RewardedAdOffer>(); };
  EXPECT_EQ(offer()->Step(), RewardedAdOfferStep::Money) << "a fresh install starts the offer";
  EXPECT_TRUE(offer()->IsAvailable());
  EXPECT_NEAR(std::chrono::duration<double>(offer()->EndTime() - Time::Utc()).count(), 3600, 10) << "an hour";

  // The prompt comes 10 s after the first ad is ready, and offers the three steps while they are open.
  WaitForAd(game);
  // Just over the ten seconds, so that the prompt has come and the hour's countdown still reads 59
  // minutes and some seconds.
  game.RunFor(10.5);
  ASSERT_TRUE(game.IsShown("OfferPrompt"));
  EXPECT_FALSE(game.IsShown("AddMoneyPrompt"));
  EXPECT_THAT(game.Text("OfferPrompt/TimeLeft"), testing::MatchesRegex("00:59:[0-5][0-9]"));
  game.Shot("offer_prompt");
  game.Tap("OfferPrompt/Open");
  ASSERT_TRUE(game.IsShown("RewardedAdOffer"));
  game.Shot("offer_screen");
  game.Tap("RewardedAdOffer/Take");
  game.RunFor(10.5);
  // The message carries the step that was watched, counted from 0. The first one pays 2,000, from
  // 100 to 2,100.
  EXPECT_EQ(game.Sent().Last(ServerAction::EarnRewardedAdOfferReward).getByte(), 0);
  game.WaitUntil("the money", [&] { return game.GetPlayer().money == 2'100; });
  EXPECT_EQ(offer()->Step(), RewardedAdOfferStep::ExtraMoney);
  EXPECT_TRUE(game.IsShown("RewardedAdOffer/Step1/Done"));

  // A lost connection starts the game over, and the offer goes on where it stood.
  game.SetServerUp(false);
  game.ExpectError("Connection closed by the remote side");
  game.SetServerUp(true);
  game.WaitForPlayer();
  Ads::ExtraAds = true;
  // The step outlives the player object because it is kept in the preferences, and the game that
  // starts again reads it from there.
  EXPECT_EQ(offer()->Step(), RewardedAdOfferStep::ExtraMoney);
  game.GetPlayer().Find<RewardedAds::RewardedAdOfferView>()->Show();
  WaitForAd(game);
  game.RunFrames(2);
  EXPECT_TRUE(game.IsShown("RewardedAdOffer/Step1/Done"));
  EXPECT_FALSE(game.IsShown("RewardedAdOffer/Step2/Done"));
  game.Tap("RewardedAdOffer/Take");
  game.RunFor(10.5);
  EXPECT_EQ(game.Sent().Last(ServerAction::EarnRewardedAdOfferReward).getByte(), 1);
  // The second step pays 5,000 on top of the 2,100.
  game.WaitUntil("more money", [&] { return game.GetPlayer().money == 7'100; });

  WaitForAd(game);
  // The log still holds the messages of the first two steps. It is cleared so that the count of 0
  // below speaks of the third alone.
  game.Sent().Clear();
  game.Tap("RewardedAdOffer/Take");
  game.RunFor(10.5);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnRewardedAdOfferReward), 0) << "the car is the client's own";
  PacketReadRequest rental = game.Sent().Last(ServerAction::SpawnRentalCar);
  // Two vectors stand before the car's id in the message and are read only to get past them.
  rental.getVec3();
  rental.getVec3();
  EXPECT_EQ(rental.getInt(), RewardedAdOffer::CarId);
  game.WaitUntil("the rental car", [&] { return game.GetPlayer().IsCar(); });
  EXPECT_TRUE(offer()->IsComplete());
  EXPECT_FALSE(offer()->IsAvailable());
  EXPECT_FALSE(game.IsShown("RewardedAdOffer"));
  // The stored number counts the finished steps, so 3 means that none is left.
  EXPECT_EQ(Prefs::GetInt(RewardedAdOffer::kStepKey), 3);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST(Gifts, AnOfferWithRubbishStoredTimesStartsAfreshAndACompletedOneStaysSo) {
  {
    // `prepare` writes the preferences before the game reads them, as if an earlier run had left
    // them behind.
    Journey game({.prepare = [] {
      Prefs::SetInt(RewardedAdOffer::kStepKey, 2);
      Prefs::SetInt(RewardedAdOffer::kAdsWatchedKey, 0);
      Prefs::SetString(RewardedAdOffer::kEndTimeKey, "soon");
      Prefs::SetString(RewardedAdOffer::kRefreshTimeKey, "99999999999999999999999");  // past any 64-bit number
    }});
    const RewardedAdOffer& offer = *game.GetPlayer().Find<RewardedAdOffer>();
    // Step 2 was stored, yet the offer is back at its first. A refresh time that cannot be read,
    // be it words or too large a number, must not throw or block the offer for good.
    EXPECT_EQ(offer.Step(), RewardedAdOfferStep::Money) << "the earliest time has long passed";
    EXPECT_GT(offer.RefreshTime(), Time::Utc() + std::chrono::hours(23));
    // The time is kept as a decimal string of ticks, and reading it back must give exactly the
    // same moment.
    const int64_t stored = std::stoll(Prefs::GetString(RewardedAdOffer::kEndTimeKey));
    EXPECT_EQ(RewardedAdOffer::FromTicks(stored), offer.EndTime()) << "kept as ticks";
    // A tick is 100 ns, counted from the start of the year 1. From there to 1970 are 719,162 days
    // of 864,000,000,000 ticks each, which gives this number.
    EXPECT_EQ(RewardedAdOffer::ToTicks(UtcFromUnixMilliseconds(0)), 621'355'968'000'000'000);
  }
}

TEST(Gifts, ACompletedOfferIsNeverOfferedAgain) {
  Journey game({.prepare = [] {
    Prefs::SetInt(RewardedAdOffer::kStepKey, 3);
    // A refresh time of 0 is long past and would start an unfinished offer afresh, so only the
    // completed step holds this one back.
    Prefs::SetString(RewardedAdOffer::kRefreshTimeKey, "0");
  }});
  Ads::ExtraAds = true;
  const RewardedAdOffer& offer = *game.GetPlayer().Find<RewardedAdOffer>();
  game.RunFor(1);
  EXPECT_TRUE(offer.IsComplete());
  EXPECT_FALSE(offer.IsAvailable());
  WaitForAd(game);
  // The same wait that brings up the offer's prompt in a fresh install brings the one for money
  // here.
  game.RunFor(10.5);
  EXPECT_TRUE(game.IsShown("AddMoneyPrompt")) << "money, not the offer";
  EXPECT_FALSE(game.IsShown("OfferPrompt"));
  game.Tap("AddMoneyPrompt/Dismiss");
  EXPECT_FALSE(game.IsShown("AddMoneyPrompt"));
  // 170 s falls short of the three minutes and the 11 s after it make 181, so the prompt's return
  // is caught between the two checks.
  game.RunFor(170);
  EXPECT_FALSE(game.IsShown("AddMoneyPrompt"));
  game.RunFor(11);
  EXPECT_TRUE(game.IsShown("AddMoneyPrompt")) << "three minutes after it was dismissed";
}

}  // namespace
}  // namespace Velmora
