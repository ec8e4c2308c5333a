// The island's construction project: its window at the site, its top lists, and two players who feed it to its next
// stage, one with a truck from the warehouse and one by investing straight away.

#include <nlohmann/json.hpp>

#include "characters/on_foot/character_camera.h"
#include "engine/ui/widgets/input_field.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/construction/construction.h"
#include "jobs/player_works.h"
#include "jobs/warehouse_cargo/loading_resources_view.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "navigation/map/icon.h"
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
// Places in the account's "resources" array, and so in the player's resources on the client.
constexpr int kWood = 0, kStone = 1;

// The lookup's result is dereferenced unchecked, so the built-in construction data must name a
// site that the work catalogue holds.
const WorkSite& Site() { return *WorkCatalogue::BuiltIn().Site(ConstructionData::BuiltIn().siteId); }

// Replaces a row's count. End and eight Backspaces clear up to eight characters, whatever stood
// there, before the new count is typed. EndEdit then finishes the entry as leaving the field
// would, and the cast throws if the widget is not an input field.
void TypeCount(Journey& game, const std::string& row, const std::string& count) {
  game.Tap("LoadingResources/" + row + "/Count");
  game.Press(Key::End);
  for (int i = 0; i < 8; ++i) game.Press(Key::Backspace);
  game.Type(count);
  dynamic_cast<ui::InputField&>(game.Find("LoadingResources/" + row + "/Count")).EndEdit();
  game.RunFrames();
}

// Needs the player on foot at the call, and leaves the window open for the caller to close.
void OpenWindow(Journey& game) {
  game.JumpTo(Site().position);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the construction window", [&] { return game.IsShown("Construction/Columns"); });
  game.RunFor(0.5);
}

// Looks from a place by day, with the camera as far back as it goes.
void LookFrom(Journey& game, Vec3 at, float yaw, const std::string& shot) {
  game.JumpTo(at);
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  // The angles are set directly, in degrees, after the jump; the run that follows gives the view
  // time to settle before the shot.
  camera.mouseX = yaw;
  camera.mouseY = 8;
  camera.currentZoom = 6;  // metres
  game.RunFor(1.5);
  game.Shot(shot);
}

void LookAtTheBuilding(Journey& game, const std::string& shot) { LookFrom(game, {150, 365.5f, 914}, 36, shot); }
// The road to the lookout, from the summit.
void LookAtTheRoad(Journey& game, const std::string& shot) { LookFrom(game, {131, 365.5f, 902}, -20, shot); }

// The first stage needs 40 wood and 60 stone. The lorry brings 40 and 50, which leaves 10 stone
// open, so the stage cannot end until Greta's investment arrives.
TEST(Construction, TwoPlayersFeedTheProjectToItsNextStage) {
  Journey game({.account = R"({"resources": [100, 100, 0, 0, 0, 0]})"});
  Player& player = game.GetPlayer();
  player._dayNightCycle->SetMode(DayNightCycleMode::Day);
  Construction& project = *player.Find<Construction>();
  // The stage and progress come from the server, so nothing about the project is checked before
  // its first state is there.
  game.WaitUntil("the project's state", [&] { return project.HasState; });
  EXPECT_EQ(project._stage, 0);
  EXPECT_FALSE(project.IsFinished);
  EXPECT_EQ(player.gps->gps.Get(), project._gps.Get()) << "routes take the project's roads while it is unfinished";
  // The road to the lookout is in the island's graph, and not in the project's while the project is unfinished.
  const Vec3 lookout(105, 365.5f, 1010);
  // Measures how far a road graph stays from the lookout: the distance from its nearest waypoint.
  // Under 10 means that a road leads there, over 60 that the roads end well short of it.
  const auto nearest = [&](const GPS_Points_Game& graph) {
    return Distance(graph.points.at(graph.FindNearestWaypoint(lookout)).position, lookout);
  };
  EXPECT_LT(nearest(*player._gps), 10);
  EXPECT_GT(nearest(*project._gps), 60);
  LookAtTheBuilding(game, "construction_site_stage1");
  LookAtTheRoad(game, "construction_road_closed");
  LookFrom(game, {131, 365.5f, 916}, 95, "construction_board");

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
  // Pick0 and Pick1 choose the resource, while Row0 and Row1 follow the order of adding. The two
  // agree here because wood is added first.
  game.Tap("LoadingResources/Add", "AddResource/Pick0");
  TypeCount(game, "Row0", "40");
  game.Tap("LoadingResources/Add", "AddResource/Pick1");
  TypeCount(game, "Row1", "50");
  game.Tap("LoadingResources/LoadCargo");
  game.RunFor(6);
  // The player is still in the lorry, so the jump takes vehicle and cargo along; the extra 1 of
  // height lets it come down onto the ground.
  game.JumpTo(kUnloadingBay + Vec3(0, 1, 0));
  game.WaitUntil("the unloading screen", [&] { return game.IsShown("UnloadingResources"); });
  // With nothing brought yet, the needs are the stage's full 40 and 60. Both loads fit within
  // them, so UnloadAll can leave nothing aboard.
  EXPECT_EQ(game.Text("UnloadingResources/Row0/Needed"), "40");
  EXPECT_EQ(game.Text("UnloadingResources/Row1/Needed"), "60");
  game.Tap("UnloadingResources/UnloadAll");
  // 50 of 60 stone keeps the stage open. Had the load filled it, the progress would have gone back
  // to zero and this wait would never end.
  game.WaitUntil("the investment", [&] { return project._progress.Stones == 50; });
  EXPECT_EQ(project._progress.Wood, 40);
  // 100 - 40 = 60 wood and 100 - 50 = 50 stone remain.
  EXPECT_EQ(player.resources[kWood], 60) << "the server took what was invested";
  EXPECT_EQ(player.resources[kStone], 50);
  EXPECT_EQ(game.GetServer().Get<Server::Construction>().Progress().Stones, 50);

  // Another player invests 30 stone; only the 10 that the stage still needs are taken, and it is done.
  ScriptedPlayer other = game.Join("Greta", R"({"resources": [0, 30, 0, 0, 0, 0]})");
  // After the action byte come four counts in the order of the resources, so the second is stone.
  other.Send(ServerAction::Construction, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                             .addInt(0)
                                             .addInt(30)
                                             .addInt(0)
                                             .addInt(0));
  // `_stage` counts from 0 while the title counts from 1: stage 1 here is "stage 2 - 5" in the
  // window.
  game.WaitUntil("the next stage", [&] { return project._stage == 1; });
  // 60 - 50 = 10 are taken from her 30, which leaves 20.
  EXPECT_EQ(other.GetSession().Account().at("resources").at(kStone), 20);
  // The new stage starts from nothing; the surplus stays with its owner and is not carried over.
  EXPECT_EQ(project._progress.GetSum(), 0);
  EXPECT_EQ(project.GetRequiredResourcesCount(ResourceType::Stone), 300);
  EXPECT_EQ(project.GetRequiredResourcesCount(ResourceType::Scrap), 0);
  // The building of the new stage takes the place of the one before it, so the old one must be
  // hidden too.
  EXPECT_TRUE(project._stageObjects[1]->IsShown());
  EXPECT_FALSE(project._stageObjects[0]->IsShown());

  // Nothing more is taken than the player has.
  other.Send(ServerAction::Construction, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                             .addInt(0)
                                             .addInt(1000)
                                             .addInt(0)
                                             .addInt(0));
  // She offers 1000 but has 20, and the stage has room for 300, so 20 are taken. The stage does
  // not change, which is why time is simply allowed to pass.
  game.RunFor(1);
  EXPECT_EQ(other.GetSession().Account().at("resources").at(kStone), 0);
  EXPECT_EQ(game.GetServer().Get<Server::Construction>().Progress().Stones, 20);

  // Out of the bay, whose gate leaves no room to get out.
  game.JumpTo(kUnloadingBay + Vec3(-14, 1, 0));
  game.WaitUntil("the way out", [&] { return game.IsShown("GetOut"); });
  game.RunFor(1);
  game.Tap("GetOut");
  // OpenWindow needs the player on foot, so the test waits until the car is really left.
  game.WaitUntil("the ground", [&] { return !player.InCar(); });
  game.RunFor(1);
  OpenWindow(game);
  EXPECT_EQ(game.Text("Construction/Title"), "Summit lodge (stage 2 - 5)");
  EXPECT_EQ(game.Text("Construction/Resource1/Count"), "20 / 300");
  game.Shot("construction_window_stage2");
  game.Tap("Construction/InvestorsTop");
  // Waiting for the second row makes sure that both investors have arrived before the first is
  // read.
  game.WaitUntil("the investors", [&] { return game.IsShown("ConstructionInvestors/List/Rows/Row1"); });
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row0/Name"), "Player1");
  // Every unit brought counts as one: 40 + 50 = 90. Greta's 10 + 20 = 30 puts her second.
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row0/Exp"), "90");
  EXPECT_EQ(game.Text("ConstructionInvestors/List/Rows/Row1/Name"), "Greta");
  game.Shot("construction_investors");
  game.Tap("ConstructionInvestors/Back", "Construction/WorkersTop");
  // Investing does not make anyone a worker, so this list is still empty after both players have
  // helped.
  game.WaitUntil("the workers", [&] { return game.IsShown("ConstructionWorkers/Empty"); });
  game.Shot("construction_workers_empty");
  game.Tap("ConstructionWorkers/Close");
  EXPECT_FALSE(game.IsShown("ConstructionWorkers"));
  LookAtTheBuilding(game, "construction_site_stage2");
}

// Builds the state message of a completed project, to be pushed to the client without playing
// through the stages.
PacketWriteRequest FinishedState() {
  const ConstructionData& data = ConstructionData::BuiltIn();
  const int stages = static_cast<int>(data.stages.size());
  PacketWriteRequest packet;
  // The stage is sent as an index from 0 and is followed by the number of stages: with five
  // stages, 4 and then 5.
  packet.addByte(static_cast<uint8_t>(ConstructionResponse::GetState)).addBool(true).addInt(stages - 1).addInt(stages);
  // The last stage's fields go in twice, so the two sets of numbers in the message are equal, as
  // fits a stage with nothing left to bring.
  for (int twice = 0; twice < 2; ++twice) {
    for (const int field : data.stages.back().Fields()) packet.addInt(field);
  }
  return packet;
}

TEST(Construction, AFinishedProjectClearsItsSiteEndsItsJobsAndOpensItsRoad) {
  Journey game;
  Player& player = game.GetPlayer();
  player._dayNightCycle->SetMode(DayNightCycleMode::Day);
  Construction& project = *player.Find<Construction>();
  game.WaitUntil("the project's state", [&] { return project.HasState; });
  // An ASSERT, because the next line dereferences the icon.
  ASSERT_TRUE(project._mapIcon);
  EXPECT_TRUE(project._mapIcon->GetObject().IsActive());

  OpenWindow(game);
  game.Tap("Construction/Builder/Choose");
  game.WaitUntil("the builder's job", [&] { return player.isWork; });
  EXPECT_FALSE(game.IsShown("Construction/Columns")) << "starting the job closes the window";
  // A route and a job must both be running when the project finishes, or their ending could not be
  // seen. FindGPS takes local coordinates, hence the conversion from the world position.
  player.gps->FindGPS(player.ToLocal({-2100, 175.25f, 6870}), false);
  game.WaitUntil("the route", [&] { return player.gps->isGPS; });
  EXPECT_EQ(player.gps->gps.Get(), project._gps.Get());

  game.Push(ServerEvent::GetConstructionEvent, FinishedState());
  // Nothing runs between the push and these checks, so the client must have handled the event by
  // the time Push returns.
  EXPECT_TRUE(project.IsFinished);
  EXPECT_FALSE(player.gps->isGPS) << "the route of the old roads is stopped";
  // The reverse of the unfinished project: routes go back to the island's own graph, which has the
  // road to the lookout.
  EXPECT_EQ(player.gps->gps.Get(), player._gps.Get()) << "the island's roads, the lookout's among them";
  EXPECT_FALSE(project._mapIcon->GetObject().IsActive());
  for (const Ref<Object>& object : project._constructionObjects) EXPECT_FALSE(object->IsShown());
  EXPECT_TRUE(project._stageObjects.back()->IsShown());
  // The client asks the server to end the job, and `isWork` falls some time later, so the request
  // and its result are waited for separately.
  game.WaitUntil("the job's end", [&] { return game.Sent().Count(ServerAction::EndWork) == 1; });

  // Told again, the project stops nothing more.
  game.WaitUntil("the job ended", [&] { return !player.isWork; });
  // A fresh route is needed, since the first was stopped: only a running one can show that a
  // repeated message leaves it alone.
  player.gps->FindGPS(player.ToLocal({-2100, 175.25f, 6870}), false);
  game.WaitUntil("a new route", [&] { return player.gps->isGPS; });
  game.Push(ServerEvent::GetConstructionEvent, FinishedState());
  EXPECT_TRUE(player.gps->isGPS);
  // The route survived the second message, so it is switched off by hand before the shots.
  player.gps->OffGPS();
  LookAtTheBuilding(game, "construction_site_finished");
  LookAtTheRoad(game, "construction_road_open");
}

// An empty marker throws, which GoogleTest reports as a failure, instead of an empty optional
// being read. The marker's position is local, while WalkTo and JumpTo take world positions, hence
// the conversion.
Vec3 MarkerAt(Journey& game, const std::optional<InstanceObjectWork>& marker) {
  if (!marker) throw std::runtime_error("the marker is not shown");
  return game.GetPlayer().ToWorld(marker->obj.trans->Position());
}

// A builder breaks rock at the site and carries it to the heap; the cycle counts for the workers' list.
TEST(Construction, ABuilderBreaksRockAtTheSiteAndCountsAmongTheWorkers) {
  Journey game;
  Player& player = game.GetPlayer();
  player._dayNightCycle->SetMode(DayNightCycleMode::Day);
  OpenWindow(game);
  game.Tap("Construction/Builder/Choose");
  game.WaitUntil("the builder's job", [&] { return player.isWork; });
  Work& site = *Work::Find(Site().id);
  EXPECT_EQ(game.Text("WorkWidget/WorkName"), "Break rock for the foundation");
  ASSERT_TRUE(site.instanceObjectWork_player) << "a rock lies at the position";
  const Vec3 rock = MarkerAt(game, site.instance_waypoint_Green_Work_player);
  player.Find<PlayerWorks>()->HideBooster();
  // Stands the player 3 from the rock on the side of the site. If the rock lies 10 from the site
  // along +x, the player stands at 7 and looks along +x. The two points must differ, or there is
  // no direction to normalise.
  game.JumpTo(rock + Normalized(Site().position - rock) * 3.0f);
  // The yaw from the site towards the rock, counted from +z: for a rock straight along +x,
  // atan2(10, 0) gives 90 degrees.
  game.GetPlayer().characterCamera->mouseX =
      glm::degrees(std::atan2(rock.x - Site().position.x, rock.z - Site().position.z));
  game.RunFor(0.5);
  game.Shot("construction_builder");
  game.WalkTo(rock, 0.9f);
  // No key is pressed: coming within 0.9 of the marker is enough to start the breaking.
  game.WaitUntil(
      "the rock broken", [&] { return site.Status == WorkStatus::Checkpoint; }, 12);
  // The yellow marker is read only after the status has turned to Checkpoint, since MarkerAt
  // throws while there is none.
  game.WalkTo(MarkerAt(game, site.instance_waypoint_Yellow_Work_player), 0.9f);
  // Held by reference, so that the wait below sees what the server writes to the account later.
  const Server::Json& account = game.Account();
  game.WaitUntil(
      "the pay", [&] { return account.value("constructionWorked", 0) > 0; }, 12);
  // A missing entry reads as 0, so the wait works before the first pay. The exact comparison then
  // shows that one cycle was counted once.
  EXPECT_EQ(account.value("constructionWorked", 0), ConstructionData::BuiltIn().works[0].expPerCycle);
}

// The longest languages on the window and its lists, which fail the journey where a label is cut short.
class ConstructionIn : public testing::TestWithParam<LanguageType> {};

TEST_P(ConstructionIn, TheWindowsFit) {
  Journey game({.language = GetParam()});
  // Whatever is not German gets "ru", so a further language needs a code of its own here, or its
  // shots would share the Russian names.
  const std::string code = GetParam() == LanguageType::German ? "de" : "ru";
  Construction& project = *game.GetPlayer().Find<Construction>();
  game.WaitUntil("the project's state", [&] { return project.HasState; });
  ScriptedPlayer other = game.Join("Ганс-Вильгельм фон Штайнбрюккенхаузен");
  // Without an investment the list would show its empty text and no row, and the long name would
  // not be laid out at all.
  other.Send(ServerAction::Construction, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                             .addInt(12)
                                             .addInt(0)
                                             .addInt(0)
                                             .addInt(0));
  OpenWindow(game);
  game.Shot("construction_window_" + code);
  game.Tap("Construction/InvestorsTop");
  game.WaitUntil("the investors", [&] { return game.IsShown("ConstructionInvestors/Row0"); });
  game.Shot("construction_investors_" + code);
  game.Tap("ConstructionInvestors/Back", "Construction/WorkersTop");
  // Nobody has worked in this journey, so it is the empty text whose fit is tried here.
  game.WaitUntil("the workers", [&] { return game.IsShown("ConstructionWorkers/Empty"); });
  game.Shot("construction_workers_" + code);
}

// No name function is given, so the tests are numbered in this order: 0 is German and 1 is
// Russian.
INSTANTIATE_TEST_SUITE_P(Languages, ConstructionIn, testing::Values(LanguageType::German, LanguageType::Russian));

}  // namespace
}  // namespace Velmora
