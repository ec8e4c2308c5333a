// The phone's garage: buying, calling, driving and selling cars, and buying slots.

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/services/terms.h"
#include "engine/ui/widgets/button.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "protocol/wire/server_event.h"
#include "support/driver.h"
#include "support/journey.h"
#include "tuning/car_rental.h"
#include "tuning/garage/garage_page.h"
#include "tuning/garage/garage_view.h"
#include "vehicles/base/car_base.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// Plays the phone's garage by tapping its screens as a player would, then checks what came of it
// in the text on screen, the packet sent and the player's state. The tests that play set up a
// Journey of their own, often with an account in JSON that fixes the money at the start. Answers
// from the server take frames to arrive, so a test waits for the change it expects before it reads
// money, slots or cars. The packet logs run through a whole journey, which is why some steps clear
// them before the tap whose request they read.
bool Interactable(Journey& game, std::string_view path) {
  return game.Find(path).GetObject().Require<ui::Button>().IsInteractable();
}

// The phone opens on its first tab, which may be the garage.
void OpenGarage(Journey& game) {
  // The phone has to be closed at this point, as it is at the start of a journey, after
  // Phone/Close and after a car was called.
  game.Tap("Hud/Phone");
  if (!game.IsShown("GaragePage")) game.Tap("Garage");
  game.WaitUntil("the garage", [&] { return game.IsShown("GaragePage"); });
}

// The money tells the story: 20,000 less 12,000 for the car leaves 8,000, and the sale adds 6,000,
// half the price paid, for 14,000.
TEST(Garage, BuyViewCallDriveAndSellACar) {
  Journey game({.account = R"({"money": 20000})"});
  Player& player = game.GetPlayer();
  OpenGarage(game);
  game.WaitForText("Meridan");
  game.Shot("garage");
  EXPECT_TRUE(game.IsShown("GaragePage/Spawn"));
  // Taken while the slot with a car is selected, to compare once the free slot's panel has
  // replaced the figures.
  const float stripTop = game.Find("GaragePage/Slots").ScreenBox().max.y;

  // The slots on screen count from 1, those in myCars and on the wire from 0: Slot2 is
  // myCars.at(1).
  game.Tap("GaragePage/Slot2");
  game.WaitUntil("the free slot", [&] { return game.IsShown("GaragePage/FreeSlot"); });
  game.Shot("garage_free_slot");
  EXPECT_EQ(game.Find("GaragePage/Slots").ScreenBox().max.y, stripTop) << "the strip stays put without the figures";
  game.Tap("GaragePage/Buy");
  game.WaitForText("Pipit");
  game.Shot("garage_shop");
  // Pipit is the first car of the row, so there is nothing to the left of it.
  EXPECT_FALSE(game.Find("GarageShop/Left").GetObject().Require<ui::Button>().IsInteractable());

  // Two steps right lead from Pipit past Meridan to Nomad, and the one step left below comes back
  // to Meridan, which 20,000 can pay.
  game.Tap("GarageShop/Right", "GarageShop/Right");
  game.WaitForText("Nomad");
  EXPECT_FALSE(game.Find("GarageShop/BuyCar").GetObject().Require<ui::Button>().IsInteractable())
      << "22,000 is more than the player has";
  game.Tap("GarageShop/Left");
  game.WaitForText("Meridan");
  game.Tap("GarageShop/BuyCar");
  game.Shot("garage_buy_confirmation");
  // Cleared just before the confirmation, so that the request read below can only come from this
  // purchase.
  game.Sent().Clear();
  game.Tap("BuyConfirmation/Confirm");
  // Each getInt takes the next field of the packet, so the checks must stay in the order in which
  // the fields were written.
  auto request = game.Sent().Last(ServerAction::GarageBuyCar);
  EXPECT_EQ(request.getInt(), 1);
  EXPECT_EQ(request.getInt(), 1);
  EXPECT_EQ(request.getInt(), 0);
  // The car enters the slot only with the server's answer; the money and the closed shop are
  // checked after that.
  game.WaitUntil("the bought car", [&] { return player.playerUI->myCars.at(1).id == 1; });
  EXPECT_EQ(player.money, 8000);
  EXPECT_EQ(game.Text("Phone/Money"), "8,000");
  EXPECT_FALSE(game.IsShown("GarageShop"));

  game.Tap("GaragePage/Slot2");
  game.WaitUntil("its figures", [&] { return game.IsShown("GaragePage/CarInfo"); });
  game.Tap("GaragePage/Spawn");
  game.WaitUntil("the car", [&] { return player.IsCar(); });
  EXPECT_EQ(player.carAccess->garage_select_car_id_SpawnCar_Temp, 1);
  EXPECT_FALSE(game.IsShown("GaragePage")) << "calling a car closes the phone";

  // Calling the car closed the phone, so the garage is opened and the slot chosen afresh before
  // the sale.
  OpenGarage(game);
  game.Tap("GaragePage/Slot2");
  EXPECT_EQ(game.Text("GaragePage/SellPrice"), "6,000") << "grouped like every other price";
  game.Tap("GaragePage/Sell");
  game.Shot("garage_sell_confirmation");
  game.Sent().Clear();
  game.Tap("SellConfirmation/Confirm");
  EXPECT_EQ(game.Sent().Last(ServerAction::GarageSellCar).getInt(), 1);
  // A sale empties the slot and does not remove it, so at(1) still finds an entry, now with
  // kNoCar.
  game.WaitUntil("the sale", [&] { return player.playerUI->myCars.at(1).id == MyCars::kNoCar; });
  EXPECT_EQ(player.money, 14000);
  EXPECT_FALSE(player.IsCar()) << "the sold car leaves the road";
  // The server's account keeps null in the place of the sold car, which leaves the slots behind it
  // at their indexes.
  EXPECT_TRUE(game.Account().at("garage").at(1).is_null());
}

// The prices are first read in English, then the language changes while the phone is closed, so
// reopening must not bring back text that was formatted before.
TEST(Garage, PricesFollowTheLanguageChosenLater) {
  Journey game({.account = R"({"money": 20000})"});
  OpenGarage(game);
  game.WaitForText("Meridan");
  EXPECT_EQ(game.Text("NewSlotCell/Price"), "15,000");
  game.Tap("Phone/Close");
  Terms::SetLanguage(LanguageType::Russian);
  OpenGarage(game);
  game.Tap("GaragePage/Slot1");
  // The expected text comes from FormatNumber in the language now set, so the test need not spell
  // out the separator. The next check is needed beside it: a formatter that ignored the language
  // would pass this one.
  EXPECT_EQ(game.Text("GaragePage/SellPrice"), FormatNumber(6000, "n0"));
  EXPECT_NE(game.Text("GaragePage/SellPrice"), "6,000");
  game.Tap("NewSlotCell");
  // The same 15,000 stands on the strip's last cell and in the panel that it opens, and both must
  // be written alike.
  for (const char* price : {"NewSlotCell/Price", "GaragePage/SlotPrice"}) {
    EXPECT_EQ(game.Text(price), FormatNumber(15000, "n0")) << price << ": one way of writing prices per language";
  }
  game.Shot("garage_prices_in_russian");
}

// As on a phone: a greyed Call says why, and so does nothing when it can be tapped.
TEST(Garage, CallSaysWhyItCannotBeTapped) {
  Journey game({.device = DeviceKind::Android});
  Player& player = game.GetPlayer();
  OpenGarage(game);
  // No car is out yet, so Call can be tapped and the note beside it is empty.
  EXPECT_TRUE(Interactable(game, "GaragePage/Spawn"));
  EXPECT_EQ(game.Text("GaragePage/SpawnNote"), "");
  game.Tap("GaragePage/Spawn");
  game.WaitUntil("the car", [&] { return player.IsCar(); });

  OpenGarage(game);
  game.Tap("GaragePage/Slot1");
  game.WaitUntil("its figures", [&] { return game.IsShown("GaragePage/CarInfo"); });
  EXPECT_FALSE(Interactable(game, "GaragePage/Spawn")) << "the car stands by";
  EXPECT_EQ(game.Text("GaragePage/SpawnNote"), "This car is already here");
  game.Shot("garage_call_near");
  game.Tap("GaragePage/Slot2");
  game.WaitUntil("the free slot", [&] { return game.IsShown("GaragePage/FreeSlot"); });
  // The note belongs to the chosen slot: it must go when a slot without a car is chosen, or it
  // would explain a button that is no longer about that car.
  EXPECT_EQ(game.Text("GaragePage/SpawnNote"), "");
  game.Tap("Phone/Close");

  // The car comes where the player looks, and the way round it on foot may be blocked.
  const Object& body = *player.car;
  // Puts the player 1.8 m to the left of the car's middle. The car's position is in the scene's
  // local frame, while JumpTo takes world coordinates, hence ToWorld.
  game.JumpTo(player.ToWorld(body.Position() - body.Right() * 1.8f));
  GetIn(game);
  OpenGarage(game);
  game.Tap("GaragePage/Slot1");
  game.WaitUntil("its figures", [&] { return game.IsShown("GaragePage/CarInfo"); });
  EXPECT_FALSE(Interactable(game, "GaragePage/Spawn"));
  // The car is still the one standing by, but sitting in it comes first: the note changes from
  // "already here" to the advice to get out.
  EXPECT_EQ(game.Text("GaragePage/SpawnNote"), "Get out of the car to call one");
  game.Shot("garage_call_in_car");
}

// The width is 160 for each slot plus 180: 3 slots give 480 + 180 = 660. CellX counts from 0, so
// CellX(3) = 570 is the cell after the last of 3 slots, and it lies 90 short of the right end,
// just as CellX(0) lies 90 from the left.
TEST(Garage, TheStripFollowsItsFormula) {
  for (const auto& [slots, width] : {std::pair(3, 660.0f), {5, 980.0f}, {8, 1460.0f}}) {
    EXPECT_EQ(GaragePage::ContentWidth(slots), width) << slots;
    EXPECT_EQ(GaragePage::CellX(slots), static_cast<float>(slots) * 160 + 90);
  }
}

// 16,000 pays for one slot at 15,000 and leaves 1,000, too little for the cars that follow; the
// next slot then costs 30,000.
TEST(Garage, ASlotIsBoughtAndTooDearACarIsRefused) {
  Journey game({.account = R"({"money": 16000, "diamonds": 10})"});
  Player& player = game.GetPlayer();
  OpenGarage(game);
  game.Tap("NewSlotCell");
  game.WaitUntil("the offer", [&] { return game.IsShown("GaragePage/BuySlot"); });
  game.Shot("garage_new_slot");
  // The paths are tapped in turn, the offer first and then its confirmation.
  game.Tap("GaragePage/BuySlot", "SlotConfirmation/Confirm");
  auto request = game.Sent().Last(ServerAction::GarageBuyCar);
  EXPECT_EQ(request.getInt(), kNewGarageSlot);
  // A purchase of a car carries three numbers, that of a slot ends after kNewGarageSlot.
  EXPECT_TRUE(request.isEnd()) << "the slot alone";
  game.WaitUntil("the fourth slot", [&] { return player.playerUI->myCars.size() == 4; });
  EXPECT_EQ(player.money, 1000);
  EXPECT_EQ(player.playerUI->NextGarageSlotPrice, 30000);

  // The server refuses what the client would not offer, and still answers with the garage.
  game.Received().Clear();
  // Goes past the shop's greyed button straight to the network: car 8 for the empty slot at index
  // 2.
  game.GetNetwork().Send(ServerAction::GarageBuyCar, PacketWriteRequest().addInt(2).addInt(8).addInt(0));
  // Without this wait the checks below would pass at once, as the slot is empty and the diamonds
  // untouched until an answer comes.
  game.WaitUntil("the answer", [&] { return game.Received().Count(ServerEvent::GetGarage) == 1; });
  EXPECT_EQ(player.playerUI->myCars.at(2).id, MyCars::kNoCar);
  EXPECT_EQ(player.diamonds, 10);

  game.Tap("GaragePage/Slot3", "GaragePage/Buy", "GarageShop/Super");
  game.WaitForText("Stilet");
  EXPECT_FALSE(game.Find("GarageShop/BuyCar").GetObject().Require<ui::Button>().IsInteractable());
  game.Tap("GarageShop/Right");
  game.WaitForText("Aquilon");
  EXPECT_TRUE(game.IsShown("GarageShop/MetalLocked"));
  EXPECT_FALSE(game.Find("GarageShop/PayMetal").GetObject().Require<ui::Button>().IsInteractable());
  game.Shot("garage_shop_metal");
  game.Tap("Phone/Close");
  // Closing the phone in the middle of the shop must switch off the camera that films the car on
  // show, and opening it again must switch it back on.
  EXPECT_FALSE(player.playerUI->cameraGarage->GetObject().IsShown()) << "nothing films a stage that nobody sees";
  OpenGarage(game);
  // The phone comes back to the shop where it was left, not to the strip of slots.
  EXPECT_TRUE(game.IsShown("GarageShop/CarName"));
  EXPECT_TRUE(player.playerUI->cameraGarage->GetObject().IsShown());
}

TEST(Garage, ASlotIndexFromOutsideIsDropped) {
  Journey game;
  // A slot status for index 7, which lies past the end of this garage: it has to be reported and
  // dropped, not written.
  game.Push(ServerEvent::GetGarageSlotStatus, PacketWriteRequest().addInt(7).addInt(1));
  game.ExpectError("The garage has no slot 7");

  // A car that the catalogue lacks leaves its slot empty.
  PacketWriteRequest garage;
  // The leading 5 arrives as the player's money, and 1 and 404 are the ids of the cars in the two
  // slots.
  garage.addInt(5).addInt(6).addInt(2).addInt(0).addInt(1).addInt(600).addInt(0);
  garage.addInt(0).addInt(404).addInt(100).addInt(0).addInt(1).addInt(15000);
  game.Push(ServerEvent::GetGarage, garage);
  game.ExpectError("The garage holds car 404");
  // An ASSERT, since the next line indexes the list without a check. The size of 2 also shows that
  // the unknown car did not cost its slot.
  ASSERT_EQ(game.GetPlayer().playerUI->myCars.size(), 2u);
  EXPECT_EQ(game.GetPlayer().playerUI->myCars[1].id, MyCars::kNoCar);
  EXPECT_EQ(game.GetPlayer().money, 5);
  // The same kind of packet with an index that exists: status 1 puts the car at index 0 on the
  // market.
  game.Push(ServerEvent::GetGarageSlotStatus, PacketWriteRequest().addInt(0).addInt(1));
  EXPECT_EQ(game.GetPlayer().playerUI->myCars.at(0).Status, MyCars::StatusType::Market);
  OpenGarage(game);
  // A car on the market cannot be sold to the garage, so Sell brings up a notice in place of the
  // confirmation and sends nothing.
  game.Tap("GaragePage/Sell");
  EXPECT_TRUE(game.IsShown("AttentionView"));
  EXPECT_EQ(game.Sent().Count(ServerAction::GarageSellCar), 0);
  // Its market button leads to the player's own lots, without lot creation.
  game.Tap("AttentionView/Confirm");
  game.WaitUntil("the own lots", [&] { return game.IsShown("CarMarketPage/LotTabs"); });
  EXPECT_TRUE(game.Find("LotTabs/MyLots").GetObject().Require<ui::Button>().IsSelected());
  EXPECT_FALSE(game.IsShown("CreateLotPanel"));
  EXPECT_FALSE(game.IsShown("AttentionView"));
}

// Of the car's objects, how many lie on the layer.
int ObjectsOn(const Object& root, int layer) {
  // The comparison counts as 1 or 0. The root is counted too, then each child with all that hangs
  // below it.
  int count = root.Layer() == layer;
  for (const Object* child : root.Children()) count += ObjectsOn(*child, layer);
  return count;
}

TEST(Garage, AWonCarIsShownWithItsTuningAndGivesItsLayersBack) {
  Journey game;
  Player& player = game.GetPlayer();
  ItemCarView& view = *player.playerUI->_itemCarView;
  // Only Esp is on, so the label must name that assist alone, and the wheels must be set 3.
  view.SetCar(7, TuningData{.Abs = 0, .Esp = 1, .Tcs = 0, .Wheels = 3});
  // The car is built over several frames. Both conditions are needed: a car must be there, and
  // none may still be in the making.
  game.WaitUntil("the car", [&] { return view.garageView->CurrentCar() && !view.garageView->CreatingCar(); });
  EXPECT_EQ(game.Text("ItemCarView/Assists"), "ESP") << "the garage's rule, whichever assist is on";
  EXPECT_EQ(view.garageView->CurrentCar()->Base().GetWheelsId(), 3);
  game.Shot("item_car");

  // Taken before the view closes, because CurrentCar is empty afterwards; the object itself lives
  // on in the pool, where its layers can still be counted.
  const Object& shown = view.garageView->CurrentCar()->GetObject();
  game.Tap("ItemCarView/Close");
  EXPECT_FALSE(view.garageView->CurrentCar());
  EXPECT_EQ(ObjectsOn(shown, Layers::kPreview), 0) << "the car went back to its pool with its own layers";
}

TEST(Garage, ACarIsRentedForAnAdAndGivenBackWhenItsTimeIsUp) {
  Journey game;
  Player& player = game.GetPlayer();
  OpenGarage(game);
  game.Tap("GaragePage/Slot2", "GaragePage/Buy");
  game.WaitForText("Pipit");
  // Pipit is the first of the row, so four steps lead to the fifth car.
  for (int step = 0; step < 4; ++step) game.Tap("GarageShop/Right");
  game.WaitForText("Bonbon");
  EXPECT_EQ(game.Text("GarageShop/Tier"), "x1");
  EXPECT_FALSE(game.IsShown("GarageShop/BuyCar")) << "a car for rent alone is not sold";
  game.Tap("GarageShop/Rent");
  // Long enough for the ad to play to its end; the car is granted only after that.
  game.RunFor(10.5);
  const auto request = game.Sent().Last(ServerAction::SpawnRentalCar);
  game.WaitUntil("the rented car", [&] { return player.IsCar() && player.car_id == 99; });
  EXPECT_EQ(game.Sent().Last(ServerAction::ExtraRewardedAdTime).getInt(), 2);
  EXPECT_TRUE(player.playerUI->carRental->isRentalCar);
  EXPECT_TRUE(game.IsShown("RentalTimer"));
  game.Shot("rental_timer");

  // One second more than the rental lasts, so the timer has surely run out. The game then offers
  // more time, and it is declining this offer that takes the car away.
  game.RunFor(CarRental::kRentalSeconds + 1);
  game.WaitUntil("the end of the rental", [&] { return game.IsShown("RentalAddTime"); });
  game.Shot("rental_time_up");
  game.Tap("RentalAddTime/Cancel");
  EXPECT_FALSE(player.IsCar());
  EXPECT_FALSE(game.IsShown("RentalTimer"));
}

TEST(Garage, ARentalOfTwoAdsTakesBothSteps) {
  Journey game;
  OpenGarage(game);
  game.Tap("GaragePage/Slot2", "GaragePage/Buy", "GarageShop/SUV");
  game.WaitForText("Drover");
  game.Tap("GarageShop/Rent");
  game.WaitUntil("the offer", [&] { return game.IsShown("RentalOffer"); });
  EXPECT_EQ(game.Text("RentalOffer/Step1/Watch"), "1 / 2");
  // Two ads make two steps, so the third row of the offer stays hidden.
  EXPECT_FALSE(game.IsShown("RentalOffer/Step3"));
  game.Shot("rental_offer");
  game.Tap("RentalOffer/Step1/Watch");
  game.RunFor(10.5);
  EXPECT_TRUE(game.IsShown("RentalOffer/Step1/Done"));
  EXPECT_FALSE(game.GetPlayer().IsCar()) << "one ad of two rents nothing";
  // The second step does not open in the same frame in which the first is done, so the test waits
  // for its button.
  game.WaitUntil("the next ad", [&] { return game.IsShown("RentalOffer/Step2/Watch"); });
  game.Tap("RentalOffer/Step2/Watch");
  game.RunFor(10.5);
  game.WaitUntil("the rented car", [&] { return game.GetPlayer().IsCar() && game.GetPlayer().car_id == 4; });

  // The stand-in rents out what the shop offers for rent, and nothing else.
  game.GetNetwork().Send(ServerAction::SpawnRentalCar,
                         PacketWriteRequest().addVec3(game.Position()).addVec3({}).addInt(8));
  // Gives a wrongly granted car 8 the time to arrive; without it the check would see car 4 in any
  // case.
  game.RunFor(1);
  EXPECT_EQ(game.GetPlayer().car_id, 4);
}

// Every screen of the slice, in the languages with the longest words, and at 4:3.
class GarageInLanguages : public testing::TestWithParam<std::pair<LanguageType, Int2>> {};

TEST_P(GarageInLanguages, NoLabelIsClipped) {
  const auto [language, size] = GetParam();
  Journey game({.language = language, .size = size});
  // The size alone tells the shots apart. That holds as long as no two languages below share one,
  // or the later shots would take the names of the earlier.
  const std::string suffix = fmt::format("_{}x{}", size.x, size.y);
  OpenGarage(game);
  game.Shot("garage" + suffix);
  game.Tap("GaragePage/Slot2", "GaragePage/Buy");
  game.Tap("GarageShop/Super", "GarageShop/Right");
  game.Shot("garage_shop" + suffix);
  game.Tap("GarageShop/Back", "NewSlotCell");
  game.Shot("garage_new_slot" + suffix);
}

// 960x720 is the 4:3 screen, the narrowest of the three, and 1600x720 the widest.
INSTANTIATE_TEST_SUITE_P(Garage, GarageInLanguages,
                         testing::Values(std::pair(LanguageType::German, Int2(1280, 720)),
                                         std::pair(LanguageType::Russian, Int2(960, 720)),
                                         std::pair(LanguageType::Spanish, Int2(1600, 720))));

}  // namespace
}  // namespace Velmora
