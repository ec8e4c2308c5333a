// The tow errands: their places in the world, the start areas, the two stop markers and the offer.

#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "jobs/catalogue/delivery_task_assets.h"
#include "jobs/catalogue/delivery_task_data.h"
#include "jobs/delivery_tasks/delivery_task.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "jobs/delivery_tasks/delivery_task_view.h"
#include "places/popup_trigger_area.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "vehicles/catalogue/car_data.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr float kStartZone = 2.4f;  // metres round the start, where the offer is made on foot
constexpr float kStopZone = 4.5f;   // round a stop marker, into which the truck drives
// The starts lie in the lane by the kerb, the pavement 3.75 m to their +x side: the board stands just onto it.
constexpr Vec3 kBoardAtKerb(4.6f, 0, 0);
constexpr Color kStartColor = Color::Hex(0xf08a2c);
constexpr Color kPickUpColor = Color::Hex(0xe8a800);
constexpr Color kFinishColor = Color::Hex(0x1e9e4a);

Object& Place(Object& parent, const std::string& name, const DeliveryTaskPlace& place) {
  Object& object = parent.CreateChild(name, place.position);
  object.SetEuler({0, place.heading, 0});
  return object;
}

// The tow company's board by a start, facing the ring; it stays while the task cools down, so the place is known.
void TowBoard(Object& start) {
  Object& board = start.CreateChild("Board", kBoardAtKerb);
  board.SetEuler({0, -90, 0});
  Model::BuiltIn(DeliveryTaskAssets::kTowBoard)->Instantiate({&board});
}

template <class Kind>
Kind& StopMarker(Player& player, Object& root, const std::string& name, Color color) {
  Object& holder = root.CreateChild(name);
  holder.SetActive(false);
  auto& marker = holder.Add<Kind>();
  marker.player = player;
  Object& zone = holder.CreateChild("Zone");
  zone.SetLayer(Layers::kTrigger);
  zone.Add<SphereCollider>(kStopZone, kUp * (kStopZone / 2)).SetTrigger(true);
  AddZoneMarker(zone, kStopZone, color, 2.4f, true);
  marker._marker = zone.Add<Marker>();
  return marker;
}

TargetArea& StartAreaTemplate() {
  Object& root = Object::CreateTemplate("TowStartArea");
  auto& area = root.Add<StartTruckPoint>();
  Object& zone = root.CreateChild("Zone");
  MakeZone(zone, kStartZone, kStartColor);
  area._popupTriggerArea = zone.Add<PopupTriggerArea>(PopupTriggerType::TowTruck);
  return area;
}

// The shop's cars, and the run of them that is of the regular class.
void ReadShop(DeliveryTaskController& controller) {
  const CarData& cars = CarData::BuiltIn();
  for (const CarData::ShopEntry& entry : cars.Shop) {
    const CarSpec* spec = cars.GetSpecById(entry.id);
    const int index = static_cast<int>(controller.buyCars_Sorting.size());
    controller.buyCars_Sorting.push_back(entry.id);
    if (!spec || spec->Type != CarType::Common) continue;
    if (controller.slider_cars_normal_ot < 0) controller.slider_cars_normal_ot = index;
    controller.slider_cars_normal_do = index;
  }
}

}  // namespace

// Needs the HUD, its open button and the map.
void BuildDeliveryTasks(Player& player) {
  Object& root = Object::Create("DeliveryTasks");
  auto& controller = root.Add<DeliveryTaskController>();
  controller.player = player;
  player.Register(controller);
  player.deliveryTaskController = controller;
  ReadShop(controller);

  for (const DeliveryTaskEntry& entry : controller._deliveryTaskData->tasks) {
    const std::string name = "DeliveryTask" + std::to_string(entry.id);
    auto& task = root.CreateChild(name).Add<DeliveryTask>();
    task._id = entry.id;
    task.Reward = entry.reward;
    Object& places = task.GetObject();
    task._startPoint = Place(places, "Start", entry.startPoint);
    TowBoard(*task._startPoint);
    task._finishPoint = Place(places, "Finish", entry.finishPoint);
    for (int index = 0; index < std::ssize(entry.targetPoints); ++index) {
      const DeliveryTaskTarget& target = entry.targetPoints[index];
      Object& at = Place(places, "Target" + std::to_string(index), target.place);
      auto& point = at.Add<TargetPoint>();
      point.MarkerPoint = at.CreateChild("MarkerPoint");
      point.MarkerPoint->SetPosition(target.marker);
      task._targetPoints.emplace_back(point);
    }
    controller._tasks.emplace_back(task);
  }
  controller._targetTruckPoint = StopMarker<TargetTruckPoint>(player, root, "TargetTruckPoint", kPickUpColor);
  controller._finishTruckPoint = StopMarker<FinishTruckPoint>(player, root, "FinishTruckPoint", kFinishColor);
  controller._startAreaTemplate = StartAreaTemplate();

  DeliveryTaskView& view = DeliveryTaskView::Build(player, controller);
  player.playerUI->AddScreen(view);
  player.playerUI->_popupTriggerActionButton->Bind(PopupTriggerType::TowTruck, view, Term("Delivery/Open"),
                                                   "local_shipping");
  player.Register(view);
}

}  // namespace Velmora
