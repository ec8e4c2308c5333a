// The pier's boat showroom: paging through the boats on the water, buying with money, diamonds and metal, selling,
// and launching a boat to drive it.

#include <nlohmann/json.hpp>

#include "economy/pier/ui_pier.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "server/modules/cars.h"
#include "server/modules/factories.h"
#include "server/modules/pier.h"
#include "settings/setting_types.h"
#include "support/driver.h"
#include "support/journey.h"
#include "tuning/car_rental.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr int kPierSite = 43;
constexpr int kSkipjack = 20, kHalcyon = 21, kMarlin = 22, kAlbatross = 23, kRegent = 24;

const WorkSite& PierSite() { return *WorkCatalogue::BuiltIn().Site(kPierSite); }

// A point authored in the pier site's frame, in the world.
Vec3 AtPier(Vec3 local) { return PierSite().position + FromEuler(0, PierSite().heading, 0) * local; }

UI_Pier& OpenPier(Journey& game) {
  game.JumpTo(PierSite().position);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the showroom", [&] { return game.IsShown("Pier/PierPanel"); });
  game.RunFor(1);
  return *game.GetPlayer().Find<UI_Pier>();
}

bool Interactable(Journey& game, std::string_view path) { return game.Find(path).IsInteractable(); }

void PageTo(Journey& game, const std::string& name) {
  for (int page = 0; page < 8 && game.Text("Pier/Name") != name; ++page) game.Tap("Pier/Next");
  ASSERT_EQ(game.Text("Pier/Name"), name);
}

std::vector<int> OwnedOnServer(Journey& game) { return game.Account().at("boats").get<std::vector<int>>(); }

TEST(Pier, BoatsArePagedAndBoughtForMoneyDiamondsAndMetal) {
  Journey game({.account = R"({"money": 100000, "diamonds": 1000, "resources": [1000, 1000, 1000, 1000, 1000, 500]})"});
  Player& player = game.GetPlayer();
  UI_Pier& pier = OpenPier(game);
  EXPECT_FALSE(game.IsShown("Hud/Action")) << "the HUD hides";
  EXPECT_FALSE(game.IsShown("QuestSubtitles/Subtitle")) << "no empty subtitle over the boat";
  EXPECT_TRUE(player.activity.Is(Activity::Pier));

  // The unique boat stays out of the pages while nobody owns it.
  EXPECT_EQ(pier.currentOrder, (std::vector{kSkipjack, kMarlin, kHalcyon, kAlbatross}));
  EXPECT_EQ(game.Text("Pier/Name"), "Skipjack");
  EXPECT_EQ(game.Text("Pier/Counter"), "1 / 4");
  EXPECT_EQ(game.Text("Pier/BuyPrice"), "45\u00A0000");
  EXPECT_FALSE(Interactable(game, "Pier/Previous"));
  EXPECT_FALSE(game.IsShown("Pier/Or"));
  EXPECT_EQ(game.Text("Pier/Speed"), "72 km/h");
  EXPECT_EQ(game.Text("Pier/FuelMinutes"), "20 min");
  EXPECT_EQ(game.Text("Pier/Power"), "90 hp");
  ASSERT_TRUE(pier.Preview());
  EXPECT_EQ(pier.Preview()->type_car, CarType::Boat);
  const Vec3 afloat = pier.Preview()->GetObject().Position();
  EXPECT_NEAR(afloat.y, GetWaves::GetWaveHeight(afloat), 1.0f) << "the boat on show floats";
  EXPECT_FALSE(player.IsCar()) << "it is not the player's own";
  game.Shot("pier_money");

  PageTo(game, "Albatross");
  EXPECT_FALSE(Interactable(game, "Pier/Next")) << "the last page";
  EXPECT_TRUE(game.IsShown("Pier/Or"));
  EXPECT_EQ(game.Text("Pier/BuyPrice"), "900");
  EXPECT_EQ(game.Text("Pier/MetalAmount"), "400");
  EXPECT_TRUE(game.IsShown("Pier/MetalLocked")) << "the metal workshop is not built";
  EXPECT_FALSE(Interactable(game, "Pier/PayMetal"));
  game.Shot("pier_metal_locked");

  // The stand-in refuses metal as long as the workshop is not built, and says nothing.
  game.Received().Clear();
  game.GetNetwork().Send(ServerAction::BuyBoat, PacketWriteRequest().addInt(kAlbatross).addInt(1));
  game.RunFor(1);
  EXPECT_EQ(game.Received().Count(ServerEvent::getBuyBoatResult), 0);
  EXPECT_TRUE(OwnedOnServer(game).empty());
  EXPECT_EQ(game.Account().at("resources").at(5), 500);

  // Money.
  while (Interactable(game, "Pier/Previous")) game.Tap("Pier/Previous");
  game.Tap("Pier/Buy");
  EXPECT_EQ(game.Text("PierBuyConfirm/ChosenPrice"), "45\u00A0000");
  game.Shot("pier_confirm");
  game.Sent().Clear();
  game.Tap("PierBuyConfirm/Confirm");
  auto request = game.Sent().Last(ServerAction::BuyBoat);
  EXPECT_EQ(request.getInt(), kSkipjack);
  EXPECT_EQ(request.getInt(), 0);
  game.WaitUntil("the bought boat", [&] { return pier.Owns(kSkipjack); });
  EXPECT_EQ(player.money, 55000);
  EXPECT_EQ(OwnedOnServer(game), std::vector{kSkipjack});
  EXPECT_EQ(game.GetNetwork().startParts->BoatsPlayerBuyed, std::vector{kSkipjack}) << "the login's list, in place";
  EXPECT_TRUE(game.IsShown("Pier/Owned"));
  EXPECT_EQ(game.Text("Pier/SellPrice"), "22\u00A0500");
  game.Shot("pier_owned");

  // Diamonds.
  PageTo(game, "Marlin");
  EXPECT_FALSE(game.IsShown("Pier/Or")) << "no metal price";
  game.Tap("Pier/Buy", "PierBuyConfirm/Confirm");
  game.WaitUntil("the second boat", [&] { return pier.Owns(kMarlin); });
  EXPECT_EQ(player.diamonds, 650);
  EXPECT_EQ(player.money, 55000);
  EXPECT_EQ(game.Text("Pier/Name"), "Skipjack") << "an answer goes back to the first boat";

  // Metal, once the workshop stands.
  ASSERT_TRUE(game.GetServer().Get<Server::Factories>().Build(game.GetSession(), kMetalWorkSiteId));
  game.WaitUntil("the workshop", [] { return Work::Find(kMetalWorkSiteId)->isBuild_Ok; });
  const int metal = game.Account().at("resources").at(5);  // what is left after building
  PageTo(game, "Albatross");
  EXPECT_FALSE(game.IsShown("Pier/MetalLocked"));
  ASSERT_TRUE(Interactable(game, "Pier/PayMetal"));
  game.Tap("Pier/PayMetal");
  EXPECT_EQ(game.Text("PierBuyConfirm/ChosenPrice"), "400");
  EXPECT_TRUE(game.IsShown("PierBuyConfirm/Chosen/Icon"));
  game.Tap("PierBuyConfirm/Confirm");
  game.WaitUntil("the third boat", [&] { return pier.Owns(kAlbatross); });
  EXPECT_EQ(player.resources[static_cast<size_t>(ResourceType::Metal)], metal - 400);
  EXPECT_EQ(player.diamonds, 650);
  EXPECT_EQ(OwnedOnServer(game), (std::vector{kSkipjack, kMarlin, kAlbatross}));

  // The owned list alone replaces the list in place, and the pages follow it from the next opening.
  int updates = 0;
  pier.OnBoatsUpdated.Subscribe(&pier, [&] { ++updates; });
  game.Push(ServerEvent::getListBoatsResult, PacketWriteRequest()
                                                 .addInt(4)
                                                 .addInt(kSkipjack)
                                                 .addInt(22500)
                                                 .addInt(kMarlin)
                                                 .addInt(30000)
                                                 .addInt(kAlbatross)
                                                 .addInt(80000)
                                                 .addInt(kRegent)
                                                 .addInt(150000));
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(pier.Owns(kRegent));
  EXPECT_EQ(pier.currentOrder.size(), 4u) << "not rebuilt by message 95";
  pier.OnBoatsUpdated.Unsubscribe(&pier);

  game.Tap("Pier/Close");
  EXPECT_FALSE(game.IsShown("Pier/PierPanel"));
  EXPECT_TRUE(player.activity.IsViewFree());
  EXPECT_TRUE(player.cameraActive_Camera()->IsEnabled());
  OpenPier(game);
  EXPECT_EQ(pier.currentOrder.back(), kRegent) << "the unique boat, once owned";
  PageTo(game, "Regent");
  EXPECT_TRUE(game.IsShown("Pier/Owned"));
  game.Shot("pier_unique");
}

// Too little of anything: the buttons stay off, and the stand-in refuses what a client sends all the same.
TEST(Pier, WhatCannotBePaidIsRefused) {
  Journey game({.account = R"({"money": 1000, "diamonds": 10, "resources": [0, 0, 0, 0, 0, 0]})"});
  OpenPier(game);
  EXPECT_FALSE(Interactable(game, "Pier/Buy"));
  PageTo(game, "Marlin");
  EXPECT_FALSE(Interactable(game, "Pier/Buy"));
  struct Case {
    int boat, kind;
  };
  // Each cannot be paid, is not on sale (the unique boat, a car), or is not a boat at all.
  for (const Case& refused :
       {Case{kSkipjack, 0}, Case{kMarlin, 0}, Case{kAlbatross, 1}, Case{kRegent, 0}, Case{1, 0}, Case{-1, 0}}) {
    game.GetNetwork().Send(ServerAction::BuyBoat, PacketWriteRequest().addInt(refused.boat).addInt(refused.kind));
  }
  game.GetNetwork().Send(ServerAction::SellBoat, PacketWriteRequest().addInt(kSkipjack));
  game.Received().Clear();
  game.RunFor(1.5);
  EXPECT_EQ(game.Received().Count(ServerEvent::getBuyBoatResult), 0);
  EXPECT_TRUE(OwnedOnServer(game).empty());
  EXPECT_EQ(game.Account().at("money"), 1000);
  EXPECT_EQ(game.Account().at("diamonds"), 10);

  game.Received().Clear();
  game.GetNetwork().Send(ServerAction::RequestBoats);
  game.WaitUntil("the list", [&] { return game.Received().Count(ServerEvent::getListBoatsResult) == 1; });
}

// A unique boat shows once it is owned; a boat is launched at the pier and driven on the water, and selling it takes
// its owner out of it.
TEST(Pier, ALaunchedBoatIsDrivenAndSoldFromUnderItsOwner) {
  Journey game({.account = R"({"money": 0, "boats": [20, 24]})"});
  Player& player = game.GetPlayer();
  UI_Pier& pier = OpenPier(game);
  EXPECT_EQ(pier.currentOrder, (std::vector{kSkipjack, kMarlin, kHalcyon, kAlbatross, kRegent}));
  EXPECT_EQ(game.Text("Pier/Counter"), "1 / 5");
  EXPECT_TRUE(game.IsShown("Pier/Launch"));

  // A rented car's time runs; asking for the boat ends it, before the server has answered.
  CarRental& rental = *player.playerUI->carRental;
  rental.isRentalCar = true;
  rental.rentalCarStart_time = Time::Real() + 600;
  game.Sent().Clear();
  game.SetServerSilent(true);
  game.Tap("Pier/Launch");
  EXPECT_FALSE(rental.isRentalCar) << "the rental ends with the launch";
  game.SetServerSilent(false);
  auto request = game.Sent().Last(ServerAction::SpawnBoat);
  const Vec3 at = request.getVec3();
  const Vec3 euler = request.getVec3();
  EXPECT_EQ(request.getInt(), kSkipjack);
  const auto& launches = PierSite().pier->launches;
  EXPECT_TRUE(std::ranges::any_of(launches, [&](const MyTransform& point) {
    return Length(Horizontal(point.position - at)) < 0.01f;
  })) << "at one of the pier's launch points";
  EXPECT_GE(euler.y, 0);
  EXPECT_LT(euler.y, 360);
  EXPECT_FALSE(game.IsShown("Pier/PierPanel")) << "the showroom closes";
  game.WaitUntil("the boat", [&] { return player.IsCar() && player.car_id == kSkipjack; });
  game.RunFor(1);
  const Vec3 boat = player.car->Position();
  EXPECT_NEAR(boat.y, GetWaves::GetWaveHeight(boat), 1.0f) << "afloat";

  // Along the pier to the boat's side, and in.
  const Vec3 local = Inverse(FromEuler(0, PierSite().heading, 0)) * (player.ToWorld(boat) - PierSite().position);
  game.WalkTo(AtPier({local.x > 0 ? 2.4f : -2.4f, 0, local.z}), 0.5f);
  GetIn(game);
  game.Hold(Key::W, 6);
  game.Shot("pier_boat_sailing");
  EXPECT_GT(Distance(player.car->Position(), boat), 20) << "driven on the water";
  EXPECT_NEAR(player.car->Position().y, GetWaves::GetWaveHeight(player.car->Position()), 1.5f);

  // The boat is sold while its owner sits in it: it goes, and the owner is out of it.
  game.GetNetwork().Send(ServerAction::SellBoat, PacketWriteRequest().addInt(kSkipjack));
  game.WaitUntil("the sale", [&] { return !pier.Owns(kSkipjack); });
  EXPECT_FALSE(player.InCar());
  EXPECT_FALSE(player.IsCar());
  EXPECT_EQ(player.money, 22500);
  EXPECT_EQ(OwnedOnServer(game), std::vector{kRegent});
  EXPECT_EQ(game.GetServer().Get<Server::Cars>().CarOf(game.GetSession()), nullptr);
}

// The stand-in puts only an owned boat in the water, and only at a pier.
TEST(Pier, ALaunchIsRefusedAwayFromThePierOrForABoatNotOwned) {
  Journey game({.account = R"({"boats": [20]})"});
  const Vec3 launch = PierSite().pier->launches.front().position;
  struct Case {
    Vec3 at;
    int boat;
  };
  for (const Case& refused :
       {Case{launch, kHalcyon}, Case{launch + Vec3(0, 0, 400), kSkipjack}, Case{Vec3(std::nanf("")), kSkipjack}}) {
    game.GetNetwork().Send(ServerAction::SpawnBoat,
                           PacketWriteRequest().addVec3(refused.at).addVec3({0, 0, 0}).addInt(refused.boat));
  }
  game.RunFor(1.5);
  EXPECT_FALSE(game.GetPlayer().IsCar());
  game.GetNetwork().Send(ServerAction::SpawnBoat,
                         PacketWriteRequest().addVec3(launch).addVec3({0, 0, 0}).addInt(kSkipjack));
  game.WaitUntil("the boat", [&] { return game.GetPlayer().car_id == kSkipjack; });
}

// The longest words of each language on the showroom: prices, the or-label, the metal's alert and the figures.
class PierIn : public testing::TestWithParam<LanguageType> {};

TEST_P(PierIn, TheShowroomFits) {
  Journey game({.account = R"({"boats": [22]})", .language = GetParam()});
  const std::string code = std::array{"ru", "en", "de", "es"}[static_cast<int>(GetParam())];
  OpenPier(game);
  PageTo(game, "Albatross");
  game.Shot("pier_albatross_" + code);
  while (Interactable(game, "Pier/Previous")) game.Tap("Pier/Previous");
  PageTo(game, "Marlin");
  game.Shot("pier_owned_" + code);
  game.Tap("Pier/Sell");
  game.Shot("pier_sell_" + code);
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("PierSellConfirm/Confirm")) << "Escape cancels the sale";
  EXPECT_TRUE(game.IsShown("Pier/PierPanel"));
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("Pier/PierPanel")) << "and then leaves";
}

INSTANTIATE_TEST_SUITE_P(Languages, PierIn,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish));

}  // namespace
}  // namespace Velmora
