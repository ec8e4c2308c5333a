/*
 * Writes the sun, the places and the seats of all scenery as one JSON string, with seats taken
 * from shape space into the world.
 */
#include "bake/world/site_list.h"

#include <nlohmann/json.hpp>

namespace Velmora::Bake {
namespace {

using Json = nlohmann::json;

Json ToJson(Vec3 point) {
  // Rounds in double, so that 12.3456 is written as 12.35 without the stray digits of a float.
  const auto centimetres = [](float metres) { return std::round(metres * 100.0) / 100; };
  return {centimetres(point.x), centimetres(point.y), centimetres(point.z)};
}

}  // namespace

std::string ListSites(const Plan::WorldPlan& plan, std::span<const Pieces> scenery) {
  Json json{{"sun", ToJson(plan.sunEuler)}, {"places", Json::array()}, {"seats", Json::array()}};
  for (const Plan::Place& place : plan.places) {
    // Yards reserve ground, like the forecourts that the world step adds to the plan, and are not
    // listed.
    if (place.kind == Plan::PlaceKind::Yard) continue;
    json["places"].push_back({{"id", place.id},
                              {"at", ToJson(place.position)},
                              {"heading", place.heading},
                              {"teleport", place.teleport},
                              {"noCars", place.noCars},
                              {"rescue", place.rescue}});
  }
  for (const Pieces& pieces : scenery) {
    for (const Piece& piece : pieces) {
      for (const Vec3& seat : piece.shape->seats) {
        json["seats"].push_back(
            {{"at", ToJson(piece.ToWorld(seat))}, {"heading", RoundToInt(ToEuler(piece.rotation).y)}});
      }
    }
  }
  return json.dump();
}

}  // namespace Velmora::Bake
