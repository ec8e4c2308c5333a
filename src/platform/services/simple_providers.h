/*
 * Holds small providers that answer from the device, from a fixed value or not at all, so that
 * code can call any service without first asking whether the platform has it. None of them waits:
 * the Initialize routines end as soon as they run. The two language providers differ in when the
 * answer is settled, at each call or at construction.
 */
#pragma once

#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// Asks the device each time.
class SystemLanguageProvider final : public ILanguageProvider {
 public:
  SystemLanguage Current() const override { return Device::Language(); }
};

// For platforms that tell their language once.
class StaticLanguageProvider final : public ILanguageProvider {
 public:
  explicit StaticLanguageProvider(SystemLanguage language) : _language(language) {}
  SystemLanguage Current() const override { return _language; }

 private:
  SystemLanguage _language;
};

// The providers below are for platforms that lack the service.

class DummyLeaderBoardProvider final : public ILeaderboardProvider {
 public:
  void SetScore(int) override {}
};

class DummyAdsProvider final : public IAdsProvider {
 public:
  DummyAdsProvider() = default;
  DummyAdsProvider(bool rewardedReady, bool interstitialReady)
      : isRewardedReady(rewardedReady), isInterstitialReady(interstitialReady) {}

  bool IsRewardedReady() const override { return isRewardedReady; }
  bool IsInterstitialReady() const override { return isInterstitialReady; }
  Routine Initialize() override { co_return; }
  // Reports the show and nothing more. The failure, close and reward callbacks are dropped, so a
  // caller that waits for one of them is not called back.
  void ShowRewarded(Callback onShow, Callback, Callback, Callback) override {
    if (onShow) onShow();
  }
  void ShowInterstitial(Callback, Callback, CloseCallback) override {}

  // Both are public and can be changed after construction, which changes the answers of the two
  // readiness methods.
  bool isRewardedReady = true;
  bool isInterstitialReady = true;
};

class DummyAnalyticsProvider final : public IAnalyticsProvider {
 public:
  Routine Initialize() override { co_return; }
  void GameIsReady() override {}
  void ReportEvent(const std::string&) override {}
  void ReportJsonEvent(const std::string&, const std::string&) override {}
  void ReportEvent(const std::string&, const AnalyticsParameters&) override {}
};

class DummyAttributionProvider final : public IAttributionProvider {
 public:
  Routine Initialize() override { co_return; }
  bool CheckAttribution(const std::string&) const override { return false; }
  void DisableAttribution(const std::string&) override {}
};

}  // namespace Velmora::Multiplatform
