#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "vehicles/driving/handling.h"

namespace Velmora {

class Korvel_VehicleController;

// A wheel of a model.
struct WheelPart {
  Vec3 hub;                 // in the vehicle's space
  Object* model = nullptr;  // moved and spun with the wheel; may be given later, as its collider's `wheelModel`
};

// A trailer, as a child of the truck with its own colliders, standing straight behind it.
struct TrailerParts {
  Object* root = nullptr;
  std::vector<Object*> wheels;
  Vec3 hitch;  // in the truck's space
  Object* legs = nullptr;
};

// What the driving needs to know of a vehicle's model. Points are in the space of its root, whose origin is on the
// ground (a boat's at the waterline), with +z forward.
struct VehicleParts {
  Bounds hull;
  Vec3 driversEye;

  std::array<WheelPart, 4> wheels;  // front left, front right, rear left, rear right
  std::vector<WheelPart> extraRearWheels;
  float wheelRadius = 0.33f;
  bool leavesSkidMarks = true;
  std::optional<TrailerParts> trailer;

  Object* rudder = nullptr;         // swings about its own y
  std::vector<Object*> propellers;  // spin about their own z
};

// Makes a template drivable: adds the body, the controller, and the wheels or the buoyancy. The root must not be
// awake yet, and should carry solid colliders on Layers::kCarCollision. Its name keys the stored fuel.
Korvel_VehicleController& RigVehicle(Object& root, const Handling& handling, const VehicleParts& parts);

}  // namespace Velmora
