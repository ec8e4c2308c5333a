/*
 * Runs the roulette's screens, from the start page to the result of a bet. A bet is put together
 * in RouletteView::_currentBet: the colour, row and number popups give its type and index through
 * OnBet, the money popup gives the stake through Confirmed, and each of these steps ends in
 * Redraw, which sets the widgets from the stored state. Play and Cancel only raise events; whether
 * a bet stands, the state of the draw and its result come back through SetBetMade, SetState and
 * ShowResult. StartView::Initialize must run first, since the table reads its data on each frame.
 */
#include "rewards/roulette/ui/roulette_views.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"

namespace Velmora::Roulette::UI {
namespace {

// Hex digits without the '#', which EventText writes itself inside the colour tag.
constexpr const char* kWonColor = "4FFF0E";
constexpr const char* kLostColor = "DE5971";

// Only digits, with an optional minus, that fit an int.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses a number followed by something else: "12a" parses as 12 but stops before
  // the 'a'.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ---- Select buttons ----

void SelectButton::OnWake() {
  button->OnClick.Subscribe(this, [this] { Clicked(*this); });
}

void SelectButton::Select() {
  if (_selected) return;
  _selected = true;
  button->SetSelected(true);
}

void SelectButton::Unselect() {
  _selected = false;
  button->SetSelected(false);
}

void SelectButton::SetParam(std::string_view name, FormatArgument value) {
  // The row popup sets INDEX and then REWARD in two calls, so it relies on the first value staying
  // in _words when the second is set.
  _words.SetParameter(name, std::move(value));
  button->SetText(_words);
}

void SelectButton::Enable() { button->SetInteractable(true); }
void SelectButton::Disable() { button->SetInteractable(false); }

void SelectButtonsGroup::Init(std::vector<std::function<void()>> actions) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    std::function<void()> action = i < actions.size() ? actions[i] : nullptr;
    // The button becomes current before its action runs, so an action that reads the group sees
    // the new choice. Buttons beyond the end of the actions get none and are only selected.
    buttons[i]->Clicked.Subscribe(this, [this, action](SelectButton& button) {
      if (selectOnClick) MakeCurrent(button);
      if (action) action();
    });
  }
}

void SelectButtonsGroup::MakeCurrent(SelectButton& button) {
  // A second click on the current button leaves it selected: there is no toggling off, only Clear
  // or another button does that.
  if (CurrentSelectButton && CurrentSelectButton.Get() != &button) CurrentSelectButton->Unselect();
  CurrentSelectButton = button;
  button.Select();
}

void SelectButtonsGroup::Clear() {
  if (CurrentSelectButton) CurrentSelectButton->Unselect();
  CurrentSelectButton = nullptr;
}

int SelectButtonsGroup::GetSelectedIndex() const {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (CurrentSelectButton && buttons[i].Get() == CurrentSelectButton.Get()) return static_cast<int>(i);
  }
  return -1;
}

void SelectButtonsGroup::Select(int index) {
  // Goes straight to MakeCurrent and raises no Clicked, so selecting from code runs no action.
  // RouletteView::Redraw depends on this: otherwise each redraw with a chosen bet would open that
  // bet's popup again.
  if (index >= 0 && index < std::ssize(buttons)) MakeCurrent(*buttons[index]);
}

void SelectButtonsGroup::Enable() {
  enabled = true;
  for (const Ref<SelectButton>& button : buttons) button->Enable();
}

void SelectButtonsGroup::Disable() {
  enabled = false;
  for (const Ref<SelectButton>& button : buttons) button->Disable();
}

// ---- Cells ----

void RouletteNumberView::Init(int number, const RouletteData& data) {
  Number = number;
  Color = data.ColorOf(number);
  Row = RouletteData::Row(number);
  numberText->SetText(std::to_string(number));
  body->SetColor(data.GetColor(Color));
  Highlight(false);
}

void RouletteNumberView::Highlight(bool on) { border->SetActive(on); }

// ---- Bet popups ----

void BetColorPopup::Init(const RouletteData& data) {
  // Indexed by button: the first two colours pay the same, the third pays the green reward. The
  // same index later becomes the bet's Index, so the order of the buttons matters.
  const int rewards[] = {data.ColorReward, data.ColorReward, data.GreenColorReward};
  for (size_t i = 0; i < group->buttons.size() && i < 3; ++i) {
    group->buttons[i]->SetParam("REWARD", Format(" (X{0})", rewards[i]));
  }
  group->Init();
  selectButton->OnClick.Subscribe(this, &BetColorPopup::Confirm);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void BetRowPopup::Init(const RouletteData& data) {
  for (size_t i = 0; i < group->buttons.size(); ++i) {
    // Rows are counted from 0 in a bet and from 1 on the screen: button 0 reads "1". EventText
    // adds the same 1.
    group->buttons[i]->SetParam("INDEX", Format("  {0}", i + 1));
    group->buttons[i]->SetParam("REWARD", Format(" (X{0})", data.RowReward));
  }
  group->Init();
  // Confirm is inherited from the colour popup; the overridden Type() is what makes its bet a row
  // bet.
  selectButton->OnClick.Subscribe(this, &BetRowPopup::Confirm);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void BetColorPopup::Show() {
  group->Clear();
  Popup::Show();
}

void BetColorPopup::Confirm() {
  const int index = group->GetSelectedIndex();
  if (index < 0) return;
  // The stake is left at 0 because RouletteView::Choose takes only the type and the index, so a
  // stake entered earlier survives a new choice.
  OnBet(RouletteBet{Type(), index, 0});
  Hide();
}

void BetNumberPopup::Init(const RouletteData& data) {
  _min = data.MinNumber;
  _max = data.MaxNumber;
  rulesText->SetText(Term("Roulette/NumberPopup/Rules")
                         .With("MIN", data.MinNumber)
                         .With("MAX", data.MaxNumber)
                         .With("NUMBER REWARD", data.NumberReward));
  input->OnChanged.Subscribe(this, &BetNumberPopup::Changed);
  nextButton->OnClick.Subscribe(this, &BetNumberPopup::Next);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void BetNumberPopup::Show() {
  input->SetTextSilently("");
  // -1 means no valid number yet; Next refuses it, so a number from the last opening can't be sent
  // again.
  _value = -1;
  nextButton->SetInteractable(false);
  Popup::Show();
}

// A text that is not a number of the board empties the field.
void BetNumberPopup::Changed(const std::string& text) {
  const std::optional<int> value = ParseInt(text);
  if (value && *value >= _min && *value <= _max) {
    _value = *value;
    nextButton->SetInteractable(true);
    return;
  }
  _value = -1;
  input->SetTextSilently("");
  nextButton->SetInteractable(false);
}

void BetNumberPopup::Next() {
  if (_value < 0) return;
  OnBet(RouletteBet{RouletteBetType::Number, _value, 0});
  Hide();
}

void BetMoneyPopup::Init(const RouletteData& data) {
  _minBet = data.MinBet;
  minBetText->SetText(std::to_string(_minBet));
  // Text that is not a number keeps the previous amount, and Validate writes that amount back into
  // the field.
  input->OnEndEdit.Subscribe(this, [this](const std::string& text) {
    if (const std::optional<int> value = ParseInt(text)) _amount = *value;
    Validate();
  });
  confirmButton->OnClick.Subscribe(this, &BetMoneyPopup::Confirm);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void BetMoneyPopup::SetPlayerMoney(int money) {
  _playerMoney = money;
  playerMoneyText->SetText(std::to_string(money));
  Validate();
}

void BetMoneyPopup::SetMoney(int amount) {
  _amount = amount;
  Validate();
}

void BetMoneyPopup::Clear() {
  _amount = _minBet;
  Validate();
}

void BetMoneyPopup::Validate() {
  // The order matters: the cap by the player's money comes first, the minimum last. With a minimum
  // of 100 and 40 in hand, an entry of 500 becomes 40 and then 100, and the button goes off
  // because 40 does not cover 100.
  _amount = std::min(_amount, _playerMoney);
  if (_amount < _minBet) _amount = _minBet;
  input->SetTextSilently(std::to_string(_amount));
  confirmButton->SetInteractable(_amount >= _minBet && _playerMoney >= _amount);
}

void BetMoneyPopup::Confirm() {
  // Reads the field again, so the amount confirmed is the one in the field even if its end-of-edit
  // event has not come yet.
  if (const std::optional<int> value = ParseInt(input->GetText())) _amount = *value;
  Hide();
  Validate();
  Confirmed(_amount);
}

// ---- The result ----

void EndPopup::Init() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

std::string EndPopup::Grouped(int amount) {
  // Widened to 64 bits first, because the absolute value of the smallest int does not fit an int.
  const std::string digits = std::to_string(std::abs(static_cast<int64_t>(amount)));
  std::string text = amount < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A space goes in where the digits left are a multiple of three: 1234567 has seven digits, so
    // it is split before i = 1 (six left) and i = 4 (three left), giving "1 234 567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
    text += digits[i];
  }
  return text;
}

std::string EndPopup::EventText(bool won, const RouletteBet& bet) {
  const std::string code = won ? kWonColor : kLostColor;
  std::string part;
  switch (bet.Type) {
    case RouletteBetType::Color: {
      const std::string term = ColorTerm(bet.Index);
      if (term.empty()) throw std::invalid_argument("A roulette colour out of range");
      part = Translate("Roulette/ColorButton") + " <color=#" + code + ">(" + Translate(term) + ")</color>";
      break;
    }
    case RouletteBetType::Row:
      part = Translate("Roulette/RowButton") + Format(" <color=#{0}>({1})</color>", code, bet.Index + 1);
      break;
    case RouletteBetType::Number:
      part = Translate("Roulette/NumberButton") + Format(" <color=#{0}>({1})</color>", code, bet.Index);
      break;
    default: throw std::invalid_argument("A roulette bet type out of range");
  }
  return Translate("Roulette/EndPopup/YourBetOn") + part +
         Translate(won ? "Roulette/EndPopup/Passed" : "Roulette/EndPopup/NotPassed");
}

void EndPopup::Show(bool won, const RouletteBet& bet, const RouletteNumberView& cell) {
  const auto type = static_cast<int>(bet.Type);
  if (type < 0 || type >= std::ssize(selections)) throw std::invalid_argument("A roulette bet type out of range");
  const std::string colorTerm = ColorTerm(static_cast<int>(cell.Color));
  if (colorTerm.empty()) throw std::invalid_argument("A roulette colour out of range");
  // Built before any widget is touched, like the checks above: a throw leaves the popup as it was.
  const std::string event = EventText(won, bet);
  for (const Ref<Object>& selection : selections) selection->SetActive(false);
  selections[type]->SetActive(true);
  numberText->SetText(std::to_string(cell.Number));
  colorText->SetText(Term(colorTerm));
  rowText->SetText(std::to_string(cell.Row));
  eventText->SetText(event);
  // Only a win fills this label, and a popup may have none.
  if (won && wonMoneyText) wonMoneyText->SetText(Grouped(bet.MoneyAmount));
  Popup::Show();
}

// ---- The table ----

void RouletteView::Init() {
  _data = &RouletteData::Get();
  // Cells are added in order from 0, so a cell's place in the list equals its number. Highlight
  // and ResultAfterDelay index by the number and depend on that.
  for (int number = 0; number < _data->CountNumbers(); ++number) {
    RouletteNumberView& cell = Instantiate(*cellTemplate, {.parent = cellsParent.Get()});
    cell.GetObject().SetActive(true);
    cell.Init(number, *_data);
    cells.emplace_back(cell);
  }
  // The buttons stand for colour, row and number in this order. Redraw selects a button by the bet
  // type's numeric value, so the two orders must agree.
  betKinds->Init({[this] { colorPopup->Show(); }, [this] { rowPopup->Show(); }, [this] { numberPopup->Show(); }});
  colorPopup->Init(*_data);
  rowPopup->Init(*_data);
  numberPopup->Init(*_data);
  moneyPopup->Init(*_data);
  winPopup->Init();
  losePopup->Init();
  colorPopup->OnBet.Subscribe(this, &RouletteView::Choose);
  rowPopup->OnBet.Subscribe(this, &RouletteView::Choose);
  numberPopup->OnBet.Subscribe(this, &RouletteView::Choose);
  moneyPopup->Confirmed.Subscribe(this, &RouletteView::StakeConfirmed);
  moneyButton->OnClick.Subscribe(this, &RouletteView::OpenMoney);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  playButton->OnClick.Subscribe(this, &RouletteView::Play);
  cancelButton->OnClick.Subscribe(this, &RouletteView::Cancel);
}

void RouletteView::Show() {
  // Shown first, because Redraw starts the roll only when the object is shown; a roll that began
  // while the table was hidden is picked up by the Redraw below.
  Popup::Show();
  _currentBet = {RouletteBetType::Color, -1, 0};
  betKinds->Clear();
  moneyPopup->SetPlayerMoney(player ? player->money : 0);
  moneyPopup->Clear();
  Redraw();
}

void RouletteView::Hide() {
  if (player && player->network && player->network->ads) {
    player->network->ads->ShowInterstitialAd(InterstitialType::CloseRouletteView);
  }
  for (const Ref<Popup>& popup :
       std::initializer_list<Ref<Popup>>{colorPopup, rowPopup, numberPopup, moneyPopup, winPopup, losePopup}) {
    if (popup && popup->IsActive()) popup->Hide();
  }
  Popup::Hide();
  // The state stays as it is, so a later Show during the same roll starts the routine again.
  _roll.Stop();
}

void RouletteView::Redraw() {
  if (_state == RouletteState::Roll) {
    // Redraw runs on many changes; the IsRunning check keeps a second roll from ticking beside the
    // first.
    if (!_roll.IsRunning() && GetObject().IsShown()) _roll = StartRoutine(Roll());
  } else {
    _roll.Stop();
  }
  if (_currentBet.Index >= 0) betKinds->Select(static_cast<int>(_currentBet.Type));
  timerObject->SetActive(_state == RouletteState::Countdown);
  moneyText->SetText(RouletteBetLocalization::GetTranslation(_currentBet));
  // The bet's text replaces the placeholder only once both halves are there: a choice and a stake
  // of at least the minimum.
  const bool described = _currentBet.Index >= 0 && _currentBet.MoneyAmount >= _data->MinBet;
  moneyText->SetActive(described);
  moneyPlaceholder->SetActive(!described);
  if (_betMade || _state == RouletteState::Roll) {
    betKinds->Disable();
    moneyButton->SetInteractable(false);
  } else {
    betKinds->Enable();
    moneyButton->SetInteractable(_currentBet.Index >= 0);
  }
  UpdateButtons();
}

void RouletteView::UpdateButtons() {
  const bool countdown = _state == RouletteState::Countdown;
  playButton->SetInteractable(_mayChangeBet && !_betMade && countdown && _currentBet.Index >= 0 &&
                              _currentBet.MoneyAmount >= _data->MinBet);
  cancelButton->SetInteractable(_mayChangeBet && _betMade && countdown);
}

void RouletteView::OnFrame() {
  if (timer >= 0 && _state == RouletteState::Countdown) timer = std::max(timer - Time::Delta(), 0.0f);
  // Whole seconds, rounded down: 125.7 seconds left shows as 02:05.
  timerText->SetText(Format("{0:00}:{1:00}", std::floor(timer / 60), std::floor(std::fmod(timer, 60.0f))));
  _timeSinceBetChange += Time::Delta();
  _mayChangeBet = _timeSinceBetChange > _data->ChangeBetMadeDelay;
  UpdateButtons();
}

void RouletteView::Choose(const RouletteBet& bet) {
  _currentBet.Type = bet.Type;
  _currentBet.Index = bet.Index;
  Redraw();
}

void RouletteView::OpenMoney() {
  // The money goes in before the stake, so the stake is checked against the current balance and
  // not that of the last opening. A stake of 0 comes out as the table's minimum.
  moneyPopup->SetPlayerMoney(player ? player->money : 0);
  moneyPopup->SetMoney(_currentBet.MoneyAmount);
  moneyPopup->Show();
}

void RouletteView::StakeConfirmed(int amount) {
  if (_betMade) return;
  // Kept between 0 and the player's money: 500 with 300 in hand becomes 300, and without a player
  // it is 0, which Play refuses.
  _currentBet.MoneyAmount = std::max(std::min(amount, player ? player->money : 0), 0);
  Redraw();
}

void RouletteView::Play() {
  if (_currentBet.MoneyAmount > 0) BetRequested(_currentBet);
}

void RouletteView::Cancel() {
  if (_betMade) CancelBet();
}

void RouletteView::SetCurrentBet(const RouletteBet& bet) {
  _currentBet = bet;
  Redraw();
}

void RouletteView::SetBetMade(bool betMade) {
  // Only a real change restarts the delay before Play or Cancel can be pressed; being told the
  // same value again does not lengthen it. The flag is cleared here too, so the Redraw below locks
  // both buttons at once and not on the next frame.
  if (betMade != _betMade) {
    _timeSinceBetChange = 0;
    _mayChangeBet = false;
  }
  _betMade = betMade;
  Redraw();
}

void RouletteView::SetState(RouletteState state) {
  _state = state;
  Redraw();
}

void RouletteView::SetLastDrawnNumber(int number) { Highlight(number); }

int RouletteView::HighlightedNumber() const { return _highlighted ? _highlighted->Number : -1; }

// A number without a cell highlights nothing.
void RouletteView::Highlight(int number) {
  // Returns before the old cell is cleared, so a bad number leaves the last highlight in place.
  if (number < 0 || number >= std::ssize(cells)) return;
  if (_highlighted) _highlighted->Highlight(false);
  _highlighted = cells[number];
  _highlighted->Highlight(true);
  if (cellSound) cellSound->Play();
}

Routine RouletteView::Roll() {
  while (_state == RouletteState::Roll) {
    co_await Seconds(_data->DurationChangeNumber);
    if (!cells.empty()) Highlight(Random::Range(0, static_cast<int>(cells.size())));
  }
}

void RouletteView::ShowResult(bool won, const RouletteBet& bet, int drawnNumber) {
  if (!_betMade) return;
  // The roll has to stop first, or its next tick would move the highlight off the drawn number.
  _roll.Stop();
  Highlight(drawnNumber);
  // On a hidden table the drawn cell is still lit, but no win sound, delay or popup follows.
  if (!GetObject().IsShown()) return;
  if (won && winSound) winSound->Play();
  StartRoutine(ResultAfterDelay(won, bet, drawnNumber));
}

// The bet is taken by value: the routine goes on after ShowResult has returned, when a reference
// to the caller's bet could be dangling.
Routine RouletteView::ResultAfterDelay(bool won, RouletteBet bet, int number) {
  co_await Seconds(_data->ShowResultDelay);
  if (number >= 0 && number < std::ssize(cells)) (won ? winPopup : losePopup)->Show(won, bet, *cells[number]);
  // Fits the stake to the money the player has by now; StakeConfirmed ignores this while a bet
  // still stands.
  StakeConfirmed(_currentBet.MoneyAmount);
}

// ---- The start screen and the best players ----

void DetailedBestPlayersView::Init(Popup& startView) {
  _startView = startView;
  showButton->OnClick.Subscribe(this, [this] { Show(); });
  backButton->OnClick.Subscribe(this, &DetailedBestPlayersView::Back);
}

void DetailedBestPlayersView::Show() {
  // The start view's Hide also hides this page, so it must come before the page is shown.
  _startView->Hide();
  Popup::Show();
}

void DetailedBestPlayersView::Back() {
  Popup::Hide();
  _startView->Show();
}

void StartView::Initialize() {
  roulette->Init();
  bestPlayers->Init(*this);
  playButton->OnClick.Subscribe(this, &StartView::ShowRoulette);
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// The table's Hide runs whether or not it was shown, so an interstitial may be asked here too; the ads' own gate
// spaces them.
void StartView::Hide() {
  Popup::Hide();
  roulette->Hide();
  bestPlayers->Popup::Hide();
}

void StartView::ShowRoulette() {
  // Hide closes the table as well, so it has to run before the table's Show; the other way round
  // the table would close at once.
  Hide();
  roulette->Show();
}

// ---- The subscription ----

RouletteStateSubscribtion::RouletteStateSubscribtion(Player& player) : _player(player) {}

void RouletteStateSubscribtion::OnEnable() {
  if (_player && _player->network) _player->network->ChangeRouletteSubscribtion(true);
}

void RouletteStateSubscribtion::OnDisable() {
  if (_player && _player->network) _player->network->ChangeRouletteSubscribtion(false);
}

}  // namespace Velmora::Roulette::UI
