/*
 * Checks the factories' part of the job table and the cargo weights, both in the built-in data and
 * in small JSON tables written here. The built-in checks tie a site to its factory through the
 * profession, and that factory decides how many tasks the site must have. The refusal checks for
 * factories begin from one sound entry and spoil a value at a time, so a refusal points at that
 * value. Parsing reports a fault by throwing.
 */
#include <gmock/gmock.h>

#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/catalogue/work_catalogue.h"

namespace Velmora {
namespace {

// The text is pasted in as raw JSON, so two entries joined by a comma also fit; the duplicate
// check relies on that. With no sites in the table, the factory entries are what is left to
// refuse.
std::string WithFactory(const std::string& factory) { return R"({"sites": {}, "factories": [)" + factory + "]}"; }

TEST(FactoriesCatalogue, EverySiteOfTheRangeIsABuildableFactoryWithItsThreeTasks) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  std::vector<int> ids;
  for (int id = 30; id <= 39; ++id) ids.push_back(id);
  // Site 47 lies outside the run of 30 to 39 but must meet the same rules, so it is added by hand.
  ids.push_back(47);
  for (const int id : ids) {
    SCOPED_TRACE(id);
    const WorkSite* site = catalogue.Site(id);
    // The table can hold filler entries with id -1, so the id is compared as well as the pointer.
    ASSERT_TRUE(site && site->id == id);
    EXPECT_TRUE(site->isBuild);
    EXPECT_GT(site->create_exp_add, 0);
    EXPECT_GT(std::ranges::max(site->resources_for_build), 0);
    ASSERT_GE(site->professionId, kFactoriesListFirstProfession);
    ASSERT_LT(site->professionId, kFactoriesListFirstProfession + kFactoriesListCount);
    // A null result is a valid answer here: the profession has no factory, and the site then has
    // its building delivery alone.
    const FactoryKind* factory = catalogue.Factory(site->professionId);
    // The building delivery is task 0; a factory's input and output runs are tasks 1 and 2.
    ASSERT_EQ(site->tasks.size(), factory ? 3u : 1u);
    for (const WorkTask& task : site->tasks) {
      EXPECT_TRUE(task.IsCarDelivery());
      EXPECT_GE(task.carId, 0);
      EXPECT_FALSE(task.positions.empty());
      EXPECT_FALSE(task.positions_Warehouse_Delivery.empty());
    }
    // The site and the factory both name the product, and the two must agree.
    if (factory) {
      EXPECT_EQ(site->mineResourcesId, factory->outputResource);
    }
  }
  EXPECT_EQ(catalogue.Site(47)->professionId, 9) << "the site that unlocks metal purchases makes nothing itself";
  EXPECT_EQ(catalogue.factories.size(), 3u);
}

TEST(FactoriesCatalogue, AWorldPointKeepsItsPlaceWhateverTheSiteFrame) {
  const WorkCatalogue catalogue = WorkCatalogue::Parse(R"({"sites": {"factories": [
    {"id": 3, "title": "T", "profession": 6, "at": [100, 10, 200], "heading": 90, "tasks": [
      {"type": "SingleCargoCarDelivery", "title": "X",
       "positions": [{"world": [-5, 1, 7], "heading": 30}, {"at": [0, 0, 2]}]}]}]}})");
  // The site faces +x, so its own "ahead" adds to x: 100 + 2 = 102. The "world" point skips that
  // turn and shift and comes back unchanged.
  const WorkTask& task = *catalogue.Task(3, 0);
  EXPECT_EQ(task.positions[0].position, Vec3(-5, 1, 7));
  EXPECT_NEAR(task.positions[1].position.x, 102, 1e-3);  // 2 m ahead of a site that faces +x
  EXPECT_NEAR(task.positions[1].position.z, 200, 1e-3);
}

TEST(FactoriesCatalogue, AFactoryThatCannotRunIsRefused) {
  const std::string good =
      R"({"profession": 6, "input": 0, "output": 2, "inputPerBatch": 20, "outputPerBatch": 10, "batchSeconds": 60,
          "outputCapacity": 500})";
  // The sound entry has to parse first; otherwise the refusals below would prove nothing.
  const WorkCatalogue catalogue = WorkCatalogue::Parse(WithFactory(good));
  ASSERT_TRUE(catalogue.Factory(6));
  EXPECT_EQ(catalogue.Factory(6)->outputResource, 2);
  EXPECT_FALSE(catalogue.Factory(7));
  // Resource numbers end at 5, so an input of 6 is refused, as is an output of -1. A capacity of 5
  // is refused because a batch of 10 would never fit.
  for (const auto& [from, to] :
       std::vector<std::pair<std::string, std::string>>{{"\"input\": 0", "\"input\": 6"},
                                                        {"\"output\": 2", "\"output\": -1"},
                                                        {"\"inputPerBatch\": 20", "\"inputPerBatch\": 0"},
                                                        {"\"batchSeconds\": 60", "\"batchSeconds\": 0"},
                                                        {"\"outputCapacity\": 500", "\"outputCapacity\": 5"}}) {
    std::string bad = good;
    // Each search text must stand in the sound entry exactly as spelt. If it doesn't, find gives
    // npos and replace throws outside the expectation, which fails the test.
    bad.replace(bad.find(from), from.size(), to);
    EXPECT_THROW(WorkCatalogue::Parse(WithFactory(bad)), std::exception) << to;
  }
  EXPECT_THROW(WorkCatalogue::Parse(WithFactory(good + "," + good)), std::exception) << "a profession twice";
  EXPECT_THROW(WorkCatalogue::Parse(R"({"sites": {"f": [{"id": 1, "title": "T", "profession": 6, "at": [0, 0, 0],
                                        "resourcesForBuild": [0, -1, 0, 0, 0, 0]}]}})"),
               std::exception);
}

TEST(WarehouseCargoData, ReadsCapacitiesAndWeightsAndRefusesAWeightOfNothing) {
  const WarehouseCargoData data = WarehouseCargoData::Parse(R"({
    "trucks": [{"car": 13, "kg": 6000}, {"car": 13, "kg": 1}],
    "resources": [{"resource": 3, "kg": 50}]})");
  EXPECT_EQ(data.GetCarWeight(13), 6000) << "the first entry counts";
  // An unknown car or resource weighs 0 and does not throw, so a caller must treat 0 as "not
  // listed". Parsing refuses a listed weight of 0, which keeps the two cases apart.
  EXPECT_EQ(data.GetCarWeight(14), 0);
  EXPECT_TRUE(data.ValidateCar(13));
  EXPECT_FALSE(data.ValidateCar(1));
  EXPECT_EQ(data.GetResourceWeight(ResourceType::Blocks), 50);
  EXPECT_EQ(data.GetResourceWeight(ResourceType::Wood), 0);

  // In order: a truck that carries nothing, a resource that weighs nothing, a resource number past
  // the last, and a table without its resources list.
  for (const char* bad : {R"({"trucks": [{"car": 13, "kg": 0}], "resources": []})",
                          R"({"trucks": [], "resources": [{"resource": 2, "kg": 0}]})",
                          R"({"trucks": [], "resources": [{"resource": 6, "kg": 5}]})", R"({"trucks": []})"}) {
    EXPECT_THROW(WarehouseCargoData::Parse(bad), std::exception) << bad;
  }
  const WarehouseCargoData& builtIn = WarehouseCargoData::BuiltIn();
  for (int type = 0; type < kResourceTypeCount; ++type) EXPECT_GT(builtIn.GetResourceWeight(ResourceType{type}), 0);
}

}  // namespace
}  // namespace Velmora
