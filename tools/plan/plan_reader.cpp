/*
 * Loads a world plan from four JSON files, each reader building on what the earlier ones left in
 * the plan. The island sets the relief, districts and places add terraces to it, and the highways
 * are then laid over that ground. Plots beside the highways come last because they are found by
 * walking the finished roads. Entries are order-sensitive too, since a later terrace wins over an
 * earlier one.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_vectors.h"
#include "engine/services/files.h"
#include "plan/world_plan.h"

namespace Velmora::Plan {
namespace {

using Json = nlohmann::json;

constexpr float kDistrictMargin = 30;  // Metres of level ground round the outermost streets.
// Puts the ground 0.15 m under a district's carriageway, which itself lies a kerb's height below
// the pavement.
constexpr float kPavedGroundDepth = kKerbHeight + 0.15f;
constexpr float kTerraceMargin = 8;
constexpr float kPlotBlend = 36;
constexpr float kPlotSpacing = 330;
constexpr float kPlotSize = 44;
// The gap between the road's outer edge and the near side of the plot.
constexpr float kPlotFromRoad = 18;
constexpr float kSteepestPlotRoad = 0.05f;
constexpr int kPlotsPerFarm = 4;
constexpr float kBasinDepth = 7;
constexpr float kBasinReach = 90;

std::vector<Vec2> ReadPoints(const Json& json) {
  std::vector<Vec2> points;
  for (const Json& point : json) points.push_back(ReadVec2(point));
  return points;
}

void ReadIsland(WorldPlan& plan, const Json& json) {
  std::vector<Hill> hills;
  for (const Json& hill : json.at("hills"))
    hills.push_back({ReadVec2(hill.at("at")), hill.at("radius"), hill.at("height")});
  std::vector<Coast> coasts;
  for (const Json& coast : json.at("coasts")) {
    if (coast.size() < 3) throw std::runtime_error("a coast needs three points or more");
    coasts.push_back(ReadPoints(coast));
  }
  plan.sunEuler = Vec3(json.at("sun").at("elevation").get<float>(), json.at("sun").at("heading").get<float>(), 0);
  plan.sea = Area::Between(ReadVec2(json.at("sea").at("min")), ReadVec2(json.at("sea").at("max")));
  // Replaces the whole relief, terraces included, so this has to run before districts and places
  // are read.
  plan.relief = Relief(json.at("seaLevel"), coasts, std::move(hills));
}

BlockKind ReadBlockKind(char letter) {
  if (std::string_view("DRTHVIPS").find(letter) == std::string_view::npos) {
    throw std::runtime_error(fmt::format("no kind of block has the letter {}", letter));
  }
  // The enumerators have the letters as their values, so a checked letter converts directly.
  return static_cast<BlockKind>(letter);
}

// A district's junctions are named "id/column/row", counted from its south-west corner. Its block map reads as a
// map does, north at the top.
void ReadDistrict(WorldPlan& plan, const Json& json) {
  const std::string id = json.at("id");
  const float level = json.at("level");
  const std::vector<float> xs = json.at("streetsX");
  const std::vector<float> zs = json.at("streetsZ");
  const std::vector<std::string> blocks = json.at("blocks");
  const auto kindOfRow = [&](size_t row) {
    // The avenue is found by exact comparison, so `avenueZ` must repeat one of the values in
    // `streetsZ`.
    return json.contains("avenueZ") && json["avenueZ"] == zs[row] ? RoadKind::Avenue : RoadKind::Street;
  };
  const float street = ProfileOf(RoadKind::Street).Outer();

  for (size_t row = 0; row < zs.size(); ++row) {
    for (size_t column = 0; column < xs.size(); ++column) {
      const int junction =
          plan.roads.AddJunction(fmt::format("{}/{}/{}", id, column, row), {xs[column], level - kKerbHeight, zs[row]});
      // Junctions are numbered row by row: the western neighbour is one index back, the southern
      // one a whole row back.
      if (column > 0) plan.roads.AddRoad(kindOfRow(row), junction - 1, junction);
      if (row > 0) plan.roads.AddRoad(RoadKind::Street, junction - static_cast<int>(xs.size()), junction);
      if (column == 0 || row == 0) continue;
      plan.blocks.push_back({ReadBlockKind(blocks.at(zs.size() - 1 - row).at(column - 1)),
                             {xs[column - 1] + street, zs[row - 1] + ProfileOf(kindOfRow(row - 1)).Outer()},
                             {xs[column] - street, zs[row] - ProfileOf(kindOfRow(row)).Outer()},
                             level});
    }
  }
  const Area area = Area::Between({xs.at(0), zs.at(0)}, {xs.back(), zs.back()});
  plan.districts.push_back({id, area, level});
  // The last value keeps the blend from raising or lowering the shore beside the district.
  plan.relief.AddTerrace({area.Grown(kDistrictMargin), level - kPavedGroundDepth, json.at("blend"), true});
}

void ReadDistricts(WorldPlan& plan, const Json& json) {
  for (const Json& district : json) ReadDistrict(plan, district);
}

// Works out the place's ground, shapes the relief to suit its kind and stores it. Callers leave
// `ground` unset.
void AddPlace(WorldPlan& plan, Place place) {
  const Vec2 forward = DirectionOf(place.heading);
  // The position need not be the middle: with a front of 10 and a back of 30, the centre lies 10 m
  // behind it and the half depth is 20.
  place.ground = {Flat(place.position) + forward * ((place.front - place.back) / 2),
                  Vec2(place.width, place.front + place.back) * 0.5f, forward};
  const float level = place.position.y;
  switch (place.kind) {
    case PlaceKind::Plot:
    case PlaceKind::Farm:
    case PlaceKind::Beach:
      // Wider places merge more gently: a plot of 44 m blends over 36 + 11 = 47 m.
      plan.relief.AddTerrace({place.ground.Grown(kTerraceMargin), level, kPlotBlend + place.width / 4});
      break;
    case PlaceKind::Market:
      plan.relief.AddTerrace({place.ground.Grown(kTerraceMargin), level - kPavedGroundDepth, kPlotBlend});
      break;
    case PlaceKind::Quay: {
      // The basin is dug right up to the quay's wall; the ground climbs to its level under the paving.
      const Area basin{Flat(place.position) + forward * kBasinReach, {place.width / 2, kBasinReach}, forward};
      const Area land{place.ground.At(0, -kTerraceMargin / 2), place.ground.halfSize - Vec2(0, kTerraceMargin / 2),
                      forward};
      plan.relief.AddTerrace({land, level - kPavedGroundDepth, kPlotBlend});
      // Added after the land so that the basin wins where the two overlap.
      plan.relief.AddTerrace({basin, plan.relief.SeaLevel() - kBasinDepth, kTerraceMargin});
      break;
    }
    default: break;
  }
  plan.places.push_back(std::move(place));
}

void ReadPlaces(WorldPlan& plan, const Json& json) {
  using enum PlaceKind;
  static const std::map<std::string, PlaceKind> kKinds{
      {"spot", Spot},     {"plot", Plot},     {"farm", Farm},     {"garden", Garden}, {"casino", Casino},
      {"bank", Bank},     {"mall", Mall},     {"dealer", Dealer}, {"tuning", Tuning}, {"apartments", Apartments},
      {"market", Market}, {"church", Church}, {"quay", Quay},     {"pier", Pier},     {"lighthouse", Lighthouse},
      {"beach", Beach}};
  for (const Json& entry : json) {
    const std::string kind = entry.at("kind");
    if (!kKinds.contains(kind)) throw std::runtime_error("no kind of place is called " + kind);
    AddPlace(plan, {entry.at("id"), kKinds.at(kind), ReadVec3(entry.at("at")), entry.at("heading"),
                    entry.value("width", 0.0f), entry.value("front", 0.0f), entry.value("back", 0.0f),
                    entry.value("teleport", false), entry.value("noCars", 0.0f), entry.value("rescue", 0.0f)});
  }
}

void ReadRoads(WorldPlan& plan, const Json& json) {
  for (const Json& junction : json.at("junctions")) {
    const Vec2 at = ReadVec2(junction.at("at"));
    // Without a level of its own, a junction sits on the relief as districts and places have
    // shaped it.
    plan.roads.AddJunction(junction.at("id"), AtHeight(at, junction.value("level", plan.relief.Height(at))));
  }
  for (const Json& road : json.at("highways")) {
    // District junctions are in the network by now, so a highway can name one of them as its end.
    // An unknown name throws.
    plan.roads.AddRoad(RoadKind::Highway, plan.roads.FindJunction(road.at("from")),
                       plan.roads.FindJunction(road.at("to")), ReadPoints(road.value("via", Json::array())),
                       road.value("opensWith", ""));
  }
  // Done once, after the last road, because the mouths of a junction depend on all the roads that
  // meet there.
  plan.roads.Lay(plan.relief);
}

// Asks for 88 m to the water line, 132 m to any settlement, exactly one road within reach, and
// ground within 7 m of the wanted level. Heights include the terraces of plots already added.
bool SuitsAPlot(const WorldPlan& plan, Vec3 centre) {
  const Vec2 point = Flat(centre);
  return plan.relief.Inland(point) > 2 * kPlotSize && plan.DistanceToSettlement(point) > 3 * kPlotSize &&
         plan.roads.ContactsAt(point).size() == 1 && std::abs(plan.relief.Height(point) - centre.y) < 7;
}

// Levels a plot every so often along the highways, on alternate sides, where the road is nearly level too.
void AddRoadsidePlots(WorldPlan& plan) {
  int plots = 0;
  int farms = 0;
  for (const Road& road : plan.roads.Roads()) {
    if (road.kind != RoadKind::Highway) continue;
    const float offset = ProfileOf(road.kind).Outer() + kPlotFromRoad + kPlotSize / 2;
    for (float metres = kPlotSize * 3; metres < road.Length(); metres += kPlotSize) {
      const int count = plots + farms;
      // Reversing the section swaps its sides. The count grows only when a plot is placed, so
      // rejected spots do not upset the alternation.
      const RoadSection section = count % 2 ? road.SectionAt(metres) : road.SectionAt(metres).Reversed();
      const float rise =
          road.SectionAt(metres + kPlotSize / 2).centre.y - road.SectionAt(metres - kPlotSize / 2).centre.y;
      const Vec3 centre = section.At(offset, -0.15f);
      // Over the plot's 44 m the road may rise or fall by 2.2 m at most.
      if (std::abs(rise) > kSteepestPlotRoad * kPlotSize || !SuitsAPlot(plan, centre)) continue;
      // Counting from 0, sites 1, 5, 9 and so on become farms.
      const bool isFarm = count % kPlotsPerFarm == 1;
      // Braced values are evaluated from left to right, so `plots` is already raised when the last
      // one is tested: plots 5, 10 and so on are teleports. The heading faces the road.
      AddPlace(plan, {isFarm ? fmt::format("farm_{}", ++farms) : fmt::format("plot_{}", ++plots),
                      isFarm ? PlaceKind::Farm : PlaceKind::Plot, centre, HeadingOf(-RightOf(section.forward)),
                      kPlotSize, kPlotSize / 2, kPlotSize / 2, !isFarm && plots % 5 == 0});
      // With the loop's own step of 44 m, this puts the next attempt 330 m further on.
      metres += kPlotSpacing - kPlotSize;
    }
  }
}

// Puts the file's path in front of any error, whether it comes from opening, parsing or the reader
// itself.
void ReadFile(WorldPlan& plan, const std::filesystem::path& file, void (*read)(WorldPlan&, const Json&)) {
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    read(plan, Json::parse(stream));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

const WorldPlan& WorldPlan::Starter() {
  // Loaded on first use and then shared. If loading throws, the next call tries again.
  static const WorldPlan kStarter = Load(ExecutableFolder().parent_path() / "plan");
  return kStarter;
}

WorldPlan WorldPlan::Load(const std::filesystem::path& folder) {
  WorldPlan plan;
  ReadFile(plan, folder / "island.json", ReadIsland);
  ReadFile(plan, folder / "districts.json", ReadDistricts);
  ReadFile(plan, folder / "places.json", ReadPlaces);
  ReadFile(plan, folder / "roads.json", ReadRoads);
  AddRoadsidePlots(plan);
  return plan;
}

}  // namespace Velmora::Plan
