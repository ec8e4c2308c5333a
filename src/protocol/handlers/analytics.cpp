/*
 * Passes analytics events that the server sends on to the analytics service. A message holds the
 * event's name and a JSON object as text, whose plain members become the parameters; null and
 * nested ones are left out. Text that is not a JSON object is logged, and no event is reported.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/services/multi.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

using Json = nlohmann::ordered_json;

// Only plain values are reported.
std::optional<Multiplatform::AnalyticsValue> PlainValue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // A whole number goes out as an int only if it fits one: 7 stays an int, while 5000000000 goes
  // out as a double.
  if (value.is_number_integer() && number == RoundToInt(number)) return RoundToInt(number);
  return number;
}

void GetAnalyticEvent(Network&, PacketReadRequest& packet) {
  const std::string name = packet.getString();
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
  // The filter drops whatever lies deeper than the outer object's own members. With `false`,
  // malformed text throws nothing but gives a discarded value, which the next check refuses.
  const Json object = Json::parse(packet.getString(), isShallow, false);
  if (!object.is_object()) return Log::Error("The parameters of the analytics event {} are not a JSON object", name);

  Multiplatform::AnalyticsParameters parameters;
  for (const auto& [key, value] : object.items()) {
    if (auto plain = PlainValue(value)) parameters.emplace_back(key, std::move(*plain));
  }
  Multi::Instance().analytics->ReportEvent(name, parameters);
}

}  // namespace

std::vector<Handler> AnalyticsHandlers() { return {VELMORA_HANDLER(GetAnalyticEvent, Loaded)}; }

}  // namespace Velmora
