/*
 * Puts together the one set of providers through which the game reaches its services. Instance
 * runs CreateInstance on its first call, and later calls return the same object without building
 * again. The set starts out as the Android one, and then its ads provider is exchanged for the one
 * that shows the game's own ads.
 */
#include "platform/services/multi.h"

#include "platform/app_settings.h"
#include "platform/services/android_analytics_provider.h"
#include "platform/services/android_attribution_provider.h"
#include "platform/services/app_lovin_ads_provider.h"
#include "platform/services/google_play_auth_provider.h"
#include "platform/services/simple_providers.h"
#include "platform/services/velmora_api_ads_provider.h"

namespace Velmora::Multiplatform {

Multi& Multi::Instance() {
  static Multi instance = CreateInstance(AppSettings::Get().multiplatform);
  return instance;
}

Multi Multi::CreateAndroidInstance(const MultiplatformSettings& settings) {
  return {
      .platform = settings.platform,
      .auth = std::make_unique<GooglePlayAuthProvider>(),
      .ads = std::make_unique<AppLovinAdsProvider>(settings.androidInterstitialAdId, settings.androidRewardedAdId),
      .language = std::make_unique<SystemLanguageProvider>(),
      .analytics = std::make_unique<AndroidAnalyticsProvider>(settings.analyticsApiKey, settings.attributionAppToken),
      .attribution = std::make_unique<AndroidAttributionProvider>(),
      .leaderboard = std::make_unique<DummyLeaderBoardProvider>(),
  };
}

Multi Multi::CreateDesktopInstance(const MultiplatformSettings& settings) {
  Multi multi = CreateAndroidInstance(settings);
  // The assignment destroys the ads provider made a line earlier, before anything has called its
  // Initialize.
  multi.ads = std::make_unique<VelmoraApiAdsProvider>();
  return multi;
}

}  // namespace Velmora::Multiplatform
