// The island's construction project: its window at the site, its top lists, and two players who feed it to its next
// stage, one with a truck from the warehouse and one by investing straight away.

#include <nlohmann/json.hpp>

#include "characters/on_foot/character_camera.h"
#include "engine/ui/widgets/input_field.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/construction/construction.h"
#include "jobs/warehouse_cargo/loading_resources_view.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "navigation/player_gps.h"
#include "player/player.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/construction.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "world/gps_points_game.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

constexpr Vec3 kLoadingBay(-3700, 151.78f, 6905);
constexpr Vec3 kUnloadingBay(172, 365.5f, 905.8f);
constexpr int kLorry = 56;
constexpr int kWood = 0, kStone = 1;

const WorkSite& Site() { return *WorkCatalogue::BuiltIn().Site(ConstructionData::BuiltIn().siteId); }

void TypeCount(Journey& game, const std::string& row, const std::string& count) {
  game.Tap("LoadingResources/" + row + "/Count");
  game.Press(Key::End);
  for (int i = 0; i < 8; ++i) game.Press(Key::Backspace);
  game.Type(count);
  dynamic_cast<ui::InputField&>(game.Find("LoadingResources/" + row + "/Count")).EndEdit();
  game.RunFrames();
}

void OpenWindow(Journey& game) {
  game.JumpTo(Site().position);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the construction window", [&] { return game.IsShown("Construction/Columns"); });
  game.RunFor(0.5);
}

// Looks at the building from the plot's middle, by day.
void LookAtTheBuilding(Journey& game, const std::string& shot) {
  game.JumpTo({150, 365.5f, 914});
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  camera.mouseX = 36;
  camera.mouseY = 8;
  camera.currentZoom = 6;  // metres, as far as the camera goes
  game.RunFor(1.5);
  game.Shot(shot);
}

TEST(Construction, TwoPlayersFeedTheProjectToItsNextStage) {
  Journey game({.account = R"({"resources": [100, 100, 0, 0, 0, 0]})"});
  Player& player = game.GetPlayer();
  player._dayNightCycle->SetMode(DayNightCycleMode::Day);
  Construction& project = *player.Find<Construction>();
  game.WaitUntil("the project's state", [&] { return project.HasState; });
  EXPECT_EQ(project._stage, 0);
  EXPECT_FALSE(project.IsFinished);
  EXPECT_EQ(player.gps->gps.Get(), project._gps.Get()) << "routes take the project's roads while it is unfinished";
  LookAtTheBuilding(game, "construction_site_stage1");

  // The window at the site: the stage, what it needs, and the tasks that the site gives.
  OpenWindow(game);
  EXPECT_EQ(game.Text("Construction/Title"), "Summit lodge (stage 1 - 5)");
  EXPECT_EQ(game.Text("Construction/Resource0/Count"), "0 / 40");
  EXPECT_EQ(game.Text("Construction/Resource1/Count"), "0 / 60");
  EXPECT_EQ(game.Text("Construction/Builder/Name"), "Builders (100%)") << "this stage wants no building work";
  EXPECT_EQ(game.Text("Construction/Investments/Name"), "Resources brought (0%)");
  game.Shot("construction_window");

  // The top lists are empty until someone helps.
  game.Tap("Construction/InvestorsTop");
  game.WaitUntil("the investors", [&] { return game.IsShown("ConstructionInvestors/Empty"); });
  game.Shot("construction_investors_empty");
  game.Tap("ConstructionInvestors/Back");
  EXPECT_TRUE(game.IsShown("Construction/Columns"));
  game.Tap("Construction/Close");
  EXPECT_FALSE(game.IsShown("Construction/Columns"));

  // The first player hauls 40 wood and 50 stone from the warehouse; the stage takes all the wood and the stone.
  ParkCar(game, kLorry, kLoadingBay);
  game.JumpTo(kLoadingBay + Vec3(0, 0, 3.5f));
  GetIn(game);
  game.WaitUntil("the loading screen", [&] { return game.IsShown("LoadingResources"); });
  game.Tap("LoadingResources/Add", "AddResource/Pick0");
  TypeCount(game, "Row0", "40");
  game.Tap("LoadingResources/Add", "AddResource/Pick1");
  TypeCount(game, "Row1", "50");
  game.Tap("LoadingResources/LoadCargo");
  game.RunFor(6);
  game.JumpTo(kUnloadingBay + Vec3(0, 1, 0));
  game.WaitUntil("the unloading screen", [&] { return game.IsShown("UnloadingResources"); });
  EXPECT_EQ(game.Text("UnloadingResources/Row0/Needed"), "40");
  EXPECT_EQ(game.Text("UnloadingResources/Row1/Needed"), "60");
  game.Tap("UnloadingResources/UnloadAll");
  game.WaitUntil("the investment", [&] { return project._progress.Stones == 50; });
  EXPECT_EQ(project._progress.Wood, 40);
  EXPECT_EQ(player.resources[kWood], 60) << "the server took what was invested";
  EXPECT_EQ(player.resources[kStone], 50);
  EXPECT_EQ(game.GetServer().Get<Server::Construction>().Progress().Stones, 50);

  // Another player invests 30 stone; only the 10 that the stage still needs are taken, and it is done.
  ScriptedPlayer other = game.Join("Greta", R"({"resources": [0, 30, 0, 0, 0, 0]})");
  other.Send(ServerAction::Construction, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                             .addInt(0)
                                             .addInt(30)
                                             .addInt(0)
                                             .addInt(0));
  game.WaitUntil("the next stage", [&] { return project._stage == 1; });
  EXPECT_EQ(other.GetSession().Account().at("resources").at(kStone), 20);
  EXPECT_EQ(project._progress.GetSum(), 0);
  EXPECT_EQ(project.GetRequiredResourcesCount(ResourceType::Stone), 300);
  EXPECT_EQ(project.GetRequiredResourcesCount(ResourceType::Scrap), 0);
  EXPECT_TRUE(project._stageObjects[1]->IsShown());
  EXPECT_FALSE(project._stageObjects[0]->IsShown());

  // Nothing more is taken than the player has.
  other.Send(ServerAction::Construction, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                             .addInt(0)
                                             .addInt(1000)
                                             .addInt(0)
                                             .addInt(0));
  game.RunFor(1);
  EXPECT_EQ(other.GetSession().Account().at("resources").at(kStone), 0);
  EXPECT_EQ(game.GetServer().Get<Server::Construction>().Progress().Stones, 20);

  // Out of the bay, whose gate leaves no room to get out.
  game.JumpTo(kUnloadingBay + Vec3(-14, 1, 0));
  game.WaitUntil("the way out", [&] { return game.IsShown("GetOut"); });
  game.RunFor(1);
  game.Tap("GetOut");
  game.WaitUntil("the ground", [&] { return !player.InCar(); });
  game.RunFor(1);
  OpenWindow(game);
  EXPECT_EQ(game.Text("Construction/Title"), "Summit lodge (stage 2 - 5)");
  EXPECT_EQ(game.Text("Construction/Resource1/Count"), "20 / 300");
  game.Shot("construction_window_stage2");
  game.Tap("Construction/InvestorsTop");
  game.WaitUntil("the investors", [&] { return game.IsShown("ConstructionInvestors/List/Rows/Row1"); });
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row0/Name"), "Player1");
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row0/Exp"), "90");
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row1/Name"), "Greta");
  game.Shot("construction_investors");
  game.Tap("ConstructionInvestors/Back", "Construction/WorkersTop");
  game.WaitUntil("the workers", [&] { return game.IsShown("ConstructionWorkers/Empty"); });
  game.Shot("construction_workers_empty");
  game.Tap("ConstructionWorkers/Close");
  EXPECT_FALSE(game.IsShown("ConstructionWorkers"));
  LookAtTheBuilding(game, "construction_site_stage2");
}

}  // namespace
}  // namespace Velmora
