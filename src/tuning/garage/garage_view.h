#pragma once

#include "engine/ui/fwd.h"
#include "tuning/garage/garage.h"
#include "uikit/popup.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/display/display_car.h"

namespace Velmora {

class CarController;
class GaragePage;
class UI_PanelCarInfo;

// Shows one car with a given tuning on the garage's stage, for screens other than the garage: a won car, a lot of the
// car market, an item of a trade.
class GarageView : public Popup {
 public:
  static GarageView& Build(ui::Node parent, GaragePage& garage, Garage::GarageType type = Garage::GarageType::Regular);

  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SpawnCar(int carId, TuningData tuningData);
  void DestroyCar();

  CarPlayer* CurrentCar() const { return _car.Get(); }
  bool CreatingCar() const { return _creatingCar; }

 private:
  Routine CreateCar();

  Ref<GaragePage> _garagePage;
  Garage::GarageType _garageType = Garage::GarageType::Regular;
  Ref<UI_PanelCarInfo> _carInfoPanel;
  DisplayCar _car;
  int _currentCarId = -1;
  TuningData _currentTuningData;
  bool _creatingCar = false;
};

// A screen that shows a car that the player has won or may take, turning on the stage with its figures.
class ItemCarView : public Popup {
 public:
  static ItemCarView& Build(ui::Node parent, GaragePage& garage);

  void Initialize() override;
  void SetCar(int carId, TuningData tuningData);
  void Hide() override;
  using Popup::Show;

  Ref<GarageView> garageView;

 private:
  Ref<ui::Button> _close;
  Ref<ui::Label> _name;
};

}  // namespace Velmora
