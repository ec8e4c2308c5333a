/*
 * Pins the wording shown for tuning lots, tabs and parts. Name looks up a lot in the built-in
 * level tables by car class, type and id, and the remaining tests search the tab tree and name
 * tabs and single parts. The expected texts are the English ones.
 */
#include "tuning/ui/tuning_tabs.h"

#include "support/services_test.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora {
namespace {

using TuningNames = ServicesTest;
using Tab = TuningTabType;

// Supplies the built-in tables, so that a case has to state just what varies. The electric flag
// changes the wording of some types, such as "energy use" for consumption.
std::string Name(CarType carType, TuningType type, int id, bool isElectric = false) {
  return TuningLocalization::GetTuningName(CarData::BuiltIn().Levels, carType, type, id, isElectric);
}

TEST_F(TuningNames, LotsReadTheirBandOfTheTablesAndATermBeyondThem) {
  const TuningLevels& levels = CarData::BuiltIn().Levels;
  ASSERT_EQ(levels.tuning_Power.size(), 15u) << "three bands of five";
  // Ids count from 1 within the band of the car's class: for Common, 1 gives +8% and 5 gives +50%,
  // while 6 runs past the five entries and leaves the bare term. Work has no band, so even id 1
  // gets the term alone, and so does id 0 of weight. Drive is not cut off in this way: id 7 reads
  // as all-wheel drive.
  const struct {
    CarType car;
    TuningType type;
    int id;
    bool electric;
    std::string name;
  } cases[] = {
      {CarType::Supercar, TuningType::Power, 1, false, "+3% power"},
      {CarType::Sport, TuningType::Power, 1, false, "+5% power"},
      {CarType::Common, TuningType::Power, 1, false, "+8% power"},
      {CarType::Common, TuningType::Power, 5, false, "+50% power"},
      {CarType::Common, TuningType::Power, 6, false, "power"},
      {CarType::Work, TuningType::Power, 1, false, "power"},
      {CarType::Common, TuningType::Transmission, 2, false, "-20% shift time"},
      {CarType::Common, TuningType::Weight, 0, false, "weight"},
      {CarType::Common, TuningType::FuelConsumption, 1, true, "-8% energy use"},
      {CarType::Common, TuningType::TankCapacity, 1, false, "+10% tank size"},
      {CarType::Common, TuningType::Drive, 1, false, "Front-wheel drive"},
      {CarType::Common, TuningType::Drive, 7, false, "All-wheel drive"},
      {CarType::Common, TuningType::ESP, 1, false, "ESP"},
      {CarType::Common, TuningType::Music, 1, false, "Music in the car"},
      {CarType::Common, TuningType::Music, 2, false, "5 m of sound around the car"},
      {CarType::Common, TuningType::Music, 3, false, "10 m of sound around the car"},
      {CarType::Common, TuningType::Body, 1, false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.car, c.type, c.id, c.electric), c.name) << c.name;
}

TEST_F(TuningNames, TheTreeIsFoundDepthFirstAndCamberIsNotInIt) {
  // Kept in a local because FindNode returns a pointer into it, which would dangle if the tree
  // were a temporary.
  const std::vector<TuningTabNode> tree = TuningTabUtility::BuildTabTree();
  // Counts the top-level nodes, not the whole tree.
  ASSERT_EQ(tree.size(), 12u);
  const TuningTabNode* matte = TuningTabUtility::FindNode(tree, Tab::PaintBodyMatte);
  // Stops the test on a null pointer, since the next lines dereference it.
  ASSERT_TRUE(matte);
  EXPECT_TRUE(matte->IsLeaf());
  EXPECT_EQ(matte->TuningType, TuningType::CarPaint);
  // A tab that is in the enum but not in the tree gives null.
  EXPECT_FALSE(TuningTabUtility::FindNode(tree, Tab::Camber));
  // Electronics merely groups other tabs, so it has no tuning type of its own, unlike the leaf
  // above.
  EXPECT_FALSE(TuningTabUtility::FindNode(tree, Tab::Electronics)->TuningType);
  EXPECT_EQ(TuningLocalization::GetTabHeader(Tab::FuelTankSize, true), "Battery");
  EXPECT_EQ(TuningLocalization::GetTabHeader(Tab::FuelTankSize, false), "Tank");
  EXPECT_EQ(TuningLocalization::GetTabHeader(Tab::PaintBodyMatte, false), "Matte");
}

TEST_F(TuningNames, APartIsNamedByItsNumberItsTermOrItself) {
  // A number becomes a numbered style, a known term is translated, and any other text is shown as
  // it is.
  EXPECT_EQ(TuningLocalization::GetCollectibleName("7"), "Style 7");
  EXPECT_EQ(TuningLocalization::GetCollectibleName("Tuning/Standard"), "Standard");
  EXPECT_EQ(TuningLocalization::GetCollectibleName("Dragstrip"), "Dragstrip");
  std::string info;
  EXPECT_TRUE(TuningLocalization::TryGetInfo(TuningType::TCS, false, info));
  EXPECT_FALSE(TuningLocalization::TryGetInfo(TuningType::Body, false, info));
  EXPECT_EQ(info, "");
}

}  // namespace
}  // namespace Velmora
