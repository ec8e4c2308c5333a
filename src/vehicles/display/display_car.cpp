#include "vehicles/display/display_car.h"

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_panel_car_info.h"

namespace Velmora {

CarPlayer& DisplayCar::Spawn(CarController& cars, int carId, const TuningData& tuning, Object& point) {
  Release();
  CarPlayer& car = cars.SpawnPlayerCar(carId, point, false, true, false);
  car.SetTuning(&tuning);
  _car = car;
  return car;
}

void DisplayCar::Lend(Object& object, int layer) {
  _layers.emplace_back(object, object.Layer());
  object.SetLayer(layer);
  _lentLayer = layer;
}

void DisplayCar::SetChildLayers(int layer) {
  if (!_car) return;
  std::vector<Object*> open(_car->GetObject().Children().begin(), _car->GetObject().Children().end());
  while (!open.empty()) {
    Object& object = *open.back();
    open.pop_back();
    Lend(object, layer);
    open.insert(open.end(), object.Children().begin(), object.Children().end());
  }
}

void DisplayCar::SetColliderLayers(int layer) {
  if (!_car) return;
  for (Collider* collider : _car->GetObject().GetAllInChildren<Collider>()) Lend(collider->GetObject(), layer);
}

void DisplayCar::Release() {
  // The last change of an object is undone last, so that each ends with the layer it had at first.
  std::set<const Object*> lent;
  for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
    if (!it->first) continue;
    it->first->SetLayer(it->second);
    lent.insert(&*it->first);
  }
  // Parts mounted since, such as wheels, took the display layer from their parent: they take its own back.
  if (_car && _lentLayer) {
    std::vector<Object*> open(_car->GetObject().Children().begin(), _car->GetObject().Children().end());
    while (!open.empty()) {
      Object& object = *open.back();
      open.pop_back();
      if (!lent.contains(&object) && object.Layer() == *_lentLayer && object.Parent()) {
        object.SetLayer(object.Parent()->Layer());
      }
      open.insert(open.end(), object.Children().begin(), object.Children().end());
    }
  }
  _layers.clear();
  _lentLayer.reset();
  // A car held still on display moves again for the pool's next user.
  if (_car) _car->CarControllerKorvel->rigid->SetKinematic(false);
  if (_car) _car->Release();
  _car = nullptr;
}

CarPlayer* DisplayCar::Get() const { return _car ? &*_car : nullptr; }

void ShowCarFigures(UI_PanelCarInfo& panel, const CarPlayer& car, int carId, int seats, int exp) {
  panel.SetParams(*car.CarControllerKorvel, seats, WarehouseCargoData::BuiltIn().GetCarWeight(carId), exp);
}

}  // namespace Velmora
