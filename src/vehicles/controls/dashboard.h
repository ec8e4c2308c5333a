/*
 * Declares a HUD component that takes the state of a vehicle and presents it on dials, labels and
 * lamps. Building and showing are separate steps, and the handles below keep the widgets from one
 * to the other.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A forward declaration is enough for the handles and reference parameters here, so neither full
// definition has to be included.
class Gauge;
class Korvel_VehicleController;

// The instruments and warning lamps of the player's vehicle.
class Dashboard : public Component {
 public:
  static Dashboard& Build(ui::Node parent, ui::Node notices);

  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

 private:
  void BuildLamps(ui::Node parent);
  void BuildGauges(ui::Node parent);
  // The show steps take the car as const: they read its state and cannot change it through this
  // reference.
  void ShowGauges(const Korvel_VehicleController& car);
  void ShowLamps(const Korvel_VehicleController& car);
  void ShowFuel(const Korvel_VehicleController& car);

  Ref<Gauge> _speed;
  Ref<Gauge> _rpm;
  Ref<Gauge> _fuel;
  Ref<Gauge> _boost;
  Ref<Gauge> _turbo;
  Ref<Gauge> _heat;
  Ref<ui::Label> _speedLabel;
  Ref<ui::Label> _rpmLabel;
  Ref<ui::Label> _gearLabel;

  Ref<ui::Element> _lamps;
  Ref<ui::Graphic> _abs;
  Ref<ui::Graphic> _esp;
  Ref<ui::Graphic> _tcs;
  Ref<ui::Graphic> _park;
  Ref<ui::Graphic> _headlights;
  Ref<ui::Graphic> _leftIndicator;
  Ref<ui::Graphic> _rightIndicator;
  Ref<ui::Graphic> _heatIndicator;
  Ref<ui::Image> _fuelTypeIcon;

  Ref<ui::Label> _fuelAlert;
  Ref<ui::Label> _badRoad;
  Ref<ui::Label> _keysHint;
  double _keysHintEnd = 0;  // frame clock
};

}  // namespace Velmora
