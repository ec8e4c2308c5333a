#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"
#include "uikit/leaderboard/leaderboard_view.h"
#include "vehicles/display/display_car.h"

namespace Velmora {
class CarController;
}

namespace Velmora::Roulette::Giveaway {

// The picture of the next prize car.
class RouletteGiveawayCarImageView : public RouletteGiveawayView {
 public:
  RouletteGiveawayCarImageView(Ref<ui::Image> image, Ref<ui::Label> name, CarController& cars)
      : _image(image), _name(name), _cars(&cars) {}
  void OnStateChanged(const RouletteGiveawayState& state) override;

 private:
  Ref<ui::Image> _image;
  Ref<ui::Label> _name;
  CarController* _cars;
};

// The prize car on its stand before the casino: the next car while nobody has won or the wheel spins, else the car
// that was won. It stands there only while the player is near, so that it takes no car of the pool, and no place
// on the map, for anyone elsewhere.
class RouletteGiveawayCarStandView : public RouletteGiveawayView {
 public:
  static constexpr int kStandLayer = 12;   // the car's colliders stop whoever walks into it
  static constexpr float kShowRange = 50;  // metres from the player within which the car stands
  static constexpr float kHideRange = 60;  // and beyond which it goes back to the pool

  explicit RouletteGiveawayCarStandView(CarController& cars) : _cars(&cars) {}
  void OnStateChanged(const RouletteGiveawayState& state) override;
  int ShownCarId() const { return _shownCarId; }
  bool HasCar() const { return static_cast<bool>(_car); }
  static int CarToShow(const RouletteGiveawayState& state);

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void Spawn();

  CarController* _cars;
  int _shownCarId = -1;
  bool _near = false;
  DisplayCar _car;
};

class RouletteGiveawayLeaderboardView : public RouletteGiveawayView {
 public:
  explicit RouletteGiveawayLeaderboardView(LeaderboardView& board) : _board(board) {}
  void OnStateChanged(const RouletteGiveawayState& state) override;

 private:
  Ref<LeaderboardView> _board;
};

// The time to the next phase as days, hours, minutes and seconds, rewritten once a second.
class RouletteGiveawayTimerView : public RouletteGiveawayView {
 public:
  static constexpr float kUpdateRate = 1;  // s

  explicit RouletteGiveawayTimerView(std::vector<Ref<ui::Label>> texts) : _texts(std::move(texts)) {}
  void OnStateChanged(const RouletteGiveawayState& state) override;
  void SetTimer(float seconds);
  static std::string Write(double seconds);

 private:
  void OnFrame() override;
  void Redraw();

  std::vector<Ref<ui::Label>> _texts;
  bool _spinning = false;
  float _timeSinceUpdate = 0;
  double _nextStateTime = 0;
};

// A leaderboard row whose place takes a colour of a sequence: place 1 the first.
class ColoredLeaderboardEntryView : public LeaderboardEntryView {
 public:
  void SetPlace(int place) override;

  Ref<ui::Image> colorTarget;
  std::vector<Color> colors;
};

// The last winner with the section's number, or, while the wheel spins or before anyone has won, that nobody has
// won yet; the countdown stands in for the winner in between.
class RouletteGiveawayWinnerView : public RouletteGiveawayView {
 public:
  void OnStateChanged(const RouletteGiveawayState& state) override;

  Ref<Object> winnerObject;
  Ref<Object> winnerNotFoundObject;
  Ref<Object> timerObject;
  Ref<ColoredLeaderboardEntryView> entryView;
};

}  // namespace Velmora::Roulette::Giveaway
