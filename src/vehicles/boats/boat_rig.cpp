/*
 * Gives a boat's root object its drive, buoyancy and foam, placed by the hull bounds. The
 * controller's rigid body has to be there already, since the buoyancy is handed it here.
 */
#include "vehicles/boats/boat_rig.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/boats/archimed_water.h"
#include "vehicles/boats/boat_drive.h"
#include "vehicles/boats/boat_foam.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/vehicle_rig.h"

namespace Velmora {
namespace {

constexpr float kPropellerDepth = 0.45f;
// Half immersed, which is with its origin at the surface, hull and points together lift this much of `coefficient`.
constexpr float kLiftAtWaterline = 0.95f / 2;

}  // namespace

void RigBoat(Korvel_VehicleController& boat, const VehicleParts& parts) {
  Object& root = boat.GetObject();
  Object& stern = root.CreateChild("Stern", {0, -kPropellerDepth, parts.hull.min.z});
  // The half turn sits on this parent because Animate overwrites the local angles of Thrust.
  stern.SetLocalEuler({0, 180, 0});
  auto& drive = root.Add<BoatDrive>();
  drive.propeller_boat = stern.CreateChild("Thrust");
  drive.engine_rule = parts.rudder;
  drive.propellers.assign(parts.propellers.begin(), parts.propellers.end());
  boat.boatDrive = drive;

  auto& water = root.Add<ArchimedWater>();
  water.rigid = boat.rigid;
  // At half immersion the hull gives 0.7 * 0.5 = 0.35 and the points 0.25 * 0.5 = 0.125, together
  // 0.475; dividing by that makes the lift per step cancel gravity.
  water.coefficient = Physics::kGravity * Time::kFixedStep / kLiftAtWaterline;
  water.coefficient_drag = boat.waterDrag;
  water.coefficient_drag_side = 0.12f;
  water.coefficient_drag_down = 0.03f;
  water.coefficient_angularDrag_2 = {0.95f, 0.95f, 0.95f};
  water.coefficient_angularDrag_speed_coeff_1.y = 40'000;
  const Vec3 reach = parts.hull.Size() * 0.42f;
  // The points lie at the height of the origin, so on level water an upright hull has them
  // immersed as deep as it is.
  water.pointsForce = {{-reach.x, 0, reach.z}, {reach.x, 0, reach.z}, {-reach.x, 0, -reach.z}, {reach.x, 0, -reach.z}};

  AddBoatFoam(root, parts.hull);
}

}  // namespace Velmora
