#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// What a rented truck is paid with.
enum class CurrencyType : int { Coin = 1, Diamond = 2 };

// A cargo truck that a truck driver's site rents out by the minute: one file of the hosted label "RentalCargoTruck",
// and one entry of data/rental_trucks.json, from which the bake writes those files.
struct TransportRentalData {
  static constexpr const char* kLabel = "RentalCargoTruck";

  std::string name;
  int CarId = -1;  // in the car catalogue
  CurrencyType RentalCostType = CurrencyType::Coin;
  int RentalCost = 0;  // a charge, once a minute

  // Throws for a malformed entry, an unknown currency or a cost below 1.
  static TransportRentalData Parse(std::string_view json);
  // A list of entries, as data/rental_trucks.json holds them.
  static std::vector<TransportRentalData> ParseList(std::string_view json);
  std::string ToJson() const;

  // Every entry of data/rental_trucks.json, as listed.
  static const std::vector<TransportRentalData>& BuiltIn();
  // Null for a car that is not rented out.
  static const TransportRentalData* Find(int carId);
};

}  // namespace Velmora
