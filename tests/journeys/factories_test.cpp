// The factories and building sites: a site's building window, a factory built and fed, its window with the batch that
// runs, and the phone's list of factories.

#include <nlohmann/json.hpp>

#include "characters/on_foot/character_camera.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/factories/factory_add_resi_window.h"
#include "jobs/work.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "server/modules/factories.h"
#include "settings/setting_types.h"
#include "support/journey.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

// Plays the building and running of factories through a whole game: each test makes a Journey,
// moves the player, taps windows by path, then checks what is shown or sent. The site id ties it
// together, as the same number finds the authored place in the catalogue, the live Work object and
// the value StartWork carries. Sites get built through the server's Factories module, and the
// client learns of it later, so the tests wait for a visible effect before they go on.
constexpr int kSawmill = 30;
constexpr int kBlockFactory = 31;

// A point of a site, authored in its frame, in the world.
Vec3 AtSite(int siteId, Vec3 local) {
  // The id must be one the catalogue knows, as the result is dereferenced at once. The offset is
  // turned by the heading before the position is added, so a point in front of a building stays in
  // front whichever way it faces.
  const WorkSite& site = *WorkCatalogue::BuiltIn().Site(siteId);
  return site.position + FromEuler(0, site.heading, 0) * local;
}

// Standing here is enough to open the window of an unbuilt site; no tap is needed.
Vec3 BuildingMarker(int siteId) { return AtSite(siteId, {0, 0, 7.5f}); }
// At a built factory this spot only brings up an offer, and the window opens once Hud/Action is
// tapped.
Vec3 Yard(int siteId) { return AtSite(siteId, {0, 0, 0}); }

TEST(Factories, AnUnbuiltSiteShowsWhatItNeedsAndBuildingStartsItsDelivery) {
  // Every balance but wood is ample, so wood alone, 50 of 150, holds the building back.
  Journey game({.account = R"({"resources": [50, 1000, 1000, 1000, 1000, 1000]})"});
  Work* site = Work::Find(kBlockFactory);
  ASSERT_TRUE(site);
  EXPECT_FALSE(site->isBuild_Ok);

  game.JumpTo(BuildingMarker(kBlockFactory) + Vec3(0, 0, 0));
  game.WaitUntil("the building window", [&] { return game.IsShown("Building"); });
  EXPECT_EQ(game.Text("Building/Name"), "\"Block factory\"");
  EXPECT_EQ(game.Text("Building/Need0/Count"), "50 / 150") << "wood";
  EXPECT_EQ(game.Text("Building/Need4/Count"), "1,000 / 60") << "scrap";
  // The rows keep the resource's own index rather than closing up, which is why Need0 and Need4
  // show with a gap between them.
  EXPECT_FALSE(game.IsShown("Building/Need1")) << "stone is not needed";
  EXPECT_TRUE(game.IsShown("Building/NoResources"));
  EXPECT_EQ(game.Text("Building/Experience"), "+ 400 experience for building");
  // Tapping a button that cannot be pressed throws, so the exception itself is the check.
  EXPECT_THROW(game.Tap("Building/Build"), std::exception) << "disabled while a material is short";
  game.Shot("building_window_short");

  // The wood comes in, as any balance does.
  PacketWriteRequest balances;
  // The six balances go in the order of the account's array, between a leading int and a closing
  // 0. Wood rises to 500, which covers the 150, and the open window has to follow without being
  // reopened.
  balances.addInt(1'000'000);
  for (const int count : {500, 1000, 1000, 1000, 1000, 1000}) balances.addInt(count);
  game.Push(ServerEvent::getBuildConstruction, balances.addInt(0));
  EXPECT_FALSE(game.IsShown("Building/NoResources"));
  game.Shot("building_window");
  // Cleared so that Last can find only a StartWork that this tap caused.
  game.Sent().Clear();
  game.Tap("Building/Build");
  // Reads move through the packet, so they must follow the order of writing: the site first, then
  // the kind of work.
  PacketReadRequest start = game.Sent().Last(ServerAction::StartWork);
  EXPECT_EQ(start.getInt(), kBlockFactory);
  EXPECT_EQ(start.getInt(), 0) << "the building delivery";
  EXPECT_FALSE(game.IsShown("Building"));
  // The stand-in runs the delivery: the work car is handed over.
  game.WaitUntil("the work car", [&] { return game.GetPlayer().isWork && game.GetPlayer().IsCar(); });
}

TEST(Factories, ABuiltFactoryIsFedFromThePhoneAndRunsItsBatch) {
  Journey game;
  // Taken once and read again after the build, so the site's Work must be updated in place, not
  // replaced.
  Work& site = *Work::Find(kSawmill);
  game.JumpTo(Yard(kSawmill) + Vec3(0, 0, 6));
  game.Shot("sawmill_unbuilt");

  // The building delivery is the car delivery cycles' part; the stand-in's building step stands for its end here.
  ASSERT_TRUE(game.GetServer().Get<Server::Factories>().Build(game.GetSession(), kSawmill));
  game.WaitUntil("the sawmill built", [&] { return site.isBuild_Ok; });
  EXPECT_FALSE(site.build_waypoint->IsActive());
  // The server takes the price: 1000 - 120 leaves 880 of resource 1, while resource 0 keeps the
  // 1,000 that the phone shows below.
  EXPECT_EQ(game.Account()["resources"][1], 1000 - 120);
  game.Shot("sawmill_built");

  game.Tap("Hud/Phone", "Factories");
  // The request proves only that the page asked; the further 1.5 seconds let the answer arrive and
  // be drawn.
  game.WaitUntil("the factories list", [&] { return game.Sent().Count(ServerAction::RequestFactoriesListUpdate) > 0; });
  game.RunFor(1.5);
  EXPECT_TRUE(game.IsShown("Factory0/Built"));
  EXPECT_TRUE(game.IsShown("Factory1/Unbuilt"));
  EXPECT_EQ(game.Text("FactoriesPage/Resource0/Count"), "1,000");
  game.Shot("factories_list");

  game.Tap("FactoriesPage/Add");
  EXPECT_EQ(game.Text("FactoriesAddResi/Value"), "1");
  // The drag ends at 200 although 1,000 are held, the same limit as in the unloading dialog.
  game.Drag("FactoriesAddResi/Slider", {400, 0});
  EXPECT_EQ(game.Text("FactoriesAddResi/Value"), "200");
  game.Shot("factories_add");
  game.Tap("FactoriesAddResi/Confirm");
  game.RunFor(10.5);  // the ad
  // Read only after the ad has had its time. The 200 then leave 1000 - 200 = 800, both on the page
  // and in the player's own balances.
  PacketReadRequest add = game.Sent().Last(ServerAction::FactoryAddResources);
  EXPECT_EQ(add.getInt(), 0);
  EXPECT_EQ(add.getInt(), 200);
  game.RunFor(1.5);
  EXPECT_EQ(game.Text("FactoriesPage/Resource0/Count"), "800");
  EXPECT_EQ(game.GetPlayer().resources[0], 800);
  game.Tap("Phone/Close");

  game.JumpTo(Yard(kSawmill));
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the factory window", [&] { return game.IsShown("Factory/Panel"); });
  EXPECT_EQ(game.Text("Factory/Title"), "Sawmill");
  EXPECT_EQ(game.Text("Factory/InputPerBatch/Value"), "20");
  EXPECT_EQ(game.Text("Factory/OutputPerBatch/Value"), "10");
  EXPECT_EQ(game.Text("Factory/OutputStock/Value"), "0/500");
  EXPECT_THROW(game.Tap("Factory/Take"), std::exception) << "nothing made yet";
  // Far enough into the batch for some progress, without tying the test to an exact percentage.
  game.RunFor(15);
  const std::string percent = game.Text("Factory/Percent");
  EXPECT_NE(percent, "");
  EXPECT_NE(percent, "0%");
  game.Shot("factory_window");

  // Requests made when the window opened must not count, only those that follow the end of the
  // batch.
  game.Sent().Clear();
  game.RunFor(60);
  EXPECT_GT(game.Sent().Count(ServerAction::RequestFactoryInfo), 0) << "asked again once the batch was done";
  // One batch of 20 in and 10 out has ended and no second one, so this number depends on the
  // batch's length and on the waits above.
  EXPECT_EQ(game.Text("Factory/OutputStock/Value"), "10/500");
  game.Tap("Factory/Take");
  PacketReadRequest take = game.Sent().Last(ServerAction::StartWork);
  EXPECT_EQ(take.getInt(), kSawmill);
  EXPECT_EQ(take.getInt(), 2) << "taking the output";
  game.WaitUntil("the work car", [&] { return game.GetPlayer().isWork && game.GetPlayer().IsCar(); });
}

// The input delivery's arrival at the bay opens the dialog (the delivery cycle's part); the amount waits for the
// return leg's report.
TEST(Factories, TheUnloadingDialogOffersTheInputAndHoldsTheTruckWhileItUnloads) {
  // The balances give three cases: 350 is cut to 200, 7 is offered whole, and 0 leaves nothing to
  // unload.
  Journey game({.account = R"({"resources": [350, 0, 0, 0, 7, 0]})"});
  Player& player = game.GetPlayer();
  FactoryAddResiWindow& window = *player.Find<FactoryAddResiWindow>();
  // The window takes its input resource from currentWork, so it has to be set before each opening.
  player.currentWork = Work::Find(kSawmill);
  window.OpenFactoryAddResiWindow();
  game.RunFrames();
  EXPECT_EQ(game.Text("FactoryAddResi/Held"), "350");
  EXPECT_EQ(game.Text("FactoryAddResi/Value"), "200") << "full, but no more than 200 at a time";
  game.Shot("factory_unloading_dialog");
  game.Drag("FactoryAddResi/Slider", {-150, 0});
  // Where the drag ends depends on the slider's size, so the value is read back and compared later
  // instead of being fixed here.
  const int chosen = std::stoi(game.Text("FactoryAddResi/Value"));
  EXPECT_LT(chosen, 200);
  game.Tap("FactoryAddResi/Confirm");
  EXPECT_EQ(window.OpenFactoryAddResiWindow_resi, chosen);
  EXPECT_TRUE(player.playerUI->progressBar->isProgressBar);
  EXPECT_FLOAT_EQ(player.playerUI->progressBar->progressBarTime, 4);

  player.currentWork = Work::Find(32);  // the steel works takes scrap, of which there are 7
  window.OpenFactoryAddResiWindow();
  game.RunFrames();
  EXPECT_EQ(game.Text("FactoryAddResi/Value"), "7");
  game.Tap("FactoryAddResi/Close");
  player.currentWork = Work::Find(kBlockFactory);  // and stone, of which there is none
  window.OpenFactoryAddResiWindow();
  game.RunFrames();
  EXPECT_TRUE(game.IsShown("FactoryAddResi/Nothing"));
  EXPECT_FALSE(game.IsShown("FactoryAddResi/Confirm"));
  player.currentWork = nullptr;
}

// The longest languages on the windows of a site and the phone, which fail the journey where a label is cut short.
class FactoriesIn : public testing::TestWithParam<LanguageType> {};

TEST_P(FactoriesIn, TheWindowsFit) {
  Journey game({.language = GetParam()});
  // Keeps the pictures of the two languages apart; a third language in the suite would need a code
  // of its own here.
  const std::string code = GetParam() == LanguageType::German ? "de" : "ru";
  game.JumpTo(BuildingMarker(kMetalWorkSiteId));
  game.WaitUntil("the building window", [&] { return game.IsShown("Building"); });
  game.Shot("building_window_" + code);
  game.Tap("Building/Close");
  // A different site from the one above, since the building window needs an unbuilt site and the
  // factory window a built one.
  ASSERT_TRUE(game.GetServer().Get<Server::Factories>().Build(game.GetSession(), 32));
  game.JumpTo(Yard(32));
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.WaitUntil("the factory window", [&] { return game.IsShown("Factory/Panel"); });
  game.Shot("factory_window_" + code);
  game.Tap("Factory/Close", "Hud/Phone", "Factories");
  game.RunFor(1.5);
  game.Shot("factories_list_" + code);
}

INSTANTIATE_TEST_SUITE_P(Languages, FactoriesIn, testing::Values(LanguageType::German, LanguageType::Russian));

// Looks at a site from the road, by day.
void LookAt(Journey& game, int siteId, const std::string& shot) {
  const WorkSite& site = *WorkCatalogue::BuiltIn().Site(siteId);
  game.JumpTo(AtSite(siteId, {-4, 0, 17}));
  // From 4 to the side and 17 out, the site's origin lies about 13 degrees off straight back, so
  // 180 - 12 brings the building near the middle of the picture.
  game.GetPlayer().characterCamera->mouseX = site.heading + 180 - 12;
  game.RunFor(1.5);
  game.Shot(shot);
}

TEST(Factories, TheSitesStandInTheWorldBuiltOrNot) {
  Journey game;
  game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Day);
  // Must come before the loop, which builds this same site.
  LookAt(game, kBlockFactory, "site_unbuilt");
  Server::Factories& factories = game.GetServer().Get<Server::Factories>();
  for (const int id : {kSawmill, kBlockFactory, 32, kMetalWorkSiteId}) {
    ASSERT_TRUE(factories.Build(game.GetSession(), id)) << id;
  }
  // Only the last id of the loop is awaited; the check of the block factory below relies on the
  // sites coming up in the order they were built.
  game.WaitUntil("the sites built", [] { return Work::Find(kMetalWorkSiteId)->isBuild_Ok; });
  EXPECT_FALSE(Work::Find(kBlockFactory)->build_zona->IsActive());
  EXPECT_FALSE(Work::Find(33)->isBuild_Ok) << "another sawmill is still to be built";
  EXPECT_TRUE(Work::Find(33)->build_zona->IsActive());
  LookAt(game, kSawmill, "site_sawmill");
  LookAt(game, kBlockFactory, "site_block_factory");
  LookAt(game, 32, "site_steel_works");
  LookAt(game, kMetalWorkSiteId, "site_metal_workshop");
}

}  // namespace
}  // namespace Velmora
