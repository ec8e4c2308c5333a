/*
 * Puts a single tuned car on the garage's stage and shows the stage's picture beside the car's
 * figures. GarageView::Show takes the stage over from the garage page, SpawnCar keeps the request
 * and starts CreateCar, which builds the car over several frames, and Hide gives up both stage and
 * car. ItemCarView wraps such a view in a window titled with the car's name, and shows the view
 * before it asks for the car.
 */
#include "tuning/garage/garage_view.h"

#include "characters/on_foot/third_person_camera_my.h"
#include "engine/core/routine.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/kit.h"
#include "player/layers.h"
#include "player/player.h"
#include "tuning/garage/garage_page.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/display/garage_camera.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_panel_car_info.h"

namespace Velmora {

GarageView& GarageView::Build(ui::Node parent, GaragePage& garagePage, Garage::GarageType type) {
  const auto row = ui::Row(parent, "GarageView").Across(ui::Align::Start).Gap(20).Hidden();
  auto& view = row.Add<GarageView>();
  view._garagePage = garagePage;
  view._garageType = type;
  Garage& stage = *garagePage.garage;
  const auto picture = ui::Picture(row, "Stage", stage.picture).Size(560, 315).Radius(ui::Theme::kCardRadius);
  picture->fit = ui::Sprite::Fit::Cover;
  picture.Add<ThirdPersonCamera_My>().OnRotate.Subscribe(&*stage.orbit, &GarageCamera::RotateCamera);
  view._carInfoPanel = UI_PanelCarInfo::Build(ui::Column(row, "Figures").Grow());
  return view;
}

void GarageView::Show() {
  // The garage page's own car leaves first, as both views use the same stage.
  _garagePage->DestroyCarInGarage();
  _garagePage->garage->ShowGarage(_garageType);
  Popup::Show();
}

void GarageView::Hide() {
  _creatingCar = false;
  if (_garagePage && _garagePage->garage) _garagePage->garage->HideGarage();
  Popup::Hide();
  DestroyCar();
}

void GarageView::SpawnCar(int carId, TuningData tuningData) {
  _currentCarId = carId;
  _currentTuningData = std::move(tuningData);
  StartRoutine(CreateCar());
}

void GarageView::DestroyCar() { _car.Release(); }

Routine GarageView::CreateCar() {
  _creatingCar = true;
  DestroyCar();
  co_await NextFrame();
  CarController& cars = *Player::instance()->carController;
  // An id that the car controller does not know leaves the stage empty. The flag is cleared on
  // this path too, or CreatingCar would stay true.
  if (!cars.HasCar(_currentCarId)) {
    _creatingCar = false;
    co_return;
  }
  Garage& stage = *_garagePage->garage;
  CarPlayer& car = _car.Spawn(cars, _currentCarId, _currentTuningData, *stage.garage_car_spawn);
  // Kinematic, so that gravity and forces do not move the body until the routine has finished
  // setting the car up.
  car.CarControllerKorvel->rigid->SetKinematic(true);
  stage.SetCameraHeight(_currentCarId);
  car.type_car = cars.GetTypeCar(_currentCarId);
  // The garage's rule for the assists: those that are on, or "-" for none.
  ShowCarFigures(*_carInfoPanel, car, _currentCarId, cars.GetCarSpec(_currentCarId).Places);
  co_await NextFrame();
  _car.SetChildLayers(Layers::kPreview);
  // Hide or DestroyCar may have released the car during the wait for the frame, so physics takes
  // over only if it still exists.
  if (_car) car.CarControllerKorvel->rigid->SetKinematic(false);
  _creatingCar = false;
}

ItemCarView& ItemCarView::Build(ui::Node parent, GaragePage& garagePage) {
  const auto window = ui::Window(parent, "ItemCarView", Term("Garage/Prize"), 1000);
  auto& view = window.root.Hidden().Add<ItemCarView>();
  view._close = window.close;
  view._name = window.title;
  view.garageView = GarageView::Build(window, garagePage);
  return view;
}

void ItemCarView::Initialize() {
  _close->OnClick.Subscribe(this, [this] { Hide(); });
}

void ItemCarView::SetCar(int carId, TuningData tuningData) {
  Show();
  const Ref<Player> player = Player::instance();
  // An unknown id keeps the title as it was, and CreateCar then spawns nothing.
  if (player->carController->HasCar(carId)) _name->SetText(Literal(player->carController->GetCarSpec(carId).Name));
  garageView->Show();
  garageView->SpawnCar(carId, std::move(tuningData));
}

void ItemCarView::Hide() {
  if (garageView) garageView->Hide();
  Popup::Hide();
}

}  // namespace Velmora
