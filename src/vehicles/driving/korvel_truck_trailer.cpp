/*
 * Couples a trailer to a truck by a ball joint, and keeps the attachment recorded on both sides.
 * Each physics step passes the truck's braking on to the trailer's wheels, and each frame moves
 * the wheel models to their colliders.
 */
#include "vehicles/driving/korvel_truck_trailer.h"

#include "engine/core/time.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr double kReattachDelay = 1;
constexpr float kBrakeShare = 0.5f;

}  // namespace

void Korvel_TruckTrailer::AttachTrailer(Korvel_VehicleController& truck) {
  if (Time::Now() < _nextAttachTime) return;
  carController = truck;
  joint->Connect(*truck.rigid, kingpin, saddle, jointRestrictions);
  SetAttached(true);
}

void Korvel_TruckTrailer::DetachTrailer() {
  joint->Disconnect();
  SetAttached(false);
}

void Korvel_TruckTrailer::SetAttached(bool state) {
  attached = state;
  // Uncoupling starts the delay too; otherwise a kingpin still at the saddle could couple again at
  // once.
  _nextAttachTime = Time::Now() + kReattachDelay;
  if (legs) legs->SetActive(!state);
  // The truck stays known after uncoupling, for the brakes and for OnEnable.
  if (!carController) return;
  carController->isAttachedTrailer = state;
  carController->attachedTrailer = state ? this : nullptr;
}

// Each time its truck comes out of the pool, it stands straight behind it.
void Korvel_TruckTrailer::OnEnable() {
  if (!carController) return;
  const Object& truck = carController->GetObject();
  // With equal rotations, this origin puts the kingpin exactly on the saddle.
  GetObject().SetPose(truck.PointToWorld(saddle - kingpin), truck.Rotation());
  // Lifts the delay, which would make AttachTrailer return early.
  _nextAttachTime = 0;
  AttachTrailer(*carController);
}

void Korvel_TruckTrailer::OnFixedStep() {
  if (!carController) return;
  const Korvel_VehicleController& truck = *carController;
  // Uncoupled, or with a truck nobody controls, the trailer holds its brakes fully on.
  const float braking = attached && truck.canControl ? truck.brakeInput : 1;
  for (const TrailerWheel& wheel : trailerWheels) {
    wheel.collider->motorTorque = attached && std::abs(wheel.collider->Rpm()) < 1 ? truck.throttleInput : 0;
    wheel.collider->brakeTorque = braking * truck.brakeTorque * kBrakeShare;
  }
}

void Korvel_TruckTrailer::OnFrame() {
  for (const TrailerWheel& wheel : trailerWheels) {
    wheel.model->SetPose(wheel.collider->HubPosition(), wheel.collider->HubRotation());
  }
}

}  // namespace Velmora
