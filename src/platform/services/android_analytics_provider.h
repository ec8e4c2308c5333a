#pragma once

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// Activates the analytics and attribution services, and forwards the game's events to the first and to the log.
class AndroidAnalyticsProvider final : public IAnalyticsProvider {
 public:
  AndroidAnalyticsProvider(std::string apiKey, std::string attributionAppToken)
      : _apiKey(std::move(apiKey)), _attributionAppToken(std::move(attributionAppToken)) {}

  Routine Initialize() override;
  void GameIsReady() override {}
  void ReportEvent(const std::string& message) override { ReportJsonEvent(message, ""); }
  void ReportJsonEvent(const std::string& message, const std::string& json) override;
  void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) override;

 private:
  std::string _apiKey;
  std::string _attributionAppToken;
};

// One JSON object, its members in the order given.
std::string ToJson(const AnalyticsParameters& parameters);

// Reports an event straight to the analytics service, and logs it with its parameters.
void ReportToAnalyticsService(const std::string& message, const AnalyticsParameters& parameters);

}  // namespace Velmora::Multiplatform
