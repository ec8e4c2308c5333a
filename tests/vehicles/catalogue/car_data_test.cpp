/*
 * Checks the tuning lots that a car derives from its TuningPrice, and how a power level and a car
 * class select a percentage from one table.
 */
#include "vehicles/catalogue/car_data.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using enum TuningType;

// Prices in diamonds are negative.
std::vector<int> Prices(const CarSpec& car, TuningType type) {
  std::vector<int> prices;
  for (const TuningLot& lot : car.TuningLots) {
    if (lot.TuningType == type) prices.push_back(lot.PriceType == PriceType::Diamonds ? -lot.Price : lot.Price);
  }
  return prices;
}

TEST(TuningLots, FollowFromTheTuningPrice) {
  // This is a copy, so the edits below leave the built-in catalogue as it is.
  CarSpec car = *CarData::BuiltIn().GetSpecById(1);
  car.TuningPrice = 50'000;
  car.CreateTuningLots();
  // Power, brakes, tyres and transmission have four prices in the ratio 1, 2, 3 and 7, then one in
  // diamonds: for brakes 2100, 4200, 6300 and 14,700, then 125 diamonds.
  const std::pair<TuningType, std::vector<int>> expected[] = {
      {CarPaint, {5000, -50, -100, -100}},
      {WindowsColor, {3400}},
      {Power, {7800, 15'600, 23'400, 54'600, -500}},
      {Brakes, {2100, 4200, 6300, 14'700, -125}},
      {Tires, {2300, 4600, 6900, 16'100, -166}},
      {Transmission, {2000, 4000, 6000, 14'000, -100}},
      {Drive, {21'000, 21'000, -830}},
      {ESP, {10'500}},
      {Music, {22'800, -1000, -5000}},
      {RimsColor, {500}},
      {Suspension, {600}},
  };
  for (const auto& [type, prices] : expected) EXPECT_EQ(Prices(car, type), prices) << static_cast<int>(type);
  EXPECT_EQ(Prices(car, Spoiler).size(), 3u) << "one that fits both bodies is listed once";
  EXPECT_TRUE(std::ranges::is_sorted(car.TuningLots, {}, &TuningLot::TuningType));

  car.IsElectric = true;
  car.HasBodyColor = false;
  // Each call must rebuild the list, since lots kept from the call before would still show up as
  // transmission and paint.
  car.CreateTuningLots();
  EXPECT_THAT(Prices(car, Transmission), testing::IsEmpty());
  EXPECT_THAT(Prices(car, CarPaint), testing::IsEmpty());
  car.Type = CarType::Boat;
  car.CreateTuningLots();
  EXPECT_THAT(car.TuningLots, testing::IsEmpty());
}

TEST(TuningLevels, PowerDependsOnTheClassAndAnUnlistedLevelIsWorthNothing) {
  const TuningLevels levels{.tuning_Power = {100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
  // Supercar levels start at entry 0, Sport at 5 and Common at 10, so Common level 5 reads entry
  // 14 and level 6 falls past the end. Work reads entry 0 at level 2, which leaves nothing for
  // level 1. INT32_MAX must give 0 as well, without overflowing when the class offset is added.
  const std::tuple<int, CarType, int> cases[] = {
      {1, CarType::Supercar, 100}, {1, CarType::Sport, 5},  {1, CarType::Common, 10},
      {5, CarType::Common, 14},    {6, CarType::Common, 0}, {0, CarType::Common, 0},
      {1, CarType::Work, 0},       {2, CarType::Work, 100}, {INT32_MAX, CarType::Common, 0}};
  for (const auto& [level, type, percent] : cases) EXPECT_EQ(levels.Percent(Power, level, type), percent) << level;
}

}  // namespace
}  // namespace Velmora
