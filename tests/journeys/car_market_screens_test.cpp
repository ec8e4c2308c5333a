// The car market's screens as a player uses them: a car listed with the wizard at the market's worker, bid on by
// another player, the bid accepted from the bids list and the sale in the history; a bid placed, raised and cancelled
// from the market garage. Every screen is shot in the four languages.

#include "car_market/car_market_garage.h"
#include "car_market/car_market_view.h"
#include "economy/car_market/car_market_controller.h"
#include "economy/car_market/tuning/tuning_view.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "support/car_market_journey.h"
#include "support/journey.h"
#include "uikit/widgets/cells_progress_bar.h"
#include "vehicles/catalogue/my_cars.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

using CarMarket::CarLot;
using CarMarket::CarMarketController;
using CarMarket::CarMarketRequest;

// Plays the car market from both sides: the real client goes through the screens while a
// ScriptedPlayer acts as the other party by sending market messages. The first test sells the
// player's car, the second bids on another player's lot, and the edge test pushes hand-made server
// messages for states that are awkward to reach by play. Screens are opened by tapping, and
// results are awaited in the controller's lots, the player's money or the window, because they
// arrive by message. The lot pointers taken from the controller are kept throughout, so updates
// are expected on the same object.
Vec3 WorkerZone(const char* market) {
  const WorldSites::Place& place = WorldSites::Get().Find(market);
  // The offset is turned by the place's heading, so the point stays 12 units along the market's
  // own negative z axis whichever way it faces. With heading 0 that is simply z - 12.
  return place.position + FromEuler(0, place.heading, 0) * Vec3(0, 0, -12);
}

// The frames after SetText let the window react, so buttons and the field's own formatting can be
// checked right after the call.
void TypeInto(Journey& game, std::string_view path, const std::string& text) {
  game.Find(path).GetObject().Require<ui::InputField>().SetText(text);
  game.RunFrames(2);
}

// Runs each test once for every language in the suite at the end of the file. Named puts the
// language's code into the shot's name, so the runs do not overwrite each other's pictures.
class CarMarketScreens : public testing::TestWithParam<LanguageType> {
 public:
  std::string Named(const std::string& shot) const {
    return "car_market_" + shot + "_" + std::string(LanguageCode(GetParam()));
  }
};

TEST_P(CarMarketScreens, ACarListedAtTheWorkerIsSoldFromTheBidsListAndShownInTheHistory) {
  Journey game({.account = kTunedStarter, .language = GetParam()});
  Player& player = game.GetPlayer();
  CarMarketController& market = *player.CarMarketController;
  // The markup in the name is there to be seen again in the bids list, where it must appear as
  // typed. The money covers the bid of 60,000.
  ScriptedPlayer buyer = game.Join("Buyer <b>X</b>", R"({"money": 100000})");
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::SubscribeOnLots).addBool(true));

  // Only the worker's zone offers lot creation.
  game.Tap("Hud/Phone", "Market", "CarMarket");
  game.WaitUntil("the empty list", [&] { return game.IsShown("CarMarketPage/NoLots"); });
  EXPECT_TRUE(game.IsShown("CarMarketPage/GoToMarket"));
  EXPECT_FALSE(game.IsShown("CreateLotPanel"));
  game.Shot(Named("empty"));
  game.Tap("Phone/Close");

  // The phone was closed before the jump, and the action button is awaited because the offer
  // depends on standing in the zone.
  game.JumpTo(WorkerZone("market_west"));
  game.WaitUntil("the worker's offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the creation panel", [&] { return game.IsShown("CreateLotPanel/CreateLot"); });
  EXPECT_FALSE(game.IsShown("CarMarketPage/GoToMarket"));
  EXPECT_TRUE(market.OpenedFromWorker);
  // The limits are not there at once when the panel opens, so the shot waits until they have been
  // filled in.
  game.WaitUntil("the limits", [&] { return market.MaxCountLots > 0; });
  game.Shot(Named("worker"));

  // The wizard: the only available car, its price, 24 hours, confirmed.
  game.Tap("CreateLotPanel/CreateLot");
  game.WaitUntil("the car on the stage", [&] { return game.IsShown("SelectCarPage/Name"); });
  game.Tap("SelectCarPage/NextCar");
  EXPECT_FALSE(game.Find("SelectCarPage/NextCar").IsInteractable()) << "one car: next stays on it";
  game.RunFrames(10);
  game.Shot(Named("wizard_car"));
  game.Tap("CreatingLotView/Next");
  ASSERT_TRUE(game.IsShown("MinimalPricePage/Input"));
  TypeInto(game, "MinimalPricePage/Input", "50 000");
  // Typed with an ordinary space, read back with a no-break space: the field regroups the digits
  // itself. A comparison with a plain space would fail although both look alike.
  EXPECT_EQ(game.Find("MinimalPricePage/Input").GetObject().Require<ui::InputField>().GetText(), "50\u00A0000");
  game.Shot(Named("wizard_price"));
  game.Tap("CreatingLotView/Next", "Hours24");
  game.Shot(Named("wizard_duration"));
  game.Tap("CreatingLotView/Next");
  EXPECT_EQ(game.Text("ConfirmPage/Summary/Facts/Price"), "50000") << "plain digits";
  game.Shot(Named("wizard_confirm"));
  game.Tap("CreatingLotView/Create");
  game.WaitUntil("the lot", [&] { return market.Lots.size() == 1; });
  // A shared pointer, so the lot stays readable after the sale, when its id is still needed for
  // the buyer to take the car.
  const std::shared_ptr<CarLot> lot = market.Lots[0];
  EXPECT_EQ(lot->MinSalePrice, 50'000);
  // Shows that going through the wizard's pages sends nothing and that the lot is requested once,
  // at the last step.
  EXPECT_EQ(game.Sent().Count(ServerAction::CarMarket), 2) << "the subscription and the one lot";
  game.Tap("LotCreated/Confirm");
  // The car stays in its slot and only the status changes, which in turn leaves the wizard with no
  // car to offer.
  game.WaitUntil("the slot on the market",
                 [&] { return player.playerUI->myCars[0].Status == MyCars::StatusType::Market; });
  game.WaitUntil("no car left to sell",
                 [&] { return game.Text("CreateLotPanel/CreateLot") == Translate("Market/NoCars"); });
  EXPECT_FALSE(game.Find("CreateLotPanel/CreateLot").IsInteractable());

  // Another player looks at its tuning and bids 60 000.
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::GetTuning).addInt(lot->LotId));
  // The bid lies above the lowest price of 50,000 set in the wizard.
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::PlaceBid).addInt(lot->LotId).addInt(60'000));
  game.WaitUntil("the bid", [&] { return lot->BidsCount == 1; });
  game.Tap("MyLots");
  game.WaitUntil("the row", [&] { return game.IsShown("LotRow/Cells/Buttons/Edit"); });
  EXPECT_FALSE(game.IsShown("LotRow/Cells/Buttons/Open")) << "an own lot offers only the edit button";
  EXPECT_FALSE(game.Find("LotRow/Cells/Names/Seller").IsInteractable()) << "one's own name opens no card";
  game.Shot(Named("my_lots"));

  game.Tap("LotRow/Cells/Buttons/Edit");
  game.WaitUntil("the lot's car", [&] { return game.IsShown("CarMarketGarage/DeleteLot"); });
  EXPECT_FALSE(game.IsShown("CarMarketGarage/PlaceBid"));
  EXPECT_FALSE(game.IsShown("CarMarketGarage/ShowTuning"));
  EXPECT_TRUE(game.IsShown("CarMarketGarage/MinimalSalePrice"));
  // Gives the garage some frames to fill in the timer before it is read. A dash is what an ended
  // lot shows, so a running one must show something else.
  game.RunFrames(15);
  EXPECT_NE(game.Text("CarMarketGarage/Timer/Value"), "-");
  game.Shot(Named("garage_owner"));

  game.Tap("CarMarketGarage/ViewBids");
  game.WaitUntil("the bids", [&] { return game.IsShown("BidRow/Cells/Accept"); });
  EXPECT_EQ(game.Text("BidRow/Cells/Names/Bidder"), "Buyer <b>X</b>") << "names are drawn literally";
  EXPECT_EQ(game.Text("BidRow/Cells/Price"), "60\u00A0000");
  game.Shot(Named("bids"));
  game.Tap("BidsView/Sort");
  game.Shot(Named("sort"));
  game.Tap("SortBidsView/DateNewest", "SortBidsView/Apply");
  // Applying the order builds the list again, so the row has to be awaited before its button is
  // tapped.
  game.WaitUntil("the bids again", [&] { return game.IsShown("BidRow/Cells/Accept"); });
  game.Tap("BidRow/Cells/Accept");
  // Stops the test here if the question is missing, as the following steps tap its button.
  ASSERT_TRUE(game.IsShown("MarketConfirm"));
  EXPECT_EQ(game.Text("MarketConfirm/Message"), Translate("Market/ConfirmAcceptText"));
  game.Shot(Named("confirm_accept"));
  game.Tap("MarketConfirm/Confirm");
  // The wait ends only at this exact sum, so it checks the amount as well as the arrival of the
  // money.
  game.WaitUntil("the money", [&] { return player.money == 61'000; });
  EXPECT_FALSE(game.IsShown("CarMarketGarage"));

  // The buyer takes the car; the sale is in the history, and its car can be looked at with its tuning.
  buyer.Send(ServerAction::CarMarket, Ask(CarMarketRequest::TakeCar).addInt(lot->LotId));
  game.Tap("CarMarketPage/History");
  game.WaitUntil("the sale", [&] { return game.IsShown("SaleRow/Cells/Price"); });
  EXPECT_EQ(game.Text("SaleRow/Cells/Price"), "60\u00A0000");
  EXPECT_EQ(game.Text("HistoryLotsView/Title"), Format(Translate("Market/TransctionHistory"), 24));
  game.Shot(Named("history"));
  game.Tap("SaleRow/Cells/Garage");
  game.WaitUntil("the sold car", [&] { return game.IsShown("CarMarketGarage/Sold"); });
  game.RunFrames(15);
  game.Shot(Named("garage_sold"));
  game.Tap("CarMarketGarage/ShowTuning");
  using UI::Market::CarMarket::Tuning::TuningView;
  const TuningView& tuning = game.Find("TuningSummary").GetObject().Require<TuningView>();
  // The tuning is read from the sold lot after the car has changed hands, so it must have been
  // kept with the sale.
  EXPECT_EQ(tuning._power->_bar->Value(), 3) << "tuned as it was";
  game.Tap("TuningSummary/Close", "CarMarketGarage/Close");
  EXPECT_FALSE(game.IsShown("CarMarketGarage"));
}

TEST_P(CarMarketScreens, ABidIsPlacedRaisedAndCancelledFromTheMarketGarage) {
  Journey game({.account = R"({"money": 100000})", .language = GetParam()});
  Player& player = game.GetPlayer();
  CarMarketController& market = *player.CarMarketController;
  ScriptedPlayer seller = game.Join("Seller");
  // The seller lists by message, without the wizard, so the client learns of this lot only from
  // the server.
  seller.Send(ServerAction::CarMarket, Ask(CarMarketRequest::CreateLot).addInt(0).addInt(20'000).addInt(360));

  game.Tap("Hud/Phone", "Market", "CarMarket");
  game.WaitUntil("the row", [&] { return game.IsShown("LotRow/Cells/Buttons/Open"); });
  EXPECT_EQ(game.Text("LotRow/Cells/Names/Seller"), "Seller");
  game.Shot(Named("all"));
  game.Tap("LotRow/Cells/Names/Seller");
  game.WaitUntil("the seller's card", [&] { return game.IsShown("PlayerCard/Content"); });
  game.Tap("PlayerCard/Close");
  // The pointer is taken once and used to the end. Bids, raises and the win are all expected to
  // show on this object.
  const std::shared_ptr<CarLot> lot = market.Lots.at(0);

  game.Tap("LotRow/Cells/Buttons/Open");
  game.WaitUntil("the lot's car", [&] { return game.IsShown("CarMarketGarage/PlaceBid"); });
  // The garage offers its bid button only after the tuning has arrived, so the flag must be set by
  // now.
  EXPECT_TRUE(lot->TuningLoaded);
  EXPECT_FALSE(game.IsShown("CarMarketGarage/DeleteLot"));
  game.RunFrames(15);
  game.Shot(Named("garage_buyer"));

  game.Tap("CarMarketGarage/PlaceBid");
  // 200,000 is more than the 100,000 the account starts with, so the button is locked before
  // anything is sent.
  TypeInto(game, "PlaceBidView/Input", "200000");
  EXPECT_FALSE(game.Find("PlaceBidView/Place").IsInteractable()) << "more than the player's money";
  TypeInto(game, "PlaceBidView/Input", "20000");
  game.Shot(Named("place_bid"));
  game.Tap("PlaceBidView/Place");
  EXPECT_EQ(game.Text("MarketConfirm/Message"), Translate("Market/ConfirmCreateText"));
  game.Tap("MarketConfirm/Confirm");
  game.WaitUntil("the bid", [&] { return lot->HasBid && lot->PlayerBid == 20'000; });
  // The lot and the open garage are awaited separately: the buttons have to change without the
  // window being opened again.
  game.WaitUntil("the garage follows", [&] { return game.IsShown("CarMarketGarage/ChangeBid"); });
  EXPECT_FALSE(game.IsShown("CarMarketGarage/PlaceBid"));
  EXPECT_EQ(game.Text("CarMarketGarage/OwnBid/Value"), "20\u00A0000");

  // Within the step above the highest bid, an entry is refused.
  game.Tap("CarMarketGarage/ChangeBid");
  // The field starts with the player's present bid, grouped with a no-break space.
  EXPECT_EQ(game.Find("PlaceBidView/Input").GetObject().Require<ui::InputField>().GetText(), "20\u00A0000");
  // One above the highest bid is too little only if the step is larger than one. With a step of 1,
  // 20,001 would be a proper raise, so the check is skipped.
  if (lot->PriceStep > 1) {
    TypeInto(game, "PlaceBidView/Input", std::to_string(lot->CurrentMaxBid + 1));
    EXPECT_FALSE(game.Find("PlaceBidView/Place").IsInteractable());
    game.Shot(Named("bid_refused"));
  }
  TypeInto(game, "PlaceBidView/Input", "30000");
  game.Tap("PlaceBidView/Place", "MarketConfirm/Confirm");
  game.WaitUntil("the raise", [&] { return lot->PlayerBid == 30'000; });
  // The raise replaces the earlier hold: 100,000 - 30,000 = 70,000. Holding both bids would leave
  // 50,000.
  game.WaitUntil("the money held", [&] { return player.money == 70'000; });

  game.Tap("CarMarketGarage/CancelBid");
  EXPECT_EQ(game.Text("MarketConfirm/Message"), Translate("Market/ConfirmRemoveText"));
  game.Tap("MarketConfirm/Confirm");
  game.WaitUntil("the cancel", [&] { return !lot->HasBid; });
  // The full amount returns, which shows that neither the bid nor its raise left anything held.
  game.WaitUntil("the money back", [&] { return player.money == 100'000; });
  EXPECT_TRUE(game.IsShown("CarMarketGarage/PlaceBid")) << "the garage stays open";

  // The seller accepts a new bid; the won lot waits under My bids, highlighted, until its car is taken.
  market.PlaceBid(lot->LotId, 25'000);
  game.WaitUntil("the new bid", [&] { return lot->HasBid; });
  // The seller names the bidder by user id, so the id comes from the client's network state.
  seller.Send(ServerAction::CarMarket,
              Ask(CarMarketRequest::SellCarToUser).addInt(lot->LotId).addInt(game.GetNetwork().userId));
  game.WaitUntil("the lot won", [&] { return lot->CanTake; });
  game.Tap("CarMarketGarage/Close", "MyBids");
  game.WaitUntil("the won row", [&] { return game.IsShown("Winning/LotRow/Cells/Buttons/Take"); });
  EXPECT_FALSE(game.IsShown("Winning/LotRow/Cells/Buttons/Open"));
  EXPECT_TRUE(game.IsShown("MyBidsPage/WinningBids"));
  game.Shot(Named("my_bids"));
  // Counts the cars with the lot's car id, since the garage may already hold one of the same kind.
  // The difference of one is what matters, so the first count is taken before the tap.
  const auto cars = [&] { return std::ranges::count(player.playerUI->myCars, lot->CarId, &MyCars::id); };
  const auto before = cars();
  game.Tap("Winning/LotRow/Cells/Buttons/Take");
  game.WaitUntil("the car in the garage", [&] { return cars() == before + 1; });
  game.WaitUntil("the lot gone", [&] { return market.Lots.empty(); });
}

// A lot's record as the market message carries it, for one that the player neither owns nor bids on.
PacketWriteRequest AddLot(int lotId, int carId, const std::string& seller, int64_t finish) {
  // The fields have no names on the wire, so their order and widths must match what the client
  // reads: the message's code as a byte, the lot's id, three flags, then the rest, with the finish
  // as a 64-bit number.
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(CarMarket::CarMarketResponse::AddLot)).addInt(lotId);
  packet.addBool(false).addBool(false).addBool(false).addInt(77).addString(seller).addInt(carId);
  packet.addInt(0).addInt(0).addString("").addInt(100).addLong(finish);
  return packet;
}

// Uses lots the server does not know, pushed straight to the client. The count of sent messages is
// checked twice, so both openings of lot 900 belong together.
TEST(CarMarketScreenEdges, AnUnknownCarShowsAPlaceholderAnEndedLotADashAndATuningIsFetchedOnce) {
  Journey game;
  game.Tap("Hud/Phone", "Market", "CarMarket");
  game.WaitUntil("the empty list", [&] { return game.IsShown("CarMarketPage/NoLots"); });
  // The car id 40,404 is in no catalogue and gives the "?", while the finish of 1,000 is long past
  // and gives the dash.
  game.Push(ServerEvent::GetCarMarketEvent, AddLot(900, 40'404, "<i>Ghost</i>", 1'000));
  game.WaitUntil("the row", [&] { return game.IsShown("LotRow/Cells/Buttons/Open"); });
  EXPECT_EQ(game.Text("LotRow/Cells/Names/Car"), "?");
  EXPECT_EQ(game.Text("LotRow/Cells/Names/Seller"), "<i>Ghost</i>") << "drawn literally";
  game.Tap("Super");
  EXPECT_TRUE(game.IsShown("CarMarketPage/NoLots")) << "a car without a class is in no class's tab";
  game.Tap("All", "LotRow/Cells/Buttons/Open");
  // Opening the lot is what asks for the tuning. The garage then shows its loading state until an
  // answer for that lot comes.
  EXPECT_EQ(game.Sent().Count(ServerAction::CarMarket), 2) << "the subscription and the tuning";

  PacketWriteRequest tuning;
  // The lot's id must be 900, the one being waited for, since the answer is matched to a lot by
  // it.
  tuning.addByte(static_cast<uint8_t>(CarMarket::CarMarketResponse::Tuning)).addInt(900).addInt(0).addInt(0);
  game.Push(ServerEvent::GetCarMarketEvent, tuning);
  game.WaitUntil("the garage", [&] { return !game.IsShown("CarMarketGarage/Loading"); });
  EXPECT_EQ(game.Text("CarMarketGarage/Title"), "?");
  EXPECT_EQ(game.Text("CarMarketGarage/Timer/Value"), "-") << "an ended lot, not the timer of another";
  game.Tap("CarMarketGarage/Close", "LotRow/Cells/Buttons/Open");
  EXPECT_FALSE(game.IsShown("CarMarketGarage/Loading"));
  // The count is still 2 after the second opening, so the tuning pushed before was kept with the
  // lot.
  EXPECT_EQ(game.Sent().Count(ServerAction::CarMarket), 2) << "the tuning is fetched once";
  game.Tap("CarMarketGarage/Close");

  // A lot that the server takes away while its tuning is awaited closes the wait.
  game.Push(ServerEvent::GetCarMarketEvent, AddLot(901, 1, "Seller", 1'000));
  // Counts the lots in the controller, because the row's path would already be satisfied by the
  // first lot.
  game.WaitUntil("the second row", [&] { return game.GetPlayer().CarMarketController->Lots.size() == 2; });
  // The removal is sent before the server reads the request for the tuning, whose answer then names no lot.
  UI::Market::CarMarket::CarLotView::OnOpenLot(game.GetPlayer().CarMarketController->GetLot(901));
  EXPECT_TRUE(game.IsShown("CarMarketGarage/Loading"));
  PacketWriteRequest removal;
  removal.addByte(static_cast<uint8_t>(CarMarket::CarMarketResponse::RemoveLot)).addInt(901);
  game.Push(ServerEvent::GetCarMarketEvent, removal);
  // The whole garage must close, not just the loading sign, as there is no lot left to show.
  game.WaitUntil("the wait ended", [&] { return !game.IsShown("CarMarketGarage"); });
  EXPECT_FALSE(game.IsShown("CarMarketGarage/Loading"));
}

// The language's code becomes the ending of each test's name. GoogleTest needs these endings to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Languages, CarMarketScreens,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace Velmora
