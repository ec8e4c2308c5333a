#pragma once

#include <optional>

#include "engine/core/event.h"
#include "vehicles/features/car_toggles_state.h"
#include "vehicles/pooled_vehicle.h"
#include "vehicles/simulated_revs.h"

namespace Velmora {

class EnemieCanvasScript;
class TransportCargos;
struct TuningData;

// Another player's vehicle. It has no physics: something else moves it, and this makes the movement look and sound
// driven.
class EnemyCar : public PooledVehicle, public SimulatedRevs {
 public:
  // It reads the pose that the frame's interpolation has set.
  static constexpr CallOrder kOrder = CallOrder::Late;

  // Null is the untuned car.
  void SetTuning(const TuningData* tuningData);

  // Each of the body being worn if that has it, or else the car's own.
  CarFeatures Features() const;
  // All four of those below.
  void SetToggles(CarTogglesState toggles);
  void SetSpoiler(bool on);
  void SetAirSuspension(bool on);
  void SetCabriolet(bool open);
  void SetHeadlights(bool open);

  // Ends the engine's starting after that many seconds.
  void DisableStartEngine(float duration);
  void DisableAudioSources() { OnStopEngine(); }
  void Release() override;
  // Shows the load that the driver's reports say their vehicle carries, and its kind of cargo.
  void SetLoadObject(bool shown, int cargoTypeIndex);

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  Event<> OnStartEngine;
  Event<> OnStopEngine;

  // Set by the template. Lengths are metres.
  std::vector<Ref<Object>> allWheels;
  std::vector<Ref<Object>> forwardWheels;
  std::vector<Ref<Object>> forwardWheels_brake;  // steer, but do not spin
  float radius = 0;
  bool _disableForwardWheelsRotation = false;
  AudioType audioType_2 = AudioType::ThreeSource;
  float carDistanceLimit_2 = 100;  // the engine runs within this of the player
  float carUpY = 0;                // of the origin, above what the car stands on
  bool isTruck = false;
  Ref<Object> truck;       // the trailer
  Ref<Object> loadObject;  // a work vehicle's load, with its TransportCargos
  float cameraTpsDistance = 0;
  float cameraTpsHeight = 0;
  float cameraTpsOffsetY = 0;
  float distanceCarOpenButton = 3;  // metres within which its door is offered

  // Set by whatever moves it.
  int direction = 1;  // -1 while it backs
  float speedBoat = 0;
  bool isDriverPlace = false;
  bool isMine = false;  // the local player rides in it
  bool isQuest = false;

  bool EngineIsRunning = false;
  bool isStartEngine = false;  // the starter is heard
  float carDistanceToPlayer = 0;

 private:
  // Where things were a frame ago, in scene space.
  struct Trace {
    Vec3 car;
    Vec3 frontWheel;
  };

  Trace Now() const;
  void MeasureDistanceToPlayer();
  void FollowDriver();
  void RunEngine(float distance);
  void TurnWheels(float distance, Vec3 frontWheelMovement);

  std::optional<Trace> _trace;
  double _nextDistanceCheck = 0;
  bool _hadDriver = false;
  bool _owesStop = true;
  bool _snapRoof = true;
  float _spinAngle = 0;
  float _steerAngle = 0;
};

}  // namespace Velmora
