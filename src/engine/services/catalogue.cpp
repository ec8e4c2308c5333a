#include "engine/services/catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace Velmora {

using Json = nlohmann::json;

Catalogue Catalogue::Parse(std::string_view json) {
  const Json root = Json::parse(json);
  Catalogue catalogue;
  for (const auto& [address, value] : root.at("entries").get_ref<const Json::object_t&>()) {
    Entry entry{value.at("path").get<std::string>(), value.value("labels", std::vector<std::string>())};
    if (StaysInside(entry.path)) {
      catalogue.entries.emplace(address, std::move(entry));
    } else {
      Log::Error("The catalogue entry \"{}\" leads outside the content host", address);
    }
  }
  return catalogue;
}

std::string Catalogue::ToJson() const {
  Json list = Json::object();
  for (const auto& [address, entry] : entries) {
    list[address]["path"] = entry.path;
    if (!entry.labels.empty()) list[address]["labels"] = entry.labels;
  }
  return Json{{"entries", list}}.dump() + "\n";
}

}  // namespace Velmora
