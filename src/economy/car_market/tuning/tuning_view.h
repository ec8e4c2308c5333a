#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"
#include "vehicles/car_player.h"

namespace Velmora {
class CellsProgressBar;
struct TuningData;
}  // namespace Velmora

namespace Velmora::UI::Market::CarMarket::Tuning {

// One row of the tuning summary: a level bar or a short text, either optional.
class TuningObject : public Component {
 public:
  static constexpr Color EnabledColor{0, 1, 0.07f, 1};
  static constexpr Color DisabledColor{0.53f, 0.53f, 0.53f, 1};

  // A negative level lights no cell.
  void SetValue(int level);
  void SetTextValue(const std::string& text, bool isEnabled);

  Ref<CellsProgressBar> _bar;
  Ref<ui::Label> _text;
};

// A read-only summary of a displayed car's tuning, a row per area, opened from the market garage and the garage's car
// view.
class TuningView : public Popup {
 public:
  static constexpr Color BaseTintingColor{17 / 255.0f, 17 / 255.0f, 17 / 255.0f, 1};

  // Levels from the car on display; the paint and the tint from the record that it was spawned with (none: untuned).
  void SetCar(const CarTuningLevels& car, const TuningData* record, bool isElectric);
  void SetCar(const CarPlayer& car, const TuningData* record);
  void Initialize() override;

  Ref<ui::Button> _closeButton;
  Ref<TuningObject> _power;
  Ref<TuningObject> _transmission;
  Ref<TuningObject> _noTransmission;
  Ref<TuningObject> _weightReduction;
  Ref<TuningObject> _painting;
  Ref<TuningObject> _brakes;
  Ref<TuningObject> _driveWheels;
  Ref<TuningObject> _fuelConsumption;
  Ref<TuningObject> _energyConsumption;
  Ref<TuningObject> _tinting;
  Ref<TuningObject> _tyres;
  Ref<TuningObject> _electronics;
  Ref<TuningObject> _fuelTank;
  Ref<TuningObject> _battery;
  Ref<TuningObject> _audioSystem;

 private:
  void ActivateObjects(bool isElectric);
};

// The view under the parent, hidden; cells per bar as the tuning shop's levels go.
TuningView& BuildTuningView(ui::Node parent);

}  // namespace Velmora::UI::Market::CarMarket::Tuning
