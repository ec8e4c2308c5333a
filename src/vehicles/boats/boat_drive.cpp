/*
 * Turns steering, throttle and brake into propeller movement and into forces at the stern. Animate
 * swings propeller_boat, and Propel takes its direction from there, so what is seen also steers
 * the boat. Both forces need that point to be under water, while fuel is used either way.
 */
#include "vehicles/boats/boat_drive.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "world/scenery/get_waves.h"

namespace Velmora {
namespace {

constexpr float kSteerLag = 5;
constexpr float kSpinPerFrame = 15;  // degrees
constexpr float kIdleFuelRate = 0.1f;

}  // namespace

void BoatDrive::Animate(const Korvel_VehicleController& boat) {
  steerInputAngle_boat = Lerp(boat.steerInput, steerInputAngle_boat, kSteerLag * Time::Delta());
  propeller_boat->SetLocalEuler({0, -boat.maxSteerAngle_boat * steerInputAngle_boat, 0});
  if (engine_rule) engine_rule->SetLocalRotation(propeller_boat->LocalRotation());

  // The stronger input sets the direction: throttle 0.2 with brake 0.6 spins at -0.6.
  const float spin = boat.brakeInput > boat.throttleInput ? -boat.brakeInput : boat.throttleInput;
  for (const Ref<Object>& propeller : propellers) propeller->Rotate({0, 0, kSpinPerFrame * spin});
}

void BoatDrive::Propel(Korvel_VehicleController& boat) {
  const float effort = std::max(boat.throttleInput, boat.brakeInput);
  const bool running = boat.canControl && boat.fuelTank > 0;
  const Vec3 point = propeller_boat->Position();
  if (point.y <= GetWaves::GetWaveHeight(point)) {
    if (running && effort > 0) {
      // The thrust stays level however the hull lies, or a raised bow would lift the boat out of the water.
      const Vec3 ahead = -Normalized(Horizontal(propeller_boat->Forward()));
      const float power = boat.throttleInput > 0 ? boat.throttleInput : -boat.brakeInput;
      boat.rigid->AddForceAt(ahead * power * boat.moshnost_boat, point, Push::Impulse);
    } else {
      // Without thrust the rudder still bites, in proportion to speed: not at all at rest, and the
      // other way when going astern.
      const float rudder = boat.ForwardSpeed() * boat.rule_coefficient * boat.steerInput;
      boat.rigid->AddForceAt(propeller_boat->Right() * rudder, point, Push::Impulse);
    }
  }
  if (running && boat.useFuelConsumption) {
    // Fuel is counted in seconds at full effort: ten seconds at half throttle take 5, ten of
    // idling take 1.
    const float used = Time::kFixedStep * (effort > 0 ? effort : kIdleFuelRate);
    boat.fuelTank = Clamp(boat.fuelTank - used, 0, boat.fuelTankCapacity);
  }
}

}  // namespace Velmora
