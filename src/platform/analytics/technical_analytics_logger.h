#pragma once

namespace Velmora {

// The milestones between launch and play.
enum class TechnicalStep {
  Undefined,
  StartConnection,
  Connected,
  AuthorizationSuccess,
  StartLoadingScene,
  SceneLoaded,
  StartLoadingPrefabs,
  PrefabsLoaded,
  PlayerSpawned,
};

// Reports how far start-up has come: each step at most once in a process, and only in rising order.
class TechnicalAnalyticsLogger {
 public:
  static void OnNextStep(TechnicalStep step);
};

}  // namespace Velmora
