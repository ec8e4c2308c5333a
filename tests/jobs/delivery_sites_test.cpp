// The island's delivery sites as data/works.json authors them: what their cycles need to run.

#include <gmock/gmock.h>

#include <set>

#include "jobs/catalogue/work_catalogue.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora {
namespace {

constexpr int kFirst = 10, kLast = 19;
constexpr int kFirstCargoSlot = 10, kLastCargoSlot = 29;

std::vector<int> Line(const std::string& text) {
  std::vector<int> line;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');) line.push_back(std::stoi(piece));
  return line;
}

TEST(DeliverySites, EveryTaskHasAWorkVehicleAPlaceToFetchItAndSomewhereToGo) {
  const WorkCatalogue& works = WorkCatalogue::BuiltIn();
  std::set<int> professions;
  for (int id = kFirst; id <= kLast; ++id) {
    const WorkSite* site = works.Site(id);
    ASSERT_TRUE(site && site->id == id) << id;
    professions.insert(site->professionId);
    ASSERT_FALSE(site->tasks.empty()) << id;
    for (const WorkTask& task : site->tasks) {
      // The construction site's builders work on foot, beside its two drivers.
      if (site->professionId == 16 && task.Type() == WorkTaskType::Harvest) continue;
      ASSERT_TRUE(task.IsCarDelivery()) << id;
      const CarSpec* car = CarData::BuiltIn().GetSpecById(task.carId);
      ASSERT_TRUE(car) << id;
      EXPECT_EQ(car->Type, CarType::Work) << id;
      EXPECT_GE(task.positions.size(), 2u) << id;  // where the car stands, and where it goes back to
      EXPECT_FALSE(task.positions_Warehouse_Delivery.empty()) << id;
      EXPECT_LT(task.rewardMin, task.rewardMax) << id;
      for (const MyTransform& point : task.positions_Warehouse_Delivery) EXPECT_GT(point.time, 0) << id;
      for (int slot : task.gameObjectIds)
        EXPECT_THAT(slot, testing::AllOf(testing::Ge(kFirstCargoSlot), testing::Le(kLastCargoSlot)));
      if (task.Type() == WorkTaskType::SingleCargoCarDelivery) continue;
      const bool hasLine = std::ranges::any_of(task.positions_Warehouse_Delivery,
                                               [](const MyTransform& point) { return !point.linePositions.empty(); });
      EXPECT_TRUE(hasLine) << id;
    }
  }
  // Haulage, fuel, the port, the building site's loader and the warehouse.
  EXPECT_EQ(professions, std::set<int>({2, 4, 13, 16, 17}));
}

// The forklift's and the loader's way is one pass between two points for each cargo of the stack.
TEST(DeliverySites, StackJobsHaveTwoPointLinesStacksAndPlacesToUnloadAt) {
  int stackJobs = 0;
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.id < kFirst || site.id > kLast) continue;
    for (const WorkTask& task : site.tasks) {
      const bool isLoader = site.professionId == 16 && task.id == 1;
      if (site.professionId != 17 && !isLoader) continue;
      ++stackJobs;
      EXPECT_FALSE(task.gameObjectIds.empty()) << site.id;
      EXPECT_FALSE(task.WarehousePositions.empty()) << site.id;
      for (const MyTransform& point : task.positions_Warehouse_Delivery) {
        if (!point.linePositions.empty()) {
          EXPECT_EQ(Line(point.linePositions).size(), 2u) << site.id;
        }
      }
    }
  }
  EXPECT_EQ(stackJobs, 3);
}

}  // namespace
}  // namespace Velmora
