#pragma once

#include <string_view>

#include "vehicles/catalogue/car_spec.h"

namespace Velmora {

// What each level of a tuning is worth, in whole per cent.
struct TuningLevels {
  // 0 for a level that the table does not have, and for a kind of tuning that has no levels.
  int Percent(TuningType type, int level, CarType carType) const;

  std::vector<int> tuning_Power;  // five levels each for supercars, the middle classes and common cars
  std::vector<int> tuning_Brakes;
  std::vector<int> tuning_Tires;
  std::vector<int> tuning_Transmission;
  std::vector<int> tuning_Weight;
  std::vector<int> tuning_Gasoline_consumption;
  std::vector<int> tuning_Gasoline_tank;
};

// The vehicle catalogue.
struct CarData {
  // data/cars.json, read at first use.
  static const CarData& BuiltIn();
  // Throws for a malformed text, an id used twice, or a part that is not listed.
  static CarData Parse(std::string_view json);

  // Null for an unknown id.
  const CarSpec* GetSpecById(int id) const;

  // A car of the shop, in the order that it shows them.
  struct ShopEntry {
    int id = 0;
    int rental = 0;  // 0 not rentable, or the number of ads that the rental takes
  };

  std::vector<CarSpec> Specs;
  TuningLevels Levels;
  std::vector<ShopEntry> Shop;
};

}  // namespace Velmora
