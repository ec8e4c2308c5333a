#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/keys.h"
#include "player/layers.h"
#include "settings/mobile_controller.h"
#include "vehicles/driving/ground_material.h"

namespace Velmora {

enum class ControllerType { Keyboard = 0, Mobile = 1, XBox360One = 2, LogitechSteeringWheel = 3, Custom = 4 };
enum class SpeedUnits { KMH = 0, MPH = 1 };

// One driving style for every vehicle: its switches replace theirs, and their values are held within its ranges.
struct DrivingBehavior {
  bool ABS = true;
  bool TCS = true;
  bool ESP = true;
  bool steeringHelper = true;
  bool tractionHelper = true;
  Vec2 highspeedsteerAngle{0, 45};
  Vec2 highspeedsteerAngleAtspeed{0, 400};
  Vec2 helperStrength{0, 1};
  Vec2 antiRoll{0, 20'000};
  Vec2 gearShiftingDelay{0, 1};
  float angularDrag = 0;  // at least
};

// What all vehicles share.
struct Korvel_Settings {
  static Korvel_Settings& Instance();

  // None lets each vehicle keep its own character, and its tuning.
  std::optional<DrivingBehavior> behavior;
  bool useAutomaticGear = true;
  bool autoReverse = true;  // holding the brake at rest backs up
  bool autoReset = true;    // a car on its side rights itself
  bool runEngineAtAwake = false;
  bool useTelemetry = false;
  bool dontUseAnyParticleEffects = false;
  bool dontUseSkidmarks = false;
  SpeedUnits units = SpeedUnits::KMH;
  LayerMask damageLayers = Layers::kSceneryMask | MaskOf(Layers::kStopMove);

  ControllerType controllerType = ControllerType::Keyboard;
  MobileController mobileController = MobileController::TouchScreen;
  float UIButtonSensitivity = 4;  // per second
  float UIButtonGravity = 6;
  float gyroSensitivity = 2;
  InputAxis verticalInput = InputAxis::Vertical;
  InputAxis horizontalInput = InputAxis::Horizontal;
  Key handbrakeKB = Key::Space;
  Key boostKB = Key::LeftShift;
  Key changeCameraKB = Key::C;
  GamepadAxis Xbox_triggerRightInput = GamepadAxis::RightTrigger;
  GamepadAxis Xbox_triggerLeftInput = GamepadAxis::LeftTrigger;
  GamepadAxis Xbox_horizontalInput = GamepadAxis::LeftX;
  GamepadButton Xbox_handbrakeKB = GamepadButton::East;
  GamepadButton Xbox_boostKB = GamepadButton::South;
  GamepadButton Xbox_changeCameraKB = GamepadButton::RightShoulder;

  // Names of built-in sounds.
  const char* reversingClip = "car/reverse";
  const char* windClip = "car/wind";
  const char* brakeClip = "car/brake";
  std::vector<const char*> gearShiftingClips = {"car/gear_1", "car/gear_2", "car/gear_3"};
  std::vector<const char*> crashClips = {"car/crash_1", "car/crash_2", "car/crash_3"};
  float maxGearShiftingSoundVolume = 0.35f;

  std::array<GroundMaterial, kGroundCount> grounds = {{
      {GroundMaterials::kAsphalt, 0.85f, 0.85f, 0.25f, 0.1f, "car/skid_asphalt", 0.6f, Color::Hex(0x17161A),
       Color::Hex(0xE8E6E2)},
      {GroundMaterials::kGrass, 0.8f, 0.8f, 0.2f, 0.3f, "car/skid_grass", 0.5f, Color::Hex(0x4A4226),
       Color::Hex(0x7C7A48)},
      {GroundMaterials::kSand, 0.7f, 0.7f, 0.2f, 0.6f, "car/skid_sand", 0.5f, Color::Hex(0x9A8158),
       Color::Hex(0xDCC79A)},
  }};
};

}  // namespace Velmora
