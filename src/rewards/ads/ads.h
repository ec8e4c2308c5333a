#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/analytics/ad_analytics_loggers.h"
#include "platform/analytics/ad_placements.h"

namespace Velmora {

class Network;
struct StartParts;

// The one place where the game asks for an ad. It decides whether one may run, drives the platform's provider, and
// hands an earned reward to the player. Reach it as `player.network->ads`.
class Ads : public Component {
 public:
  static constexpr float InterstitialCooldown = 240;  // seconds

  static inline bool NoAds = false;     // rewards are granted without an ad, and no interstitial is shown
  static inline bool ExtraAds = false;  // interstitials are allowed

  // Sets ExtraAds from the campaign that brought the installation.
  static void CheckExtraAdsAttribution();
  // Makes that campaign stop counting, for good.
  static void DisableExtraAdsAttribution();

  explicit Ads(Network& network);

  // False when no ad is ready. The reward comes later, if at all, as Player::OnRewarded; under NoAds, within the call.
  bool ShowRewardedAd(RewardType type);
  // Silently does nothing when it is too soon, or interstitials are off.
  void ShowInterstitialAd(InterstitialType type);
  void ResetTimer() { _interstitialTimer = 0; }

  bool IsRewardedAdLoaded() const { return _isRewardedAdLoaded; }
  bool IsShowing() const { return _isShowing; }

  // Buttons that offer a rewarded ad follow this: true for their enabled look.
  Event<bool> OnButtonsLookChanged;

 private:
  void OnFrame() override;
  void ReadLogin(const StartParts& parts);
  void ApplyButtonsLook(bool enabled);
  void OnRewardedShown();
  void OnRewardedShowFailed();
  void OnRewardEarned();
  void OnRewardedClosed();
  void OnInterstitialShown();
  void OnInterstitialShowFailed();
  void OnInterstitialClosed(bool shown);
  void ShowNoAdsNotice() const;

  Ref<Network> _network;
  RewardedAdAnalyticsLogger _rewardedLogger;
  InterstitialAdAnalyticsLogger _interstitialLogger;
  bool _isRewardedAdLoaded = false;
  bool _isShowing = false;
  RewardType _rewardType = RewardType::Undefined;  // of the last request
  double _showTime = -1;                           // real seconds at the last request
  bool _buttonsEnabled = false;
  float _interstitialTimer = 0;  // real seconds since the last attempt or close
  bool _isInterstitialReady = false;
};

}  // namespace Velmora
