// The map and navigation data, all drawn from the world plan: the map picture, the height pictures, the road graph
// and the map's fixed places.

#include <nlohmann/json.hpp>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/road_map/height_grid.h"
#include "bake/road_map/map_frame.h"
#include "bake/road_map/map_picture.h"
#include "plan/lane_graph.h"

namespace Velmora::Bake {
namespace {

using nlohmann::json;

constexpr int kHeightBlock = 2048;  // pixels along a side of a height picture, each one map unit
constexpr int kHeightColumns = 2;
constexpr int kHeightRows = 3;

json Triple(Vec3 point) {
  const auto round = [](float value) { return std::round(value * 100) / 100; };
  return json::array({round(point.x), round(point.y), round(point.z)});
}

// Nodes with their directed edges, in metres, and the node across the road where there is one.
json RoadGraph(const Plan::RoadNetwork& roads) {
  const std::vector<Plan::LaneNode> lanes = Plan::BuildLaneGraph(roads);
  json points = json::array();
  for (const Plan::LaneNode& node : lanes) {
    json neighbours = json::array();
    for (const int next : node.next) {
      neighbours.push_back({next, std::round(Distance(node.position, lanes[next].position) * 100) / 100});
    }
    points.push_back({{"position", Triple(node.position)}, {"neighbours", neighbours}, {"opposite", node.opposite}});
  }
  return {{"points", points}};
}

// The darkness of each pixel is the ground's height between the lowest height and the block's highest: black is the
// highest. A block with no land above the sea has no picture. The lookup reads a block's rows from its bottom, one
// row above where the map position falls, so row r of the picture holds the height one unit below its top edge.
json HeightPictures(const Plan::WorldPlan& plan, const HeightGrid& heights, const Folders& folders) {
  const float lowest = plan.relief.SeaLevel();
  const Vec2 offset(-MapFrame::kHeightsMin.x, MapFrame::kHeightsMax.y);
  json blocks = json::array();
  for (int row = 0; row < kHeightRows; ++row) {
    for (int column = 0; column < kHeightColumns; ++column) {
      const int index = column + kHeightColumns * row;
      const auto mapAt = [&](int x, int y) {
        return Vec2(x + 0.5f + kHeightBlock * column - offset.x, offset.y - (y + 1.5f + kHeightBlock * row));
      };
      std::vector<float> block(static_cast<size_t>(kHeightBlock) * kHeightBlock);
      float highest = lowest;
      for (int y = 0; y < kHeightBlock; ++y) {
        for (int x = 0; x < kHeightBlock; ++x) {
          const float height = std::max(lowest, heights.At(mapAt(x, y)));
          block[static_cast<size_t>(y) * kHeightBlock + x] = height;
          highest = std::max(highest, height);
        }
      }
      if (highest - lowest < 0.5f) {
        blocks.push_back({{"picture", nullptr}, {"maxHeight", lowest}});
        continue;
      }
      highest = std::ceil(highest);
      ImageData image{.width = kHeightBlock, .height = kHeightBlock};
      image.pixels.reserve(block.size());
      for (const float height : block) {
        const auto ink = static_cast<uint8_t>(std::lround(255 * (1 - (height - lowest) / (highest - lowest))));
        image.pixels.push_back({ink, ink, ink, 255});
      }
      const std::string name = fmt::format("map/heights_{}.png", index);
      WritePicture(folders.assets / name, image);
      blocks.push_back({{"picture", name}, {"maxHeight", highest}});
    }
  }
  return {{"offset", {offset.x, offset.y}}, {"minHeight", lowest}, {"blocks", blocks}};
}

const Plan::Place& FindPlace(const Plan::WorldPlan& plan, std::string_view id) { return plan.FindPlace(id); }

// The icons that stand for places, and the places that a GPS mark leads to, by their names in the game. A place whose
// feature the game lacks, such as the pier, has no icon: it would lead the player to nothing.
json Places(const Plan::WorldPlan& plan) {
  const std::pair<const char*, const char*> icons[] = {{"Casino", "casino"},
                                                       {"Bank", "bank"},
                                                       {"CarDealer", "dealer"},
                                                       {"Apartments", "apartments"},
                                                       {"CarMarket", "market_west"},
                                                       {"CarMarket", "market_east"},
                                                       {"Mall", "mall"},
                                                       {"Tuning", "tuning"}};
  json fixed = json::array();
  for (const auto& [type, place] : icons) {
    fixed.push_back({{"type", type}, {"place", place}, {"position", Triple(FindPlace(plan, place).position)}});
  }
  const std::pair<const char*, std::vector<const char*>> marks[] = {
      {"Mall", {"mall"}},     {"TuningGarage", {"tuning"}},   {"CarDealer", {"dealer"}},
      {"Casino", {"casino"}}, {"Apartments", {"apartments"}}, {"Pier", {"pier"}}};
  json gps = json::array();
  for (const auto& [type, places] : marks) {
    json positions = json::array();
    for (const char* place : places) positions.push_back(Triple(FindPlace(plan, place).position));
    gps.push_back({{"type", type}, {"positions", positions}});
  }
  // Every named place, for the names written on the map and the test that each can be reached from the others.
  json named = json::array();
  for (const Plan::Place& place : plan.places) {
    if (place.id.starts_with("plot_") || place.id.starts_with("farm_")) continue;
    named.push_back({{"id", place.id}, {"position", Triple(place.position)}});
  }
  json districts = json::array();
  for (const Plan::District& district : plan.districts) {
    districts.push_back(
        {{"id", district.id}, {"position", Triple(Plan::AtHeight(district.area.centre, district.level))}});
  }
  // The names written on the map: the districts, above their blocks, and the landmarks out of town.
  json labels = json::array();
  for (const Plan::District& district : plan.districts) {
    const Vec2 top = district.area.At(0, district.area.halfSize.y + 50);
    labels.push_back({{"id", district.id}, {"position", Triple(Plan::AtHeight(top, district.level))}});
  }
  for (const char* landmark : {"beach", "islet"}) {
    labels.push_back({{"id", landmark}, {"position", Triple(FindPlace(plan, landmark).position)}});
  }
  return {{"icons", fixed}, {"marks", gps}, {"places", named}, {"districts", districts}, {"labels", labels}};
}

}  // namespace

void BakeRoadMap(const Folders& folders) {
  const Plan::WorldPlan plan = Plan::WorldPlan::Load(folders.source / "world");
  const HeightGrid heights(plan);
  WritePicture(folders.assets / "map/map.png", MapPicture::Draw(plan, heights));
  json frame = {{"min", {MapFrame::kMin.x, MapFrame::kMin.y}},
                {"max", {MapFrame::kMax.x, MapFrame::kMax.y}},
                {"heights", HeightPictures(plan, heights, folders)}};
  WriteFile(folders.assets / "map/map.json", frame.dump(1));
  WriteFile(folders.assets / "map/road_graph.json", RoadGraph(plan.roads).dump());
  // While the construction project on the mountain is unfinished, its road is closed.
  WriteFile(folders.assets / "map/road_graph_construction.json",
            RoadGraph(plan.roads.Without("construction", plan.relief)).dump());
  WriteFile(folders.assets / "map/places.json", Places(plan).dump(1));
}

}  // namespace Velmora::Bake
