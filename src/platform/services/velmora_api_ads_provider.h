#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include <optional>
#include <span>

#include "engine/assets/model_data.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "platform/services/providers.h"

namespace Velmora::Api::UI {
class RewardedAdView;
}

namespace Velmora::Multiplatform {

// Rewarded ads of the game's own, served by its HTTP API: the current advertisement's slides are downloaded and shown
// in a slideshow whose 10-second timer earns the reward. It has no interstitials.
class VelmoraApiAdsProvider final : public IAdsProvider, public Tracked {
 public:
  static constexpr const char* kAssetName = "VelmoraRewardedAd";
  static constexpr float RewardDuration = 10;     // seconds of slideshow before the reward
  static constexpr int SlideRequestTimeout = 15;  // seconds for each slide's download
  // A load that brought no ad is tried again after this many seconds, so that one failure does not end ads for good.
  static constexpr double kRetryDelay = 30;
  // Bounds of what one slide may take: its file, and the picture that it declares before it is decoded.
  static constexpr size_t kMaxSlideBytes = size_t{4} << 20;
  static constexpr int kMaxSlideSide = 2048;
  static constexpr size_t kMaxSlides = 12;

  VelmoraApiAdsProvider() = default;
  ~VelmoraApiAdsProvider() override;

  bool IsRewardedReady() const override;
  bool IsInterstitialReady() const override { return false; }
  Routine Initialize() override;
  void ShowRewarded(Callback onShow, Callback onShowFailed, Callback onClose, Callback onEarnReward) override;
  void ShowInterstitial(Callback, Callback, CloseCallback) override {}

  bool IsLoaded() const { return _loaded; }
  bool IsLoading() const { return _loading; }
  // The screen on display; empty when none.
  Ref<Api::UI::RewardedAdView> View() const { return _view; }

 private:
  // Starts a load unless one is running or has finished with an ad.
  void StartLoad();
  Routine Load(std::stop_token cancellation);
  void ReleaseSlides();
  void DropAd();
  void OnElapsed();
  void OnRedirect() const;
  void Complete();

  // The slides as downloaded, each checked to decode. Their textures exist only while the ad is shown: four screens
  // of pixels would otherwise stay in memory for the whole game, for an ad that may never be watched.
  std::vector<std::string> _slides;
  bool _hasScreen = false;  // the screen's template came with the last load
  Ref<Api::UI::RewardedAdView> _view;
  std::stop_source _loadCancellation;
  Callback _onClose, _onEarnReward;
  std::string _redirectUrl;
  bool _loaded = false, _loading = false, _showing = false, _rewardEarned = false;
};

// A slide's picture, or nothing when it is not a PNG or JPEG of at most kMaxSlideSide a side or cannot be decoded.
std::optional<ImageData> DecodeSlide(std::span<const uint8_t> file);

}  // namespace Velmora::Multiplatform
