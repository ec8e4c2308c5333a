// The car market over the wire: a tuned car listed, bid on by another player, sold and taken; a bid raised and
// cancelled; a lot that runs out; and the tuning summary of a garage car.

#include <nlohmann/json.hpp>

#include "economy/car_market/car_market_controller.h"
#include "economy/car_market/tuning/tuning_view.h"
#include "engine/core/text.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/feature_codes.h"
#include "support/car_market_journey.h"
#include "support/journey.h"
#include "uikit/widgets/cells_progress_bar.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {
namespace {

using CarMarket::CarLot;
using CarMarket::CarMarketController;
using CarMarket::CarMarketRequest;

// Gives the single lot, or null when the market holds none or several, so a wait on it also fails
// on a stray second lot. The tests keep the shared pointer, which lets them read the lot after the
// market has dropped it.
std::shared_ptr<CarLot> OnlyLot(const CarMarketController& market) {
  return market.Lots.size() == 1 ? market.Lots[0] : nullptr;
}

// Plays both sides of a sale: the journey's own player lists and sells through the client's
// controller, while the buyer is a scripted player whose requests are written field by field. The
// seller starts with 1,000 and ends with 61,000; the buyer goes from 100,000 to 40,000.
TEST(CarMarket, ATunedCarListedBidOnSoldAndTakenTunedWithTheSaleInTheHistory) {
  Journey game({.account = kTunedStarter});
  Player& player = game.GetPlayer();
  CarMarketController& market = *player.CarMarketController;
  ScriptedPlayer buyer = game.Join("Buyer", R"({"money": 100000})");
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SubscribeOnLots).addBool(true));

  market.SubscribeOnLots(true);
  market.SubscribeOnLots(true);
  game.RunFrames(3);
  EXPECT_EQ(game.Sent().Count(ServerAction::CarMarket), 1) << "a second subscription sends nothing";
  // The limits come with the server's answer to the subscription, so the empty list checked next
  // is the server's word and not just the state before any answer.
  game.WaitUntil("the limits", [&] { return market.MaxCountLots > 0; });
  EXPECT_TRUE(market.Lots.empty());

  // Slot 0, a lowest price of 50,000 and a duration in minutes: 1440 is a day, as 360 is six hours
  // in the test of the lot that runs out.
  market.CreateLot(0, 50'000, 1440);
  game.WaitUntil("the lot", [&] { return OnlyLot(market) != nullptr; });
  const std::shared_ptr<CarLot> lot = OnlyLot(market);
  EXPECT_TRUE(lot->IsOwner);
  EXPECT_EQ(lot->MinSalePrice, 50'000);
  EXPECT_EQ(lot->CarId, 1);
  // The slot's mark is awaited apart from the lot, so the test relies on no order between the two.
  game.WaitUntil("the slot marked", [&] { return player.playerUI->myCars[0].Status == MyCars::StatusType::Market; });

  // The buyer checks the tuning, then bids.
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::GetTuning).addInt(lot->LotId));
  market.GetTuning(lot->LotId);
  // TuningData is reached through a pointer, so it is read only once TuningLoaded is set.
  game.WaitUntil("the tuning", [&] { return lot->TuningLoaded; });
  EXPECT_EQ(lot->TuningData->Power, 3);

  market.SubscribeOnBids(true, lot->LotId);
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::PlaceBid).addInt(lot->LotId).addInt(60'000));
  // The count and the list of bids are separate fields. Both are awaited because the sale below
  // takes the buyer's id from Bids[0].
  game.WaitUntil("the bid", [&] { return lot->BidsCount == 1 && lot->Bids.size() == 1; });
  EXPECT_EQ(lot->CurrentMaxBid, 60'000);
  EXPECT_EQ(lot->CurrentMaxBidName, "Buyer");
  // The whole bid leaves the buyer's account when it is placed, not when the seller accepts:
  // 100,000 - 60,000.
  EXPECT_EQ(buyer.GetSession().Account().at("money"), 40'000);

  market.SellCarToUser(lot->LotId, lot->Bids[0]->UserId);
  game.WaitUntil("the lot gone", [&] { return market.Lots.empty(); });
  // The seller gets the full bid with nothing held back: 1,000 + 60,000.
  game.WaitUntil("the money", [&] { return player.money == 61'000; });
  EXPECT_EQ(player.playerUI->myCars[0].id, MyCars::kNoCar);

  // The lot has already left the seller's list, yet the car waits under its id until the buyer
  // asks for it. The id is still at hand through the pointer kept above.
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::TakeCar).addInt(lot->LotId));
  const auto& garage = buyer.GetSession().Account().at("garage");
  // An assertion rather than an expectation, because the next line looks inside the slot and a
  // null slot has no tuning to read.
  ASSERT_TRUE(garage.at(1).is_object());
  EXPECT_EQ(garage[1].at("tuning").at("2"), 3) << "tuned as it was";

  market.GetHistory();
  game.WaitUntil("the history", [&] { return market.HistoryLots.size() == 1; });
  EXPECT_EQ(market.HistoryLots[0]->Price, 60'000);
  EXPECT_EQ(market.HistoryLots[0]->BuyerName, "Buyer");
  EXPECT_EQ(market.HistoryLots[0]->TuningData.Power, 3);
}

// Follows the money of one bidder: a raise replaces the earlier bid instead of adding to it, so
// 20,000 and then 30,000 hold 30,000 in all, and the cancel returns the lot.
TEST(CarMarket, ABidRaisedAndCancelled) {
  Journey game({.account = R"({"money": 100000})"});
  Player& player = game.GetPlayer();
  CarMarketController& market = *player.CarMarketController;
  ScriptedPlayer seller = game.Join("Seller");
  // Listed before the player subscribes, so the lot has to arrive with the subscription itself.
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(0).addInt(20'000).addInt(360));
  market.SubscribeOnLots(true);
  game.WaitUntil("the lot", [&] { return OnlyLot(market) != nullptr; });
  const std::shared_ptr<CarLot> lot = OnlyLot(market);
  EXPECT_FALSE(lot->IsOwner);
  EXPECT_EQ(lot->SellerName, "Seller");

  market.PlaceBid(lot->LotId, 20'000);
  // The first bid must have landed before the second is sent, or the second would not be tested as
  // a raise.
  game.WaitUntil("the bid", [&] { return lot->HasBid; });
  market.PlaceBid(lot->LotId, 30'000);
  game.WaitUntil("the raise", [&] { return lot->PlayerBid == 30'000; });
  game.WaitUntil("the money held", [&] { return player.money == 70'000; });
  market.CancelBid(lot->LotId);
  game.WaitUntil("the cancel", [&] { return !lot->HasBid && lot->BidsCount == 0; });
  game.WaitUntil("the money back", [&] { return player.money == 100'000; });
}

TEST(CarMarket, ALotThatRunsOutUnsoldGoesBackToItsSellersGarage) {
  Journey game({.account = kTunedStarter});
  Player& player = game.GetPlayer();
  CarMarketController& market = *player.CarMarketController;
  market.SubscribeOnLots(true);
  game.WaitUntil("the limits", [&] { return market.MaxCountLots > 0; });
  market.CreateLot(0, 50'000, 360);
  game.WaitUntil("the lot", [&] { return OnlyLot(market) != nullptr; });
  game.WaitUntil("the slot marked", [&] { return player.playerUI->myCars[0].Status == MyCars::StatusType::Market; });

  // The lot lasts 360 minutes, or 21,600 seconds. This skip reaches 21,540, and the 61 seconds
  // skipped later carry the calendar just past the end.
  game.SkipCalendar(6 * 3600 - 60);
  game.RunFor(3);
  EXPECT_NE(OnlyLot(market), nullptr) << "a minute before its end the lot still stands";
  game.SkipCalendar(61);
  game.WaitUntil(
      "the lot gone", [&] { return market.Lots.empty(); }, 10);
  // The slot loses its market mark only after the lot has gone, so the car's id is checked once
  // both have changed. After a sale the same slot would read kNoCar.
  game.WaitUntil(
      "the car back", [&] { return player.playerUI->myCars[0].Status != MyCars::StatusType::Market; }, 10);
  EXPECT_EQ(player.playerUI->myCars[0].id, 1) << "the starter is in its slot again";
  EXPECT_EQ(player.money, 1000) << "nobody bid, so nothing was paid or taken";
}

class TuningSummaryScreen : public testing::TestWithParam<LanguageType> {};

TEST_P(TuningSummaryScreen, TheGaragesTuningButtonShowsTheCarsLevelsAndPaint) {
  Journey game({.account = kTunedStarter, .language = GetParam()});
  game.Tap("Hud/Phone");
  // The phone may open on the garage page already; the tab is tapped only when it does not.
  if (!game.IsShown("GaragePage")) game.Tap("Garage");
  game.WaitUntil("the garage", [&] { return game.IsShown("GaragePage/TuningList"); });
  game.Tap("GaragePage/TuningList");
  ASSERT_TRUE(game.IsShown("TuningSummary"));
  using UI::Market::CarMarket::Tuning::TuningView;
  const TuningView& view = game.Find("TuningSummary").GetObject().Require<TuningView>();
  EXPECT_EQ(view._power->_bar->Value(), 3);
  // The expected word is translated into the language under test, and both sides are put in
  // capitals so that the label's letter case does not matter.
  EXPECT_EQ(Text::ToUpper(game.Text("TuningSummary/Painting/Value")), Text::ToUpper(Translate("Tuning/Matte")));
  game.Shot("car_market_tuning_summary_" + std::string(LanguageCode(GetParam())));
  game.Tap("TuningSummary/Close");
  EXPECT_FALSE(game.IsShown("TuningSummary"));
}

// The language code becomes the end of each test's name, so it has to be unique and made of
// characters that GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(Languages, TuningSummaryScreen,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace Velmora
