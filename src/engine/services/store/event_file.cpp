/*
 * Turns each reported event into one line of JSON and appends it to a log, which is moved aside
 * when the next line would take it past the limit.
 */
#include "engine/services/store/event_file.h"

#include <nlohmann/json.hpp>

namespace Velmora {

void EventFile::Append(const std::string& service, const std::string& name, const std::string& json) {
  using Json = nlohmann::ordered_json;
  Json event = {{"service", service}, {"event", name}};
  if (!json.empty()) {
    // Parameters can come from the server: nothing nested is kept, since writing it back would recurse as deep.
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
    const Json parameters = Json::parse(json, isShallow, false);
    event["parameters"] = parameters.is_discarded() ? Json(json) : parameters;
  }
  // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (line.size() > kSizeLimit) return;
  MakeRoomFor(line.size());
  _file << line << std::flush;
  _size += line.size();
}

void EventFile::MakeRoomFor(size_t bytes) {
  std::error_code error;
  if (!_file.is_open()) {
    _size = std::filesystem::file_size(_path, error);
    if (error) _size = 0;
  }
  // With 524,000 bytes on file, a line of 300 makes 524,300, over the limit of 524,288: the file
  // is renamed and the line begins a new one.
  if (_size + bytes > kSizeLimit) {
    _file.close();
    std::filesystem::rename(_path, _path.string() + ".old", error);
    _size = 0;
  }
  if (!_file.is_open()) _file.open(_path, _size == 0 ? std::ios::trunc : std::ios::app);
}

}  // namespace Velmora
