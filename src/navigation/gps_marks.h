#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

struct MapCatalogue;

// The kinds of named places that a GPS mark leads to.
enum class GpsMarkType {
  None = 0,
  SawmillFactory = 1,
  BlockFactory = 2,
  SteelFactory = 3,
  CarFactory = 4,
  LumberingWork = 5,
  StonePitWork = 6,
  CargoTransportationWork = 7,
  FuelWork = 8,
  PortWork = 9,
  Mall = 10,
  TuningGarage = 11,
  DiamondAuction = 12,
  Сarousel = 13,  // its first letter is the Cyrillic capital Es, as the stored name has it
  Pier = 14,
  Taxi = 15,
  Warehouse = 16,
  Race = 17,
  ForkliftWork = 18,
  Apartments = 19,
  CarDealer = 20,
  Casino = 21,
};

// None for a name that is not a kind.
GpsMarkType GpsMarkTypeNamed(std::string_view name);

// A named place as a navigation target. Positions are world positions; zero means none.
class GpsMarkBase {
 public:
  explicit GpsMarkBase(GpsMarkType type) : _gpsMarkType(type) {}
  virtual ~GpsMarkBase() = default;

  GpsMarkType GetGpsMarkType() const { return _gpsMarkType; }
  // `player` is where the player stands, in the world.
  virtual Vec3 GetPosition(Vec3 player) const;

 private:
  GpsMarkType _gpsMarkType;
};

class GpsMarkOnePoint : public GpsMarkBase {
 public:
  GpsMarkOnePoint(GpsMarkType type, Vec3 position) : GpsMarkBase(type), _position(position) {}
  Vec3 GetPosition(Vec3 player) const override;

 private:
  Vec3 _position;
};

// The one of several places nearest to the player, chosen again at each call; the earliest of equals.
class GpsMarkManyPoints : public GpsMarkBase {
 public:
  GpsMarkManyPoints(GpsMarkType type, std::vector<Vec3> positions)
      : GpsMarkBase(type), _positions(std::move(positions)) {}
  Vec3 GetPosition(Vec3 player) const override;

 private:
  std::vector<Vec3> _positions;
};

// The marks of the island, as baked from the world plan.
class GpsData {
 public:
  static GpsData From(const MapCatalogue& catalogue);

  // That of the first mark of the kind; zero when there is none.
  Vec3 GetPosition(GpsMarkType gpsMarkType, Vec3 player) const;
  const std::vector<std::shared_ptr<const GpsMarkBase>>& Marks() const { return _marks; }

  std::vector<std::shared_ptr<const GpsMarkBase>> _marks;
};

}  // namespace Velmora
