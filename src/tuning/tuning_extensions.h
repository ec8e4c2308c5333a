#pragma once

#include <string>

#include "engine/core/color.h"
#include "protocol/wire/tuning_type.h"

namespace Velmora {

class CarPlayer;

// The strings in which the tuning shop's requests describe a car's colours, in the record's syntax, with 1 in the
// leading field of the tint and the rims.
struct TuningExtensions {
  // Up to three entries joined by "*": colour 1 and colour 2 where the body has materials for them, and the chameleon
  // colour of a chameleon paint.
  static std::string CarPaintToString(const CarPlayer& car);
  static std::string WindowsTintToString(const CarPlayer& car);
  // Empty for a car whose wheels cannot be changed.
  static std::string RimsColorToString(const CarPlayer& car);
  // The car's present level or part of a type; -1 for the types that have none.
  static int GetCurrentTuningId(const CarPlayer& car, TuningType tuningType);
};

struct ColorExtensions {
  static std::string ToRimsString(Color32 color);
};

}  // namespace Velmora
