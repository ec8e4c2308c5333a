/*
 * Passes events to the store's analytics service and writes them to the log. Initialize brings up
 * analytics first and attribution second. Events with parameters go through a free function that
 * needs no provider object, so other code can report in the same form.
 */
#include "platform/services/android_analytics_provider.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/store/store_services.h"

namespace Velmora::Multiplatform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSessionTimeout = 60;  // seconds

}  // namespace

Routine AndroidAnalyticsProvider::Initialize() {
  StoreServices::Get().analytics->Activate(
      {.apiKey = _apiKey, .crashReporting = true, .dataSending = true, .sessionTimeout = kSessionTimeout});
  // The wait has no time limit: attribution is not started until analytics reports that it is
  // active.
  co_await Until([] { return StoreServices::Get().analytics->IsActivated(); });
  StoreServices::Get().attribution->Start(
      {.appToken = _attributionAppToken, .isProduction = true, .sendInBackground = true});
  co_await NextFrame();
  co_await NextFrame();
}

// The JSON is passed on as it is, so the caller answers for its form; the log gets the message
// alone.
void AndroidAnalyticsProvider::ReportJsonEvent(const std::string& message, const std::string& json) {
  StoreServices::Get().analytics->ReportEvent(message, json);
  Log::Info("{}", message);
}

void AndroidAnalyticsProvider::ReportEvent(const std::string& message, const AnalyticsParameters& parameters) {
  ReportToAnalyticsService(message, parameters);
}

std::string ToJson(const AnalyticsParameters& parameters) {
  // A repeated key keeps its first place and takes the later value. The visit gives each value its
  // own JSON type, so a number is not written as a string.
  Json json = Json::object();
  for (const auto& [key, value] : parameters)
    json[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
  // Written on one line. Invalid UTF-8 is replaced by a substitute character, where the default
  // handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReportToAnalyticsService(const std::string& message, const AnalyticsParameters& parameters) {
  StoreServices::Get().analytics->ReportEvent(message, ToJson(parameters));
  // The log shows one parameter a line, for example "level : 3" under the message.
  std::string text = message;
  for (const auto& [key, value] : parameters) {
    text += "\n" + key + " : " + std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
  }
  Log::Info("{}", text);
}

}  // namespace Velmora::Multiplatform
