#pragma once

#include <string>

#include "platform/analytics/ad_placements.h"

namespace Velmora {

// Follows one ad at a time from available to closed, reporting each stage once and ignoring calls out of order.
class AdAnalyticsLogger {
 public:
  void Reset() { _cycle = {}; }
  void OnAvailable(std::string placement);
  void OnShow();
  void OnShowFailed();

 protected:
  struct Cycle {
    std::string placement;
    bool isAvailable = false;
    bool isStarted = false;  // shown, or failed to show
    bool isEarnReward = false;
    bool isClose = false;
  };

  explicit AdAnalyticsLogger(const char* adType) : _adType(adType) {}
  void ReportClose(bool watched);

  Cycle _cycle;

 private:
  void ReportStart(const char* result);
  void Report(const char* event, const char* result) const;

  const char* _adType;
};

// A rewarded ad counts as watched when its reward was earned.
class RewardedAdAnalyticsLogger : public AdAnalyticsLogger {
 public:
  RewardedAdAnalyticsLogger() : AdAnalyticsLogger("rewarded") {}
  void OnEarnReward() { _cycle.isEarnReward = _cycle.isAvailable; }
  void OnClose() { ReportClose(_cycle.isEarnReward); }
};

// An interstitial counts as watched when it was displayed.
class InterstitialAdAnalyticsLogger : public AdAnalyticsLogger {
 public:
  InterstitialAdAnalyticsLogger() : AdAnalyticsLogger("interstitial") {}
  void OnClose(bool showed) { ReportClose(showed); }
};

// The placements' names in analytics; "undefined" for one that has none.
struct RewardTypeStringConverter {
  static std::string ConvertToString(RewardType rewardType);
};
struct InterstitialTypeStringConverter {
  static std::string ConvertToString(InterstitialType interstitialType);
};

}  // namespace Velmora
