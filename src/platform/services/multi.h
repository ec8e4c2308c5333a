#pragma once

#include <memory>

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

struct MultiplatformSettings;

// The one way from the game to the platform's services. It is built once for the process and outlives every restart.
//
//   Multi::Instance().analytics->ReportEvent("level_up", {{"level", level}});
struct Multi {
  static Multi& Instance();
  static void Initialize() { Instance(); }
  static Multi CreateInstance(const MultiplatformSettings& settings) { return CreateDesktopInstance(settings); }
  static Multi CreateAndroidInstance(const MultiplatformSettings& settings);
  // As on Android, but the rewarded ads are the game's own, from its API.
  static Multi CreateDesktopInstance(const MultiplatformSettings& settings);

  Platform platform = Platform::GooglePlay;
  std::unique_ptr<IAuthProvider> auth;
  std::unique_ptr<IAdsProvider> ads;
  std::unique_ptr<ILanguageProvider> language;
  std::unique_ptr<IAnalyticsProvider> analytics;
  std::unique_ptr<IAttributionProvider> attribution;
  std::unique_ptr<ILeaderboardProvider> leaderboard;
};

}  // namespace Velmora::Multiplatform

namespace Velmora {

using Multiplatform::Multi;

}  // namespace Velmora
