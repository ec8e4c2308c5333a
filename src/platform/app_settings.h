#pragma once

#include <string>

#include "platform/services/platform.h"

namespace Velmora {

namespace Multiplatform {

// What the providers of the platform's services are built from.
struct MultiplatformSettings {
  Platform platform = Platform::GooglePlay;
  std::string androidInterstitialAdId;
  std::string androidRewardedAdId;
  std::string analyticsApiKey;
  std::string attributionAppToken;
};

}  // namespace Multiplatform

// The build's configuration, read from the built-in "data/settings.json". The command line, or a test, may change it
// before the first scene loads.
struct AppSettings {
  static AppSettings& Get();

  std::string apiUrl;          // without a slash at the end
  double apiTimeLimit = 20;    // seconds for a whole call of the API, from connecting to the last byte of the answer
  std::string contentUrl;      // ends in a slash
  std::string testContentUrl;  // the same for the test server
  std::string siteUrl;
  std::string storePageUrl;
  std::string groupPageUrl;
  std::string groupMessagesUrl;
  int serverPort = 1;
  int protocolVersion = 0;
  bool debugLog = false;
  Multiplatform::MultiplatformSettings multiplatform;
};

}  // namespace Velmora
