/*
 * Creates the buttons for getting into, leaving and handling cars, and decides in each frame which
 * of them are on offer. Build puts the component on the object of the player's CarAccess and
 * connects the clicks, most of which go straight to CarAccess. OnFrame refreshes the speed first,
 * because the exit and rotation offers are judged by it. What is offered also depends on
 * CarAccess::enterCarId, which tells someone on foot from a passenger in another player's car.
 */
#include "play/car_buttons.h"
#include "player/race_state.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/prefs.h"
#include "engine/ui/kit.h"
#include "other_players/enemies.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// km/h
constexpr float kFastestExit = 10;
constexpr float kStandstill = 1;

constexpr double kStuckSeconds = 4;
constexpr float kToggleSize = 56;

// Hidden until it is offered.
Ref<ui::Button> Bound(ui::Widget<ui::Button> button, Key key) {
  AddShortcut(*button.Hidden(), key);
  return button;
}

}  // namespace

// The player's carAccess and playerUI are used at once, so both must be in place before this is
// called.
CarButtons& CarButtons::Build(Player& player) {
  CarAccess& access = *player.carAccess;
  const Hud& hud = player.playerUI->hud;
  auto& buttons = access.GetObject().Add<CarButtons>();
  buttons._player = player;

  buttons.Button_DoorCar = Bound(ui::HudAction(hud.actions, "GetIn", Term("Driving/GetIn"), "directions_car"), Key::F);
  buttons.Button_DoorExitCar = Bound(ui::HudAction(hud.actions, "GetOut", Term("Driving/GetOut"), "logout"), Key::F);
  buttons._cameraButton = Bound(ui::HudButton(hud.toggles, "CarCamera", "videocam", kToggleSize),
                                Korvel_Settings::Instance().changeCameraKB);
  buttons.Button_OpenCloseDoorCar = Bound(ui::HudButton(hud.toggles, "DoorLock", "lock", kToggleSize), Key::L);
  buttons.Button_RotateCar = Bound(ui::HudButton(hud.toggles, "RotateCar", "autorenew", kToggleSize), Key::R);

  buttons.Button_DoorCar->OnClick.Subscribe(&access, &CarAccess::EnterCar);
  buttons.Button_DoorExitCar->OnClick.Subscribe(&access, &CarAccess::ExitCar);
  buttons._cameraButton->OnClick.Subscribe(access.camera_Korvel.Get(), &Korvel_Camera::ChangeCamera);
  buttons.Button_OpenCloseDoorCar->OnClick.Subscribe(&access, &CarAccess::OpenCloseDoorCar);
  const auto sos = ui::HudAction(hud.actions, "SOSBoat", Term("Game/CallForHelp"), "support").Hidden();
  buttons.sos_button_enemy_car = sos;
  sos->OnClick.Subscribe(&access, &CarAccess::SOS_EnemyCar);
  // The click restarts the wait, so the button goes away and returns only after another four
  // seconds at a standstill. The captured references hold because both components sit on the same
  // object.
  buttons.Button_RotateCar->OnClick.Subscribe(&buttons, [&buttons, &access] {
    buttons._stoppedSince.reset();
    access.RotateCar();
  });
  return buttons;
}

void CarButtons::OnFrame() {
  Player& player = *_player;
  player.speed = player.InCar() ? Length(player.rigid->Velocity()) * kMetresPerSecondToKmh : 0;
  // Getting in and out is not offered before the player has loaded or while CarAccess awaits an
  // answer. Rotation and the camera do not depend on this.
  const bool mayAsk = player.isLoaded && !player.carAccess->IsAwaitingAnswer();
  OfferDoor(mayAsk);
  OfferExit(mayAsk);
  OfferRotation();
  _cameraButton->SetActive(player.InCar() && !player.car_Korvel->isBoat);
}

// The own car when it is near; else the nearest car of another player within reach, shown locked when it is locked or
// full.
void CarButtons::OfferDoor(bool mayAsk) {
  constexpr float kPulse = 0.04f;
  constexpr double kPulseRate = 6;
  const Player& player = *_player;
  CarAccess& access = *player.carAccess;
  const bool onFoot = mayAsk && access.enterCarId == CarAccess::kNoCar;
  const bool near = onFoot && player.IsCar() &&
                    Distance(player.car->Position(), player.transform_PlayerController->Position()) <
                        player.car_Korvel->distanceCarOpenButton;
  // Other cars are searched only when the own one is out of reach, so the own car wins even if
  // another stands closer.
  const Enemie* other = onFoot && !near ? NearestOtherCar() : nullptr;
  // Records which car the button stands for in this frame, and is reset to kNoCar when there is
  // none.
  access.enterCarIdTemp_1 = near ? CarAccess::kOwnCar : other ? other->id : CarAccess::kNoCar;
  Button_DoorCar->SetActive(near || other);
  if (other) {
    const bool isBoat = other->enemyCar->isBoat;
    Button_DoorCar->SetIcon(other->isCloseDoor || other->isFullCar ? "lock"
                            : isBoat                               ? "directions_boat"
                                                                   : "directions_car");
    // The pulse of the own car's button may have left another scale behind.
    Button_DoorCar->SetScale(1);
  }
  if (!near) return;

  Button_DoorCar->SetIcon(player.car_Korvel->isBoat ? "directions_boat" : "directions_car");
  const bool isNew = !Prefs::Has(CarAccess::kFirstDoorKey);
  // Until the first-door key is stored, the button swings between 0.96 and 1.04 of its size, about
  // once a second, as a sine at 6 radians per second repeats every 1.05 seconds.
  Button_DoorCar->SetScale(isNew ? 1 + kPulse * static_cast<float>(std::sin(Time::Now() * kPulseRate)) : 1);
}

const Enemie* CarButtons::NearestOtherCar() const {
  const Ref<Enemies>& registry = _player->enemies;
  if (!registry) return nullptr;
  const Enemie* nearest = nullptr;
  for (const auto& [id, record] : registry->cars) {
    // Each car is measured against its own reach. With cars at 3 and 5 whose reaches are 2 and 6,
    // the first is skipped and the farther one is chosen.
    if (!record.isInit || !record.enemyCar || record.carDistance >= record.enemyCar->distanceCarOpenButton) continue;
    // The comparison is strict, so of two equally distant cars the one met first stays.
    if (!nearest || record.carDistance < nearest->carDistance) nearest = &record;
  }
  return nearest;
}

void CarButtons::OfferExit(bool mayAsk) {
  const Player& player = *_player;
  // A quest car is left only where the quest says.
  const bool slow = mayAsk && player.InCar() && player.speed < kFastestExit && !IsQuestRunning(player);
  // Set ahead of the early returns below, so that the lock button is refreshed in those cases too.
  // At 9 km/h it can be offered, at 10 it is not.
  Button_OpenCloseDoorCar->SetActive(slow);
  // An id of zero or more means another player's car, which has its own rules.
  if (player.carAccess->enterCarId >= 0) return OfferExitFromOtherCar(mayAsk);
  // From the grid on, the race holds the player in the car, and no exit is offered.
  if (const Ref<RaceState> race = _player->Find<RaceState>(); race && race->PastWaiting()) {
    Button_DoorExitCar->SetActive(false);
    return;
  }
  sos_button_enemy_car->SetActive(false);
  // A boat must also pass the position check, while a land car needs only to be slow enough.
  Button_DoorExitCar->SetActive(slow &&
                                (!player.car_Korvel->isBoat || player.carAccess->CheckPositionOpenBoatButton()));
  if (slow) Button_OpenCloseDoorCar->SetIcon(player.car_Korvel->isDoorClose ? "lock" : "lock_open");
}

// Off another player's boat only onto land near it; from far out at sea the passenger calls for help.
void CarButtons::OfferExitFromOtherCar(bool mayAsk) {
  CarAccess& access = *_player->carAccess;
  const Enemie* record = _player->enemies->FindCar(access.enterCarId);
  // A car that is no longer found counts as no boat, so its passenger can still be offered the
  // exit.
  const bool isBoat = record && record->enemyCar && record->enemyCar->isBoat;
  Button_DoorExitCar->SetActive(mayAsk && (!isBoat || access.CheckPositionOpenBoatButton()));
  sos_button_enemy_car->SetActive(isBoat);
}

void CarButtons::OfferRotation() {
  // Leaving the car or reaching 1 km/h forgets the stop, so only an unbroken standstill counts.
  if (!_player->InCar() || _player->speed >= kStandstill) {
    _stoppedSince.reset();
  } else if (!_stoppedSince) {
    _stoppedSince = Time::Now();
  }
  const Ref<RaceState> race = _player->Find<RaceState>();
  // A car that stopped at second 100 gets the button just after second 104, unless it is waiting
  // at a race's grid.
  const bool isStuck = _stoppedSince && Time::Now() > *_stoppedSince + kStuckSeconds && !(race && race->AtGrid());
  // It comes in after the toggles shown already, so that none of them moves away from a finger reaching for it.
  Object& button = Button_RotateCar->GetObject();
  // The move happens only on the change from hidden to shown; the largest index asks for the last
  // place.
  if (isStuck && !button.IsActive()) button.SetSiblingIndex(std::numeric_limits<int>::max());
  button.SetActive(isStuck);
}

}  // namespace Velmora
