#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "protocol/wire/tuning_type.h"

namespace Velmora {

class PacketReadRequest;

// A part that has been bought for one car.
struct CollectibleTuning {
  Velmora::TuningType TuningType = TuningType::None;
  int TuningId = -1;
  std::string ExtraData;  // the server's own; never interpreted

  bool operator==(const CollectibleTuning&) const = default;
};

// One car's tuning as the server states it. A level or id of -1 is the model's own default. Nothing here has been
// checked against what the model offers.
struct TuningData {
  struct ColorData {
    int IdColor = -1;    // a CarColorPart: Body, Second or Chameleon
    int TypeColor = -1;  // a CarColorType
    Color32 Color;

    bool operator==(const ColorData&) const = default;
  };

  // An int32 count, then for each entry its int32 type and a colour string or an int32.
  static TuningData Parse(PacketReadRequest& packet);
  // Entries of the form type?value, joined by "+".
  static TuningData Parse(std::string_view text);
  // Appends to the record's PurchasedCollectibles.
  static void ParseCollectibles(PacketReadRequest& packet, TuningData& record);

  // id:type:r:g:b, several joined by "*". Appends the well-formed ones to the record's Colors.
  static void ParseBodyColors(std::string_view text, TuningData& record);
  // k:r:g:b or k:r:g:b:a. A malformed text leaves the tint as it was.
  static void ParseWindowsColor(std::string_view text, TuningData& record);
  // k:r:g:b. A malformed text gives all zeros.
  static Color32 ParseColor(std::string_view text);

  // Each stores one entry, and ignores a type that is not of its kind.
  static void ApplyColorEntry(TuningType type, std::string_view text, TuningData& record);
  static void ApplyIntEntry(TuningType type, int value, TuningData& record);

  bool operator==(const TuningData&) const = default;

  std::vector<ColorData> Colors;
  std::optional<Color32> WindowsColor;  // none: the model's own tint
  int Power = -1;
  int Brakes = -1;
  int Tires = -1;
  int Transmission = -1;
  int DriveWheel = -1;  // 1 front, 2 rear, any other id all four
  int Weight = -1;
  int GasolineConsumption = -1;  // of energy, on an electric car
  int GasolineTank = -1;         // its battery
  int Abs = -1;                  // the three assists: 0 bought and off, 1 on
  int Esp = -1;
  int Tcs = -1;
  int Music = -1;  // 1 music; higher ids carry further
  int Wheels = -1;
  Color32 RimsColor{0, 0, 0, 0};  // all zeros: not painted
  int Body = -1;
  int Spoiler = -1;
  std::vector<CollectibleTuning> PurchasedCollectibles;
  int Suspension = -1;       // 0..255
  int TrackWidthFront = -1;  // no message sets these two
  int TrackWidthRear = -1;
};

}  // namespace Velmora
