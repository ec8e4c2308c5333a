#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Korvel_VehicleController;

// A vehicle's figures, as the garage, the shop and the pier show them.
class UI_PanelCarInfo : public Component {
 public:
  // The panel's own numbers for the driven wheels; a tuning record counts differently.
  enum class Drive { None = 0, AWD = 1, FWD = 2, RWD = 3 };

  // A column, hidden until it is given figures. The pier's has boats' scales, and no line for the drive.
  static UI_PanelCarInfo& Build(ui::Node parent, bool isPier = false);

  // Speed in km/h, mass and load capacity in kg; `abs` lists the assists.
  void SetParams(int speed, int power, int offroad, float mass, Drive privod, int space, const std::string& abs,
                 int loadCapacity, int exp);
  // The same, read from a vehicle as it is tuned.
  void SetParams(const Korvel_VehicleController& car, int space, int loadCapacity, int exp);

 private:
  struct Gauge {
    Ref<ui::Label> figure;
    Ref<ui::Slider> bar;
  };

  bool _isPier = false;
  Gauge _speed, _power, _offroad;
  Ref<ui::Label> _mass, _privod, _space, _abs, _loadCapacity, _expAdd;
};

}  // namespace Velmora
