#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "uikit/leaderboard/leaderboard_view.h"

namespace Velmora::Roulette::Giveaway {

// The car giveaway as the server last pushed it.
struct RouletteGiveawayState {
  bool IsSpinning = false;
  int WinnerNumber = 0;    // the winning section's number, also shown as the winner's place
  std::string WinnerName;  // empty while there is none
  int WinnerCarId = 0;     // -1 without a winner
  int NextCarId = 0;
  int64_t TimeToNextState = 0;  // seconds until the phase ends
  int TopSize = 0;
  std::vector<LeaderboardEntry> Entries;
};

// Keeps the last pushed state for the views made later, and tells every view of each push. The game scene registers
// it with the player.
class RouletteGiveaway : public Component {
 public:
  void SetState(RouletteGiveawayState state);
  const RouletteGiveawayState& State() const { return _state; }

  Event<const RouletteGiveawayState&> StateChanged;

 private:
  RouletteGiveawayState _state;
};

// The base of every giveaway view: it follows the player's giveaway from the moment it wakes, starting with the state
// that is there already.
class RouletteGiveawayView : public Component {
 public:
  virtual void OnStateChanged(const RouletteGiveawayState& state) = 0;
  // Where there is no player, as in a test of the view alone; set before the view wakes.
  Ref<RouletteGiveaway> fallback;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  Ref<RouletteGiveaway> _giveaway;
};

}  // namespace Velmora::Roulette::Giveaway
