#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/ui/fwd.h"
#include "rewards/prizes/prize_item.h"
#include "uikit/popup.h"

namespace Velmora {

class AudioSource;
class Lootbox;
class Player;
struct LootboxSettings;

namespace LootboxUi {
class PrizeView;
}

class ItemHuntView;

// The hunt's rules, with the time to the next hunt while none runs. Opens by itself the first time the window does.
class HowToView : public Popup {
 public:
  void Initialize() override;
  void SetHuntStatus(bool isHunt);
  void SetTimer(const std::string& text);

  Ref<ui::Button> _backButton;
  Ref<ui::Label> _timerText;
  Ref<ui::Element> _message;  // beside the timer: "the next hunt begins in"
};

// Buys candies for diamonds. The count changes only when the server says so.
class PurchaseCandiesView : public Popup {
 public:
  using Popup::Show;

  void Initialize() override;
  void Show() override;
  void SetCandyPrice(int price);
  // The count that a typed text stands for: none or a minus counts 0, otherwise the number's size.
  static int CountOfText(const std::string& text);

  Ref<Player> _player;
  Ref<ui::InputField> _countField;
  Ref<ui::Button> _minusButton, _plusButton, _buyButton, _backButton;
  Ref<ui::Label> _priceText;
  Ref<ui::Element> _disabledBuy;
  Ref<ui::Element> _notEnoughText;
  int countCandies = 1;
  int64_t fullPrice = 0;  // diamonds; a typed count times the price can pass 32 bits
  int candyPrice = 0;

 private:
  void SetCount(int count);
  void Redraw();
};

// The event window: the candies, the time to the next hunt or its end, the prize strip and its spins.
class ItemHuntView : public Popup {
 public:
  using Popup::Show;
  // An unanswered spin gives the buttons back after this long.
  static constexpr float kSpinAnswerTimeout = 10;  // seconds
  static constexpr const char* kHowToKey = "HowToHalloween";

  void Initialize() override;
  void Show() override;
  void SetPrices(int candyPrice, int lootboxPrice);
  void LaunchLootbox(Prize::Item prize);
  void SetHuntStatus(bool isHunt);
  void SetTimer(const std::string& text);
  bool IsScrolling() const { return scrolling; }

  Ref<Player> _player;
  Ref<Lootbox> lootbox;
  Ref<PurchaseCandiesView> _purchaseCandiesView;
  Ref<LootboxUi::PrizeView> _prizeView;
  Ref<HowToView> _howToView;
  Ref<ui::Button> _howToButton, _buyCandiesHeaderButton, _buyCandiesBodyButton, _spinButton, _closeButton, _skipButton;
  Ref<ui::Element> _disabledSpin;
  Ref<ui::Element> _nextHuntText;
  Ref<ui::Label> _candiesText, _priceText, _disabledPriceText, _timerText;
  Ref<AudioSource> _startSound;
  AudioClipPtr _startClip;
  const LootboxSettings* _settings = nullptr;

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void RedrawCandies();
  void Spin();
  void Skip();
  void ScrollComplete();
  void ResetButtons();
  void SetInteractable(bool interactable);

  bool initialized = false;
  bool scrolling = false;
  bool statusInitialized = false;
  bool _isHunt = false;
  float _waitingForSpin = 0;  // seconds left for the server's answer to a spin; 0 when none is awaited
  int _price = 0;             // candies a spin
  std::optional<Prize::Item> _prize;
};

// The HUD's button of the item hunt, with the time to the next hunt or to its end.
class ItemHuntScreenButton : public Component {
 public:
  void SetActive(bool active);
  void SetStatus(bool isHunt);
  // Unix milliseconds of the start, and minutes of the hunt.
  void SetTimer(int64_t startTime, int duration);
  // "02h 05m 09s"; the button shows "125:09".
  static std::string LongText(float seconds);
  static std::string ShortText(float seconds);

  Ref<ui::Button> _button;
  Ref<ui::Label> _timerText;
  Ref<ItemHuntView> _itemHuntView;
  float remainingTime = -1;  // seconds; below 0 until a schedule comes
  bool isActive = false;
  bool isHunt = false;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;
};

// The strip's settings and the item hunt's screens, built in the HUD's window layer; the button goes in its menu.
ItemHuntScreenButton& BuildItemHuntScreens(Player& player, const LootboxSettings& settings);

}  // namespace Velmora
