/*
 * Builds the two templates of a vehicle, each from its own copy of the same model: the car that is
 * driven, with its controller and colliders, and the remote one, which is stripped of them. Both
 * builders first gather the model's named nodes into a VehicleParts, then add their component and
 * go through Equip for seats, looks and shadows. The driven car has to be built first, because the
 * remote one takes its gears, engine and camera values from that car's controller. The layer is
 * set at the very end, once all the child objects are there.
 */
#include "vehicles/templates/car_templates.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "player/layers.h"
#include "vehicles/base/car_base_data.h"
#include "vehicles/boats/boat_foam.h"
#include "vehicles/car_player.h"
#include "vehicles/cargo/cargo_templates.h"
#include "vehicles/cargo/transport_cargos.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"
#include "vehicles/driving/vehicle_rig.h"
#include "vehicles/enemy_car.h"
#include "vehicles/passengers/vehicle_seat.h"
#include "vehicles/sounds/car_sounds.h"
#include "vehicles/templates/car_looks.h"
#include "vehicles/templates/model_nodes.h"

namespace Velmora {
namespace {

// How far a shadow's soft edge reaches beyond the hull, in metres.
constexpr Vec2 kShadowBorder(0.9f, 0.9f);

// Joins the box colliders that sit on this object itself, not on its children; other kinds of
// collider are passed over. A box centred at (0, 1, 0) with size (2, 1, 4) adds the corners (-1,
// 0.5, -2) and (1, 1.5, 2). The holder's own pose is not applied. Without a box the result is a
// default Bounds.
Bounds HullOf(const Object& holder) {
  Bounds hull;
  for (const auto& component : holder.Components()) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(component.get())) {
      hull.Add(Bounds{box->Center() - box->Size() / 2.0f, box->Center() + box->Size() / 2.0f});
    }
  }
  return hull;
}

// Has to run on the model as loaded: the hull is read from colliders that BuildRemoteCar later
// destroys, and AddLooks may take bodies out of the tree. A boat returns early and so needs no
// wheel nodes, while any other vehicle must have all four mounts or Node throws.
VehicleParts FindParts(const Object& root, const CarSpec& spec) {
  VehicleParts parts{.hull = HullOf(Node(root, "Hull")), .driversEye = Node(root, "HoodCamera").Position()};
  if (spec.IsBoat()) {
    parts.rudder = root.FindDescendant("Rudder");
    parts.propellers = Nodes(root, "Screw");
    return parts;
  }

  for (int corner = 0; corner < kCornerCount; ++corner) {
    Object& mount = WheelMount(root, corner);
    // Mounts that come and go with a body are handed to the controller when wheels are put on them.
    parts.wheels[corner] = {mount.Position(), spec.Bodies.empty() ? &mount : nullptr};
  }
  // The front left hub's height stands for the radius, so the model's origin has to lie at ground
  // level: a hub at y = 0.35 gives wheels of 0.35 m.
  parts.wheelRadius = parts.wheels[kFrontLeft].hub.y;
  parts.leavesSkidMarks = !root.FindDescendant("Belt");
  // The trailer is optional, but one that exists must have a Coupling, or Node throws. Legs may be
  // missing and are then null, which users of the part have to check.
  if (Object* trailer = root.Find("Trailer")) {
    parts.trailer = {trailer, Nodes(*trailer, "TrailerWheel"), Node(*trailer, "Coupling").Position(),
                     trailer->Find("Legs")};
  }
  return parts;
}

// A skid-steer loader: its wheels never show steering.
bool IsLoader(const Object& root) { return root.FindDescendant("Bucket") != nullptr; }

void AddShadow(Object& owner, const Bounds& hull) {
  // The border is added once to the full width and length: a hull of 2 by 4.5 m gets a shadow of
  // 2.9 by 5.4 m.
  const Vec2 size = Vec2(hull.Size().x, hull.Size().z) + kShadowBorder;
  owner.CreateChild("Shadow", Horizontal(hull.Center())).Add<BlobShadow>(size, Layers::kSceneryMask);
}

// The children of a seat that hands and feet reach for, where the model has them.
constexpr std::pair<IKGoal, const char*> kLimbTargets[] = {{IKGoal::LeftFoot, "LeftFoot"},
                                                           {IKGoal::RightFoot, "RightFoot"},
                                                           {IKGoal::LeftHand, "LeftHand"},
                                                           {IKGoal::RightHand, "RightHand"}};

// Those in front sit up; those behind the first two sit lower, with less room for the legs.
SeatPose PoseOf(int seat, bool isBoat) {
  if (isBoat) return seat == 0 ? SeatPose::BoatStand : SeatPose::BoatSit;
  if (seat == 0) return SeatPose::CarDriver;
  return seat == 1 ? SeatPose::CarPassenger : SeatPose::CarPassengerBack;
}

// The model must have the nodes Seat0 up to Places - 1, or Node throws. Both lists are filled in
// seat order, one entry each per seat, so an index means the same seat in either.
void AddSeats(PooledVehicle& vehicle, const CarSpec& spec) {
  for (int seat = 0; seat < spec.Places; ++seat) {
    Object& place = Node(vehicle.GetObject(), fmt::format("Seat{}", seat));
    vehicle.playersPlaces.emplace_back(place);
    auto& seated = place.Add<VehicleSeat>(PoseOf(seat, spec.IsBoat()));
    for (const auto& [goal, name] : kLimbTargets) {
      // A limb without a target node gets no entry at all, so the list can be shorter than four
      // and must be searched by goal, not by index.
      if (Object* target = place.Find(name)) seated.inverseKinematics.push_back({.Goal = goal, .Target = target});
    }
    vehicle._vehicleSeats.emplace_back(seated);
  }
}

// What both kinds of vehicle need.
void Equip(PooledVehicle& vehicle, const CarSpec& spec, const Handling& handling, const VehicleParts& parts) {
  vehicle.isBoat = spec.IsBoat();
  AddSeats(vehicle, spec);
  // Must come after FindParts, which still needs the nodes that this call can take out of the
  // model.
  AddLooks(vehicle, spec, handling);
  if (!spec.IsBoat()) AddShadow(vehicle.GetObject(), parts.hull);
  // The trailer's shadow hangs on the trailer, so it follows that and not the towing car. Its size
  // comes from the trailer's own boxes, which therefore must still exist here.
  if (parts.trailer) AddShadow(*parts.trailer->root, HullOf(*parts.trailer->root));
}

CarPlayer& BuildPlayerCar(Object& root, const CarSpec& spec) {
  const VehicleParts parts = FindParts(root, spec);
  auto& car = root.Add<CarPlayer>();
  car.type_car = spec.Type;
  // The controller must exist before the cargo, the wheel flags and Equip, which all use it; Equip
  // receives it as the Handling.
  car.CarControllerKorvel = RigVehicle(root, LoadHandling(spec), parts);
  Korvel_VehicleController& controller = *car.CarControllerKorvel;
  controller.loadObject = AddCargoDisplay(root);
  if (controller.loadObject) controller.TransportCargo = controller.loadObject->Get<TransportCargos>();
  if (IsLoader(root)) {
    for (const auto& wheel : controller.allWheelColliders) wheel->keepsUpright = true;
  }
  Equip(car, spec, *car.CarControllerKorvel, parts);
  root.Add<CarSounds>(CarSoundsData::Load(spec.EngineSound), nullptr);
  // Comes after Equip and the cargo display so that the objects they add get the layer too.
  root.SetLayerOfTree(Layers::kCarCollision);
  return car;
}

EnemyCar& BuildRemoteCar(Object& root, const CarSpec& spec, const Handling& driven, ObjectPool& audioSources) {
  const VehicleParts parts = FindParts(root, spec);
  auto& car = root.Add<EnemyCar>();
  Equip(car, spec, driven, parts);
  car.loadObject = AddCargoDisplay(root);
  // The steering turns the mount; a child of it turns it back.
  if (IsLoader(root)) {
    for (int corner = 0; corner < kCornerCount; ++corner) {
      // The mount is null for a model with several bodies, as FindParts leaves it out there.
      if (Object* mount = parts.wheels[corner].model) mount->CreateChild("Upright").Add<BobcatWheel>();
    }
  }
  // Not before Equip, which measures the trailer's hull from its box colliders. The main hull is
  // already held in parts, so the foam below can still use it.
  for (Collider* collider : root.GetAllInChildren<Collider>(Search::All)) DestroyNow(*collider);

  // This car gets no controller of its own, so the values it needs are taken from the driven one.
  car.gears = driven.gears;
  car.finalRatio = driven.finalRatio;
  car.gearShiftUpRPM = driven.gearShiftUpRPM;
  car.maxEngineRPM = driven.maxEngineRPM;
  car.audioType_2 = driven.audioType;
  car.cameraTpsDistance = driven.cameraTpsDistance;
  car.cameraTpsHeight = driven.cameraTpsHeight;
  car.cameraTpsOffsetY = driven.cameraTpsOffsetY;

  if (spec.IsBoat()) {
    AddBoatFoam(root, parts.hull);
  } else {
    car.radius = parts.wheelRadius;
  }
  // The order is front left, front right, rear left, rear right, so the first two corners are the
  // front wheels. Trailer wheels are appended to allWheels afterwards and never count as forward
  // wheels.
  for (int corner = 0; corner < kCornerCount; ++corner) {
    Object* mount = parts.wheels[corner].model;
    if (mount) car.allWheels.push_back(mount);
    if (mount && corner <= kFrontRight) car.forwardWheels.push_back(mount);
  }
  if (parts.trailer) {
    car.isTruck = true;
    car.truck = parts.trailer->root;
    car.allWheels.insert(car.allWheels.end(), parts.trailer->wheels.begin(), parts.trailer->wheels.end());
    if (parts.trailer->legs) parts.trailer->legs->SetActive(false);
  }
  root.Add<CarSounds>(CarSoundsData::Load(spec.EngineSound), &audioSources);
  root.SetLayerOfTree(Layers::kRemoteCar);
  return car;
}

}  // namespace

CarTemplates BuildCarTemplates(const CarSpec& spec, ObjectPool& remoteAudioSources) {
  const std::string model = std::to_string(spec.Id);
  // The model is built twice, so stripping the remote template leaves this one whole. Id 12 gives
  // "Car 12" and "Remote Car 12", both from models/cars/12.glb.
  CarPlayer& local = BuildPlayerCar(TemplateFromModel("Car " + model, model), spec);
  return {local, BuildRemoteCar(TemplateFromModel("Remote Car " + model, model), spec, *local.CarControllerKorvel,
                                remoteAudioSources)};
}

}  // namespace Velmora
