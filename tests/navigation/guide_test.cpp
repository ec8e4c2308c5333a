/*
 * Checks two parts of the guidance: the distance text of the arrow, which lives in static fields
 * of Strelka shared by all callers, and the marks that turn a kind of destination into a position.
 * A kind without a mark, or a mark without points, gives the zero vector.
 */
#include <gtest/gtest.h>

#include "navigation/gps_marks.h"
#include "navigation/map/map_catalogue.h"
#include "navigation/strelka.h"

namespace Velmora {
namespace {

TEST(GuideArrow, WritesTheDistanceInMetresAndThenKilometres) {
  struct Case {
    float metres;
    int langID;
    const char* text;
  };
  // The unit is chosen before rounding: 999.96 stays in metres though it prints as 1000.0, and
  // kilometres begin only above 1000. Exact halves go to the even digit, so 12.25 gives 12.2 and
  // 12.75 gives 12.8.
  for (const Case& entry :
       {Case{12.25f, 2, "12.2 m"}, Case{12.75f, 2, "12.8 m"}, Case{1000, 2, "1000.0 m"}, Case{1000.1f, 2, "1.0 km"},
        Case{6250, 2, "6.2 km"}, Case{999.96f, 1, "1000.0 м"}, Case{2500, 1, "2.5 км"}}) {
    Strelka::langID = entry.langID;
    // No case uses -1, so the first call always sees a new distance, whatever ran before.
    Strelka::lastDistance = -1;
    Strelka::SetDistance(entry.metres);
    EXPECT_EQ(Strelka::textDistanceText, entry.text) << entry.metres;
    EXPECT_TRUE(Strelka::isChangeDistance);
    Strelka::isChangeDistance = false;
    Strelka::SetDistance(entry.metres);
    EXPECT_FALSE(Strelka::isChangeDistance) << "the same distance again writes nothing";
  }
}

TEST(GpsMarks, AManyPointsMarkChoosesTheNearestAndTheEarliestOfEquals) {
  const GpsMarkManyPoints mark(GpsMarkType::Taxi, {{0, 0, 100}, {100, 0, 0}, {-100, 0, 0}});
  EXPECT_EQ(mark.GetPosition({90, 0, 0}), Vec3(100, 0, 0));
  // All three points are 100 away from here, so the first in the list wins.
  EXPECT_EQ(mark.GetPosition({0, 0, 0}), Vec3(0, 0, 100));
  EXPECT_EQ(GpsMarkManyPoints(GpsMarkType::Taxi, {}).GetPosition({}), Vec3(0));

  GpsData data;
  data._marks.push_back(std::make_shared<GpsMarkOnePoint>(GpsMarkType::Mall, Vec3(1, 2, 3)));
  EXPECT_EQ(data.GetPosition(GpsMarkType::Mall, {}), Vec3(1, 2, 3));
  EXPECT_EQ(data.GetPosition(GpsMarkType::Race, {}), Vec3(0)) << "a kind with no mark";
}

TEST(GpsMarks, TheBakedMarksLeadToTheirPlaces) {
  const GpsData data = GpsData::From(MapCatalogue::LoadBuiltIn());
  for (const GpsMarkType type : {GpsMarkType::Mall, GpsMarkType::Casino, GpsMarkType::CarDealer,
                                 GpsMarkType::TuningGarage, GpsMarkType::Apartments, GpsMarkType::Pier}) {
    EXPECT_NE(data.GetPosition(type, {}), Vec3(0)) << static_cast<int>(type);
  }
  EXPECT_EQ(data.GetPosition(GpsMarkType::Casino, {}), Vec3(-2150, 175.25f, 6915));
  EXPECT_EQ(GpsMarkTypeNamed("CarDealer"), GpsMarkType::CarDealer);
  EXPECT_EQ(data.GetPosition(GpsMarkType::Apartments, {}), Vec3(-1119.7f, 175.22f, 7049.6f));
}

}  // namespace
}  // namespace Velmora
