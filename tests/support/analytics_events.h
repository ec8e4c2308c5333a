#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/services/device.h"
#include "engine/services/files.h"

namespace Velmora {

// The parameters, as JSON, of each event of that name that the stand-in analytics services have taken.
inline std::vector<std::string> AnalyticsEvents(const std::string& name) {
  const std::string mark = "\"event\":\"" + name + "\",\"parameters\":";
  std::vector<std::string> events;
  for (const std::string& line : Text::Split(ReadFile(Device::DataFolder() / "analytics.jsonl").value_or(""), '\n')) {
    const size_t at = line.find(mark);
    if (at != std::string::npos) events.push_back(line.substr(at + mark.size(), line.size() - at - mark.size() - 1));
  }
  return events;
}

}  // namespace Velmora
