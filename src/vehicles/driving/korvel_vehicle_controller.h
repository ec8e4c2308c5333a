#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/driving/drivetrain.h"

namespace Velmora {

class BoatDrive;
class Korvel_TruckTrailer;
class Korvel_WheelCollider;
class TransportCargos;
class RigidBody;
struct Collision;

enum class Indicators { Off, Left, Right };

// Drives a car or a boat: takes the driver's inputs, runs the drivetrain and the assists, and works the wheels.
// AddDriving builds one with everything it needs.
class Korvel_VehicleController : public Component, public Drivetrain {
 public:
  explicit Korvel_VehicleController(const Handling& handling);

  // The player's car is bogged down off the road.
  static inline bool isBadRoad = false;
  static inline Event<bool> OnBadRoadChanged;
  static inline Event<Korvel_VehicleController&> OnPlayerSpawned;
  static inline Event<Korvel_VehicleController&> OnPlayerDestroyed;
  static inline Event<Korvel_VehicleController&, const Collision&> OnPlayerCollision;

  Event<> OnStartEngine;
  // A hit hard and square enough to leave a dent.
  Event<const Collision&> OnCrash;
  // Just before a car on its side is put back on its wheels.
  Event<> OnRighting;

  Ref<RigidBody> rigid;
  Ref<Object> COM;  // marks the centre of mass
  Ref<Korvel_WheelCollider> FrontLeftWheelCollider;
  Ref<Korvel_WheelCollider> FrontRightWheelCollider;
  Ref<Korvel_WheelCollider> RearLeftWheelCollider;
  Ref<Korvel_WheelCollider> RearRightWheelCollider;
  Ref<Object> FrontLeftWheelTransform;
  Ref<Object> FrontRightWheelTransform;
  Ref<Object> RearLeftWheelTransform;
  Ref<Object> RearRightWheelTransform;
  std::vector<Ref<Korvel_WheelCollider>> allWheelColliders;  // those four, then any further rear wheels
  Ref<BoatDrive> boatDrive;
  Ref<Korvel_TruckTrailer> attachedTrailer;
  bool isAttachedTrailer = false;
  Ref<Object> loadObject;               // carries a job's cargo
  Ref<TransportCargos> TransportCargo;  // the cargo shown on the load object
  bool isLoadObject = false;

  bool isGarage = false;  // on display; set before it is shown
  bool isWebGL = false;
  bool isDoorClose = true;
  bool canControl = false;
  // Code drives it by writing `inputs`; the player's are not read.
  bool externalController = false;
  bool permanentGas = false;
  Korvel_Inputs inputs;

  // Both scale the tyres' grip: the first belongs to tuning, the second to spoilers and the like.
  float markWidthTires = 1;
  float MarkWidthMultiplier = 1;

  float orgSteerAngle = 0;  // degrees of lock at rest; `steerAngle` is the lock at the present speed
  bool isGrounded = false;  // on every wheel
  float driftAngle = 0;     // how far it slides to the right of its nose, in units of `steerAngle`
  bool ABSAct = false;
  bool TCSAct = false;
  bool ESPAct = false;
  bool underSteering = false;
  bool overSteering = false;
  float frontSlip = 0;  // sideways, both wheels together
  float rearSlip = 0;
  float NoS = 100;
  float turboBoost = 0;   // 0..30
  float engineHeat = 15;  // °C
  bool headlightsOn = false;
  Indicators indicators = Indicators::Off;

  void SetCanControl(bool state) { canControl = state; }
  void SetEngine(bool state);
  // Cranks for a second, and catches if there is fuel.
  void StartEngine();
  void StartEngine(bool instantStart);
  void KillEngine();
  void KillOrStartEngine();

  // The off-road power that holds while the boost is off.
  int InitialOffroadPower() const { return _initialOffroadPower.value_or(offroadPower); }
  void SetInitialOffroadPower(int power);
  void AssignInitialOffroadPower() { _initialOffroadPower = InitialOffroadPower(); }
  bool OffroadPowerBoost() const { return _offroadPowerBoost; }
  void SetOffroadPowerBoost(bool boost);

  // m/s along its nose.
  float ForwardSpeed() const;

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void SetBadRoad(bool bad);

  void BeginDriving();
  void CheckBehavior();
  void SaveFuel();
  void OnCollision(const Collision& collision);

  void ReadInputs();
  void ChooseDirection();
  void ResetCar();

  PoweredWheels ReadPoweredWheels() const;
  void UpdateSteerAngle();
  void ApplyGroundRules();
  void CommandWheels();

  void AntiRollBars();
  void UpdateDrift();
  void SteeringHelper();
  void TractionHelper();
  void AngularDragHelper();
  void CheckESP();
  void Turbo();
  void Boost();
  void EngineHeat();

  float _dragFloatStart = 0;
  float _angularDragStart = 0;
  std::optional<int> _initialOffroadPower;
  bool _offroadPowerBoost = false;
  bool _driving = false;  // set up for driving since it was last shown
  std::optional<double> _engineStartTime;
  double _lastTimeSaveFuel = 0;
  float _secondsOverturned = 0;
};

}  // namespace Velmora
