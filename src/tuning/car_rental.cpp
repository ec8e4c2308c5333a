/*
 * Lends a car in return for rewarded ads and takes it back when the time is up. OfferRental opens
 * a window of two or three ads or goes straight to one, and OnRentCarRewarded requests the car
 * once enough are watched. The clock starts only in OnOwnCarSpawned, where isRentalCarSpawn on the
 * player tells a rental from an ordinary car. OnFrame counts down and then offers another ad,
 * which leads to OnAdditionalRentCarTime, or the end, which leads to EndRentalCar.
 */
#include "tuning/car_rental.h"
#include "player/race_state.h"

#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "player/hud/time_formats.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "tuning/garage/garage_page.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/own_car/places_for_cars.h"

namespace Velmora {
namespace {

constexpr int kExtraRewardedAdKind = 2;  // what ExtraRewardedAdTime says was watched: a car's rental

void TellAdWatched(Network& network) {
  network.Send(ServerAction::ExtraRewardedAdTime, PacketWriteRequest().addInt(kExtraRewardedAdKind));
}

}  // namespace

CarRental& CarRental::Build(Player& player) {
  const Hud& hud = player.playerUI->hud;
  auto& rental = hud.root->GetObject().CreateChild("CarRental").Add<CarRental>();
  rental._player = player;
  player.OnCarSpawned.Subscribe(&rental, &CarRental::OnOwnCarSpawned);

  const auto window = ui::Window(hud.windows, "RentalOffer", Term("Rental/Title"), 560);
  ui::Text(window, Term("Rental/Steps")).Muted();
  const auto steps = ui::Row(window, "Steps").Gap(12);
  for (int i = 0; i < 3; ++i) {
    // Each step stacks three buttons in one place, for an ad that is ready, not ready or already
    // watched. ShowSteps leaves one of them visible.
    const auto column = ui::Stack(steps, "Step" + std::to_string(i + 1)).Grow();
    rental._steps[i] = ui::PrimaryButton(column, "Watch", "", "smart_display");
    rental._locked[i] = ui::SecondaryButton(column, "Locked", Term("Rental/NoAd"), "hourglass_top");
    rental._locked[i]->SetInteractable(false);
    const auto done = ui::SecondaryButton(column, "Done", Term("Rental/Watched"), "check_circle");
    done->SetInteractable(false);
    rental._doneMarks[i] = done;
    // Steps are numbered from 1, since 0 in rentalCar_ShowAds_id means that none has been chosen.
    rental._steps[i]->OnClick.Subscribe(&rental, [&rental, i] { rental.RentalCarShowAds(i + 1); });
  }
  window.close->OnClick.Subscribe(&rental, [&rental] { rental.carRentalWindow->SetActive(false); });
  rental.carRentalWindow = window.root.Hidden();

  const auto pill = ui::HudPill(hud.notices, "RentalTimer");
  ui::Icon(pill, "timer");
  rental._timer = ui::Text(pill, "Time").Bold().OneLine();
  rental._timerPill = pill.Hidden();

  const auto addTime = ui::Confirmation(hud.windows, "RentalAddTime", Term("Rental/TimeUp"), Term("Rental/AddTime"),
                                        Term("Rental/WatchAd"), "timer_off");
  addTime.cancel->SetText(Term("Rental/End"));
  addTime.cancel->OnClick.Subscribe(&rental, &CarRental::EndRentalCar);
  rental._addTime = addTime.confirm;
  rental._addTime->OnClick.Subscribe(&rental, &CarRental::RentalCarAddTimeWindowClick);
  rental._addTimeWindow = addTime.root.Hidden();

  player.OnExitCar.Subscribe(&rental, [&rental] {
    // The flag is cleared as it is read, so an ordinary exit removes nothing.
    if (std::exchange(rental._removeOnExit, false)) rental.RemoveRentedCar();
  });
  return rental;
}

void CarRental::OnStart() {
  // Each step's button takes the look of an ad that is ready or not, as it comes and goes.
  _player->network->ads->OnButtonsLookChanged.Subscribe(this, [this](bool) {
    // A closed window needs no refresh, as OfferRental calls ShowSteps before opening it.
    if (carRentalWindow->IsActive()) ShowSteps();
  });
}

void CarRental::OfferRental(int carId, int steps) {
  if (_player->InCar()) return;
  if (const Ref<RaceState> race = _player->Find<RaceState>(); race && race->inRace) return;
  _carId = carId;
  rentalCar_size = steps;
  // A new offer forgets the ads watched for an earlier one.
  rentalCar_ShowAds_id = 0;
  _done.fill(false);
  if (steps == 2 || steps == 3) {
    ShowSteps();
    carRentalWindow->SetActive(true);
  } else {
    _player->network->ads->ShowRewardedAd(RewardType::RentCar);
  }
}

void CarRental::ShowSteps() {
  const bool ready = _player->network->ads->IsRewardedAdLoaded();
  for (int i = 0; i < 3; ++i) {
    const bool needed = i < rentalCar_size;
    _steps[i]->SetText(std::to_string(i + 1) + " / " + std::to_string(rentalCar_size));
    // With two ads needed, the first watched and another ready, step 1 shows its mark, step 2 its
    // watch button, and the third column is hidden.
    _steps[i]->GetObject().SetActive(needed && !_done[i] && ready);
    _locked[i]->GetObject().SetActive(needed && !_done[i] && !ready);
    _doneMarks[i]->SetActive(needed && _done[i]);
    _steps[i]->GetObject().Parent()->SetActive(needed);
  }
}

void CarRental::RentalCarShowAds(int step) {
  rentalCar_ShowAds_id = step;
  _player->network->ads->ShowRewardedAd(RewardType::RentCar);
}

void CarRental::OnRentCarRewarded() {
  // A one-ad offer has no steps to tick off and goes on to the car at once.
  if (rentalCar_size != 1) {
    if (rentalCar_ShowAds_id >= 1 && rentalCar_ShowAds_id <= 3) _done[rentalCar_ShowAds_id - 1] = true;
    // Only the first rentalCar_size marks count, and the ads may be watched in any order.
    const bool allDone =
        std::all_of(_done.begin(), _done.begin() + std::clamp(rentalCar_size, 0, 3), [](bool done) { return done; });
    if (!allDone || (rentalCar_size != 2 && rentalCar_size != 3)) {
      ShowSteps();
      // The server is told of each ad, not only of the last one.
      TellAdWatched(*_player->network);
      return;
    }
  }
  carRentalWindow->SetActive(false);
  _player->playerUI->CloseMobile();
  // The garage marks a rented car by adding the offset to its id, while the spawn request carries
  // the plain id.
  _player->playerUI->garagePage->garage_select_car_id = _carId + kRentedCarOffset;
  SpawnRentalCar();
  TellAdWatched(*_player->network);
}

void CarRental::RentForAdOffer(int carId) {
  carRentalWindow->SetActive(false);
  _player->playerUI->CloseMobile();
  _carId = carId;
  _player->playerUI->garagePage->garage_select_car_id = carId + kRentedCarOffset;
  // Read when the car appears, to choose kExtraRentalSeconds over the usual length.
  IsExtraRentTime = true;
  SpawnRentalCar();
}

void CarRental::SpawnRentalCar() {
  Player& player = *_player;
  player.carAccess->garage_select_car_id_SpawnCar_Temp = CarAccess::kNoSlot;
  const Object& here = *player.GetTransformPlayer();
  const float yaw = CalledCarHeading(player);
  const std::optional<Vec3> place = TryFindSpawnCarPosition(player, here.Position(), yaw);
  // Without a place for the car no request is sent and no rental is awaited.
  if (!place) return;
  player.network->Send(ServerAction::SpawnRentalCar,
                       PacketWriteRequest().addVec3(player.ToWorld(*place)).addVec3({0, yaw, 0}).addInt(_carId));
  // Marks the next own car to spawn as the rental; OnOwnCarSpawned reads and clears it.
  player.isRentalCarSpawn = true;
}

void CarRental::OnOwnCarSpawned() {
  _addTimeWindow->SetActive(false);
  // An own car that arrives without the mark ends the rental's clock and hides the timer.
  if (!std::exchange(_player->isRentalCarSpawn, false)) {
    isRentalCar = false;
    _timerPill->SetActive(false);
    return;
  }
  isRentalCar = true;
  // Holds the moment at which the rental ends, on the real clock, not the one at which it started.
  rentalCarStart_time = Time::Real() + (IsExtraRentTime ? kExtraRentalSeconds : kRentalSeconds);
  IsExtraRentTime = false;
  _timerPill->SetActive(true);
}

void CarRental::OnFrame() {
  if (!isRentalCar) return;
  if (Time::Real() < rentalCarStart_time) {
    // The cast drops the fraction, so 59.9 seconds show as 59.
    _timer->SetText(GetTimeStringFormat(static_cast<int>(rentalCarStart_time - Time::Real())));
    return;
  }
  _timer->SetText(GetTimeStringFormat(0));
  // From here on this repeats each frame until time is added or the rental ends, which keeps the
  // engine off and the window open.
  _addTimeWindow->SetActive(true);
  // Checked each frame because an ad can become ready while the window is open; with NoAds set
  // none has to be loaded.
  _addTime->SetInteractable(Ads::NoAds || _player->network->ads->IsRewardedAdLoaded());
  _player->EngineCarOnOff(false);
}

void CarRental::RentalCarAddTimeWindowClick() {
  _player->network->ads->ShowRewardedAd(RewardType::AdditionalRentCarTime);
}

void CarRental::OnAdditionalRentCarTime() {
  _addTimeWindow->SetActive(false);
  _player->EngineCarOnOff(true);
  // The added time counts from now, not from the old end, so time spent on the question or the ad
  // is not deducted.
  rentalCarStart_time = Time::Real() + kAddedSeconds;
  TellAdWatched(*_player->network);
}

void CarRental::EndRentalCar() {
  _addTimeWindow->SetActive(false);
  _timerPill->SetActive(false);
  const bool wasRented = std::exchange(isRentalCar, false);
  rentalCarStart_time = 0;
  // A call with no rental running only hides the window and the timer, and leaves an ordinary car
  // alone.
  if (!wasRented) return;
  if (_player->InCar()) {
    // A car with the player in it is removed by the OnExitCar handler. The flag is set before
    // ExitCar, so it is in place whenever the exit is announced.
    _removeOnExit = true;
    _player->carAccess->ExitCar();
  } else {
    RemoveRentedCar();
  }
}

void CarRental::RemoveRentedCar() { _player->carAccess->RemoveCurrentCar(); }

}  // namespace Velmora
