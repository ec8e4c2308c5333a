#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "engine/ui/tween.h"
#include "rewards/rewarded_ads/rewarded_ad_offer.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
}

namespace Velmora::RewardedAds {

// One step of the offer's screen: its words and the marks that change once its ad has been watched.
class RewardedAdOfferStepView : public Component {
 public:
  void SetIsComplete(bool isComplete);

  Ref<ui::Label> _text;
  Color _incompleteTextColor = kWhite;
  Color _completeTextColor = kWhite;
  std::vector<Ref<ui::Element>> _incompleteObjects;
  std::vector<Ref<ui::Element>> _completeObjects;
};

// The three steps of the offer, with the button that plays the next step's ad.
class RewardedAdOfferView : public Popup {
 public:
  // Bound to the offer as the scene wakes.
  static RewardedAdOfferView& Build(Player& player, RewardedAdOffer& offer);

  void Initialize() override { Initialize(*_toBind); }
  void Initialize(RewardedAdOffer& offer);
  void Dispose() override;
  void OnChanged();
  void Take();

  Ref<ui::Button> _takeButton;
  Ref<ui::Button> _closeButton;
  std::array<std::pair<RewardedAdOfferStep, Ref<RewardedAdOfferStepView>>, 3> _steps;

 private:
  void OnFrame() override;

  Ref<Player> _player;
  Ref<RewardedAdOffer> _offer, _toBind;
  Ref<ui::Element> _inCarNote;
};

// The HUD's prompt that pops up every few minutes with a flash: money for one ad, or the offer while it is open.
class FlashRewardedAdsView : public Component {
 public:
  static constexpr float NoAdsAbuseDistance = 3;  // metres
  static constexpr double kInterval = 180;        // seconds between prompts
  static constexpr double kNoAdsJitter = 30;      // seconds at most added to that under NoAds
  static constexpr double kNoAdsStandingDelay = 60;
  static constexpr double kShownDelay = 100'000'000'000;  // as good as never: a prompt on screen waits for its answer
  static constexpr float kFlashSeconds = 0.4f;

  static FlashRewardedAdsView& Build(Player& player);

  void ScheduleNextAdTime();
  // Only while no prompt was ever scheduled.
  void ScheduleNextAdTime(double delay);
  void OnRewarded();

  double NextAdTime() const { return _nextAdTime; }

  Ref<Popup> _addMoneyPopup;
  Ref<Popup> _offerPopup;
  Ref<ui::Button> fakeButton, addMoneyButton, offerButton;
  Ref<ui::Button> _offerFakeButton;  // the offer popup's own dismiss
  Ref<ui::Image> _flash;
  std::vector<Ref<ui::Label>> _timeLeftTexts;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Dismiss();
  void Flash();

  Ref<Player> _player;
  bool _offerAvailable = false;
  double _nextAdTime = 0;          // game seconds; 0 before anything scheduled a prompt
  Vec3 _lastPromptPosition{1e9f};  // world space
  Tween _scaleTween, _alphaTween;
};

}  // namespace Velmora::RewardedAds
