#include "jobs/catalogue/work_catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "jobs/pool_slots.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

std::string OneSite(const std::string& site) { return R"({"sites": {"onFoot": [)" + site + "]}}"; }

TEST(WorkCatalogue, TheIslandHasASiteOfEveryProfessionWithACycleAndFootTasksItCanRun) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  std::set<int> professions;
  for (const WorkSite& site : catalogue.sites) {
    if (site.id < 0) continue;
    professions.insert(site.professionId);
    EXPECT_EQ(&site, catalogue.Site(site.id)) << "a site's id is its place";
    for (const WorkTask& task : site.tasks) {
      if (task.IsCarDelivery()) continue;
      SCOPED_TRACE(site.title + "/" + task.titleTaskWidget);
      // A planting cycle walks three different spots; a harvest one needs an item to go to.
      EXPECT_GE(task.positions.size(), task.Type() == WorkTaskType::Planting ? 3u : 1u);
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
  ASSERT_EQ(catalogue.sites.size(), 4u);
  EXPECT_EQ(catalogue.sites[0].id, -1) << "a gap while the groups are built apart";
  const WorkTask& task = *catalogue.Task(3, 0);
  // Facing +x, ten metres ahead is ten metres east.
  EXPECT_NEAR(task.positions[0].position.x, 110, 1e-3);
  EXPECT_NEAR(task.positions[0].position.z, 200, 1e-3);
  EXPECT_NEAR(ToEuler(task.positions[0].localRotation).y, 135, 1e-2);
  EXPECT_NEAR(task.position_Warehouse.position.z, 198, 1e-3);
  EXPECT_NEAR(task.position_Warehouse.position.y, 6, 1e-3);
  EXPECT_EQ(task.rewardMax, 4);
  EXPECT_EQ(catalogue.Task(3, 1), nullptr);
  EXPECT_EQ(catalogue.Task(9, 0), nullptr);
}

TEST(WorkCatalogue, AMalformedTableIsRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {OneSite(R"({"id": 1, "title": "A", "profession": 0, "at": [0, 0, 0]}, )"
               R"({"id": 1, "title": "B", "profession": 0, "at": [0, 0, 0]})"),
       "there twice"},
      {OneSite(R"({"id": 1000, "title": "A", "profession": 0, "at": [0, 0, 0]})"), "out of range"},
      {OneSite(R"({"id": 2, "title": "A", "profession": 0, "at": [0, 0, 0], "tasks": [{"type": "MultiCargoCarDelivery",
         "title": "T", "deliveries": [{"at": [0, 0, 0], "line": "0,3"}]}]})"),
       "bad point"},
  };
  for (const auto& [json, fault] : cases) {
    try {
      WorkCatalogue::Parse(json);
      ADD_FAILURE() << "accepted: " << json;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault));
    }
  }
  EXPECT_ANY_THROW(WorkCatalogue::Parse(OneSite(R"({"id": 1, "title": "A", "profession": 0, "at": [0, 0, 0],
    "tasks": [{"type": "Digging", "title": "T"}]})")));
}

TEST(WorkCatalogue, TheWorkBarLastsAsTheProfessionAndTaskSay) {
  EXPECT_EQ(WorkBarSeconds(1, 0), 8);
  EXPECT_EQ(WorkBarSeconds(1, 1), 4);
  EXPECT_EQ(WorkBarSeconds(16, 1), 1);
  EXPECT_EQ(WorkBarSeconds(0, 0), 4);
  EXPECT_EQ(WorkBarSeconds(0, 1), 4);
}

}  // namespace
}  // namespace Velmora
