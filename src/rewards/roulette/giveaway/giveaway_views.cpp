/*
 * Draws the state of the car giveaway: the prize's picture, the car on its stand, the leaderboard,
 * the countdown and the winner. Each view takes what it needs from the RouletteGiveawayState
 * passed to OnStateChanged. The stand and the timer also work between states, in OnFrame: one
 * follows the player's distance, the other counts down from the last time it was given.
 */
#include "rewards/roulette/giveaway/giveaway_views.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora::Roulette::Giveaway {

void RouletteGiveawayCarImageView::OnStateChanged(const RouletteGiveawayState& state) {
  // Tested before GetCarSpec, so an id without a car hides the picture and empties the name.
  if (!_cars->HasCar(state.NextCarId)) {
    if (_image) _image->SetActive(false);
    if (_name) _name->SetText("");
    return;
  }
  const CarSpec& spec = _cars->GetCarSpec(state.NextCarId);
  if (_image) {
    _image->SetSprite(ui::Sprite::Load(spec.Icon));
    _image->SetActive(true);
  }
  if (_name) _name->SetText(Literal(spec.Name));
}

int RouletteGiveawayCarStandView::CarToShow(const RouletteGiveawayState& state) {
  // With winner car 7 and next car 9, the stand shows 9 during the spin and 7 after it.
  return state.WinnerCarId == -1 || state.IsSpinning ? state.NextCarId : state.WinnerCarId;
}

void RouletteGiveawayCarStandView::OnStateChanged(const RouletteGiveawayState& state) {
  const int car = CarToShow(state);
  // Without this, each new state would respawn a car that is already standing.
  if (car == _shownCarId) return;
  _shownCarId = car;
  if (_near) Spawn();
}

// A car is dressed from materials of the content catalogue, which the world loads with the player.
void RouletteGiveawayCarStandView::OnFrame() {
  const Ref<Player> player = Player::instance();
  const Ref<Object> body = player && player->isLoadPlayerProcess ? player->GetTransformPlayer() : nullptr;
  if (!body) return;
  const float distance = Length(Horizontal(body->Position() - GetObject().Position()));
  // Between 50 and 60 metres nothing changes, so a player walking along the border does not make
  // the car come and go: at 55 it is absent on the way in and still there on the way out.
  if (!_near && distance < kShowRange) {
    _near = true;
    Spawn();
  } else if (_near && distance > kHideRange) {
    _near = false;
    _car.Release();
  }
}

void RouletteGiveawayCarStandView::Spawn() {
  // The previous car goes first, as a change of prize comes here with one still standing. An
  // unknown id then leaves the stand empty.
  _car.Release();
  if (!_cars->HasCar(_shownCarId)) return;
  CarPlayer& car = _car.Spawn(*_cars, _shownCarId, TuningData(), GetObject());
  car.type_car = _cars->GetTypeCar(_shownCarId);
  _car.SetColliderLayers(kStandLayer);
}

void RouletteGiveawayCarStandView::OnDestroy() {
  _car.Release();
  RouletteGiveawayView::OnDestroy();
}

void RouletteGiveawayLeaderboardView::OnStateChanged(const RouletteGiveawayState& state) {
  if (_board) _board->SetEntries(state.Entries);
}

void RouletteGiveawayTimerView::OnStateChanged(const RouletteGiveawayState& state) {
  _spinning = state.IsSpinning;
  SetTimer(static_cast<float>(state.TimeToNextState));
  Redraw();
}

// Stores the moment rather than the seconds left, so the countdown needs no further state to go
// on.
void RouletteGiveawayTimerView::SetTimer(float seconds) { _nextStateTime = Time::Now() + seconds; }

std::string RouletteGiveawayTimerView::Write(double seconds) {
  // 90061.7 seconds become 90061, written as 01:01:01:01; negative time is written as zeros.
  const auto whole = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
  return Format("{0:00}:{1:00}:{2:00}:{3:00}", whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void RouletteGiveawayTimerView::OnFrame() {
  _timeSinceUpdate += Time::Delta();
  if (_timeSinceUpdate < kUpdateRate) return;
  Redraw();
}

void RouletteGiveawayTimerView::Redraw() {
  const double left = _spinning ? 0 : std::max(0.0, _nextStateTime - Time::Now());
  const std::string text = Write(left);
  for (const Ref<ui::Label>& label : _texts) {
    if (label) label->SetText(text);
  }
  _timeSinceUpdate = 0;
}

void ColoredLeaderboardEntryView::SetPlace(int place) {
  LeaderboardEntryView::SetPlace(place);
  if (!colorTarget) return;
  // Colours repeat: with three of them, place 5 takes the second. Places below 1 take the first,
  // and an empty list gives white, which also avoids a remainder by zero.
  colorTarget->SetColor(colors.empty() ? Color::Hex(0xFFFFFF)
                                       : colors[static_cast<size_t>(std::max(place - 1, 0)) % colors.size()]);
}

void RouletteGiveawayWinnerView::OnStateChanged(const RouletteGiveawayState& state) {
  const bool named = !state.WinnerName.empty();
  // Exactly one of winnerObject and timerObject is active. A spin outranks a known winner, whose
  // row stays hidden until the wheel stops.
  if (winnerObject) winnerObject->SetActive(state.IsSpinning || named);
  if (timerObject) timerObject->SetActive(!(state.IsSpinning || named));
  if (winnerNotFoundObject) winnerNotFoundObject->SetActive(!named || state.IsSpinning);
  if (entryView) {
    entryView->GetObject().SetActive(named && !state.IsSpinning);
    entryView->SetPlace(state.WinnerNumber);
    entryView->SetName(state.WinnerName);
  }
}

}  // namespace Velmora::Roulette::Giveaway
