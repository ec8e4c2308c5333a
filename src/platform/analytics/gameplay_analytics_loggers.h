#pragma once

#include "platform/analytics/roulette_bet.h"

namespace Velmora {

// Reports the stages of the introductory quest, in rising order only.
class IntroAnalyticsLogger {
 public:
  void OnNextStage(int stage);
  void Reset() { _stage = 0; }

 private:
  int _stage = 0;
};

// Reports how a bet ended.
struct RouletteAnalyticsLogger {
  static void OnResult(int userId, int level, bool isWin, const RouletteBet& bet, int startMoneyAmount);
};

// Reports the start of a job, for the professions that have a name in analytics.
struct WorkAnalyticsLogger {
  static void OnWorkStart(int professionId, int level);
};

}  // namespace Velmora
