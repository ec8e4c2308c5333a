// The reward list: rewards won wait with a badge on the HUD, to be taken or sold.

#include <nlohmann/json.hpp>

#include "player/player.h"
#include "rewards/reward_list/reward_list_controller.h"
#include "support/journey.h"
#include "uikit/text/text_convector.h"

namespace Velmora {
namespace {

// Equals the itemId of reward 7 in kAccount, as kSkinId equals that of reward 5. The checks on the
// stored account at the end of the first test use both, so change them together with the JSON.
constexpr int kCarModel = 5;
constexpr int kSkinId = 4;

// A tuned car, money and a skin, listed out of their ids' order.
constexpr const char* kAccount = R"({"money": 1000, "rewardList": [
  {"id": 7, "type": 4, "itemId": 5, "value": 0, "tuning": {"2": 3, "0": "1:1:200:30:30"}, "sellPrice": 40000},
  {"id": 3, "type": 0, "itemId": 0, "value": 2500, "sellPrice": 0},
  {"id": 5, "type": 3, "itemId": 4, "value": 0, "sellPrice": 1500}]})";

RewardList::RewardListController& Controller(const Journey& game) { return *game.GetPlayer().RewardListController; }

// A hidden counter gives an empty string, so a comparison with "3" or "2" also proves that the
// badge is on the screen.
std::string Badge(Journey& game) {
  return game.IsShown("RewardListButton/Counter") ? game.Text("RewardListButton/Counter") : std::string();
}

// The steps build on each other: 1000 and the reward of 2500 make 3500, and the skin's price of
// 1500 then makes 5000. The count falls from 3 to 0 on the way, so a step moved or added changes
// the numbers awaited after it.
TEST(RewardList, ATunedCarIsTakenIntoTheGarageMoneyTakenASkinSoldAndTheBadgeCountsDown) {
  Journey game({.account = kAccount});
  game.WaitUntil("the list", [&] { return Controller(game).ItemsCount == 3; });
  EXPECT_EQ(Badge(game), "3");

  game.Tap("Hud/RewardListButton");
  // Ordered by id: money, skin, car.
  EXPECT_EQ(game.Text("Reward3/Title"), Translate("Trades/ItemType/Moneys"));
  EXPECT_EQ(game.Text("Reward5/Title"), Translate("Trades/ItemType/Skin"));
  EXPECT_EQ(game.Text("Reward7/Title"), Translate("Trades/ItemType/Car"));
  // Only reward 7 has a "tuning" object in kAccount; the money reward serves as the
  // counter-example.
  EXPECT_TRUE(game.IsShown("Reward7/Tuned")) << "the car comes with its tuning";
  EXPECT_FALSE(game.IsShown("Reward3/Tuned"));
  EXPECT_FALSE(game.Find("Reward3/SellButton").IsInteractable()) << "money has no price";
  game.Shot("reward_list");

  game.Tap("Reward3/TakeButton");
  game.WaitUntil("the money", [&] { return game.GetPlayer().money == 3500; });
  // Money and list are awaited separately, and the badge is read only once the count has gone
  // down.
  game.WaitUntil("the next list", [&] { return Controller(game).ItemsCount == 2; });
  EXPECT_EQ(Badge(game), "2");
  EXPECT_FALSE(game.IsShown("Reward3"));

  game.Tap("Reward5/SellButton");
  // The first tap only opens the confirmation, which shows the sellPrice of reward 5. The money is
  // awaited after the second tap.
  EXPECT_EQ(game.Text("ConfirmSellReward/Price"), "1500");
  game.Shot("reward_list_sell");
  game.Tap("ConfirmSellReward/Sell");
  game.WaitUntil("the sale", [&] { return game.GetPlayer().money == 5000; });
  game.WaitUntil("the next list", [&] { return Controller(game).ItemsCount == 1; });
  EXPECT_EQ(Badge(game), "1");

  game.Tap("Reward7/TakeButton");
  game.WaitUntil("the last list", [&] { return Controller(game).ItemsCount == 0; });
  EXPECT_FALSE(game.IsShown("RewardListButton/Counter")) << "the badge goes with the last reward";
  EXPECT_TRUE(game.IsShown("RewardList/Empty"));
  EXPECT_FALSE(game.IsShown("RewardList/List")) << "no empty list area over the notice";
  game.Shot("reward_list_empty");
  const Server::Json& slot = game.Account().at("garage").at(1);
  // An empty slot is null, and looking up "model" in null would throw, so the test stops here
  // instead.
  ASSERT_FALSE(slot.is_null());
  EXPECT_EQ(slot.at("model"), kCarModel);
  EXPECT_EQ(slot.at("tuning").at("2"), 3) << "the car keeps its tuning";
  EXPECT_TRUE(game.Account().at("rewardList").empty());
  const Server::Json& skins = game.Account().at("skins");
  // The id is wrapped in Json to be compared with the array's elements; reaching the end means
  // that the sale paid out without also adding the skin.
  EXPECT_EQ(std::ranges::find(skins, Server::Json(kSkinId)), skins.end()) << "a sold skin is not given";
}

// A Gold VIP reward under Platinum, a body kit and a car with no room left in the garage.
constexpr const char* kBlockedAccount = R"({"vipLevel": 3, "vipExpires": 4102444800000,
  "garage": [{"model": 1, "tuning": {}}],
  "rewardList": [
  {"id": 1, "type": 8, "itemId": 2, "value": 30, "sellPrice": 0},
  {"id": 2, "type": 10, "itemId": 1, "value": 2, "sellPrice": 800},
  {"id": 4, "type": 4, "itemId": 3, "value": 0, "sellPrice": 9000}]})";

class RewardListIn : public testing::TestWithParam<LanguageType> {};

// Each of the three rewards is held back for a different reason and shows its own notice. The
// language is part of the screenshot's name, so the runs do not overwrite each other's pictures.
TEST_P(RewardListIn, WhatCannotBeTakenSaysWhy) {
  Journey game({.account = kBlockedAccount, .language = GetParam()});
  game.WaitUntil("the list", [&] { return Controller(game).ItemsCount == 3; });
  game.Tap("Hud/RewardListButton");
  EXPECT_TRUE(game.IsShown("Reward1/VipHigher"));
  EXPECT_FALSE(game.Find("Reward1/ActivateButton").IsInteractable());
  EXPECT_FALSE(game.IsShown("Reward1/TakeButton")) << "VIP days are activated, not taken";
  // The reward's value of 30 is the number of days, put in the grammatical form of the language
  // under test.
  EXPECT_EQ(game.Text("Reward1/Title"),
            Translate("Trades/ItemType/VipStatus") + " (" + TextConvector::DeclinationOfDays(30) + ")");
  EXPECT_TRUE(game.IsShown("Reward2/BodyHint"));
  EXPECT_TRUE(game.IsShown("Reward4/NoSpace"));
  EXPECT_FALSE(game.Find("Reward4/TakeButton").IsInteractable());
  game.Shot("reward_list_blocked_" + std::string(LanguageCode(GetParam())));
}

// A TEST_P runs only through an instantiation; this one repeats it for each entry of kLanguages.
INSTANTIATE_TEST_SUITE_P(Languages, RewardListIn, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace Velmora
