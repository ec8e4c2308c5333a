/*
 * Formats a car's paint, window tint and rims colours as the text that purchase requests carry,
 * and looks up what the car has fitted for a tuning type. The values are read from the car as it
 * is now and nothing is cached, so the text matches the car at the moment of the call.
 */
#include "tuning/tuning_extensions.h"

#include <fmt/format.h>

#include "vehicles/base/car_base.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/car_player.h"

namespace Velmora {

// Red as colour 1 and blue as colour 2 with paint type T give "1:T:255:0:0*2:T:0:0:255". Alpha is
// left out, and the chameleon entry has the id 4. A car without colours gives an empty text.
std::string TuningExtensions::CarPaintToString(const CarPlayer& car) {
  const CarColors* colors = car.Base().Colors();
  if (!colors) return "";
  const int type = static_cast<int>(colors->TypeColor);
  std::string text;
  const auto add = [&](int id, Color32 color) {
    // The separator depends on what is already written, not on the id, so a body without colour 1
    // does not start with a star.
    if (!text.empty()) text += "*";
    text += fmt::format("{}:{}:{}:{}:{}", id, type, color.r, color.g, color.b);
  };
  if (colors->HasColor1Materials()) add(1, colors->Color1);
  if (colors->HasColor2Materials()) add(2, colors->Color2);
  if (colors->TypeColor == CarColorType::Chameleon || colors->TypeColor == CarColorType::MatteChameleon) {
    add(4, colors->ColorChameleon);
  }
  return text;
}

std::string TuningExtensions::WindowsTintToString(const CarPlayer& car) {
  const CarColors* colors = car.Base().Colors();
  const Color32 tint = colors ? colors->TintingColor : Color32{};
  // The tint is the one text here with a fourth channel, since windows can be see-through.
  return fmt::format("1:{}:{}:{}:{}", tint.r, tint.g, tint.b, tint.a);
}

std::string TuningExtensions::RimsColorToString(const CarPlayer& car) {
  if (!car.Base().HasWheels()) return "";
  return ColorExtensions::ToRimsString(car.Base().RimsColor());
}

int TuningExtensions::GetCurrentTuningId(const CarPlayer& car, TuningType tuningType) {
  switch (tuningType) {
    case TuningType::Power: return car.tuning_power;
    case TuningType::Brakes: return car.tuning_brakes;
    case TuningType::Tires: return car.tuning_tires;
    case TuningType::Transmission: return car.tuning_transmission;
    case TuningType::Drive: return car.tuning_drive_wheel;
    case TuningType::Weight: return car.tuning_weight;
    case TuningType::FuelConsumption: return car.tuning_gasoline_consumption;
    case TuningType::TankCapacity: return car.tuning_gasoline_tank;
    case TuningType::ABS: return car.tuning_abs;
    case TuningType::ESP: return car.tuning_esp;
    case TuningType::TCS: return car.tuning_tcs;
    case TuningType::Music: return car.tuning_music;
    case TuningType::Wheels: return car.Base().GetWheelsId();
    case TuningType::Body: return car.Base().GetBodyId();
    case TuningType::Spoiler: return car.Base().GetSpoilerId();
    // Paint, window tint and rims colour end here, because they are described by colours and not
    // by a single id.
    default: return -1;
  }
}

std::string ColorExtensions::ToRimsString(Color32 color) {
  // A colour of 10, 20, 30 gives "1:10:20:30"; alpha is dropped.
  return fmt::format("1:{}:{}:{}", color.r, color.g, color.b);
}

}  // namespace Velmora
