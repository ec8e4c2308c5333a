#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace Velmora {

struct CarSpec;

enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
// How many layers the engine sound has.
enum class AudioType { OneSource = 0, TwoSource = 1, ThreeSource = 2, Off = 3 };

// Speeds are in km/h.
struct Gear {
  float maxRatio = 1;
  int speed = 0;        // at the engine's top speed
  int targetSpeed = 0;  // where the gearbox shifts up
};

// What is authored about how a vehicle drives. The controller starts from a copy, which tuning then changes.
// Speeds are in km/h, torques in N m, angles in degrees.
struct Handling {
  bool isBoat = false;
  bool IsElectricCar = false;
  bool isOffRoadCar = false;

  // Figures for the shops. A test holds them to what the vehicle really does.
  int info_speedMax = 0;
  float info_stopTime = 0;        // seconds from 100 km/h
  float info_speed_0_to_100 = 0;  // seconds
  float boat_stat_max_speed = 0;
  float boat_stat_power = 0;
  float boat_stat_fuel_minutes = 0;

  // Metres.
  float cameraTpsDistance = 5.087045f;
  float cameraTpsHeight = 1.211885f;
  float cameraTpsOffsetY = 1.2f;
  float distanceCarOpenButton = 3;

  float massCarStart = 1300;             // kg
  float centerOfMassHeight = 0.42f;      // m above the origin
  float drag = 0.03f;                    // share of the speed lost per second
  float downForce = 25;                  // N per km/h
  float springFrequency = 1.6f;          // Hz
  float antiRollFrontHorizontal = 1000;  // N for a whole bump travel of difference across the axle
  float antiRollRearHorizontal = 1000;

  float maxEngineTorque = 250;
  float add_power_engine = 0;  // torque that tuning does not scale
  float maxEngineTorqueAtRPM = 5000;
  float minEngineRPM = 1000;
  float maxEngineRPM = 7000;
  bool autoGenerateEngineRPMCurve = true;
  Curve engineTorqueCurve;  // by engine speed
  bool useRevLimiter = true;
  float my_engine_Inertia = 0.55f;
  float my_wheel_Inertia = 0.2f;
  float my_BackTorque2 = 110;  // rpm lost per step off the throttle
  float my_gearEfficiency = 0.9f;
  float minLaunched = 0;
  AudioType audioType = AudioType::ThreeSource;
  bool autoCreateEngineOffSounds = true;

  WheelType wheelTypeChoise = WheelType::RWD;
  int totalGears = 6;
  std::vector<Gear> gears;
  float finalRatio = 3.23f;
  float maxspeed = 240;  // in top gear at maxEngineTorqueAtRPM
  float gearShiftUpRPM = 5750;
  float gearShiftingDelay = 0.35f;  // seconds
  float gearAngleNoShift = -5;      // pitch at which the low gears are held; nose up is negative
  float clutchInertia = 0.25f;      // seconds
  bool semiAutomaticGear = false;

  float steerAngle = 40;
  float highspeedsteerAngle = 5;
  float highspeedsteerAngleAtspeed = 200;
  bool isTrack = true;    // the angle follows trackCurveSteer instead of the three values above
  Curve trackCurveSteer;  // by speed; fitted to the wheelbase when it has no keys
  bool useCounterSteering = true;
  float counterSteeringFactor = 0.5f;
  float steeringWheelAngleMultiplier = 11;

  float brakeTorque = 2000;
  float markWidth = 0.275f;      // m of tread; scales the grip
  float skidMarkWidth = 0.275f;  // m
  float sdvigMark = 0;           // m that the marks lie inward of the hubs
  int offroadPower = 20;         // per cent

  bool ABS = true;
  bool TCS = true;
  bool ESP = true;
  bool steeringHelper = true;
  bool tractionHelper = true;
  bool angularDragHelper = false;
  float ABSThreshold = 0.35f;
  float TCSStrength = 1;
  float ESPThreshold = 0.5f;
  float ESPStrength = 0.25f;
  float steeringHelperStrength = 0.1f;
  float tractionHelperStrength = 0.1f;
  float angularDragHelperStrength = 0.1f;

  bool useFuelConsumption = true;
  float fuelTankCapacity = 62;
  float fuelConsumptionRate = 0.1f;  // per second at 10,000 rpm

  bool useNOS = false;
  float NoSConsumption = 25;     // per second, of 100
  float NoSRegenerateTime = 10;  // seconds from empty to full
  bool useTurbo = false;
  bool useEngineHeat = true;
  float engineCoolingWaterThreshold = 60;  // °C
  float engineHeatRate = 1;
  float engineCoolRate = 1;
  bool useDamage = true;

  // Boats. The pushes are impulses per step, in N s; the water's drags are shares of the speed per step.
  float maxSteerAngle_boat = 45;
  float moshnost_boat = 1;
  float rule_coefficient = 1;  // per m/s
  float waterDrag = 0.008f;
};

// The handling of a vehicle of the catalogue. Throws for a misspelt field.
Handling LoadHandling(const CarSpec& spec);

// Fills `gears` with the standard ratios for `totalGears`, and sets `finalRatio` so that the car makes `maxspeed`.
void InitGears(Handling& handling, float wheelRadius);

}  // namespace Velmora
