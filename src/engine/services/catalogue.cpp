/*
 * Turns a catalogue's JSON text into a map from address to entry, and back. Parse checks entries
 * one by one, so a bad one costs only itself, while a text without a usable "entries" object
 * throws.
 */
#include "engine/services/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace Velmora {

using Json = nlohmann::json;

namespace {

// Null when the entry is not an object with a text "path" and, if it has any, a list of text "labels".
std::optional<Catalogue::Entry> ReadEntry(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto path = value.find("path");
  const auto labels = value.find("labels");
  if (path == value.end() || !path->is_string()) return std::nullopt;
  // Labels may be absent, but a single one that is not text rejects the whole entry.
  if (labels != value.end() && !(labels->is_array() && std::ranges::all_of(*labels, &Json::is_string))) {
    return std::nullopt;
  }
  return Catalogue::Entry{path->get<std::string>(), value.value("labels", std::vector<std::string>())};
}

}  // namespace

Catalogue Catalogue::Parse(std::string_view json) {
  const Json root = Json::parse(json);
  Catalogue catalogue;
  for (const auto& [address, value] : root.at("entries").get_ref<const Json::object_t&>()) {
    std::optional<Entry> entry = ReadEntry(value);
    if (!entry) {
      Log::Error("The catalogue entry \"{}\" is malformed", address);
    } else if (!StaysInside(entry->path)) {
      Log::Error("The catalogue entry \"{}\" leads outside the content host", address);
    } else {
      catalogue.entries.emplace(address, std::move(*entry));
    }
  }
  return catalogue;
}

std::string Catalogue::ToJson() const {
  // Starts as an object, since a default Json is null: an empty catalogue must be written as {}
  // for Parse to accept it.
  Json list = Json::object();
  for (const auto& [address, entry] : entries) {
    list[address]["path"] = entry.path;
    // Left out when empty; ReadEntry turns the absence back into an empty list.
    if (!entry.labels.empty()) list[address]["labels"] = entry.labels;
  }
  return Json{{"entries", list}}.dump() + "\n";
}

}  // namespace Velmora
