// The errands', the rental trucks' and the taxi stands' part of the job table.

#include <gmock/gmock.h>

#include "jobs/catalogue/transport_rental_data.h"
#include "jobs/catalogue/work_catalogue.h"

namespace Velmora {
namespace {

// A work's id doubles as its index in the list, which is why the kind constants can be used as
// subscripts below.
TEST(OneTimeWorks, TheIslandHasEachKindAtItsIndex) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  ASSERT_EQ(catalogue.oneTimeWorks.size(), 3u);
  for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(catalogue.oneTimeWorks[kind].id, kind);
  // Having at least as many drop points as work points lets a run use the drop point of its own
  // index.
  const WorkOneTimeSite& truck = catalogue.oneTimeWorks[WorkOneTimeKind::kTruck];
  EXPECT_GE(truck.warehousePoints.size(), truck.workPoints.size()) << "each run has its own drop point";
  EXPECT_FALSE(catalogue.oneTimeWorks[WorkOneTimeKind::kScrap].warehousePoints.empty());
  // The price alone tells a big chest from a small one, so the island needs at least one on either
  // side of the threshold.
  const auto& chests = catalogue.oneTimeWorks[WorkOneTimeKind::kChest].workPoints;
  EXPECT_TRUE(
      std::ranges::any_of(chests, [](const MyTransform& p) { return p.price >= WorkOneTimeKind::kBigChestPrice; }));
  EXPECT_TRUE(
      std::ranges::any_of(chests, [](const MyTransform& p) { return p.price < WorkOneTimeKind::kBigChestPrice; }));
  for (const WorkOneTimeSite& work : catalogue.oneTimeWorks) {
    for (const MyTransform& point : work.workPoints) EXPECT_GT(point.price, 0) << work.title;
  }
}

// Both the work and the point are checked against their bounds, and a miss gives null. The list's
// size is the first index past its end, so it is the closest wrong value to try.
TEST(OneTimeWorks, APointIsFoundOnlyWhereThereIsOne) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  EXPECT_NE(catalogue.OneTimePoint(0, 0), nullptr);
  EXPECT_EQ(catalogue.OneTimePoint(0, -1), nullptr);
  EXPECT_EQ(catalogue.OneTimePoint(-1, 0), nullptr);
  EXPECT_EQ(catalogue.OneTimePoint(3, 0), nullptr);
  EXPECT_EQ(catalogue.OneTimePoint(2, static_cast<int>(catalogue.oneTimeWorks[2].workPoints.size())), nullptr);
}

TEST(OneTimeWorks, AWorkWithoutItsDropPointsOrOutOfItsPlaceIsRefused) {
  const auto parse = [](const char* works) {
    return WorkCatalogue::Parse(std::string(R"({"sites": {}, "oneTimeWorks": )") + works + "}");
  };
  // One point with one drop point is accepted, which shows that the wrapper itself is sound. The
  // next table differs just in lacking the drop points.
  EXPECT_NO_THROW(
      parse(R"([{"id": 0, "title": "S", "points": [{"at": [0, 0, 0]}], "dropPoints": [{"at": [1, 0, 0]}]}])"));
  EXPECT_THROW(parse(R"([{"id": 0, "title": "S", "points": [{"at": [0, 0, 0]}]}])"), std::runtime_error);
  // The second work has two points but one drop point, so its second run would have nowhere to
  // unload.
  EXPECT_THROW(
      parse(R"([{"id": 0, "title": "S"}, {"id": 1, "title": "T", "points": [{"at": [0, 0, 0]}, {"at": [1, 0, 0]}],
                          "dropPoints": [{"at": [5, 0, 0]}]}])"),
      std::runtime_error);
  // An entry with id 1 stands first, where id 0 belongs; accepting it would break lookup by index.
  EXPECT_THROW(parse(R"([{"id": 1, "title": "T"}])"), std::runtime_error);
}

TEST(OneTimeWorks, PointsAreInTheWorldAsAuthored) {
  const WorkCatalogue catalogue = WorkCatalogue::Parse(R"({"sites": {}, "oneTimeWorks": [
    {"id": 0, "title": "S", "points": [{"at": [10, 2, -4], "heading": 90, "price": 7}], "dropPoints": [{"at": [1, 0, 0]}]}]})");
  // Unlike a site's points, these have no site frame to be turned or shifted by, so position and
  // heading come back as written.
  const MyTransform& point = catalogue.oneTimeWorks[0].workPoints[0];
  EXPECT_EQ(point.position, Vec3(10, 2, -4));
  EXPECT_EQ(point.price, 7);
  EXPECT_NEAR(ToEuler(point.localRotation).y, 90, 0.01f);
}

// Ids 20 to 29 must be filled without a gap, each with the taxi profession and its map icon.
TEST(TaxiStands, FillTheirRangeAndCostACoinForEachTenMetres) {
  const WorkCatalogue& catalogue = WorkCatalogue::BuiltIn();
  for (int id = 20; id <= 29; ++id) {
    const WorkSite* stand = catalogue.Site(id);
    ASSERT_NE(stand, nullptr) << id;
    EXPECT_EQ(stand->professionId, 3);
    EXPECT_EQ(stand->mapIcon, "Taxi");
  }
  struct Case {
    float metres;
    int fare;
  };
  // A begun ten metres is charged in full: 95 m is 9.5 steps and costs 10, 100 m is exactly 10,
  // and 100.1 m already costs 11. No distance costs nothing.
  for (const Case c : {Case{95, 10}, Case{100, 10}, Case{100.1f, 11}, Case{0, 0}}) {
    EXPECT_EQ(TaxiFare({0, 0, 0}, {c.metres, 0, 0}), c.fare) << c.metres;
  }
}

TEST(RentalTrucks, AreReadAndWrittenAlikeAndACostlessOneIsRefused) {
  const TransportRentalData truck =
      TransportRentalData::Parse(R"({"name": "T", "carId": 13, "currency": "Diamond", "cost": 5})");
  EXPECT_EQ(truck.CarId, 13);
  EXPECT_EQ(truck.RentalCostType, CurrencyType::Diamond);
  // Parsing the written text again shows that ToJson uses the names and currency spelling that
  // Parse accepts. A key changed on one side alone would fail here.
  EXPECT_EQ(TransportRentalData::Parse(truck.ToJson()).RentalCost, 5);
  EXPECT_THROW(TransportRentalData::Parse(R"({"name": "T", "carId": 13, "currency": "Coin", "cost": 0})"),
               std::runtime_error);
  // A currency name outside the known ones is refused and not replaced by a default.
  EXPECT_THROW(TransportRentalData::Parse(R"({"name": "T", "carId": 13, "currency": "Gold", "cost": 5})"),
               std::runtime_error);
  EXPECT_NE(TransportRentalData::Find(13), nullptr);
  EXPECT_EQ(TransportRentalData::Find(1), nullptr) << "a car of the garage is not rented out";
}

}  // namespace
}  // namespace Velmora
