/*
 * Shows the ad offer in two places: a window with its steps, and a HUD prompt that can open that
 * window or play an ad for money. Each Build creates the elements and registers the view with the
 * player, while the handlers are attached later, in Initialize and OnStart. The window redraws its
 * steps when the offer raises Watched or Refreshed, and checks each frame whether the next ad can
 * be played. The prompt is driven by _nextAdTime, which is 0 until something schedules it, then a
 * moment of game time, and far in the future once a prompt has been shown.
 */
#include "rewards/rewarded_ads/rewarded_ads_views.h"
#include "rewards/ads/ad_button_look.h"

#include <random>

#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/quest_state.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"

namespace Velmora::RewardedAds {
namespace {

constexpr float kPromptWidth = 380;

struct StepWords {
  RewardedAdOfferStep step;
  const char* term;
  const char* icon;
};
// Build makes one card for each row and writes it to the same index of _steps, which holds three,
// so a fourth row needs a larger array there.
constexpr StepWords kStepWords[] = {{RewardedAdOfferStep::Money, "AdOffer/Money", "payments"},
                                    {RewardedAdOfferStep::ExtraMoney, "AdOffer/ExtraMoney", "savings"},
                                    {RewardedAdOfferStep::RentCar, "AdOffer/RentCar", "directions_car"}};

// Hours of the day only, as the window is an hour long: "00:59:59".
std::string TimeLeft(UtcTime end) {
  // Never below zero, so an offer that has ended reads 00:00:00. Parts of a second are dropped:
  // 59,999 ms left reads 00:00:59.
  const auto left = std::max(end - Time::Utc(), Milliseconds(0));
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

double UniformSeconds(double most) {
  // Static, so it is seeded once and later calls continue the same sequence.
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, most)(generator);
}

}  // namespace

// ---- A step ----

void RewardedAdOfferStepView::SetIsComplete(bool isComplete) {
  _text->SetColor(isComplete ? _completeTextColor : _incompleteTextColor);
  for (const Ref<ui::Element>& shown : _completeObjects) shown->SetActive(isComplete);
  for (const Ref<ui::Element>& shown : _incompleteObjects) shown->SetActive(!isComplete);
}

// ---- The offer's screen ----

RewardedAdOfferView& RewardedAdOfferView::Build(Player& player, RewardedAdOffer& offer) {
  const auto window = ui::Window(player.playerUI->hud.windows, "RewardedAdOffer", Term("AdOffer/Title"), 620);
  auto& view = window.root.Hidden().Add<RewardedAdOfferView>();
  view._player = player;
  // Only kept for Initialize, which sets _offer. Until then _offer is null, and OnChanged and
  // OnFrame return early.
  view._toBind = offer;
  view._closeButton = window.close;
  ui::Text(window.body, "Intro", Term("AdOffer/Intro")).Muted();
  const auto steps = ui::Row(window.body, "Steps").Gap(12).Across(ui::Align::Stretch);
  for (size_t i = 0; i < std::size(kStepWords); ++i) {
    const StepWords& words = kStepWords[i];
    const auto card = ui::Card(steps).Named("Step" + std::to_string(i + 1)).Grow();
    card.AsColumn().Gap(8).Center();
    auto& step = card.Add<RewardedAdOfferStepView>();
    const auto mark = ui::Stack(card, "Mark").Size(56);
    // Both tiles lie in the same stack, and SetIsComplete leaves just one of them active.
    step._incompleteObjects.push_back(ui::IconTile(mark, words.icon, ui::Theme::kAccent, 56).Named("Prize"));
    step._completeObjects.push_back(ui::IconTile(mark, "check", ui::Theme::kPositive, 56).Named("Done"));
    ui::Caption(card, "Number", Term("AdOffer/StepNumber", static_cast<int>(i + 1))).Muted();
    step._text = ui::Text(card, "Prize", Term(words.term)).Bold().Center();
    step._incompleteTextColor = ui::Theme::kInk;
    step._completeTextColor = ui::Theme::kPositive;
    view._steps[i] = {words.step, step};
  }
  view._inCarNote = ui::Around(ui::Note(window.body, "InCar", Term("AdOffer/LeaveCar"), ui::Theme::kWarning)).Hidden();
  ui::Spacer(window.footer);
  view._takeButton = ui::PrimaryButton(window.footer, "Take", Term("AdOffer/Watch"), "smart_display");
  player.playerUI->AddScreen(view);
  player.Register(view);
  return view;
}

void RewardedAdOfferView::Initialize(RewardedAdOffer& offer) {
  _offer = offer;
  offer.Watched.Subscribe(this, &RewardedAdOfferView::OnChanged);
  offer.Refreshed.Subscribe(this, &RewardedAdOfferView::OnChanged);
  Terms::OnLanguageChanged().Subscribe(this, &RewardedAdOfferView::OnChanged);
  _takeButton->OnClick.Subscribe(this, &RewardedAdOfferView::Take);
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  // Brings the cards in line with the step loaded from Prefs, as no event may come for a while.
  OnChanged();
}

void RewardedAdOfferView::Dispose() {
  // A view that was never bound has no offer to unsubscribe from.
  if (_offer) {
    _offer->Watched.Unsubscribe(this);
    _offer->Refreshed.Unsubscribe(this);
  }
  Terms::OnLanguageChanged().Unsubscribe(this);
}

void RewardedAdOfferView::OnChanged() {
  if (!_offer) return;
  // Steps before the current one are done: at RentCar (2), Money (0) and ExtraMoney (1) show the
  // check and the third card keeps its prize.
  for (const auto& [step, view] : _steps) view->SetIsComplete(step < _offer->Step());
  if (_offer->IsComplete()) Hide();
}

void RewardedAdOfferView::Take() {
  // The same condition as in OnFrame, tested again because the button's state dates from the last
  // frame.
  if (_offer->Step() == RewardedAdOfferStep::RentCar && _player->InCar()) return;
  _player->network->ads->ShowRewardedAd(RewardType::RewardedAdOffer);
}

void RewardedAdOfferView::OnFrame() {
  if (!_offer) return;
  const bool blocked = _offer->Step() == RewardedAdOfferStep::RentCar && _player->InCar();
  _inCarNote->SetActive(blocked);
  // With NoAds set, the button does not wait for an ad to load.
  _takeButton->SetInteractable(!blocked && (Ads::NoAds || _player->network->ads->IsRewardedAdLoaded()));
}

// ---- The HUD's prompt ----

FlashRewardedAdsView& FlashRewardedAdsView::Build(Player& player) {
  const Hud& hud = player.playerUI->hud;
  // A slim strip low on the screen, left of the middle: clear of the key legend and the controls at the left, of the
  // dashboard at the right, of the bars at the bottom and of the guide arrow over the character.
  const auto root = ui::Stack(hud.root, "FlashRewardedAds").At(ui::Anchor::kBottom, {-100, 90}).Width(kPromptWidth);
  // Beneath the rest of the HUD, so that a popup opened over it, such as the item slots, is the one that takes a tap.
  root->GetObject().SetSiblingIndex(0);
  auto& view = root.Add<FlashRewardedAdsView>();
  view._player = player;

  view._flash =
      ui::Shape(root, "Flash", ui::Theme::kGold.WithAlpha(0.55f)).Radius(ui::Theme::kCardRadius).IgnorePointer();
  // Scaled to nothing, the flash stays unseen until Flash() makes it grow.
  view._flash->GetObject().SetLocalScale(Vec3(0));

  // Builds one hidden strip with its icon. Both strips share the root, and OnFrame hides both
  // before it shows one.
  const auto strip = [&root](const char* name, const char* icon) {
    const auto panel = ui::HudPanel(root, name).AsRow().Gap(8).Padding(8).Across(ui::Align::Center).Hidden();
    ui::IconTile(panel, icon, ui::Theme::kGold, 40);
    return panel;
  };

  const auto money = strip("AddMoneyPrompt", "payments");
  view.addMoneyButton = ui::PrimaryButton(money, "Watch", Term("FlashAds/Watch"), "smart_display").Grow();
  AdButtonLook::Follow(*view.addMoneyButton);
  view.fakeButton = ui::IconButton(money, "Dismiss", "close", 36);
  view._addMoneyPopup = money.Add<Popup>();

  const auto offer = strip("OfferPrompt", "redeem");
  view.offerButton = ui::PrimaryButton(offer, "Open", Term("FlashAds/Open"), "redeem").Grow();
  const auto timer = ui::Row(offer, "TimeLeft").Gap(4).Across(ui::Align::Center);
  ui::Icon(timer, "timer", 18);
  view._timeLeftTexts.push_back(ui::Caption(timer, "Time").OneLine());
  view._offerFakeButton = ui::IconButton(offer, "Dismiss", "close", 36);
  view._offerPopup = offer.Add<Popup>();

  player.Register(view);
  return view;
}

// Attaches the handlers. No prompt is due yet: the ad buttons being enabled or a quest ending
// starts the clock with ten seconds, and whichever comes second changes nothing.
void FlashRewardedAdsView::OnStart() {
  fakeButton->OnClick.Subscribe(this, &FlashRewardedAdsView::Dismiss);
  _offerFakeButton->OnClick.Subscribe(this, &FlashRewardedAdsView::Dismiss);
  addMoneyButton->OnClick.Subscribe(this, [this] { _player->network->ads->ShowRewardedAd(RewardType::Money); });
  offerButton->OnClick.Subscribe(this, [this] {
    _offerPopup->Hide();
    if (const Ref<RewardedAdOfferView> screen = _player->Find<RewardedAdOfferView>()) screen->Show();
  });
  _player->network->ads->OnButtonsLookChanged.Subscribe(this, [this](bool enabled) {
    if (enabled) ScheduleNextAdTime(10);
  });
  if (const Ref<QuestState> quests = _player->quests)
    quests->OnEnded.Subscribe(this, [this] { ScheduleNextAdTime(10); });
}

void FlashRewardedAdsView::OnDestroy() {
  _scaleTween.Kill();
  _alphaTween.Kill();
}

// Replaces whatever time was set. At game time 1000 the next prompt is due at 1180, or with NoAds
// somewhere from 1180 to 1210.
void FlashRewardedAdsView::ScheduleNextAdTime() {
  _nextAdTime = Time::Now() + kInterval + (Ads::NoAds ? UniformSeconds(kNoAdsJitter) : 0);
}

void FlashRewardedAdsView::ScheduleNextAdTime(double delay) {
  if (_nextAdTime <= 0) _nextAdTime = Time::Now() + delay;
}

void FlashRewardedAdsView::OnRewarded() {
  _addMoneyPopup->Hide();
  ScheduleNextAdTime();
}

// A prompt on screen counts as not yet due, so that dismissing it brings the next one in three minutes.
void FlashRewardedAdsView::Dismiss() {
  _addMoneyPopup->Hide();
  _offerPopup->Hide();
  // A prompt due at 500 moved the time about 100'000'000'000 seconds ahead; dismissed at 520, it
  // brings the next one at 700. A time of 0 stays 0, so dismissing never starts the clock.
  if (_nextAdTime > 0 && Time::Now() < _nextAdTime) _nextAdTime = Time::Now() + kInterval;
}

void FlashRewardedAdsView::OnFrame() {
  const Ref<RewardedAdOffer> offer = _player->Find<RewardedAdOffer>();
  if (!offer) return;
  const std::string left = TimeLeft(offer->EndTime());
  for (const Ref<ui::Label>& text : _timeLeftTexts) text->SetText(Literal(left));

  // Handled before the returns below, so that the prompt of an offer that has ended or been
  // completed goes away even during a quest or with no ad loaded. The new schedule also replaces
  // the far-off time that the shown prompt had left.
  if (const bool available = offer->IsAvailable(); available != _offerAvailable) {
    _offerAvailable = available;
    if (!available) {
      _offerPopup->Hide();
      ScheduleNextAdTime();
    }
  }

  const Ads& ads = *_player->network->ads;
  // These returns leave _nextAdTime as it is, so a prompt that fell due during a quest appears
  // once the quest is over and an ad is loaded.
  if (!ads.IsRewardedAdLoaded() || IsQuestRunning(*_player) || _player->playerUI->isMobile()) return;
  if (_nextAdTime <= 0 || Time::Now() < _nextAdTime) return;
  const Ref<Object> body = _player->GetTransformPlayer();
  if (!body) return;
  const Vec3 position = _player->ToWorld(body->Position());
  // With NoAds, a player who has moved less than 3 metres since the last prompt waits a further
  // minute: due at 400, the prompt is tried again at 460. The first prompt always passes, as
  // _lastPromptPosition starts immensely far away.
  if (Ads::NoAds && Distance(position, _lastPromptPosition) < NoAdsAbuseDistance) {
    _nextAdTime += kNoAdsStandingDelay;
    return;
  }

  _addMoneyPopup->Hide();
  _offerPopup->Hide();
  (offer->IsAvailable() ? _offerPopup : _addMoneyPopup)->Show();
  // Parks the clock while the prompt is up, without which this block would run again on the next
  // frame. Dismiss, OnRewarded or the end of the offer sets a near time again.
  _nextAdTime += kShownDelay;
  _lastPromptPosition = position;
  Flash();
}

void FlashRewardedAdsView::Flash() {
  // Stops a flash still running, so that two sequences do not pull at the same scale and alpha.
  _scaleTween.Kill();
  _alphaTween.Kill();
  Object& flash = _flash->GetObject();
  _scaleTween = Tween::Sequence(*this)
                    .Append(Tween::Scale(flash, Vec3(1), kFlashSeconds))
                    .Append(Tween::Scale(flash, Vec3(0), kFlashSeconds));
  // Runs beside the scale for the same 0.8 seconds: up to full in 0.4, then back to nothing in
  // 0.4.
  _alphaTween = Tween::Sequence(*this)
                    .Append(Tween::Fade(*_flash, 1, kFlashSeconds))
                    .Append(Tween::Fade(*_flash, 0, kFlashSeconds));
}

}  // namespace Velmora::RewardedAds
