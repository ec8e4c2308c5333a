/*
 * Turns the kind of a place into the world position that guidance should lead to. From wraps the
 * catalogue's marks in objects that answer with a fixed point or with the nearest of several, and
 * GetPosition asks the first mark of the wanted kind. Zero stands for no position all the way
 * through, so a real place cannot lie exactly at the origin.
 */
#include "navigation/gps_marks.h"

#include <array>

#include "navigation/map/map_catalogue.h"

namespace Velmora {
namespace {

// The size is written out: a further name needs a larger number, while too large a number would
// leave entries with an empty name and the kind None.
constexpr std::array<std::pair<std::string_view, GpsMarkType>, 21> kNames{{
    {"SawmillFactory", GpsMarkType::SawmillFactory},
    {"BlockFactory", GpsMarkType::BlockFactory},
    {"SteelFactory", GpsMarkType::SteelFactory},
    {"CarFactory", GpsMarkType::CarFactory},
    {"LumberingWork", GpsMarkType::LumberingWork},
    {"StonePitWork", GpsMarkType::StonePitWork},
    {"CargoTransportationWork", GpsMarkType::CargoTransportationWork},
    {"FuelWork", GpsMarkType::FuelWork},
    {"PortWork", GpsMarkType::PortWork},
    {"Mall", GpsMarkType::Mall},
    {"TuningGarage", GpsMarkType::TuningGarage},
    {"DiamondAuction", GpsMarkType::DiamondAuction},
    {"Сarousel", GpsMarkType::Сarousel},
    {"Pier", GpsMarkType::Pier},
    {"Taxi", GpsMarkType::Taxi},
    {"Warehouse", GpsMarkType::Warehouse},
    {"Race", GpsMarkType::Race},
    {"ForkliftWork", GpsMarkType::ForkliftWork},
    {"Apartments", GpsMarkType::Apartments},
    {"CarDealer", GpsMarkType::CarDealer},
    {"Casino", GpsMarkType::Casino},
}};

}  // namespace

GpsMarkType GpsMarkTypeNamed(std::string_view name) {
  for (const auto& [known, type] : kNames) {
    if (known == name) return type;
  }
  return GpsMarkType::None;
}

Vec3 GpsMarkBase::GetPosition(Vec3) const { return Vec3(0); }

Vec3 GpsMarkOnePoint::GetPosition(Vec3) const { return _position; }

Vec3 GpsMarkManyPoints::GetPosition(Vec3 player) const {
  Vec3 nearest(0);
  float best = std::numeric_limits<float>::max();
  for (const Vec3& position : _positions) {
    const float distance = Distance(position, player);
    // Strictly less, so for distances 50, 20 and 20 the second place wins. With no places the loop
    // does not run and the result stays zero.
    if (distance < best) {
      best = distance;
      nearest = position;
    }
  }
  return nearest;
}

GpsData GpsData::From(const MapCatalogue& catalogue) {
  GpsData data;
  for (const MapCatalogue::Mark& mark : catalogue.marks) {
    if (mark.positions.size() == 1) {
      data._marks.push_back(std::make_shared<GpsMarkOnePoint>(mark.type, mark.positions.front()));
    } else {
      // A mark with no positions at all lands here too and answers zero.
      data._marks.push_back(std::make_shared<GpsMarkManyPoints>(mark.type, mark.positions));
    }
  }
  return data;
}

Vec3 GpsData::GetPosition(GpsMarkType gpsMarkType, Vec3 player) const {
  for (const auto& mark : _marks) {
    if (mark->GetGpsMarkType() == gpsMarkType) return mark->GetPosition(player);
  }
  return Vec3(0);
}

}  // namespace Velmora
