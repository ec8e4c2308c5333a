#pragma once

#include <cstdint>

namespace Velmora {

// The numbers are those on the wire; there is no 7.
enum class TuningType : int32_t {
  None = -1,
  CarPaint = 0,
  WindowsColor = 1,
  Power = 2,
  Brakes = 3,
  Tires = 4,
  Transmission = 5,
  Drive = 6,
  Weight = 8,
  FuelConsumption = 9,
  TankCapacity = 10,
  ABS = 11,
  ESP = 12,
  TCS = 13,
  Music = 14,
  Wheels = 15,
  RimsColor = 16,
  Body = 17,
  Spoiler = 18,
  Suspension = 19,
};

enum class CarColorType : int32_t { Regular = 1, Matte = 2, Chameleon = 3, MatteChameleon = 4 };
enum class CarColorPart : int32_t { Body = 1, Second = 2, Windows = 3, Chameleon = 4, Rims = 5 };

// The classes of tuning, which decide how a value travels and how the shop sells it.
struct TuningUtility {
  using enum TuningType;

  // The value is a colour string.
  static constexpr bool IsColor(TuningType type) {
    return type == CarPaint || type == WindowsColor || type == RimsColor;
  }
  // A level chosen from a list of lots.
  static constexpr bool IsUpgrade(TuningType type) {
    return (type >= Power && type <= Drive) || (type >= Weight && type <= TankCapacity);
  }
  // A driving assist: bought once, then switched on or off.
  static constexpr bool IsToggle(TuningType type) { return type >= ABS && type <= TCS; }
  static constexpr bool IsElectronics(TuningType type) { return IsToggle(type); }
  static constexpr bool IsMusic(TuningType type) { return type == Music; }
  // A part that is owned per car and mounted by id.
  static constexpr bool IsCollectible(TuningType type) { return type == Wheels || type == Body || type == Spoiler; }
  // The lot's id is the chosen value.
  static constexpr bool IsIdIsValue(TuningType type) { return type == Suspension; }
};

// The first byte of a tuning request: what it asks for.
enum class TuningRequest : uint8_t {
  Lots = 0,
  Paint,
  Tint,
  Upgrade,
  Assist,
  Music,
  Wheels,
  RimsColor,
  Spoiler,
  Body,
  Mount,
  SwitchAssist,
  Suspension,
  TrackWidth,
  BodyFromRewards,
};

// The first byte of ServerEvent::GetTuningEvent.
enum class TuningAnswer : uint8_t { Lots, Success, Failed };

}  // namespace Velmora
