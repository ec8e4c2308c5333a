/*
 * Declares the HUD component that draws the active vehicle's state after each frame. Build creates
 * the widgets once and fills the handles below, and OnAfterFrame hands the car to the show methods
 * that update them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Gauge;
class Korvel_VehicleController;

// The instruments and warning lamps of the player's vehicle.
class Korvel_UIDashboardDisplay : public Component {
 public:
  // The gauges, lamps and legend go under `parent`; the bad road and low fuel messages go under
  // `notices`.
  static Korvel_UIDashboardDisplay& Build(ui::Node parent, ui::Node notices);

  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  void BuildLamps(ui::Node parent);
  void BuildGauges(ui::Node parent);
  void BuildLegend(ui::Node parent);
  void ShowLegend(const Korvel_VehicleController& car);
  void ShowGauges(const Korvel_VehicleController& car);
  void ShowLamps(const Korvel_VehicleController& car);
  void ShowFuel(const Korvel_VehicleController& car);

  Ref<Gauge> _speed;
  Ref<Gauge> RPMobj;
  Ref<Gauge> _fuel;
  Ref<Gauge> _boost;
  Ref<Gauge> _turbo;
  Ref<Gauge> _heat;
  Ref<ui::Label> KMHLabel;
  Ref<ui::Label> RPMLabel;
  Ref<ui::Label> GearLabel;

  Ref<ui::Element> _lamps;
  Ref<ui::Graphic> ABS;
  Ref<ui::Graphic> ESP;
  Ref<ui::Graphic> TCS;
  Ref<ui::Graphic> Park;
  Ref<ui::Graphic> Headlights;
  Ref<ui::Graphic> leftIndicator;
  Ref<ui::Graphic> rightIndicator;
  // The icon inside _heat, kept apart so that it can turn red.
  Ref<ui::Graphic> heatIndicator;
  Ref<ui::Image> _fuelTypeIcon;

  Ref<ui::Label> fuelAlert;
  Ref<ui::Label> _badRoad;
  Ref<ui::Element> _legend;
  // Grows only while the car moves faster than 1 km/h; the legend fades and goes by it.
  float _secondsDriven = 0;
};

}  // namespace Velmora
