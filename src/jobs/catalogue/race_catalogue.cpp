/*
 * Loads the street-race tracks from JSON and hands them out by id. ReadTrack refuses a track whose
 * parts do not fit together, so code that uses a parsed track can take its first start slot, its
 * last checkpoint and the route point of each checkpoint without further tests.
 */
#include "jobs/catalogue/race_catalogue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/built_in.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

Vec3 ReadVec3(const Json& json) {
  // Checked by hand so that a position with too many numbers is refused as well as one with too
  // few.
  if (!json.is_array() || json.size() != 3) throw std::runtime_error("a race position is not three numbers");
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

RaceTrack ReadTrack(const Json& entry) {
  RaceTrack track;
  track.name = entry.at("name");
  track.prize = entry.at("prize");
  track.classes = entry.at("classes").get<std::vector<int>>();
  track.organiser = ReadVec3(entry.at("organiser").at("at"));
  track.organiserHeading = entry.at("organiser").at("heading");
  for (const Json& slot : entry.at("startPositions")) {
    track.startPositions.push_back({ReadVec3(slot.at("at")), ReadVec3(slot.at("euler"))});
  }
  for (const Json& point : entry.at("waypoints")) track.waypoints.push_back(ReadVec3(point));
  for (const Json& point : entry.at("gps")) track.gps.push_back(ReadVec3(point));
  track.waypointsGps = entry.at("waypointsGps").get<std::vector<int>>();
  if (track.startPositions.empty() || track.waypoints.empty()) {
    throw std::runtime_error("the race track " + track.name + " has no start slot or no checkpoint");
  }
  // The two lists run in parallel: entry 2 of waypointsGps belongs to checkpoint 2, so their
  // lengths must agree.
  if (track.waypointsGps.size() != track.waypoints.size()) {
    throw std::runtime_error("the race track " + track.name + " has a route point for each checkpoint only in part");
  }
  for (const int index : track.waypointsGps) {
    // With 10 route points the valid indexes are 0 to 9.
    if (index < 0 || index >= static_cast<int>(track.gps.size())) {
      throw std::runtime_error("a checkpoint of the race track " + track.name + " lies off its route");
    }
  }
  return track;
}

}  // namespace

RaceCatalogue RaceCatalogue::Parse(std::string_view json) {
  RaceCatalogue catalogue;
  const Json file = Json::parse(json);
  for (const Json& entry : file.at("tracks")) catalogue.tracks.push_back(ReadTrack(entry));
  return catalogue;
}

const RaceCatalogue& RaceCatalogue::BuiltIn() {
  static const RaceCatalogue catalogue = Parse(Velmora::BuiltIn::Read("data/races.json"));
  return catalogue;
}

const RaceTrack* RaceCatalogue::Track(int id) const {
  // The id is the track's position in the file, so reordering the file's tracks changes their ids.
  return id >= 0 && id < static_cast<int>(tracks.size()) ? &tracks[id] : nullptr;
}

}  // namespace Velmora
