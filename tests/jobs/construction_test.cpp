/*
 * Checks the arithmetic of a building site's progress and the table that describes its stages. A
 * stage holds resource amounts and work experience, and the same type serves as both the target
 * and the progress towards it. Ratios of the two feed the percentages shown for the whole
 * building. Sums are held within the range of an int.
 */
#include <gmock/gmock.h>

#include "jobs/catalogue/construction_data.h"
#include "jobs/construction/construction_views.h"

namespace Velmora {
namespace {

TEST(Construction, APercentageRoundsHalvesToEven) {
  const struct {
    float factor;
    int percent;
  } cases[] = {{0.125f, 12}, {0.135f, 14}, {0.145f, 14}, {0.155f, 16}, {0, 0}, {1, 100}, {1.5f, 150}};
  for (const auto& [factor, percent] : cases) EXPECT_EQ(ConstructionPercent(factor), percent) << factor;
}

TEST(Construction, ATargetOfNothingIsMetAndTheWholeCountsTheStagesDone) {
  // A target of 0 counts as met whatever the progress, which also avoids dividing by zero.
  EXPECT_EQ(ConstructionRatio(0, 0), 1);
  EXPECT_EQ(ConstructionRatio(5, 0), 1);
  EXPECT_EQ(ConstructionRatio(5, 20), 0.25f);

  const ConstructionStage target{.Wood = 10, .Stones = 10};
  const ConstructionStage half{.Wood = 10};
  const ConstructionStage over{.Wood = 30, .Stones = 30};
  const struct {
    int stage, stages;
    ConstructionStage progress, target;
    int percent;
  } cases[] = {
      {1, 5, target, target, 40},                             // stage 2 of 5 with its stage complete
      {1, 5, half, target, 30},                               // and half way
      {0, 5, {}, target, 0},       {1, 5, over, target, 40},  // more than the stage needs counts as the stage
      {4, 5, target, target, 100}, {0, 0, half, target, 0},   // no stages
      {2, 5, {}, {}, 60},                                     // a stage that needs nothing is complete
  };
  // The stage index starts at 0, so it equals the number of stages already done. The result is
  // that count plus the current stage's share, over all stages: (1 + 0.5) / 5 is 30 percent. The
  // share stops at 1, so surplus cannot count towards later stages.
  for (const auto& [stage, stages, progress, wanted, percent] : cases) {
    EXPECT_EQ(ConstructionOverallPercent(stage, stages, progress, wanted), percent) << stage << " of " << stages;
  }
}

TEST(Construction, AStageKnowsItsResourcesItsWorkAndWhenItIsComplete) {
  const ConstructionStage stage{
      .Wood = 1, .Stones = 2, .Boards = 3, .Blocks = 4, .BuilderExp = 5, .LoaderExp = 6, .DumpTruckExp = 7};
  EXPECT_EQ(stage.GetResourcesSum(), 10);
  EXPECT_EQ(stage.GetWorkSum(), 18);
  EXPECT_EQ(stage.GetSum(), 28);
  EXPECT_EQ(stage.GetResource(ResourceType::Boards), 3);
  // A resource that stages don't use, or a number outside the enum, gives 0 and does not throw.
  EXPECT_EQ(stage.GetResource(ResourceType::Scrap), 0);
  EXPECT_EQ(stage.GetResource(ResourceType{-1}), 0);
  EXPECT_TRUE(stage.IsComplete(stage));
  EXPECT_TRUE(stage.IsComplete({}));
  // One field a single point short, 6 of 7, is enough to keep the stage open, even with the others
  // met.
  ConstructionStage short_ = stage;
  short_.DumpTruckExp = 6;
  EXPECT_FALSE(short_.IsComplete(stage));
  EXPECT_TRUE(ConstructionStage{}.IsZero());
  EXPECT_TRUE(ConstructionStage{.LoaderExp = 1}.IsNotZero());
  EXPECT_EQ(ConstructionStage::FromFields(stage.Fields()), stage);
  // The server's numbers are not trusted to add up within an int.
  const ConstructionStage huge{.Wood = INT32_MAX, .Stones = INT32_MAX, .BuilderExp = INT32_MIN, .LoaderExp = -5};
  // The two part sums are clamped first and then added: INT32_MAX + INT32_MIN is -1. Adding the
  // raw fields in a wider type would give 2147483641 instead, so the order of the steps shows in
  // the result.
  EXPECT_EQ(huge.GetResourcesSum(), INT32_MAX);
  EXPECT_EQ(huge.GetWorkSum(), INT32_MIN);
  EXPECT_EQ(huge.GetSum(), -1);
}

TEST(Construction, TheTableRefusesAStageThatNeedsNothingOrLessThanNothing) {
  // The rest of the table is sound, as the first parse below shows, so a refusal comes from the
  // stages passed in.
  const auto table = [](const std::string& stages) {
    return R"({"site": 16, "icon": [0, 0, 0], "stages": [)" + stages + R"(], "works": {
      "builder": {"task": 0, "exp": 1, "name": "a", "color": "#000000"},
      "loader": {"task": 1, "exp": 1, "name": "b", "color": "#000000"},
      "dumpTruck": {"task": 2, "exp": 1, "name": "c", "color": "#000000"}}})";
  };
  EXPECT_EQ(ConstructionData::Parse(table(R"({"wood": 5})")).stages.size(), 1u);
  EXPECT_THROW(ConstructionData::Parse(table("{}")), std::exception);
  // The stage's total is still positive, 5 - 1 = 4, so fields must be checked one by one and not
  // by their sum.
  EXPECT_THROW(ConstructionData::Parse(table(R"({"wood": 5, "stones": -1})")), std::exception);
  const ConstructionData& island = ConstructionData::BuiltIn();
  EXPECT_EQ(island.WorkOfTask(1)->kind, ConstructionWork::Loader);
  // A task that belongs to no construction work gives null.
  EXPECT_EQ(island.WorkOfTask(7), nullptr);
}

}  // namespace
}  // namespace Velmora
