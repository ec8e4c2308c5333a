// Filling up at the island's stations: by the litre for money, charging an electric car for an ad, a boat at the
// water, and a fill that the player cannot pay.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/services/terms.h"
#include "engine/ui/widgets/slider.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/fuel_station_state.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "support/driver.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/fuel_station_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// Takes cars and a boat to the stations of the built-in table and checks the screen there, the
// request that it sends and the level of the tank afterwards. Places are worked out from a
// station's position and heading, so the tests hold no coordinates of their own. The car tests
// share one approach, which sets the tank before the car reaches the pumps, because the station's
// figures are those of the arrival. A fill shows as a progress bar, so a test waits for the bar to
// appear and then to go before it reads the tank and the money.
constexpr int kMeridan = 1, kLumen = 3, kSkipjack = 20;

// The id must be one that the table holds, as the result is dereferenced without a check.
const FuelStationEntry& Station(int id) { return *FuelStationData::BuiltIn().Station(id); }

// The heading is in degrees, with 0 along +z and 90 along +x: for a station at heading 90, 14
// metres ahead adds 14 to x and leaves z as it was. The height stays that of the station, so
// callers add a little to y to set things down from just above the ground.
Vec3 Ahead(const FuelStationEntry& station, float metres, float right = 0) {
  const float h = glm::radians(station.heading);
  return station.position + Vec3(std::sin(h), 0, std::cos(h)) * metres + Vec3(std::cos(h), 0, -std::sin(h)) * right;
}

// Parks the car on the forecourt before the pumps, facing them, gets in, empties the tank to `fuel` of `capacity`
// and drives in between the islands.
Korvel_VehicleController& DriveToThePumps(Journey& game, const FuelStationEntry& station, int carId, float fuel,
                                          float capacity, const std::string& approachShot = {}) {
  game.JumpTo(Ahead(station, 19) + Vec3(0, 0.3f, 0));
  // The station's heading points out over the forecourt, so 180 more turns the car towards the
  // pumps.
  Korvel_VehicleController& car = ParkCar(game, carId, Ahead(station, 14) + Vec3(0, 0.5f, 0), station.heading + 180);
  game.WalkTo(Ahead(station, 16.5f), 0.4f);
  GetIn(game);
  // Set before the drive, so that the station meets these figures; the drive itself may use up a
  // little of them.
  car.fuelTankCapacity = capacity;
  car.fuelTank = fuel;
  if (!approachShot.empty()) game.Shot(approachShot);
  // Straight along the station's axis to its own position, 14 metres from where the car was
  // parked.
  DriveAlong(game, {Ahead(station, 0)}, 60);
  game.WaitUntil("the station's screen", [&] { return game.IsShown("GasStation"); });
  return car;
}

// A cast to a reference throws when the element is not a slider, so a changed layout fails here
// and not at a later use.
ui::Slider& TheSlider(Journey& game) { return dynamic_cast<ui::Slider&>(game.Find("GasStation/Slider")); }

TEST(GasStation, ACarIsFilledByTheLitreWithThePriceShownAndNeverBeyondItsTank) {
  Journey game({.account = R"({"money": 1000})"});
  Korvel_VehicleController& car = DriveToThePumps(game, Station(0), kMeridan, 12.4f, 60, "gas_station_forecourt");
  Player& player = game.GetPlayer();

  EXPECT_EQ(game.Text("GasStation/Title"), "Gas station #1");
  // The slider stands for the level after the fill, not for the litres bought. It starts at the
  // full 60, which takes 60 - 12.4 = 47.6 litres, rounded up to 48, at 2 each: 96.
  EXPECT_EQ(TheSlider(game).Value(), 60);
  EXPECT_EQ(game.Text("GasStation/Amount"), "48 l");
  EXPECT_EQ(game.Text("GasStation/Price"), "96");
  EXPECT_EQ(game.Text("GasStation/Total"), "60 l");
  EXPECT_EQ(game.Text("GasStation/Capacity"), "Tank capacity: 60 l");
  EXPECT_EQ(game.Text("GasStation/InTank"), "Fuel in the tank: 12 l");
  // 2 is the kind under which the stations are kept among the businesses, as in the key "2/0" of
  // the next test.
  EXPECT_EQ(game.Sent().Last(ServerAction::RequestBuildingOwner).getInt(), 2);
  // The owner comes with the server's answer, so the label is read a moment later.
  game.RunFor(0.5);
  EXPECT_EQ(game.Text("GasStation/Owner"), "Owner: -") << "nobody's station";
  game.Shot("gas_station");

  // Below what the tank holds the slider does not go.
  TheSlider(game).SetValue(1);
  // 13 is the first whole litre above the 12.4 in the tank. Going there takes 0.6 litres, which
  // again rounds up to 1.
  EXPECT_EQ(TheSlider(game).Value(), 13);
  EXPECT_EQ(game.Text("GasStation/Amount"), "1 l");
  // Back to the full tank, as the purchase below is checked against 48 litres.
  TheSlider(game).SetValue(60);

  // The screen holds the car at the pumps: the key that would get out asks nothing.
  const int exits = game.Sent().Count(ServerAction::EnterExitCar);
  player.carAccess->ExitCar();
  EXPECT_EQ(game.Sent().Count(ServerAction::EnterExitCar), exits);

  game.Tap("GasStation/Buy");
  PacketReadRequest fill = game.Sent().Last(ServerAction::GasStationFillCar);
  EXPECT_EQ(fill.getInt(), 0);
  EXPECT_EQ(fill.getInt(), 48) << "the amount on the wire stays as asked";
  EXPECT_EQ(fill.getInt(), 96);
  EXPECT_FALSE(game.IsShown("GasStation"));

  game.WaitUntil(
      "the fill", [&] { return player.playerUI->progressBar->isProgressBar; }, 5);
  // The engine stands still while the bar runs and starts again by itself when the fill is over.
  EXPECT_FALSE(car.engineRunning);
  float most = 0;
  // Watches the level in each frame: the value at the end alone would not show a tank that went
  // over 60 and was cut back later.
  game.EveryFrame([&] { most = std::max(most, car.fuelTank); });
  game.WaitUntil(
      "the full tank", [&] { return !player.playerUI->progressBar->isProgressBar; }, 10);
  // 12.4 + 48 would be 60.4, as the amount was rounded up, so the fill has to stop at the
  // capacity.
  EXPECT_FLOAT_EQ(car.fuelTank, 60) << "12.4 and 48 make a full tank of 60, no more";
  EXPECT_LE(most, 60);
  EXPECT_EQ(player.money, 904);
  EXPECT_TRUE(car.engineRunning);
  EXPECT_FALSE(player.Find<FuelStationState>()->isFuelStation_OK);
  // The car still stands at the pumps, which must not bring the screen up again.
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("GasStation")) << "it opens once per stop";
}

// A station that a clan won at the auction names the clan on its screen.
TEST(GasStation, TheScreenNamesTheClanThatOwnsTheStation) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann", R"({"level": 30, "money": 1000000})");
  ann.Send(ServerAction::CreateClan,
           PacketWriteRequest().addInt(0).addString("Fuel Barons").addString("FUELB").addInt(0).addInt(0));
  // The clan's id exists only once the server has made the clan, so the account is read after this
  // answer.
  game.WaitUntil("ann's clan", [&] { return !ann.Received().All(ServerEvent::getCreateClan).empty(); });
  const int clanId = ann.GetSession().Account().at("clanId");
  ASSERT_GE(clanId, 0);
  // Writes the outcome of an auction straight into the server's world. It has to be there before
  // the car arrives, because the screen asks for the owner when it opens.
  game.GetServer().World()["businesses"]["2/0"] = {{"kind", 2}, {"id", 0},    {"owner", clanId},
                                                   {"bet", 0},  {"betId", 0}, {"betClan", -1}};

  DriveToThePumps(game, Station(0), kMeridan, 12.4f, 60);
  game.WaitUntil("the owner", [&] { return game.Text("GasStation/Owner").find("Fuel Barons") != std::string::npos; });
  // rfind from position 0 gives 0 only if the text starts with the prefix, so the name follows the
  // label and does not replace it.
  EXPECT_EQ(game.Text("GasStation/Owner").rfind("Owner: ", 0), 0u);
  game.Shot("gas_station_owned");
}

TEST(GasStation, AnElectricCarIsChargedForAnAd) {
  Journey game({.account = R"({"money": 10})", .language = LanguageType::German});
  Korvel_VehicleController& car = DriveToThePumps(game, Station(6), kLumen, 30, 80, "charging_station_forecourt");
  Player& player = game.GetPlayer();
  // The battery ran down a little on the way in.
  const float charge = player.Find<FuelStationState>()->isFuelStation_startFuel;
  // A fixed 50 would not do: with 29.7 left, for example, 50.3 are missing and the screen asks for
  // 51.
  const int amount = static_cast<int>(std::ceil(80 - charge));
  EXPECT_EQ(game.Text("GasStation/Amount"), std::to_string(amount) + " Ah");
  EXPECT_EQ(game.Text("GasStation/Capacity"), "Akkukapazität: 80 Ah");
  EXPECT_FALSE(game.Find("GasStation/Buy").IsInteractable()) << "10 does not pay 100";
  game.Shot("charging_station");

  game.Tap("GasStation/WatchAd");
  // The limit is wide because the ad plays first, and the charge begins only after it.
  game.WaitUntil(
      "the charge", [&] { return player.playerUI->progressBar->isProgressBar; }, 60);
  PacketReadRequest fill = game.Sent().Last(ServerAction::GasStationFillCar);
  EXPECT_EQ(fill.getInt(), 6);
  // The ad changes the price in the request, not the amount.
  EXPECT_EQ(fill.getInt(), amount);
  EXPECT_EQ(fill.getInt(), 0) << "an ad's fill is free";
  game.WaitUntil(
      "the full battery", [&] { return !player.playerUI->progressBar->isProgressBar; }, 10);
  EXPECT_FLOAT_EQ(car.fuelTank, 80);
  EXPECT_EQ(player.money, 10);
}

TEST(GasStation, ABoatIsFilledToTheBrimAtTheWaterWithoutAScreen) {
  Journey game;
  const FuelStationEntry& dock = Station(8);
  game.JumpTo(Ahead(dock, 0.5f) + Vec3(0, 0.6f, 0));
  Korvel_VehicleController& boat = ParkCar(game, kSkipjack, Ahead(dock, 5) + Vec3(0, 0.3f, 0), dock.heading + 90);
  GetIn(game);
  game.Shot("fuel_dock");
  Player& player = game.GetPlayer();
  // Out into the open water, and back alongside.
  CarPlayer& hull = *player.carPlayer;
  hull.TeleportFix();
  // The hull is placed in the scene's local frame, while Ahead gives world coordinates.
  hull.GetObject().SetPosition(player.ToLocal(Ahead(dock, 30)));
  // The boat was parked at the dock, so it first has to be away for a while; the return then
  // counts as a new arrival.
  game.RunFor(1);
  // Set while the boat is out, so that it comes in with 10 of 40 and needs 30.
  boat.fuelTankCapacity = 40;
  boat.fuelTank = 10;
  hull.TeleportFix();
  hull.GetObject().SetPosition(player.ToLocal(Ahead(dock, 6)));
  game.WaitUntil(
      "the fill", [&] { return player.playerUI->progressBar->isProgressBar; }, 10);
  EXPECT_NEAR(player.playerUI->progressBar->progressBarTime, 0.66f, 0.002f) << "30 of 40 at 0.022 s each";
  EXPECT_FALSE(game.IsShown("GasStation"));
  game.WaitUntil(
      "the full tank", [&] { return !player.playerUI->progressBar->isProgressBar; }, 5);
  EXPECT_FLOAT_EQ(boat.fuelTank, 40);
  // The pier fills the boat on the client's side alone, with no request to the server.
  EXPECT_EQ(game.Sent().Count(ServerAction::GasStationFillCar), 0) << "a pier's fill is free and unasked";
  EXPECT_TRUE(boat.engineRunning);

  // Every station is on the map, numbered as its screen is.
  game.Press(Key::M);
  game.RunFor(1);
  game.Shot("map_of_the_stations");
  int pumps = 0;
  // The comparison adds 1 for each pump icon, and the sum must equal the number of stations in the
  // table.
  for (const Ref<Icon>& icon : player.playerUI->map->Icons()) pumps += icon->iconType == IconType::GasPump;
  EXPECT_EQ(pumps, std::ssize(FuelStationData::BuiltIn().stations));
}

TEST(GasStation, AFillThatThePlayerCannotPayIsNeitherSentNorSold) {
  Journey game({.account = R"({"money": 50})", .language = LanguageType::Russian});
  DriveToThePumps(game, Station(0), kMeridan, 12.4f, 60);
  // The full tank would take 48 litres for 96, and the player has 50.
  EXPECT_FALSE(game.Find("GasStation/Buy").IsInteractable());
  EXPECT_TRUE(game.IsShown("GasStation"));

  // The stand-in refuses it too, and a fill far from the station that it names.
  Network& network = game.GetNetwork();
  network.Send(ServerAction::GasStationFillCar, PacketWriteRequest().addInt(0).addInt(48).addInt(96));
  network.Send(ServerAction::GasStationFillCar, PacketWriteRequest().addInt(3).addInt(10).addInt(0));
  // 50 would cover the 1 that is offered here, but 26 litres cost 52: the server has to work out
  // the price itself and not take the one in the packet.
  network.Send(ServerAction::GasStationFillCar, PacketWriteRequest().addInt(0).addInt(26).addInt(1));
  // Time enough for an answer to any of the three; without it the count of 0 would prove nothing.
  game.RunFor(2);
  EXPECT_EQ(game.Received().Count(ServerEvent::getBuyFuel), 0);
  EXPECT_EQ(game.GetPlayer().money, 50);
  // The player's money is the client's copy, this is the server's account, and neither may have
  // changed.
  EXPECT_EQ(game.Account().value("money", 0), 50);

  // Free while working: the work button stands in for the buy buttons and fills at once.
  game.GetPlayer().isWork = true;
  TheSlider(game).SetValue(40);
  EXPECT_TRUE(game.IsShown("GasStation/Work"));
  EXPECT_FALSE(game.IsShown("GasStation/BuyButtons"));
  game.Shot("gas_station_at_work");
  game.Tap("GasStation/Work");
  EXPECT_EQ(game.Sent().Last(ServerAction::GasStationFillCar).getInt(), 0);
  // Exactly one, because the three refused requests above brought no such answer.
  game.WaitUntil(
      "the free fill", [&] { return game.Received().Count(ServerEvent::getBuyFuel) == 1; }, 5);
  EXPECT_FALSE(game.IsShown("GasStation"));
  game.GetPlayer().isWork = false;
}

// The station's screen and the no-fuel window in each language, for the shots: 80 pays neither.
class GasStationLanguages : public testing::TestWithParam<LanguageType> {};

// From 7.5 to 60 takes 52.5 litres, rounded up to 53, for 106, so 80 leaves the buy button greyed
// in every language.
TEST_P(GasStationLanguages, TheScreensRead) {
  Journey game({.account = R"({"money": 80})", .language = GetParam()});
  Korvel_VehicleController& car = DriveToThePumps(game, Station(0), kMeridan, 7.5f, 60);
  // The language's number goes into the name, so that the runs do not overwrite each other's
  // shots.
  const std::string suffix = "_" + std::to_string(static_cast<int>(GetParam()));
  game.Shot("gas_station" + suffix);
  game.Tap("GasStation/Close");
  game.WaitUntil("the screen to close", [&] { return !game.IsShown("GasStation"); });
  // A trace and not zero, so that the tank runs dry in the course of the game's own frames. The
  // station's screen is closed first, as it would otherwise still be open over the window.
  car.fuelTank = 0.001f;
  game.WaitUntil("the empty tank", [&] { return game.IsShown("NoFuel"); });
  EXPECT_FALSE(game.Find("NoFuel/Pay").IsInteractable());
  game.Shot("no_fuel" + suffix);
}

// Runs the test once for each entry of kLanguages, so a language added there is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(Each, GasStationLanguages, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace Velmora
