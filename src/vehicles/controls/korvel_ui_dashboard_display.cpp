/*
 * Builds the driving HUD and refreshes it after each frame from the active vehicle. Build puts the
 * gauges and lamps in one column, while the key legend and the two notices hang from other parents
 * and are shown and hidden separately. OnAfterFrame passes the car to the show methods, which
 * write values into widgets kept since the build. Small gauges take a share from 0 to 1, whereas
 * the two large dials take degrees worked out from speed and engine revolutions.
 */
#include "vehicles/controls/korvel_ui_dashboard_display.h"

#include "engine/core/time.h"
#include "engine/services/device.h"
#include "engine/ui/kit.h"
#include "player/hud/key_legend.h"
#include "vehicles/controls/gauge.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr Color kLampYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kLampRed{1, 0, 0, 1};
constexpr Color kLampGreen{0, 1, 0, 1};
// A lamp that is not lit: its own picture, untinted, which on the dark HUD is a faint outline. Drawn in full white it
// would read as lit all the time.
constexpr Color kLampOff = ui::Theme::Track(true);

// Degrees of each scale. The speedometer has one for each km/h.
constexpr float kSpeedSweep = 290;
// At 50 rpm a degree the scale ends at 8000 rpm; an engine beyond that keeps the needle at the
// end.
constexpr float kRpmSweep = 160;
constexpr float kSmallSweep = 270;
constexpr float kRpmPerDegree = 50;
constexpr float kMilesPerKilometre = 0.62f;

// With a limit of 7000 rpm the arc turns red from 6500.
constexpr float kRedZoneRpm = 500;  // below the limit
constexpr float kOverheated = 100;  // °C
constexpr float kBoatReserve = 60;
// The low mark grows with the car's consumption: at a rate of 0.1 the warning starts below 4.
constexpr float kReservePerConsumption = 40;
// A full cycle: 0.35 s lit, then 0.35 s dark.
constexpr float kBlinkSeconds = 0.7f;
constexpr float kLegendSeconds = 12;  // of driving
// Below this a car counts as rolling, and an engine that is not running turns only with the wheels (km/h).
constexpr float kRolling = 1;

// No tick angle is passed, so these gauges have an arc but no needle.
Gauge& SmallGauge(ui::Node parent, std::string name, ui::Sprite icon, float size = 50) {
  Gauge& gauge = Gauge::Build(parent, std::move(name), size, kSmallSweep);
  ui::Icon(gauge.GetObject(), std::move(icon), size * 0.4f);
  return gauge;
}

// Relies on the icon being the gauge's last child, as SmallGauge leaves it. Anything added to the
// gauge before this call would be taken instead.
ui::Image& IconOf(const Gauge& gauge) { return gauge.GetObject().Children().back()->Require<ui::Image>(); }

// A share of 0.5 turns the arc to 135 of its 270 degrees; SetNeedle holds a share outside 0 to 1
// at the nearer end.
void Show(Gauge& gauge, bool shown, float share) {
  gauge.GetObject().SetActive(shown);
  gauge.SetNeedle(share * kSmallSweep);
}

// Returns the label, not the pill around it. To show or hide the whole notice, callers go through
// ui::Around.
ui::Widget<ui::Label> Notice(ui::Node parent, std::string name, ui::Sprite icon, const Term& words) {
  const auto pill = ui::HudPill(parent, std::move(name)).Hidden();
  ui::Icon(pill, std::move(icon));
  return ui::Text(pill, words).FontSize(ui::Theme::kCaptionSize).Bold().OneLine();
}

// The cast drops the fraction, so 49.9 reads 49, and anything below zero reads 0.
int SpeedFigure(float speed) { return static_cast<int>(std::max(speed, 0.0f)); }

std::string GearName(const Korvel_VehicleController& car) {
  // Tested first, so a gear change reads N whatever the direction.
  if (car.NGear || car.changingGear) return "N";
  // Gears count from 0: currentGear 0 is shown as "1".
  return car.direction == 1 ? std::to_string(car.currentGear + 1) : "R";
}

}  // namespace

Korvel_UIDashboardDisplay& Korvel_UIDashboardDisplay::Build(ui::Node parent, ui::Node notices) {
  const auto root = ui::Column(parent, "Dashboard").Across(ui::Align::Center).Gap(6).At(ui::Anchor::kBottom, {0, 8});
  // Without pedals in it, the corner is free, and the car stays in full view.
  if (!Device::IsMobile()) root.At(ui::Anchor::kBottomRight, {0, 12});
  auto& dashboard = root.Add<Korvel_UIDashboardDisplay>();
  dashboard.BuildLegend(parent);
  dashboard._badRoad =
      Notice(notices, "BadRoad", ui::Sprite::Icon("terrain", ui::Theme::kGold), Term("Driving/BadRoad"));
  dashboard.fuelAlert =
      Notice(notices, "FuelAlert", ui::Sprite::Icon("warning", ui::Theme::kHudNegative), Term("Driving/LowFuel"));
  dashboard.BuildGauges(root);
  dashboard.BuildLamps(root);
  return dashboard;
}

void Korvel_UIDashboardDisplay::BuildGauges(ui::Node parent) {
  const auto row = ui::Row(parent, "Gauges").Across(ui::Align::End).Gap(6);
  // Both side groups are 170 wide, so the speedometer stays in the middle when small gauges are
  // hidden. This one packs towards it.
  const auto left = ui::Row(row).Width(170).Along(ui::Align::End).Across(ui::Align::End).Gap(6);
  const auto engine = ui::Column(left).Gap(4);
  _turbo = SmallGauge(engine, "Turbo", "cyclone");
  _heat = SmallGauge(engine, "Heat", "thermostat");
  heatIndicator = IconOf(*_heat);
  // A tick every 1000 / 50 = 20 degrees, which makes nine from 0 to 8000 rpm.
  RPMobj = Gauge::Build(left, "Rpm", 108, kRpmSweep, 1000 / kRpmPerDegree);
  GearLabel = ui::Title(RPMobj->GetObject(), "Gear").FontSize(34).At(ui::Anchor::kCenter, {0, 2});
  RPMLabel = ui::Caption(RPMobj->GetObject(), "Figure").FontSize(14).At(ui::Anchor::kCenter, {0, -28});

  // Ten steps of 29 degrees, and so 29 km/h from tick to tick.
  _speed = Gauge::Build(row, "Speed", 140, kSpeedSweep, kSpeedSweep / 10);
  KMHLabel = ui::Title(_speed->GetObject(), "Figure").FontSize(40).Center();

  const auto right = ui::Row(row).Width(170).Across(ui::Align::End).Gap(6);
  _fuel = SmallGauge(right, "Fuel", "local_gas_station", 76);
  _fuelTypeIcon = IconOf(*_fuel);
  _boost = SmallGauge(right, "Nitro", "bolt");
}

void Korvel_UIDashboardDisplay::BuildLamps(ui::Node parent) {
  constexpr float kLampSize = 18;
  const auto lamps = ui::HudPill(parent, "Lamps").MinHeight(26).Padding(12, 2).Gap(12).Round();
  // The one string is both the object's name and the text shown.
  const auto assist = [&](const char* name) { return ui::Text(lamps, name, name).FontSize(13).Bold(); };
  _lamps = lamps;
  leftIndicator = ui::Icon(lamps, "arrow_back", kLampSize);
  ABS = assist("ABS");
  ESP = assist("ESP");
  TCS = assist("TCS");
  Park = ui::Icon(lamps, "local_parking", kLampSize).Named("Park");
  Headlights = ui::Icon(lamps, "wb_twilight", kLampSize).Named("Headlights");
  rightIndicator = ui::Icon(lamps, "arrow_forward", kLampSize);
}

void Korvel_UIDashboardDisplay::BuildLegend(ui::Node parent) {
  const ui::Node legend = KeyLegend(parent);
  _legend = legend;
  AddLegendEntry(legend, {"W", "A", "S", "D"}, "Driving/Drive");
  AddLegendEntry(legend, {Term("OnFoot/SpaceKey")}, "Driving/Handbrake");
  // Has to stay the last entry: ShowLegend finds it as the last child and hides it for a car
  // without boost.
  AddLegendEntry(legend, {"Shift"}, "Driving/Boost");
}

void Korvel_UIDashboardDisplay::ShowLegend(const Korvel_VehicleController& car) {
  // Time at rest does not count, so a player who waits before setting off still gets the full
  // legend.
  if (car.speed > 1) _secondsDriven += Time::Delta();
  const bool usesKeys = Korvel_Settings::Instance().controllerType == ControllerType::Keyboard;
  _legend->SetActive(usesKeys && !car.isBoat && _secondsDriven < kLegendSeconds);
  // The value stays at 1 or more for the first 11 seconds and then falls to 0 during the last: 0.5
  // at 11.5 s.
  _legend->SetOpacity(kLegendSeconds - _secondsDriven);
  _legend->GetObject().Children().back()->SetActive(car.useNOS);
}

void Korvel_UIDashboardDisplay::OnDisable() {
  // The notices stand under another parent, so disabling this component would not hide them by
  // itself. Build adds the component before it fills these handles, hence the test for an empty
  // one.
  for (const Ref<ui::Label>& notice : {_badRoad, fuelAlert}) {
    if (notice) ui::Around(notice)->SetActive(false);
  }
}

void Korvel_UIDashboardDisplay::OnAfterFrame() {
  const Ref<Korvel_VehicleController> car = Korvel_SceneManager::Instance().activePlayerVehicle;
  // Without a car, or with one under external control, the widgets keep what they last showed.
  if (!car || car->externalController) return;
  ShowGauges(*car);
  ShowLamps(*car);
  ShowFuel(*car);
  ui::Around(_badRoad)->SetActive(Korvel_VehicleController::isBadRoad);
  ShowLegend(*car);
}

void Korvel_UIDashboardDisplay::ShowGauges(const Korvel_VehicleController& car) {
  const bool miles = Korvel_Settings::Instance().units == SpeedUnits::MPH;
  const float speed = car.speed * (miles ? kMilesPerKilometre : 1);
  // One degree per unit shown, in miles too: 100 km/h puts the needle at 62 when the units are
  // MPH.
  _speed->SetNeedle(speed);
  // The whole km/h reached, as a speedometer shows it: a car that settles on its springs at rest reads 0, not 1.
  KMHLabel->SetText(fmt::format("{}\n<size=13>{}</size>", SpeedFigure(speed), miles ? "MPH" : "KMH"));

  // An engine that is off stands still, unless the wheels turn it: rolling, it reads what they turn it at.
  const float rpm = car.engineRunning || car.speed >= kRolling ? car.engineRPM : 0;
  RPMobj->GetObject().SetActive(!car.isBoat);
  RPMobj->SetNeedle(rpm / kRpmPerDegree);
  RPMobj->Arc().borderColor = rpm >= car.maxEngineRPM - kRedZoneRpm ? kLampRed : ui::Theme::kAccent;
  RPMLabel->SetText(fmt::format("{:.0f}", rpm));
  GearLabel->SetText(GearName(car));

  Show(*_boost, car.useNOS, car.NoS / 100);
  Show(*_turbo, car.useTurbo, car.turboBoost / 30);
  // The scale runs to 110, so the overheating mark of 100 lies near its end, at about 245 of 270
  // degrees.
  Show(*_heat, car.useEngineHeat, car.engineHeat / 110);
  heatIndicator->SetColor(car.engineHeat >= kOverheated ? kLampRed : kWhite);
}

void Korvel_UIDashboardDisplay::ShowLamps(const Korvel_VehicleController& car) {
  _lamps->SetActive(!car.isBoat);
  // An assist that is not fitted disappears; one that is fitted but idle stays as a faint lamp.
  const auto assist = [](ui::Graphic& lamp, bool fitted, bool acting) {
    lamp.SetActive(fitted);
    lamp.SetColor(acting ? kLampYellow : kLampOff);
  };
  assist(*ABS, car.ABS, car.ABSAct);
  assist(*ESP, car.ESP, car.ESPAct);
  assist(*TCS, car.TCS, car.TCSAct);
  Park->SetColor(car.handbrakeInput > 0.1f ? kLampRed : kLampOff);
  Headlights->SetColor(car.headlightsOn ? kLampGreen : kLampOff);

  // Taken from the running clock, so the blink needs no timer or state of its own.
  const bool lit = std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
  leftIndicator->SetColor(lit && car.indicators == Indicators::Left ? kLampGreen : kLampOff);
  rightIndicator->SetColor(lit && car.indicators == Indicators::Right ? kLampGreen : kLampOff);
}

void Korvel_UIDashboardDisplay::ShowFuel(const Korvel_VehicleController& car) {
  // A boat has a fixed reserve; a car's depends on its consumption rate.
  const bool low = car.fuelTank < (car.isBoat ? kBoatReserve : car.fuelConsumptionRate * kReservePerConsumption);
  // A quarter of the capacity gives a share of 0.25, or 67.5 degrees.
  Show(*_fuel, car.useFuelConsumption, car.fuelTank / car.fuelTankCapacity);
  // Set each time because the active vehicle can change between fuel and electric while this HUD
  // lives on.
  _fuelTypeIcon->SetSprite(car.IsElectricCar ? "ev_station" : "local_gas_station");
  _fuelTypeIcon->SetColor(low ? kLampRed : kWhite);
  ui::Around(fuelAlert)->SetActive(low);
  if (low) fuelAlert->SetText(Term(car.IsElectricCar ? "Driving/LowCharge" : "Driving/LowFuel"));
}

}  // namespace Velmora
