/*
 * Reads a car's tuning from its stored JSON into a map sorted by type number, and writes such a
 * map into a packet.
 */
#include "server/car_tuning.h"

#include <nlohmann/json.hpp>

namespace Velmora::Server {

Tuning TuningFromJson(const nlohmann::json& json) {
  Tuning tuning;
  for (const auto& [type, value] : json.items()) {
    // JSON keys are strings; one that does not start with a number makes std::stoi throw.
    auto& entry = tuning[std::stoi(type)];
    if (value.is_string()) {
      entry = value.get<std::string>();
    } else {
      entry = value.get<int>();
    }
  }
  return tuning;
}

void WriteTuning(PacketWriteRequest& packet, const Tuning& tuning) {
  packet.addInt(static_cast<int>(tuning.size()));
  for (const auto& [type, value] : tuning) {
    packet.addInt(type);
    if (const auto* color = std::get_if<std::string>(&value)) {
      packet.addString(*color);
    } else {
      packet.addInt(std::get<int>(value));
    }
  }
}

}  // namespace Velmora::Server
