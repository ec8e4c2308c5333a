/*
 * Decides when an ad may run and turns the provider's callbacks into game state. OnFrame keeps the
 * interstitial cooldown and the rewarded ad's readiness up to date, and the two Show methods act
 * on requests. The callbacks then update the showing flag, the analytics and the player, relying
 * on the type and time that ShowRewardedAd stored for the latest rewarded request.
 */
#include "rewards/ads/ads.h"

#include "engine/render/screen.h"
#include "platform/services/multi.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"

namespace Velmora {
namespace {

constexpr const char* kExtraAdsAttributionFeatureKeyword = "VRADS";
// Seconds. Nobody has watched an ad whose reward comes sooner after the request.
constexpr double kShortestRewardedAd = 5;

void ReportExtraAds() {
  Multi::Instance().analytics->ReportEvent(
      "attribution_feature", {{"keyword", kExtraAdsAttributionFeatureKeyword}, {"enabled", Ads::ExtraAds}});
}

// On the social network's page an ad lies beside the game, where full screen would hide it.
void MakeRoomOnWebPage() {
  if (Multi::Instance().platform == Platform::VK) Screen::SetFullScreen(false);
}

// The provider outlives every restart, and may answer after this component has gone.
template <class Action>
auto WhileAlive(Ads* ads, Action action) {
  // The callback holds a Ref and tests it on each call, so an answer that comes after the
  // component has gone does nothing. The generic arguments let one wrapper serve callbacks with
  // and without parameters.
  return [alive = Ref(ads), action](auto... arguments) {
    if (alive) std::invoke(action, *alive, arguments...);
  };
}

}  // namespace

void Ads::CheckExtraAdsAttribution() {
  ExtraAds = Multi::Instance().attribution->CheckAttribution(kExtraAdsAttributionFeatureKeyword);
  ReportExtraAds();
}

void Ads::DisableExtraAdsAttribution() {
  Multiplatform::IAttributionProvider& attribution = *Multi::Instance().attribution;
  attribution.DisableAttribution(kExtraAdsAttributionFeatureKeyword);
  const bool enabled = attribution.CheckAttribution(kExtraAdsAttributionFeatureKeyword);
  // Reports only when the flag really changed.
  if (std::exchange(ExtraAds, enabled) != enabled) ReportExtraAds();
}

Ads::Ads(Network& network) : _network(network) {
  // The flag is static and outlives the component, so a new one clears it before the login can set
  // it again.
  NoAds = false;
  network.OnLoggedIn.Subscribe(this, &Ads::ReadLogin);
}

void Ads::ReadLogin(const StartParts& parts) {
  if (parts.startNoAds == 1) NoAds = true;
  if (_network->isAdmin) ExtraAds = true;
}

void Ads::OnFrame() {
  _isInterstitialReady = _interstitialTimer >= InterstitialCooldown;
  if (!_isInterstitialReady) _interstitialTimer += Time::RealDelta();
  // Once true, this stays true until a rewarded ad closes, so the provider is not asked again in
  // between.
  _isRewardedAdLoaded = _isRewardedAdLoaded || NoAds || Multi::Instance().ads->IsRewardedReady();
  if (_isRewardedAdLoaded != _buttonsEnabled) ApplyButtonsLook(_isRewardedAdLoaded);
}

void Ads::ApplyButtonsLook(bool enabled) {
  // Leaving _buttonsEnabled as it was makes OnFrame try again each frame until the player's UI
  // exists.
  if (!_network->player || !_network->player->playerUI) return;
  _buttonsEnabled = enabled;
  OnButtonsLookChanged(enabled);
}

bool Ads::ShowRewardedAd(RewardType type) {
  _showTime = Time::Real();
  _rewardType = type;
  if (NoAds) {
    // No time has passed since _showTime was set, so OnRewardEarned has to let NoAds through its
    // time check.
    OnRewardEarned();
    return true;
  }

  Multiplatform::IAdsProvider& provider = *Multi::Instance().ads;
  // On the web the request goes out without asking whether an ad is ready, so this path returns
  // true even if the show then fails.
  if (Device::IsWebPlayer()) {
    MakeRoomOnWebPage();
  } else {
    if (!provider.IsRewardedReady()) return false;
    _rewardedLogger.Reset();
    _rewardedLogger.OnAvailable(RewardTypeStringConverter::ConvertToString(type));
  }
  provider.ShowRewarded(WhileAlive(this, &Ads::OnRewardedShown), WhileAlive(this, &Ads::OnRewardedShowFailed),
                        WhileAlive(this, &Ads::OnRewardedClosed), WhileAlive(this, &Ads::OnRewardEarned));
  return true;
}

void Ads::OnRewardedShown() {
  _isShowing = true;
  _rewardedLogger.OnShow();
}

void Ads::OnRewardedShowFailed() {
  _isShowing = false;
  _rewardedLogger.OnShowFailed();
  ShowNoAdsNotice();
  if (_network->player) _network->player->OnRewardedAdShowFailed(_rewardType);
}

void Ads::OnRewardEarned() {
  _rewardedLogger.OnEarnReward();
  // For a request at second 100, a reward at 104 is not handed over, while one at 106 is.
  const bool wasWatched = Time::Real() - _showTime > kShortestRewardedAd;
  if ((wasWatched || NoAds) && _network->player) _network->player->OnRewarded(_rewardType);
}

void Ads::OnRewardedClosed() {
  // Clearing the loaded flag makes OnFrame ask the provider again, and the buttons go dark at once
  // instead of on the next frame.
  _isRewardedAdLoaded = _isShowing = false;
  ApplyButtonsLook(false);
  // The job's timer does not count the time spent watching.
  if (const Ref<Player> player = _network->player; player && player->isWork) {
    // Moves the start forward by the time since the request: asked at 100 and closed at 130, the
    // job starts 30 seconds later.
    player->workStartTime += static_cast<float>(std::max(Time::Real() - _showTime, 0.0));
  }
  _rewardedLogger.OnClose();
}

void Ads::ShowInterstitialAd(InterstitialType type) {
  if (!_isInterstitialReady) return;
  // Restarts before the checks below, so an attempt that shows nothing also begins a new wait of
  // 240 seconds.
  ResetTimer();
  if (NoAds) return;

  Multiplatform::IAdsProvider& provider = *Multi::Instance().ads;
  if (Device::IsWebPlayer()) {
    MakeRoomOnWebPage();
  } else {
    if (!ExtraAds || !provider.IsInterstitialReady()) return;
    _interstitialLogger.Reset();
    _interstitialLogger.OnAvailable(InterstitialTypeStringConverter::ConvertToString(type));
  }
  provider.ShowInterstitial(WhileAlive(this, &Ads::OnInterstitialShown),
                            WhileAlive(this, &Ads::OnInterstitialShowFailed),
                            WhileAlive(this, &Ads::OnInterstitialClosed));
}

void Ads::OnInterstitialShown() {
  _isShowing = true;
  _interstitialLogger.OnShow();
}

void Ads::OnInterstitialShowFailed() {
  _isShowing = false;
  _interstitialLogger.OnShowFailed();
  ShowNoAdsNotice();
}

void Ads::OnInterstitialClosed(bool shown) {
  _isShowing = false;
  // Restarts once more, so that the cooldown runs from the end of the ad and not from its request.
  ResetTimer();
  _interstitialLogger.OnClose(shown);
}

void Ads::ShowNoAdsNotice() const {
  if (Device::IsWebPlayer() && _network->player) _network->player->playerUI->canvasWebGLNoAds->SetActive(true);
}

}  // namespace Velmora
