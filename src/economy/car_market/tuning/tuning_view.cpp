/*
 * Builds and fills a popup that sums up a car's tuning, one row per area. BuildTuningView creates
 * the hidden window and gives each row a TuningObject holding either a cell bar or a text. SetCar
 * then writes the levels, paint, tint, drive and driver aids into those rows, and ends by showing
 * the rows that suit an electric or a fuel car. It uses the row references without testing them,
 * so the view has to be built first.
 */
#include "economy/car_market/tuning/tuning_view.h"

#include "engine/core/text.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "uikit/widgets/cells_progress_bar.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora::UI::Market::CarMarket::Tuning {
namespace {

constexpr int kCells = 5;  // the tuning shop sells five levels of each part
constexpr float kWidth = 560;

// A term's translation with its first letter in upper case.
std::string Capitalized(const char* term) {
  const std::string text = Translate(term);
  if (text.empty()) return text;
  // Counts the bytes of the first UTF-8 character by skipping continuation bytes, which have the
  // form 10xxxxxx. An ASCII letter gives 1; "é", stored as C3 A9, gives 2, so the character is not
  // cut in half before it is put in upper case.
  size_t first = 1;
  while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
  return Text::ToUpper(std::string_view(text).substr(0, first)) + text.substr(first);
}

// Left squared because it is only compared with a threshold. Alpha counts as much as the colour
// channels.
float SquaredDistance(Color a, Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void TuningObject::SetValue(int level) {
  // A text row has no bar and ignores the call.
  if (_bar) _bar->SetValue(level < 0 ? 0 : level);
}

void TuningObject::SetTextValue(const std::string& text, bool isEnabled) {
  if (!_text) return;
  // The callers pass text that is already translated, or fixed text such as "ABS".
  _text->SetText(Literal(text));
  _text->SetColor(isEnabled ? EnabledColor : DisabledColor);
}

void TuningView::Initialize() {
  // Needs _closeButton, so it must run after BuildTuningView has assigned it.
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void TuningView::SetCar(const CarPlayer& car, const TuningData* record) {
  // A car without a Korvel controller is treated as a fuel car.
  SetCar(car, record, car.CarControllerKorvel && car.CarControllerKorvel->IsElectricCar);
}

void TuningView::SetCar(const CarTuningLevels& car, const TuningData* record, bool isElectric) {
  _power->SetValue(car.tuning_power);
  _transmission->SetValue(car.tuning_transmission);
  _weightReduction->SetValue(car.tuning_weight);
  _brakes->SetValue(car.tuning_brakes);
  _fuelConsumption->SetValue(car.tuning_gasoline_consumption);
  // Electric cars reuse the fuel fields: one consumption level feeds both consumption rows and one
  // tank level feeds both the tank and battery rows. ActivateObjects later leaves one of each pair
  // visible.
  _energyConsumption->SetValue(car.tuning_gasoline_consumption);
  _tyres->SetValue(car.tuning_tires);
  _fuelTank->SetValue(car.tuning_gasoline_tank);
  _battery->SetValue(car.tuning_gasoline_tank);
  _audioSystem->SetValue(car.tuning_music);

  // The paint is the body colour's kind.
  int paint = -1;
  // If several entries are for the body, the last one wins. With no record or no body entry the
  // value stays -1, which matches none of the kinds below and gives the grey "No".
  if (record) {
    for (const TuningData::ColorData& color : record->Colors) {
      if (color.IdColor == static_cast<int>(CarColorPart::Body)) paint = color.TypeColor;
    }
  }
  switch (static_cast<CarColorType>(paint)) {
    case CarColorType::Regular: _painting->SetTextValue(Capitalized("Tuning/Regular"), true); break;
    case CarColorType::Matte: _painting->SetTextValue(Capitalized("Tuning/Matte"), true); break;
    case CarColorType::Chameleon: _painting->SetTextValue(Capitalized("Tuning/Chameleon"), true); break;
    case CarColorType::MatteChameleon: _painting->SetTextValue(Capitalized("Tuning/MatteChameleon"), true); break;
    default: _painting->SetTextValue(Capitalized("Tuning/No"), false); break;
  }

  // A missing record or window colour falls back to the base tint, so the distance below is 0 and
  // the row reads as untinted.
  const Color tint = record && record->WindowsColor ? record->WindowsColor->ToColor() : BaseTintingColor;
  // The margin absorbs float rounding only. One step of an 8-bit channel is 1/255, about 0.0039,
  // or 0.000015 squared, which is far above it and counts as a tint.
  const bool isTinted = SquaredDistance(tint, BaseTintingColor) >= 1e-10f;
  _tinting->SetTextValue(Translate(isTinted ? "Tuning/Have" : "Tuning/No"), isTinted);

  switch (car.tuning_drive_wheel) {
    case 1: _driveWheels->SetTextValue(Translate("Tuning/Front"), true); break;
    case 2: _driveWheels->SetTextValue(Translate("Tuning/Rear"), true); break;
    case 3: _driveWheels->SetTextValue(Translate("Tuning/Full"), true); break;
    default: _driveWheels->SetTextValue(Translate("Tuning/No"), false); break;
  }

  // ABS decides whether the aids are listed at all. Level 0 counts as fitted: ABS 0, ESP -1 and
  // TCS 0 give "ABS, TCS".
  if (car.tuning_abs < 0) {
    _electronics->SetTextValue("-", false);
  } else {
    std::string assists = "ABS";
    if (car.tuning_esp >= 0) assists += ", ESP";
    if (car.tuning_tcs >= 0) assists += ", TCS";
    _electronics->SetTextValue(assists, true);
  }
  ActivateObjects(isElectric);
}

// Swaps three pairs of rows, for transmission, consumption and tank or battery. Both sides are set
// on each call, so one view can go from an electric car to a fuel car and back.
void TuningView::ActivateObjects(bool isElectric) {
  _noTransmission->GetObject().SetActive(isElectric);
  _energyConsumption->GetObject().SetActive(isElectric);
  _battery->GetObject().SetActive(isElectric);
  _transmission->GetObject().SetActive(!isElectric);
  _fuelConsumption->GetObject().SetActive(!isElectric);
  _fuelTank->GetObject().SetActive(!isElectric);
}

TuningView& BuildTuningView(ui::Node parent) {
  const auto window = ui::Window(parent, "TuningSummary", Term("Tuning/Title"), kWidth);
  auto& view = window.root.Hidden().Add<TuningView>();
  view._closeButton = window.close;
  const auto table = ui::Column(window, "Rows").Gap(8);
  const auto bar = [&](const char* name, const char* caption) -> Ref<TuningObject> {
    // The component sits on the row itself, so deactivating its object hides the caption together
    // with the bar.
    const auto row = ui::Row(table, name).Gap(12);
    ui::Caption(row, "Caption", Term(caption)).Muted().Grow();
    auto& object = row.Add<TuningObject>();
    object._bar = BuildCellsProgressBar(row, "Bar");
    object._bar->SetMaxValue(kCells);
    return object;
  };
  const auto text = [&](const char* name, const char* caption) -> Ref<TuningObject> {
    const auto row = ui::Row(table, name).Gap(12);
    ui::Caption(row, "Caption", Term(caption)).Muted().Grow();
    auto& object = row.Add<TuningObject>();
    // The dash stands until SetCar writes a value; _bar stays empty on such a row.
    object._text = ui::Text(row, "Value", "-").Bold().OneLine();
    return object;
  };
  view._power = bar("Power", "Tuning/Tab/Engine");
  view._transmission = bar("Transmission", "Tuning/Tab/Transmission");
  view._noTransmission = text("NoTransmission", "Tuning/Tab/Transmission");
  // Written once here, because SetCar only shows or hides this row and never sets its text.
  view._noTransmission->SetTextValue(Translate("Tuning/No"), false);
  view._weightReduction = bar("Weight", "Tuning/Tab/Weight");
  view._painting = text("Painting", "Tuning/Tab/Paint");
  view._brakes = bar("Brakes", "Tuning/Tab/Brakes");
  view._driveWheels = text("Drive", "Tuning/Tab/Drivetrain");
  // The fuel and electric versions are built next to each other, so whichever is shown keeps the
  // same place among the rows.
  view._fuelConsumption = bar("FuelConsumption", "Tuning/Tab/FuelConsumption");
  view._energyConsumption = bar("EnergyConsumption", "Tuning/Tab/FuelConsumptionElectric");
  view._tinting = text("Tinting", "Tuning/Tab/Tint");
  view._tyres = bar("Tyres", "Tuning/Tab/Tires");
  view._electronics = text("Electronics", "Tuning/Tab/Electronics");
  view._fuelTank = bar("FuelTank", "Tuning/Tab/FuelTankSize");
  view._battery = bar("Battery", "Tuning/Tab/FuelTankSizeElectric");
  view._audioSystem = bar("Music", "Tuning/Tab/Music");
  return view;
}

}  // namespace Velmora::UI::Market::CarMarket::Tuning
