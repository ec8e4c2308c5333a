/*
 * Leads one gift through a cycle of waiting, opening, awaiting the answer and showing the prize.
 * ShowWithId asks for the gift's times, SetOpenTime turns them into seconds left, and OnFrame
 * counts these down while FillSprites draws the matching buttons. A click or a rewarded ad starts
 * PlayOpening, and the request to open goes out only when its animation has ended. SetGift then
 * shows the prize, and GetGift collects it and asks for new times. The stage decides which of
 * these steps may act.
 */
#include "rewards/new_year/gift_view.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/easing.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "rewards/ads/ads.h"
#include "rewards/prizes/lootbox_settings.h"

namespace Velmora::FestiveEvents::NewYear::Gifts::Ui {
namespace {

constexpr float kGiftSize = 170;
// A request code of the gifts that their request codes leave out: a gift's times started afresh.
constexpr uint8_t kResetRequest = 3;
constexpr Color kGold = Color::Hex(0xF6B53A);
constexpr Color kGiftRed = Color::Hex(0xE0483C);
constexpr Color kDim = Color::Hex(0x9AA1AC);

// Negative once the moment has passed; the view treats zero and below as ready.
double SecondsUntil(int64_t unixMilliseconds) {
  return std::chrono::duration<double>(UtcFromUnixMilliseconds(unixMilliseconds) - Network::ServerNow()).count();
}

// A back-in ease: it draws back a little before it goes.
float BackIn(float t) {
  // At half time this gives 0.25 * (1.35079 - 1.70158), about -0.088, so the gift swells to about
  // 1.088 of its size before it shrinks. At 0 and 1 the ease is exactly 0 and about 1.
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

std::string GiftView::OpenTimerText(double seconds) {
  // Fractions are cut off and negative values become zero: 3725.9 seconds read 01:02:05.
  const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
  return Format("{0:00}:{1:00}:{2:00}", whole % 86'400 / 3600, whole % 3600 / 60, whole % 60);
}

std::string GiftView::AdTimerText(double seconds) {
  const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
  return Format("{0:00}:{1:00}", whole % 3600 / 60, whole % 60);
}

void GiftView::Initialize() {
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _openButton->OnClick.Subscribe(this, &GiftView::OpenGift);
  _getButton->OnClick.Subscribe(this, &GiftView::GetGift);
  _openByAdButton->OnClick.Subscribe(this, &GiftView::OpenGiftFromReward);
}

// A negative tween means that no animation runs, so none can reach its end and send a request
// after this.
void GiftView::OnDestroy() { _giftTween = -1; }

// Writes the request byte first, then the id and the ad flag if given, in that order. Without a
// player or a network nothing is sent and the caller is not told.
void GiftView::Send(uint8_t request, std::optional<int> id, std::optional<bool> byAd) {
  if (!_player || !_player->network) return;
  PacketWriteRequest packet;
  packet.addByte(request);
  if (id) packet.addInt(*id);
  if (byAd) packet.addBool(*byAd);
  _player->network->Send(ServerAction::Gifts, packet);
}

void GiftView::ShowWithId(int id) {
  _currentId = id;
  _stage = Stage::Waiting;
  // Drops an animation still running for an earlier gift. Its end would otherwise send the request
  // to open with the id that was just set.
  _giftTween = -1;
  Send(static_cast<uint8_t>(GiftsActionRequest::GetOpenTime), id);
  Popup::Show();
}

// Keeps seconds left and not the moments themselves, since OnFrame counts them down by the frame
// time. The values are stored at every stage, even when the drawing is put off.
void GiftView::SetOpenTime(int64_t time, int64_t rewardTime) {
  _currentTimer = SecondsUntil(time);
  _currentRewardTimer = SecondsUntil(rewardTime);
  _openTimerText->SetText(OpenTimerText(_currentTimer));
  _adTimerText->SetText(AdTimerText(_currentRewardTimer));
  // Times that come while the gift opens or its prize shows wait for the next cycle.
  if (_stage == Stage::Waiting) FillSprites(_currentTimer <= 0);
}

// A ready gift shows the open button alone. Otherwise the ad decides: with 500 seconds to the gift
// and 30 to the ad, the locked ad button and its timer show; once the ad's time is up, the live ad
// button takes their place.
void GiftView::FillSprites(bool isReady) {
  _backgroundImage->SetSprite(isReady ? _backgroundEnabled : _backgroundDisabled);
  _giftImage->SetSprite(isReady ? _giftEnabled : _giftDisabled);
  _glowImage->SetSprite(isReady ? _glowEnabled : _glowDisabled);
  _giftPanel->SetActive(true);
  _prizePanel->SetActive(false);
  _timerPanel->SetActive(!isReady);
  // The opening leaves the picture at scale zero, so it has to be restored here for the next
  // cycle.
  _giftImage->SetScale(1);
  _giftImage->SetAngle(0);
  _openButton->SetActive(isReady);
  _openByAdButton->SetActive(!isReady && _currentRewardTimer <= 0);
  _openByAdDisabled->SetActive(!isReady && _currentRewardTimer > 0);
  _adTimerPill->SetActive(!isReady && _currentRewardTimer > 0);
  _getButton->SetActive(false);
  _closeButton->SetActive(true);
}

void GiftView::OnFrame() {
  // The developers' key: asks the server to start this gift's times afresh, which it does only for an administrator.
  if (Input::WentDown(Key::Keypad0) && _currentId >= 0) Send(kResetRequest, _currentId);
  const float delta = Time::Delta();
  if (_giftTween >= 0) {
    _giftTween += delta;
    // The tween is the time since the start: the shake takes the first part, the shrinking the
    // second. While it runs, the early return below keeps the timers from counting.
    if (_giftTween < kShakeSeconds) {
      // A shake that grows as it goes, about the axis that faces the viewer.
      const float strength = kShakeDegrees * (_giftTween / kShakeSeconds);
      _giftImage->SetAngle(strength * std::sin(_giftTween / kShakeSeconds * kVibrations * 6.2831853f));
    } else if (_giftTween < kShakeSeconds + kShrinkSeconds) {
      _giftImage->SetAngle(0);
      // The ease ends at 1, which brings the scale to zero; the lower bound keeps rounding from
      // turning the picture inside out.
      _giftImage->SetScale(std::max(0.0f, 1 - BackIn((_giftTween - kShakeSeconds) / kShrinkSeconds)));
    } else {
      _giftTween = -1;
      _giftImage->SetScale(0);
      // The request waits for the end of the animation. From here the view waits for SetGift, and
      // _answerWait limits how long.
      _stage = Stage::Sent;
      _answerWait = kAnswerTimeout;
      Send(static_cast<uint8_t>(GiftsActionRequest::OpenGift), _currentId, _openedByAd);
    }
    return;
  }
  if (_stage == Stage::Sent) {
    _answerWait -= delta;
    // No prize arrived in time, so the view returns to waiting and its buttons come back. A prize
    // that comes later is still shown, as SetGift does not check the stage.
    if (_answerWait <= 0) {
      _stage = Stage::Waiting;
      FillSprites(_currentTimer <= 0);
    }
    return;
  }
  if (_stage != Stage::Waiting) return;
  if (_currentTimer > 0) {
    _currentTimer -= delta;
    _openTimerText->SetText(OpenTimerText(_currentTimer));
    // Acts once, as it crosses zero.
    if (_currentTimer <= 0) FillSprites(true);
  }
  if (_currentRewardTimer > 0) {
    _currentRewardTimer -= delta;
    _adTimerText->SetText(AdTimerText(_currentRewardTimer));
    // The gift itself may still be closed, so its own timer decides the picture; the redraw swaps
    // the locked ad button for the live one.
    if (_currentRewardTimer <= 0) FillSprites(_currentTimer <= 0);
  }
}

// Leaving the waiting stage blocks a second opening and keeps SetOpenTime from redrawing during
// the animation. The ad flag is stored because it is sent only when the animation ends.
void GiftView::PlayOpening(bool byAd) {
  _openedByAd = byAd;
  _stage = Stage::Opening;
  _closeButton->SetActive(false);
  _openButton->SetActive(false);
  _openByAdButton->SetActive(false);
  _openByAdDisabled->SetActive(false);
  _adTimerPill->SetActive(false);
  _giftImage->SetScale(1);
  _giftImage->SetAngle(0);
  // Zero starts the animation, which OnFrame then carries on.
  _giftTween = 0;
}

void GiftView::OpenGift() {
  if (_stage == Stage::Waiting) PlayOpening(false);
}

// Only asks for the ad. The stage stays at waiting, which GiftRewarded requires before it starts
// the opening.
void GiftView::OpenGiftFromReward() {
  if (_stage == Stage::Waiting && _player && _player->network && _player->network->ads) {
    _player->network->ads->ShowRewardedAd(RewardType::NewYearGift);
  }
}

void GiftView::GiftRewarded() {
  if (_stage != Stage::Waiting) return;
  // Draws the gift as ready although its own timer may still run. This must come before
  // PlayOpening, which hides the buttons that FillSprites has just shown.
  FillSprites(_currentRewardTimer <= 0);
  PlayOpening(true);
}

void GiftView::SetGift(Prize::Item item) {
  Log::Info("{}", Format("item id = {0}  {1}", item.Id, static_cast<int>(item.ItemType)));
  // A prize that arrives during the animation ends it here, so the request to open is not sent
  // afterwards.
  _giftTween = -1;
  _stage = Stage::Prize;
  using enum Prize::ItemType;
  // Money and diamonds have no name: the amount says it all.
  const bool amount = item.ItemType == Moneys || item.ItemType == Diamonds;
  // Without settings the prize still shows, with an empty picture and no name.
  _prizeImage->SetSprite(_settings ? _settings->GetSpritePrizeItem(item) : ui::Sprite());
  _prizeNameText->SetText(amount || !_settings ? std::string() : Literal(_settings->GetNamePrizeItem(item)));
  _prizeNameText->SetActive(!amount);
  // Only an amount has a count: a car's or a body's value is no number of things, and VIP days are in the name.
  const bool counted = amount || item.ItemType == HuntItems || item.ItemType == Item;
  _prizeCountText->SetText(Format("({0})", item.Value));
  _prizeCountText->SetActive(counted);
  _giftPanel->SetActive(false);
  _prizePanel->SetActive(true);
  _timerPanel->SetActive(false);
  _openButton->SetActive(false);
  _openByAdButton->SetActive(false);
  _openByAdDisabled->SetActive(false);
  _adTimerPill->SetActive(false);
  _getButton->SetActive(true);
  // With the window's close button hidden, the pick-up button is the one offered here, and it
  // leads on to GetGift.
  _closeButton->SetActive(false);
  if (_prizeClip) _prizeSound->PlayOnce(_prizeClip);
}

void GiftView::GetGift() {
  Send(static_cast<uint8_t>(GiftsActionRequest::GetGift), std::nullopt);
  // The stage must be waiting again before the new times arrive, or SetOpenTime would store them
  // without drawing. Until then the gift is drawn as not ready.
  _stage = Stage::Waiting;
  FillSprites(false);
  Send(static_cast<uint8_t>(GiftsActionRequest::GetOpenTime), _currentId);
}

// The view keeps the address of the settings, so they must outlive it.
GiftView& BuildGiftView(Player& player, const LootboxSettings& settings) {
  const auto window = ui::Window(ui::Node(*player.playerUI->hud.windows), "Gift", Term("NewYear/Gift/Title"), 520);
  auto& view = window.root.Hidden().Add<GiftView>();
  view._player = player;
  view._settings = &settings;
  view._closeButton = window.close;
  view._giftEnabled = ui::Sprite::Icon("redeem", kGiftRed);
  view._giftDisabled = ui::Sprite::Icon("redeem", kDim);
  view._glowEnabled = ui::Sprite::Icon("auto_awesome", kGold);
  view._glowDisabled = ui::Sprite::Icon("auto_awesome", kDim.WithAlpha(0.4f));
  view._backgroundEnabled = ui::Sprite::Icon("circle", kGold.WithAlpha(0.25f));
  view._backgroundDisabled = ui::Sprite::Icon("circle", kDim.WithAlpha(0.2f));

  const auto content = ui::Column(window, "Content").Gap(8).Center();
  const auto gift = ui::Stack(content, "GiftPanel").Size(kGiftSize + 60);
  view._giftPanel = gift;
  view._backgroundImage = ui::Picture(gift, "Background").Size(kGiftSize + 60).At(ui::Anchor::kCenter);
  view._glowImage = ui::Picture(gift, "Glow").Size(kGiftSize + 20).At(ui::Anchor::kCenter);
  view._giftImage = ui::Picture(gift, "Present").Size(kGiftSize).At(ui::Anchor::kCenter);

  const auto prize = ui::Column(content, "PrizePanel").Gap(6).Center().Hidden();
  view._prizePanel = prize;
  view._prizeImage = ui::Picture(prize, "Picture").Size(kGiftSize, kGiftSize * 0.7f);
  view._prizeNameText = ui::Heading(prize, "Name").Center().Ellipsis();
  view._prizeCountText = ui::Text(prize, "Count").Center();

  const auto timers = ui::Column(content, "TimerPanel").Gap(4).Center();
  view._timerPanel = timers;
  const auto open = ui::Row(timers, "Open").Gap(8).Center();
  ui::Text(open, "Label", Term("NewYear/Gift/OpensIn")).Muted();
  view._openTimerText = ui::Heading(open, "Timer");

  ui::Spacer(window.footer);
  view._openButton = ui::PrimaryButton(window.footer, "OpenGift", Term("NewYear/Gift/Open"), "redeem");
  view._openByAdButton = ui::PrimaryButton(window.footer, "OpenForAd", Term("NewYear/Gift/OpenForAd"), "smart_display");
  // A second, locked copy of the ad button, which FillSprites exchanges with the live one while
  // the ad's timer runs.
  const auto disabled =
      ui::PrimaryButton(window.footer, "OpenForAdLater", Term("NewYear/Gift/OpenForAd"), "smart_display");
  disabled->SetInteractable(false);
  view._openByAdDisabled = disabled;
  const auto adTimer = ui::Badge(window.footer, "AdTimer", {}, ui::Theme::kWarning);
  view._adTimerText = adTimer;
  view._adTimerPill = ui::Around(adTimer);
  view._getButton = ui::PrimaryButton(window.footer, "PickUp", Term("NewYear/Gift/PickUp"), "check").Hidden();
  ui::Spacer(window.footer);

  view._prizeSound = window.root.Add<AudioSource>();
  view._prizeSound->spatialBlend = 0;
  view._prizeClip = AudioClip::Load("festive/prize");
  // Touches nearly every widget, so it has to come after all of them are made. It gives the window
  // its closed look before any times are known.
  view.FillSprites(false);
  player.playerUI->AddScreen(view);
  return view;
}

}  // namespace Velmora::FestiveEvents::NewYear::Gifts::Ui
