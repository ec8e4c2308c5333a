#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "protocol/wire/currencies.h"

namespace Velmora {

// Which trucks may haul the player's own resources from the warehouse, with their load capacity, and what one unit of
// each resource weighs: data/warehouse_cargo.json. Kilograms.
class WarehouseCargoData {
 public:
  static const WarehouseCargoData& BuiltIn();
  // Throws for a malformed text, or a weight or capacity that is not above 0: the screens divide by the weights.
  static WarehouseCargoData Parse(std::string_view json);

  // Of the first entry with the car id or resource; 0 when there is none.
  int GetCarWeight(int carId) const;
  int GetResourceWeight(ResourceType type) const;
  bool ValidateCar(int carId) const;

  std::vector<std::pair<int, int>> _cargoTrucksWeights;        // car id, capacity
  std::vector<std::pair<ResourceType, int>> _resourcesWeight;  // resource, the weight of one unit
};

}  // namespace Velmora
