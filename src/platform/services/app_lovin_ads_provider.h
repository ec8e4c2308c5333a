#pragma once

#include "engine/core/ref.h"
#include "platform/services/providers.h"

namespace Velmora::Multiplatform {

// Keeps one ad of each kind loaded with the mediation service, hands the events of a showing to whoever asked for it,
// and reports what each ad earned.
class AppLovinAdsProvider final : public IAdsProvider, public Tracked {
 public:
  AppLovinAdsProvider(std::string interstitialAdId, std::string rewardedAdId);

  bool IsRewardedReady() const override;
  bool IsInterstitialReady() const override;
  Routine Initialize() override;
  void ShowRewarded(Callback onShow, Callback onShowFailed, Callback onClose, Callback onEarnReward) override;
  void ShowInterstitial(Callback onShow, Callback onShowFailed, CloseCallback onClose) override;

 private:
  void FollowInterstitials();
  void FollowRewardedAds();

  std::string _interstitialAdId;
  std::string _rewardedAdId;
  bool _isInitialized = false;
  bool _isShowing = false;  // from the request to the close or the failure
  bool _isInterstitialShown = false;
  Callback _onInterstitialShow;
  Callback _onInterstitialShowFailed;
  CloseCallback _onInterstitialClose;
  Callback _onRewardedShow;
  Callback _onRewardedShowFailed;
  Callback _onRewardedClose;
  Callback _onEarnReward;
};

}  // namespace Velmora::Multiplatform
