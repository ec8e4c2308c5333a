#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "rewards/prizes/prize_item.h"
#include "uikit/popup.h"

namespace Velmora {

class AudioSource;
class Player;
struct LootboxSettings;

namespace FestiveEvents::NewYear::Gifts {

// Marks where a tree's gift stands; the gift's id is the tree's number.
class GiftInteraction : public Component {
 public:
  explicit GiftInteraction(int id) : Id(id) {}
  int Id;
};

namespace Ui {

// A tree's gift: how long until it may be opened, opening it early for an ad once a shorter wait has run out, the
// opening itself, and the prize that the server sends. Opened by the tree's zone with the gift's id.
class GiftView : public Popup, public IHaveId {
 public:
  using Popup::Show;
  static constexpr float kShakeSeconds = 2;
  static constexpr float kShrinkSeconds = 0.6f;
  static constexpr float kShakeDegrees = 10;
  static constexpr int kVibrations = 40;
  // An open that the server does not answer gives the window back after this long.
  static constexpr float kAnswerTimeout = 10;  // seconds

  enum class Stage { Waiting, Opening, Sent, Prize };

  void Initialize() override;
  void ShowWithId(int id) override;
  // Message 125: Unix milliseconds at which the gift may be opened, and opened for an ad.
  void SetOpenTime(int64_t time, int64_t rewardTime);
  void SetGift(Prize::Item item);
  // The ad for the gift has paid out.
  void GiftRewarded();

  // "01:00:00" of a span, without its days; "05:09" of its minutes and seconds.
  static std::string OpenTimerText(double seconds);
  static std::string AdTimerText(double seconds);
  Stage CurrentStage() const { return _stage; }
  // The waiting or ready look, with its buttons.
  void FillSprites(bool isReady);

  Ref<Player> _player;
  const LootboxSettings* _settings = nullptr;
  Ref<ui::Image> _giftImage, _glowImage, _backgroundImage, _prizeImage;
  ui::Sprite _giftEnabled, _giftDisabled, _glowEnabled, _glowDisabled, _backgroundEnabled, _backgroundDisabled;
  Ref<ui::Button> _openButton, _openByAdButton, _getButton, _closeButton;
  Ref<ui::Element> _openByAdDisabled;
  Ref<ui::Element> _adTimerPill;  // round the ad timer's text
  Ref<ui::Element> _giftPanel, _prizePanel, _timerPanel;
  Ref<ui::Label> _openTimerText, _adTimerText, _prizeNameText, _prizeCountText;
  Ref<AudioSource> _prizeSound;
  AudioClipPtr _prizeClip;

  int _currentId = -1;
  double _currentTimer = 0;        // seconds until the gift may be opened
  double _currentRewardTimer = 0;  // seconds until it may be opened for an ad

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void OpenGift();
  void OpenGiftFromReward();
  void GetGift();
  void PlayOpening(bool byAd);
  void Send(uint8_t request, std::optional<int> id, std::optional<bool> byAd = {});

  Stage _stage = Stage::Waiting;
  float _giftTween = -1;  // seconds into the opening; below 0 when none runs
  bool _openedByAd = false;
  float _answerWait = 0;
};

// The window, in the HUD's window layer.
GiftView& BuildGiftView(Player& player, const LootboxSettings& settings);

}  // namespace Ui
}  // namespace FestiveEvents::NewYear::Gifts
}  // namespace Velmora
