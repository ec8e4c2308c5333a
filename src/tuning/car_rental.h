#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Player;

// A car rented for watching ads: the offer of one to three ads, the spawn, the timer on the HUD, the offer of more
// time when it runs out, and the end of the rental.
class CarRental : public Component {
 public:
  static constexpr double kRentalSeconds = 300, kExtraRentalSeconds = 900, kAddedSeconds = 300;
  // The garage's selection names a rented car by its id plus this.
  static constexpr int kRentedCarOffset = 1000;

  static CarRental& Build(Player& player);

  // The shop's rental offer of a car, which takes that many ads.
  void OfferRental(int carId, int steps);
  // One of the offer's steps: watches its ad.
  void RentalCarShowAds(int step);
  // The rewards of the two placements.
  void OnRentCarRewarded();
  void OnAdditionalRentCarTime();
  // The add-time window's button.
  void RentalCarAddTimeWindowClick();
  // Takes the rented car away.
  void EndRentalCar();
  // The last step of the rewarded-ad offer: that car, for the longer rental, without a step of its own.
  void RentForAdOffer(int carId);

  bool isRentalCar = false;
  bool IsExtraRentTime = false;    // the next rental lasts longer
  double rentalCarStart_time = 0;  // real seconds; when the rented car's time runs out

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnOwnCarSpawned();
  void SpawnRentalCar();
  void ShowSteps();
  void RemoveRentedCar();

  Ref<Player> _player;
  int _carId = -1;
  int rentalCar_size = 0;
  int rentalCar_ShowAds_id = 0;
  std::array<bool, 3> _done{};
  bool _removeOnExit = false;

  Ref<ui::Element> carRentalWindow;
  std::array<Ref<ui::Button>, 3> _steps;
  std::array<Ref<ui::Button>, 3> _locked;
  std::array<Ref<ui::Element>, 3> _doneMarks;
  Ref<ui::Element> _timerPill;
  Ref<ui::Label> _timer;
  Ref<ui::Element> _addTimeWindow;
  Ref<ui::Button> _addTime;
};

}  // namespace Velmora
