/*
 * Turns two JSON texts into one MapCatalogue: the first gives the frame and the height blocks, the
 * second the labels, icons and marks. LoadBuiltIn only fetches the texts and leaves the rest to
 * Parse. A key fetched with at() that is absent makes the library throw, so no partly filled
 * catalogue is returned.
 */
#include "navigation/map/map_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/services/built_in.h"

namespace Velmora {

MapCatalogue MapCatalogue::LoadBuiltIn() {
  return Parse(BuiltIn::Read("map/map.json"), BuiltIn::Read("map/places.json"));
}

MapCatalogue MapCatalogue::Parse(std::string_view frame, std::string_view places) {
  MapCatalogue catalogue;
  const auto map = nlohmann::json::parse(frame);
  catalogue.least = ReadVec2(map.at("min"));
  catalogue.most = ReadVec2(map.at("max"));
  const auto& heights = map.at("heights");
  catalogue.heights._offset = ReadVec2(heights.at("offset"));
  catalogue.heights._minHeight = heights.at("minHeight");
  const auto& blocks = heights.at("blocks");
  // Ends at the shorter of the six slots and the text's list. A slot left unfilled, or one whose
  // picture is not a string, keeps an empty texture, which GetHeight answers with the lowest
  // height.
  for (size_t i = 0; i < catalogue.heights._blocks.size() && i < blocks.size(); ++i) {
    MapHeghtBlock& block = catalogue.heights._blocks[i];
    const auto& picture = blocks[i].at("picture");
    if (picture.is_string()) block._texture = picture.get<std::string>();
    block._maxHeight = blocks[i].at("maxHeight");
  }

  const auto named = nlohmann::json::parse(places);
  for (const auto& label : named.at("labels")) {
    catalogue.labels.push_back({label.at("id").get<std::string>(), ReadVec3(label.at("position"))});
  }
  for (const auto& icon : named.at("icons")) {
    // An unknown icon name becomes None here and does not fail.
    catalogue.icons.push_back({IconTypeNamed(icon.at("type").get<std::string>()), ReadVec3(icon.at("position"))});
  }
  for (const auto& mark : named.at("marks")) {
    Mark& entry = catalogue.marks.emplace_back(GpsMarkTypeNamed(mark.at("type").get<std::string>()));
    for (const auto& point : mark.at("positions")) entry.positions.push_back(ReadVec3(point));
  }
  return catalogue;
}

}  // namespace Velmora
