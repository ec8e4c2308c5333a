/*
 * Checks the core of the job table: how sites are stored, how their points are turned into world
 * places, and what parsing refuses. Sites are kept by id, so an unused id leaves a filler entry
 * that code walking the list must skip. Points are authored in the site's own frame, and parsing
 * applies the site's heading and position to them. The tests read the built-in island for rules
 * its data must keep, and small tables for exact numbers and error messages.
 */
#include "jobs/catalogue/work_catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "jobs/pool_slots.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// Puts the text into a single group, "onFoot". Several sites may be passed at once, separated by
// commas, as the duplicate id case does.
std::string OneSite(const std::string& site) { return R"({"sites": {"onFoot": [)" + site + "]}}"; }

TEST(WorkCatalogue, TheIslandHasASiteOfEveryProfessionWithACycleAndFootTasksItCanRun) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  std::set<int> professions;
  for (const WorkSite& site : catalogue.sites) {
    // Filler entries have a negative id and no data worth checking.
    if (site.id < 0) continue;
    professions.insert(site.professionId);
    // Comparing addresses shows that the lookup returns the stored entry at index id and not some
    // other entry with the same id.
    EXPECT_EQ(&site, catalogue.Site(site.id)) << "a site's id is its place";
    for (const WorkTask& task : site.tasks) {
      // Driving tasks follow other rules, so the checks below hold for tasks done on foot.
      if (task.IsCarDelivery()) continue;
      SCOPED_TRACE(site.title + "/" + task.titleTaskWidget);
      // A planting cycle walks three different spots; a harvest one needs an item to go to.
      EXPECT_GE(task.positions.size(), task.Type() == WorkTaskType::Planting ? 3u : 1u);
      // The markers are named by fixed pool slots, so a foot task with any other number would not
      // match the slots that the code expects.
      EXPECT_EQ(task.waypoint_Green_id, WorkPoolSlot::kGreenMarker);
      EXPECT_EQ(task.waypoint_Yellow_id, WorkPoolSlot::kYellowMarker);
      EXPECT_FALSE(task.gameObjectIds.empty());
      EXPECT_LE(task.rewardMin, task.rewardMax);
      EXPECT_GT(task.time_task, 0);
      for (const MyTransform& point : task.positions) {
        EXPECT_LT(Distance(point.position, site.position), 25) << "a point of the site lies in its yard";
      }
    }
  }
  EXPECT_TRUE(professions.contains(0));
  EXPECT_TRUE(professions.contains(1));
}

TEST(WorkCatalogue, PointsAreAuthoredInTheSitesFrame) {
  const WorkCatalogue catalogue = WorkCatalogue::Parse(OneSite(R"(
    {"id": 3, "title": "Quarry", "profession": 1, "at": [100, 5, 200], "heading": 90,
     "tasks": [{"type": "Harvest", "title": "Break", "positions": [{"at": [0, 0, 10], "heading": 45}],
                "warehouse": {"at": [2, 1, 0]}, "reward": [2, 4]}]})"));
  // One site with id 3 makes four entries, because indexes 0 to 2 are filled so that the id can
  // serve as the index.
  ASSERT_EQ(catalogue.sites.size(), 4u);
  EXPECT_EQ(catalogue.sites[0].id, -1) << "a gap while the groups are built apart";
  const WorkTask& task = *catalogue.Task(3, 0);
  // Facing +x, ten metres ahead is ten metres east.
  EXPECT_NEAR(task.positions[0].position.x, 110, 1e-3);
  // Headings add up: 90 for the site and 45 for the point give 135. Facing +x, the site's right is
  // -z, so the warehouse's 2 to the right gives 200 - 2 = 198, and its height is 5 + 1 = 6.
  EXPECT_NEAR(task.positions[0].position.z, 200, 1e-3);
  EXPECT_NEAR(ToEuler(task.positions[0].localRotation).y, 135, 1e-2);
  EXPECT_NEAR(task.position_Warehouse.position.z, 198, 1e-3);
  EXPECT_NEAR(task.position_Warehouse.position.y, 6, 1e-3);
  EXPECT_EQ(task.rewardMax, 4);
  // Task gives null both for a task index past the end and for a site that does not exist, so
  // callers need one check for the two.
  EXPECT_EQ(catalogue.Task(3, 1), nullptr);
  EXPECT_EQ(catalogue.Task(9, 0), nullptr);
}

// A pier's camera looks down at the boat from where its pivot's pitch and heading, both in the site's frame, put it.
TEST(WorkCatalogue, APiersPointsAreItsOwnAndTheIslandsPierHasThem) {
  const WorkCatalogue catalogue = WorkCatalogue::Parse(OneSite(R"(
    {"id": 4, "title": "Pier", "profession": 12, "at": [100, 2, 200], "heading": 270,
     "pier": {"camera": {"at": [10, 0, 20], "heading": 40, "pitch": -16}, "spawn": {"at": [10, 0, 20]},
              "launches": [{"at": [7, 0, 14]}, {"at": [-7, 0, 20]}], "boats": [20, 24], "uniqueBoats": [24]}})"));
  const PierPoints& pier = *catalogue.Site(4)->pier;
  EXPECT_NEAR(pier.spawn.position.x, 80, 1e-3) << "twenty metres ahead, facing -x";
  EXPECT_NEAR(pier.spawn.position.z, 210, 1e-3) << "ten to the right, toward +z";
  // Angles come back in the range from 0 to 360: a pitch of -16 reads as 344, and the headings 270
  // and 40 add up to 310.
  const Vec3 camera = ToEuler(pier.camera.localRotation);
  EXPECT_NEAR(camera.x, 344, 1e-2) << "sixteen degrees above the level";
  EXPECT_NEAR(camera.y, 310, 1e-2);
  EXPECT_EQ(pier.launches.size(), 2u);
  EXPECT_EQ(pier.uniqueBoats, std::vector{24});
  // The pier is optional, and a site of another kind has none; test it before reading through it,
  // as the loop below does.
  EXPECT_FALSE(WorkCatalogue::BuiltIn().Site(0)->pier);

  int piers = 0;
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.professionId != 12) continue;
    ++piers;
    ASSERT_TRUE(site.pier) << site.id;
    EXPECT_GE(site.pier->boats.size(), 5u);
    EXPECT_EQ(site.pier->uniqueBoats.size(), 1u);
  }
  EXPECT_EQ(piers, 1);
}

TEST(WorkCatalogue, AMalformedTableIsRefused) {
  // Each table is paired with a piece of the message it must cause. In the "bad point" case the
  // line names points 0 and 3, but there is one delivery, so 3 has no point. In the last case a
  // unique boat, 24, is missing from the boats on show.
  const std::pair<std::string, std::string> cases[] = {
      {OneSite(R"({"id": 1, "title": "A", "profession": 0, "at": [0, 0, 0]}, )"
               R"({"id": 1, "title": "B", "profession": 0, "at": [0, 0, 0]})"),
       "there twice"},
      {OneSite(R"({"id": 1000, "title": "A", "profession": 0, "at": [0, 0, 0]})"), "out of range"},
      {OneSite(R"({"id": 2, "title": "A", "profession": 0, "at": [0, 0, 0], "tasks": [{"type": "MultiCargoCarDelivery",
         "title": "T", "deliveries": [{"at": [0, 0, 0], "line": "0,3"}]}]})"),
       "bad point"},
      {OneSite(R"({"id": 4, "title": "P", "profession": 12, "at": [0, 0, 0], "pier": {"camera": {"at": [0, 0, 0]},
         "spawn": {"at": [0, 0, 5]}, "launches": []}})"),
       "launches nowhere"},
      {OneSite(R"({"id": 4, "title": "P", "profession": 12, "at": [0, 0, 0], "pier": {"camera": {"at": [0, 0, 0]},
         "spawn": {"at": [0, 0, 5]}, "launches": [{"at": [5, 0, 5]}], "boats": [20], "uniqueBoats": [24]}})"),
       "does not show it"},
  };
  for (const auto& [json, fault] : cases) {
    // The message is needed, not just the throw: a table refused for some other reason must not
    // pass as the fault under test.
    try {
      WorkCatalogue::Parse(json);
      ADD_FAILURE() << "accepted: " << json;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault));
    }
  }
  // An unknown task type is refused too; here any exception will do.
  EXPECT_ANY_THROW(WorkCatalogue::Parse(OneSite(R"({"id": 1, "title": "A", "profession": 0, "at": [0, 0, 0],
    "tasks": [{"type": "Digging", "title": "T"}]})")));
}

// The first argument is the profession and the second the task. Profession 1 takes 8 seconds for
// task 0 but 4 for task 1, while profession 0 takes 4 for both.
TEST(WorkCatalogue, TheWorkBarLastsAsTheProfessionAndTaskSay) {
  EXPECT_EQ(WorkBarSeconds(1, 0), 8);
  EXPECT_EQ(WorkBarSeconds(1, 1), 4);
  EXPECT_EQ(WorkBarSeconds(16, 1), 1);
  EXPECT_EQ(WorkBarSeconds(0, 0), 4);
  EXPECT_EQ(WorkBarSeconds(0, 1), 4);
}

}  // namespace
}  // namespace Velmora
