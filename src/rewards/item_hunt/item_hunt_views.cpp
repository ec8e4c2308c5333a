/*
 * Runs the hunt's screens: the HUD button with its countdown, the event window with the prize
 * strip, and the popups for rules and purchases. Clicks send requests to the server, and its
 * answers come back as prices, a status, a schedule, a candy count or a prize. A spin goes from
 * Spin through the server to LaunchLootbox, and ScrollComplete then shows the prize and claims it.
 * The HUD button owns the countdown and hands its text to the window and the rules. The builders
 * fill in the references, which Initialize needs in place before it subscribes to them.
 */
#include "rewards/item_hunt/item_hunt_views.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/item_hunt_state.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "rewards/prizes/lootbox.h"
#include "rewards/prizes/prize_view.h"

namespace Velmora {
namespace {

constexpr Color kPriceColor{0.47f, 0.33f, 0.6f, 1};
constexpr Color kNotEnoughColor{1, 0, 0, 1};
constexpr int kMaxTypedCount = 1'000'000;  // candies in one purchase

ui::Sprite CandyIcon() { return ui::Sprite::Icon("cake", ui::Theme::kWarning); }

// The request byte comes first, and a number follows only where one is given: buying sends the
// count, while spinning and claiming a prize send the byte alone.
void Send(Player& player, ItemHuntActionRequest request, std::optional<int> value = {}) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request));
  if (value) packet.addInt(*value);
  player.network->Send(ServerAction::ItemHunt, packet);
}

// Reads the count from the registered state and gives 0 when none is registered, so a view can
// still draw itself.
int Candies(const Player& player) {
  const Ref<ItemHuntState> state = player.Find<ItemHuntState>();
  return state ? state->Candies : 0;
}

HowToView& BuildHowTo(ui::Node parent) {
  const auto window = ui::Window(parent, "ItemHuntHowTo", Term("ItemHunt/HowTo/Title"), 560);
  auto& view = window.root.Hidden().Add<HowToView>();
  // With the window's own close button hidden, the Back button in the footer takes its place.
  window.close.Hidden();
  ui::Text(window, "Rules", Term("ItemHunt/HowTo/Rules"));
  const auto next = ui::Row(window, "Next").Gap(8);
  view._message = ui::Text(next, "Message", Term("ItemHunt/NextHuntIn")).Muted();
  view._timerText = ui::Heading(next, "Timer");
  ui::Spacer(window.footer);
  view._backButton = ui::PrimaryButton(window.footer, "Back", Term("Common/OK"));
  return view;
}

PurchaseCandiesView& BuildPurchase(ui::Node parent, Player& player) {
  const auto window = ui::Window(parent, "PurchaseCandies", Term("ItemHunt/Buy/Title"), 480);
  auto& view = window.root.Hidden().Add<PurchaseCandiesView>();
  view._player = player;
  window.close.Hidden();
  const auto count = ui::Row(window, "Count").Gap(8).Center();
  ui::Icon(count, CandyIcon(), 40);
  view._minusButton = ui::IconButton(count, "Minus", "remove");
  view._countField = ui::NumberField(count, "Field", {}, 7).Width(140);
  view._plusButton = ui::IconButton(count, "Plus", "add");
  const auto price = ui::Row(window, "Cost").Gap(8).Center();
  ui::Text(price, "Label", Term("ItemHunt/Buy/Price"));
  view._priceText = ui::Price(price, "Price", ui::Currency::Diamonds);
  view._notEnoughText = ui::Note(window, "NotEnough", Term("ItemHunt/Buy/NotEnough"), ui::Theme::kNegative, "error");
  view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"));
  ui::Spacer(window.footer);
  view._buyButton = ui::PrimaryButton(window.footer, "Buy", Term("ItemHunt/Buy/Buy"), "shopping_cart");
  // A second, permanently disabled buy button. Redraw shows either this one or the live one, so
  // the live button needs no disabled state of its own.
  const auto disabled = ui::PrimaryButton(window.footer, "BuyDisabled", Term("ItemHunt/Buy/Buy"), "shopping_cart");
  disabled->SetInteractable(false);
  view._disabledBuy = disabled;
  return view;
}

}  // namespace

// ---- The rules ----

void HowToView::Initialize() {
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// While a hunt runs the countdown goes to its end, which would be wrong beside the words about the
// next hunt, so both are hidden.
void HowToView::SetHuntStatus(bool isHunt) {
  _timerText->SetActive(!isHunt);
  _message->SetActive(!isHunt);
}

void HowToView::SetTimer(const std::string& text) { _timerText->SetText(text); }

// ---- Buying candies ----

int PurchaseCandiesView::CountOfText(const std::string& text) {
  // A minus anywhere gives 0, so "-5" and "5-" both count as nothing.
  if (text.empty() || text.find('-') != std::string::npos) return 0;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too long for 64 bits is still a number, so twenty nines give the cap of 1,000,000 and
  // not 0.
  if (error == std::errc::result_out_of_range) return kMaxTypedCount;
  // The whole text has to be digits: "12a" stops before the "a" and gives 0, and so does "+5",
  // since from_chars takes no plus sign.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return static_cast<int>(std::min<int64_t>(std::abs(value), kMaxTypedCount));
}

void PurchaseCandiesView::Initialize() {
  // The buttons keep the count between 0 and the cap, the same range that CountOfText returns.
  _plusButton->OnClick.Subscribe(this, [this] { SetCount(std::min(countCandies + 1, kMaxTypedCount)); });
  _minusButton->OnClick.Subscribe(this, [this] { SetCount(std::max(countCandies - 1, 0)); });
  // Typing sets the count directly and not through SetCount, which would rewrite the field under
  // the player's hands: an emptied field would turn into "0" at once.
  _countField->OnChanged.Subscribe(this, [this](const std::string& text) {
    countCandies = CountOfText(text);
    Redraw();
  });
  _buyButton->OnClick.Subscribe(this, [this] {
    // A count of 0 is never sent. The request carries the count without a price, and the popup
    // closes without waiting for the answer.
    if (countCandies <= 0 || !_player) return;
    Send(*_player, ItemHuntActionRequest::BuyCandies, countCandies);
    Back();
  });
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// The count from the last visit is kept, starting from 1, and the field is filled from it again.
void PurchaseCandiesView::Show() {
  Popup::Show();
  _countField->SetTextSilently(std::to_string(countCandies));
  Redraw();
}

void PurchaseCandiesView::SetCandyPrice(int price) {
  candyPrice = price;
  // A hidden popup only stores the price, because Show redraws with it later.
  if (IsActive()) Redraw();
}

void PurchaseCandiesView::SetCount(int count) {
  countCandies = count;
  _countField->SetTextSilently(std::to_string(countCandies));
  Redraw();
}

void PurchaseCandiesView::Redraw() {
  // The count is widened before the multiplication: 1,000,000 candies at 5,000 diamonds make
  // 5,000,000,000, which doesn't fit in 32 bits.
  fullPrice = int64_t{countCandies} * candyPrice;
  _priceText->SetText(std::to_string(fullPrice));
  // A missing player counts as too few diamonds. Three candies at 50 cost 150, so with 120
  // diamonds the price turns red, the note appears and the disabled button stands in.
  const bool notEnough = !_player || _player->diamonds < fullPrice;
  // A total of 0 can't be bought either, though with a balance of 0 it shows no note: nothing is
  // lacking, there is just nothing to buy.
  const bool canBuy = !notEnough && fullPrice > 0;
  _buyButton->SetActive(canBuy);
  _disabledBuy->SetActive(!canBuy);
  _notEnoughText->SetActive(notEnough);
  _priceText->SetColor(notEnough ? kNotEnoughColor : kPriceColor);
}

// ---- The event window ----

void ItemHuntView::Initialize() {
  // A second call returns here, since subscribing again would run the handlers twice for one
  // click.
  if (std::exchange(initialized, true)) return;
  lootbox->Initialize();
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _spinButton->OnClick.Subscribe(this, &ItemHuntView::Spin);
  _skipButton->OnClick.Subscribe(this, &ItemHuntView::Skip);
  for (const Ref<ui::Button>& buy : {_buyCandiesHeaderButton, _buyCandiesBodyButton}) {
    buy->OnClick.Subscribe(this, [this] { _purchaseCandiesView->Show(*this); });
  }
  _howToButton->OnClick.Subscribe(this, [this] { _howToView->Show(*this); });
  lootbox->OnScrollComplete.Subscribe(this, &ItemHuntView::ScrollComplete);
  // The state has to be registered by now. Without it the view isn't told of later candy changes
  // and redraws the count only on its other paths.
  if (const Ref<ItemHuntState> state = _player->Find<ItemHuntState>()) {
    state->OnCandiesChanged.Subscribe(this, &ItemHuntView::RedrawCandies);
  }
  // Only the event window is handed to AddScreen in this builder, so it initializes its three
  // popups itself.
  _purchaseCandiesView->Initialize();
  _prizeView->Initialize();
  _howToView->Initialize();
}

void ItemHuntView::OnDestroy() {
  // The player may already be gone when the window is destroyed, and the state is reached through
  // it.
  if (!_player) return;
  if (const Ref<ItemHuntState> state = _player->Find<ItemHuntState>()) state->OnCandiesChanged.Unsubscribe(this);
}

void ItemHuntView::Show() {
  Popup::Show();
  ResetButtons();
  // The key is stored on the player's device once the rules have been shown. Renaming it would
  // open them again for everyone who has seen them.
  if (!Prefs::Has(kHowToKey)) {
    _howToView->Show(*this);
    Prefs::SetInt(kHowToKey, 1);
  }
}

// Puts the window back into its resting state. The scrolling flag has to be cleared before
// RedrawCandies, which leaves the buttons alone while it is set.
void ItemHuntView::ResetButtons() {
  scrolling = false;
  _waitingForSpin = 0;
  SetInteractable(true);
  _skipButton->SetActive(false);
  RedrawCandies();
}

// The skip button is left out because it follows the opposite rule: it works while the strip
// scrolls and the others are locked.
void ItemHuntView::SetInteractable(bool interactable) {
  for (const Ref<ui::Button>& button :
       {_buyCandiesHeaderButton, _buyCandiesBodyButton, _closeButton, _howToButton, _spinButton}) {
    button->SetInteractable(interactable);
  }
}

void ItemHuntView::RedrawCandies() {
  const int candies = Candies(*_player);
  _candiesText->SetText(std::to_string(candies));
  // The count is updated even during a spin, but the buttons wait, or a new count could bring the
  // spin button back midway. At rest with a price of 10, 9 candies show the disabled spin and the
  // buy button, and 10 show the live spin.
  if (scrolling) return;
  const bool canSpin = candies >= _price;
  _spinButton->SetActive(canSpin);
  _disabledSpin->SetActive(!canSpin);
  _buyCandiesBodyButton->SetActive(!canSpin);
}

// Locks the window as soon as the request is sent, which keeps a second click from sending another
// spin. Skipping stays unavailable until LaunchLootbox has a prize to scroll to. The timeout set
// here is counted down in OnFrame.
void ItemHuntView::Spin() {
  Send(*_player, ItemHuntActionRequest::SpinLootbox);
  scrolling = true;
  _waitingForSpin = kSpinAnswerTimeout;
  _spinButton->SetActive(false);
  _disabledSpin->SetActive(true);
  _skipButton->SetActive(false);
  _skipButton->SetInteractable(false);
  SetInteractable(false);
}

void ItemHuntView::LaunchLootbox(Prize::Item prize) {
  scrolling = true;
  // The answer has come, so the timeout must no longer give the buttons back.
  _waitingForSpin = 0;
  _prize = prize;
  // The prize view is filled now and shown by ScrollComplete once the strip stops.
  _prizeView->SetPrize(*_settings, prize);
  lootbox->Spin(prize);
  _skipButton->SetActive(true);
  _skipButton->SetInteractable(true);
  _disabledSpin->SetActive(false);
}

void ItemHuntView::Skip() {
  // Nothing to skip at rest. This method leaves the scrolling flag alone, as ScrollComplete clears
  // it and shows the prize.
  if (!scrolling) return;
  _skipButton->SetActive(false);
  _skipButton->SetInteractable(false);
  lootbox->SkipScroll();
}

// The prize is claimed from the server only after the strip has stopped. The locked buttons aren't
// freed here but by ResetButtons, which Show calls.
void ItemHuntView::ScrollComplete() {
  _prizeView->Show(*this);
  Send(*_player, ItemHuntActionRequest::GetPrizeLootbox);
  scrolling = false;
  _skipButton->SetActive(false);
}

// A spin that the server never answers gives the buttons back.
void ItemHuntView::OnFrame() {
  if (_waitingForSpin <= 0) return;
  _waitingForSpin -= Time::Delta();
  // This can pass only in the frame where the time runs out, since the next one returns at the
  // top. A strip that is already moving is left to finish.
  if (_waitingForSpin <= 0 && scrolling && !lootbox->IsScrolling()) ResetButtons();
}

// The spin price is written on both the live and the disabled button, as either may be the visible
// one. A hidden window catches up through ResetButtons when it is shown.
void ItemHuntView::SetPrices(int candyPrice, int lootboxPrice) {
  _purchaseCandiesView->SetCandyPrice(candyPrice);
  _price = lootboxPrice;
  _priceText->SetText(std::to_string(lootboxPrice));
  _disabledPriceText->SetText(std::to_string(lootboxPrice));
  if (IsActive()) RedrawCandies();
}

void ItemHuntView::SetHuntStatus(bool isHunt) {
  _isHunt = isHunt;
  _nextHuntText->SetActive(!isHunt);
  _timerText->SetActive(!isHunt);
  _howToView->SetHuntStatus(isHunt);
  // The very first status says how things stand, not that a hunt has begun.
  if (isHunt && statusInitialized && _startClip) _startSound->PlayOnce(_startClip);
  // Set after the sound check, so the first status stays silent whatever it says. If it was "no
  // hunt", a later "hunt" plays the clip.
  statusInitialized = true;
}

void ItemHuntView::SetTimer(const std::string& text) { _timerText->SetText(text); }

// ---- The HUD's button ----

std::string ItemHuntScreenButton::LongText(float seconds) {
  // Fractions are cut off and negative times become 0. Hours aren't split into days: 90,000
  // seconds read 25h 00m 00s.
  const auto whole = static_cast<int64_t>(std::max(0.0f, seconds));
  return Format("{0:00}{1} ", whole / 3600, Translate("Auction/h")) +
         Format("{0:00}{1} ", whole % 3600 / 60, Translate("Auction/m")) +
         Format("{0:00}{1}", whole % 60, Translate("Auction/s"));
}

std::string ItemHuntScreenButton::ShortText(float seconds) {
  // Minutes run on past 59 because there is no hour field, so one hour reads 60:00.
  const auto whole = static_cast<int64_t>(std::max(0.0f, seconds));
  return Format("{0:00}:", whole / 60) + Format("{0:00}", whole % 60);
}

void ItemHuntScreenButton::OnWake() {
  _button->OnClick.Subscribe(this, [this] { _itemHuntView->Show(); });
}

void ItemHuntScreenButton::OnDestroy() {}

void ItemHuntScreenButton::SetActive(bool active) {
  isActive = active;
  GetObject().SetActive(active);
  // An ended event takes its open window along, as the button that leads to it is gone.
  if (!active && _itemHuntView && _itemHuntView->IsActive()) _itemHuntView->Hide();
}

void ItemHuntScreenButton::SetStatus(bool hunt) {
  isHunt = hunt;
  // The label's parent is switched, not the label, so that the badge around the text goes too. It
  // shows only during a hunt, and the time to the next one stands in the window.
  _timerText->GetObject().Parent()->SetActive(hunt);
  _itemHuntView->SetHuntStatus(hunt);
}

void ItemHuntScreenButton::SetTimer(int64_t startTime, int duration) {
  // The start is measured against the server's time, so a wrong clock on the device doesn't shift
  // the countdown.
  const double untilStart =
      std::chrono::duration<double>(UtcFromUnixMilliseconds(startTime) - Network::ServerNow()).count();
  // Minutes are clamped to a year, so that a wild value neither overflows nor counts forever.
  const double hunt = std::clamp(duration, 0, 525'600) * 60.0;
  // A 30-minute hunt that began 10 minutes ago gives -600 + 1800 = 1200 seconds left. Without a
  // hunt only the time to the start counts, and a start more than a second past is held at -1,
  // where OnFrame does nothing.
  remainingTime = static_cast<float>(std::clamp(untilStart + (isHunt ? hunt : 0.0), -1.0, 1e9));
}

void ItemHuntScreenButton::OnFrame() {
  if (remainingTime < 0) return;
  // Stops at 0 and not below, since a negative value would mean that there is no schedule.
  remainingTime = std::max(0.0f, remainingTime - Time::Delta());
  const std::string text = LongText(remainingTime);
  _itemHuntView->_howToView->SetTimer(text);
  if (_itemHuntView->IsActive()) _itemHuntView->SetTimer(text);
  _timerText->SetText(ShortText(remainingTime));
}

// ---- Layout ----

ItemHuntScreenButton& BuildItemHuntScreens(Player& player, const LootboxSettings& settings) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::Node windows(*playerUI.hud.windows);

  const auto window = ui::Window(windows, "ItemHunt", Term("ItemHunt/Title"), 900);
  auto& view = window.root.Hidden().Add<ItemHuntView>();
  view._player = player;
  // Only a pointer is kept, so the settings must outlive the view.
  view._settings = &settings;
  view._closeButton = window.close;
  view._candiesText = ui::Amount(window.header, "Candies", CandyIcon());
  view._buyCandiesHeaderButton = ui::IconButton(window.header, "BuyCandiesHeader", "add_circle", 40);
  const auto next = ui::Row(window, "NextHunt").Gap(8).Center();
  view._nextHuntText = ui::Text(next, "Label", Term("ItemHunt/NextHuntIn")).Muted();
  view._timerText = ui::Heading(next, "Timer");
  view.lootbox = Lootbox::Build(window, settings);
  view._howToButton = ui::SecondaryButton(window.footer, "HowTo", Term("ItemHunt/HowTo/Title"), "help");
  ui::Spacer(window.footer);
  view._buyCandiesBodyButton =
      ui::SecondaryButton(window.footer, "BuyCandies", Term("ItemHunt/Buy/Title"), "shopping_cart");
  view._skipButton = ui::SecondaryButton(window.footer, "Skip", Term("ItemHunt/Skip"), "fast_forward").Hidden();
  const auto spin = ui::PrimaryButton(window.footer, "Spin", Term("ItemHunt/Spin"), "casino");
  view._spinButton = spin;
  view._priceText = ui::Amount(spin, "Price", CandyIcon(), ui::Theme::kTextSize);
  // As with buying, a disabled twin takes the place of the spin button, with a price label of its
  // own.
  const auto disabled = ui::PrimaryButton(window.footer, "SpinDisabled", Term("ItemHunt/Spin"), "casino");
  disabled->SetInteractable(false);
  view._disabledPriceText = ui::Amount(disabled, "Price", CandyIcon(), ui::Theme::kTextSize);
  view._disabledSpin = disabled;
  view._startSound = window.root.Add<AudioSource>();
  view._startSound->spatialBlend = 0;
  view._startClip = AudioClip::Load("festive/hunt_start");

  view._purchaseCandiesView = BuildPurchase(windows, player);
  view._prizeView = LootboxUi::PrizeView::Build(windows, settings);
  view._howToView = BuildHowTo(windows);
  // The view is added last, because its Initialize uses the strip, the buttons and the three
  // popups set above.
  playerUI.AddScreen(view);

  // Hidden until the server's state says that the event is active.
  const auto open = ui::HudButton(playerUI.hud.menu, "ItemHuntButton", "cake").Hidden();
  auto& button = open.Add<ItemHuntScreenButton>();
  button._button = open;
  button._itemHuntView = view;
  const auto timer = ui::Badge(open, "Timer", {}, ui::Theme::kWarning);
  ui::Around(timer).At(ui::Anchor::kBottom, {0, -10});
  button._timerText = timer;
  // The badge starts hidden as well, until SetStatus reports a running hunt.
  ui::Around(timer)->SetActive(false);
  return button;
}

}  // namespace Velmora
