/*
 * Lays out a vehicle's figures as lines and bars, then fills them in. Build fixes the kind of
 * panel through _isPier, which decides the lines, units and scales for good. One SetParams takes
 * plain figures and writes the widgets; the other picks those figures from a controller and passes
 * them on. The controller's own isBoat chooses the figures, so a boat belongs on a panel built
 * with isPier.
 */
#include "vehicles/hud/ui_panel_car_info.h"

#include "engine/core/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/kit.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

using Drive = UI_PanelCarInfo::Drive;

// The figures that fill the bars.
struct Scales {
  // Each is the value at which its bar is given 1: a car of 150 km/h gets 150 / 300 = 0.5, a boat
  // of 56 gets 56 / 112 = 0.5.
  float speed, power, offroad;
};
constexpr Scales kCarScales{300, 900, 100}, kBoatScales{112, 740, 45};

std::string WithUnit(FormatArgument figure, const char* unit) { return Format("{0} {1}", figure, Translate(unit)); }

std::string DriveText(Drive drive) {
  switch (drive) {
    case Drive::AWD: return Translate("CarInfo/AWD");
    case Drive::FWD: return Translate("CarInfo/FWD");
    case Drive::RWD: return Translate("CarInfo/RWD");
    default: return "";
  }
}

// Joins the assists the car has, in fixed order: ABS and TCS without ESP give "ABS, TCS". A boat,
// or a car with none, gives "-".
std::string AssistsText(const Handling& car) {
  std::string text;
  // Naming std::pair in the first entry gives the list its element type; the braces after it could
  // not.
  for (const auto& [has, name] : {std::pair(car.ABS, "ABS"), {car.ESP, "ESP"}, {car.TCS, "TCS"}}) {
    if (has && !car.isBoat) text += (text.empty() ? "" : ", ") + std::string(name);
  }
  return text.empty() ? "-" : text;
}

}  // namespace

UI_PanelCarInfo& UI_PanelCarInfo::Build(ui::Node parent, bool isPier) {
  const auto column = ui::Column(parent, "CarInfo").Gap(6).Hidden();
  auto& view = column.Add<UI_PanelCarInfo>();
  view._isPier = isPier;
  // Each call adds its line to the column at once, so the order of the calls below is the order on
  // screen.
  const auto stat = [&](const std::string& name) { return ui::Stat(column, name, Term("CarInfo/Label/" + name)); };
  const auto gauge = [&](const std::string& name) { return Gauge{stat(name), ui::Bar(column, name + "Bar")}; };
  view._speed = gauge("Speed");
  view._power = gauge("Power");
  // A boat's third gauge is how long a tank lasts, and it has neither driven wheels nor assists.
  view._offroad = gauge(isPier ? "FuelMinutes" : "Offroad");
  // On a pier _privod and _abs stay null, and SetParams tests both before writing.
  if (!isPier) view._privod = stat("Drive");
  view._space = stat("Seats");
  if (!isPier) view._abs = stat("Assists");
  view._mass = stat("Mass");
  view._loadCapacity = stat("Load");
  view._expAdd = ui::Text(column, "Experience").Bold().Right().Tint(ui::Theme::kPositive);
  return view;
}

void UI_PanelCarInfo::SetParams(int speed, int power, int offroad, float mass, Drive privod, int space,
                                const std::string& abs, int loadCapacity, int exp) {
  GetObject().SetActive(true);
  const Scales& scales = _isPier ? kBoatScales : kCarScales;
  // The share is passed on as it is, so a figure above its scale gives more than 1.
  const auto show = [](const Gauge& gauge, const std::string& text, float share) {
    gauge.figure->SetText(text);
    gauge.bar->SetValue(share);
  };
  // The cast comes before the division; whole numbers would give 0 for every speed below the
  // scale.
  show(_speed, WithUnit(speed, "CarInfo/Speed"), static_cast<float>(speed) / scales.speed);
  // A boat's engine is rated by its power, a car's by its torque.
  show(_power, WithUnit(power, _isPier ? "CarInfo/HorsePower" : "CarInfo/Power"),
       static_cast<float>(power) / scales.power);
  show(_offroad, _isPier ? WithUnit(offroad, "CarInfo/Minutes") : std::to_string(offroad),
       static_cast<float>(offroad) / scales.offroad);
  _mass->SetText(WithUnit(mass, "CarInfo/Mass"));
  if (_privod) _privod->SetText(DriveText(privod));
  _space->SetText(std::to_string(space));
  if (_abs) _abs->SetText(abs);
  // Zero or less counts as no load space and shows a dash instead of "0".
  _loadCapacity->SetText(loadCapacity > 0 ? WithUnit(loadCapacity, "Work/Kg") : "-");
  // Without experience to gain the line is hidden, though its text is still written.
  _expAdd->SetActive(exp > 0);
  _expAdd->SetText(Format("+ {0:n0}{1}", exp, Translate("CarInfo/ExpAdd")));
}

void UI_PanelCarInfo::SetParams(const Korvel_VehicleController& car, int space, int loadCapacity, int exp) {
  const WheelType wheels = car.wheelTypeChoise;
  // Any wheel type other than FWD and RWD is shown as AWD.
  const Drive drive = wheels == WheelType::FWD ? Drive::FWD : wheels == WheelType::RWD ? Drive::RWD : Drive::AWD;
  // A boat's float figures lose their fraction in the cast to int, so 55.9 shows as 55; the mass
  // is cut to whole kilograms too, but stays a float.
  SetParams(car.isBoat ? static_cast<int>(car.boat_stat_max_speed) : car.info_speedMax,
            static_cast<int>(car.isBoat ? car.boat_stat_power : car.maxEngineTorque), car.offroadPower,
            std::trunc(car.rigid->Mass()), car.isBoat ? Drive::None : drive, space, AssistsText(car), loadCapacity,
            exp);
}

}  // namespace Velmora
