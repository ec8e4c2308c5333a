/*
 * Loads the settings on first use from JSON built into the program and hands out one shared object
 * that can be changed. Read fills the fields by key, and the name of the device's platform picks
 * which service platform applies. A missing key, a wrong type or an unknown platform throws, so a
 * broken file shows at the first Get.
 */
#include "platform/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"
#include "engine/services/device.h"

namespace Velmora {
namespace {

// The position in kNames becomes the enum value, so the order must match Platform: "RuStore"
// stands at index 1 and gives the value 1.
Platform PlatformNamed(const std::string& name) {
  constexpr std::string_view kNames[] = {"GooglePlay", "RuStore", "WebPage", "VK", "YandexGames", "IOS"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) throw std::runtime_error("The settings name an unknown platform: " + name);
  return static_cast<Platform>(found - kNames);
}

AppSettings Read() {
  const auto json = nlohmann::json::parse(BuiltIn::Read("data/settings.json"));
  const auto& links = json.at("links");
  const auto& services = json.at("services");
  // apiTimeLimit is not read from the file and keeps its default of 20 seconds.
  return {
      .apiUrl = json.at("api"),
      .contentUrl = json.at("content"),
      .testContentUrl = json.at("testContent"),
      .siteUrl = links.at("site"),
      .storePageUrl = links.at("storePage"),
      .groupPageUrl = links.at("groupPage"),
      .groupMessagesUrl = links.at("groupMessages"),
      .serverPort = json.at("serverPort"),
      .protocolVersion = json.at("protocolVersion"),
      .debugLog = json.at("debugLog"),
      .multiplatform = {.platform = PlatformNamed(json.at("platform").at(Device::PlatformName())),
                        .androidInterstitialAdId = services.at("interstitialAdUnit"),
                        .androidRewardedAdId = services.at("rewardedAdUnit"),
                        .analyticsApiKey = services.at("analyticsApiKey"),
                        .attributionAppToken = services.at("attributionAppToken")},
  };
}

}  // namespace

AppSettings& AppSettings::Get() {
  // Built once, even with several threads calling. If Read throws, the next call tries again.
  static AppSettings settings = Read();
  return settings;
}

}  // namespace Velmora
