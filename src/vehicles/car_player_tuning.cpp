/*
 * Turns a tuning record into levels and the levels into controller values. SetTuning resets the
 * levels to the car's built-in state, lets the record override them, then scales the baselines
 * that ReadBaselines stored at wake. Because each result starts from a baseline, tuning a pooled
 * car again does not compound. Boats stop after the reset.
 */
#include "engine/physics/rigid_body.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_body.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"
#include "vehicles/features/dynamic_spoiler.h"

namespace Velmora {
namespace {

constexpr int kUntuned = -1, kAssistOn = 1;
constexpr int kFrontDrive = 1, kRearDrive = 2, kAllWheelDrive = 3;

// Any type other than FWD and RWD becomes 3, and DriveOf turns any code other than 1 and 2 into
// AWD, -1 included.
int DriveCode(WheelType type) {
  return type == WheelType::FWD ? kFrontDrive : type == WheelType::RWD ? kRearDrive : kAllWheelDrive;
}

WheelType DriveOf(int code) {
  return code == kFrontDrive ? WheelType::FWD : code == kRearDrive ? WheelType::RWD : WheelType::AWD;
}

}  // namespace

// Must run before the first SetTuningParams, which overwrites these same controller fields; read
// later, they would already hold tuned values.
void CarPlayer::ReadBaselines() {
  const Korvel_VehicleController& car = *CarControllerKorvel;
  init_power = car.maxEngineTorque;
  init_brakes = car.brakeTorque;
  init_transmission = car.gearShiftingDelay;
  init_weight = car.rigid->Mass();
  init_gasoline_consumption = car.fuelConsumptionRate;
  init_gasoline_tank = car.fuelTankCapacity;
  init_drive_wheel = DriveCode(car.wheelTypeChoise);
  init_abs = car.ABS;
  init_esp = car.ESP;
  init_tcs = car.TCS;
}

void CarPlayer::InitializeDefaultTuningValues() {
  // A built-in assist starts at 1 and a missing one at -1, which SetTuningParams treats as off.
  const auto level = [](bool builtIn) { return builtIn ? kAssistOn : kUntuned; };
  CarTuningLevels& levels = *this;

  // Replaces the whole base struct, so levels not named here fall back to -1 and nothing survives
  // from the pooled car's last tuning.
  levels = {.tuning_drive_wheel = init_drive_wheel,
            .tuning_abs = level(init_abs),
            .tuning_esp = level(init_esp),
            .tuning_tcs = level(init_tcs)};
}

void CarPlayer::SetTuning(const TuningData* tuningData) {
  TeleportFix();
  InitializeDefaultTuningValues();
  if (isBoat) return;
  ApplyTuningData(tuningData ? *tuningData : TuningData());
  SetTuningParams();
}

void CarPlayer::ApplyTuningData(const TuningData& record) {
  // Looks go first, so the features and body queried below are those in place after the record is
  // applied.
  _base->ApplyLooks(record);
  if (const auto& spoiler = Features()._spoiler) {
    const CarBody* body = _base->CurrentCarBody();
    // Hidden only if all three conditions hold. Otherwise this switches the spoiler object on
    // again, undoing an earlier tuning that hid it.
    spoiler->GetObject().SetActive(!(_base->IsStaticSpoiler() && body && body->DisableBaseSpoiler));
    if (record.Spoiler != kDefaultPart) spoiler->DisableVisual(true);
  }

  const auto take = [](int& level, int value) {
    // Only -1 means no change; 0 is a real value. With ABS built in, a record of -1 leaves the
    // level at 1 and ABS on, while 0 replaces it and turns ABS off.
    if (value != kUntuned) level = value;
  };
  take(tuning_power, record.Power);
  take(tuning_brakes, record.Brakes);
  take(tuning_tires, record.Tires);
  take(tuning_transmission, record.Transmission);
  take(tuning_drive_wheel, record.DriveWheel);
  take(tuning_weight, record.Weight);
  take(tuning_gasoline_consumption, record.GasolineConsumption);
  take(tuning_gasoline_tank, record.GasolineTank);
  take(tuning_abs, record.Abs);
  take(tuning_esp, record.Esp);
  take(tuning_tcs, record.Tcs);
  take(tuning_music, record.Music);
}

void CarPlayer::SetTuningParams() {
  // Converts a percentage to a fraction, which depends on type_car as well as the level. At 20
  // percent, a torque of 500 becomes 500 * 1.2 = 600, and a shift delay of 0.5 becomes 0.5 * 0.8 =
  // 0.4.
  const auto share = [this](TuningType type, int level) {
    return static_cast<float>(CarData::BuiltIn().Levels.Percent(type, level, type_car)) / 100;
  };
  Korvel_VehicleController& car = *CarControllerKorvel;
  car.maxEngineTorque = init_power * (1 + share(TuningType::Power, tuning_power));
  car.brakeTorque = init_brakes * (1 + share(TuningType::Brakes, tuning_brakes));
  // A factor around 1 with no stored baseline. It is set before the loop so that the wheels update
  // against the new width.
  car.markWidthTires = 1 + share(TuningType::Tires, tuning_tires);
  for (const auto& wheel : car.allWheelColliders) wheel->UpdateTiresWidth();
  car.gearShiftingDelay = init_transmission * (1 - share(TuningType::Transmission, tuning_transmission));
  car.wheelTypeChoise = DriveOf(tuning_drive_wheel);
  car.ABS = tuning_abs == kAssistOn;
  car.ESP = tuning_esp == kAssistOn;
  car.TCS = tuning_tcs == kAssistOn;
  car.rigid->SetMass(init_weight * (1 - share(TuningType::Weight, tuning_weight)));
  car.fuelConsumptionRate =
      init_gasoline_consumption * (1 - share(TuningType::FuelConsumption, tuning_gasoline_consumption));
  car.fuelTankCapacity = init_gasoline_tank * (1 + share(TuningType::TankCapacity, tuning_gasoline_tank));

  // Runs last, once the controller's tuned values and mass are final.
  Features().UpdateBaseProperties();
  _base->UpdateBaseProperties();
}

}  // namespace Velmora
