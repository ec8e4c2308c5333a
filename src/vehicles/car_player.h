#pragma once

#include "vehicles/catalogue/car_spec.h"

#include "vehicles/features/car_toggles_state.h"
#include "vehicles/pooled_vehicle.h"

namespace Velmora {

class RigidBody;
struct TuningData;

// The levels that a car is tuned to; -1 where it is not.
struct CarTuningLevels {
  int tuning_power = -1;
  int tuning_brakes = -1;
  int tuning_tires = -1;
  int tuning_transmission = -1;
  int tuning_drive_wheel = -1;  // 1 front, 2 rear, 3 all; an untuned car has its own here
  int tuning_abs = -1;          // the assists: 1 on, -1 as built, anything else off
  int tuning_esp = -1;
  int tuning_tcs = -1;
  int tuning_weight = -1;
  int tuning_gasoline_consumption = -1;
  int tuning_gasoline_tank = -1;
  int tuning_music = -1;
};

// A vehicle that this client simulates: the player's own, or one on display. It turns a tuning record into physics and
// looks, and works the moving parts.
class CarPlayer : public PooledVehicle, public CarTuningLevels {
 public:
  // Null is the untuned car. Tuning always scales the template's values, never the last tuning's.
  void SetTuning(const TuningData* tuningData);
  void InitializeDefaultTuningValues();

  bool OffroadPowerBoost() const;
  // Only a car that has OffroadPowerBoostEnabled takes it.
  void SetOffroadPowerBoost(bool boost);

  // Those of the body being worn, or else the car's own.
  const CarFeatures& Features() const;
  CarTogglesState GetTogglesState() const;
  bool CanToggleSpoiler() const;
  bool CanToggleAirSuspension() const { return static_cast<bool>(Features()._airSuspension); }
  bool CanToggleCabriolet() const { return static_cast<bool>(Features()._cabriolet); }
  bool SpoilerEnabled() const;
  bool AirSuspensionEnabled() const;
  bool CabrioletIsOpen() const;
  void ToggleSpoiler();
  void ToggleAirSuspension();
  void ToggleCabriolet();
  void CloseSpoiler();
  void CloseAirSuspension();
  void SetHeadlights(bool open);

  // Call before moving the car by code: its physics rest until the next frame.
  void TeleportFix();
  void Release() override;
  void OnWake() override;

  Ref<Korvel_VehicleController> CarControllerKorvel;
  CarType type_car = CarType::None;  // decides what a level of power is worth
  bool OffroadPowerBoostEnabled = true;

 private:
  void ReadBaselines();
  void ApplyTuningData(const TuningData& record);
  void SetTuningParams();
  void SetSimulated(bool simulated);
  Routine ResumePhysics();

  // The controller as it woke.
  float init_power = -1;
  float init_brakes = -1;
  float init_transmission = -1;
  float init_weight = -1;
  float init_gasoline_consumption = -1;
  float init_gasoline_tank = -1;
  int init_drive_wheel = -1;
  bool init_abs = false;
  bool init_esp = false;
  bool init_tcs = false;

  std::vector<Ref<RigidBody>> _bodies;
};

}  // namespace Velmora
