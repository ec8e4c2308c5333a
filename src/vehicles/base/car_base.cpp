/*
 * Applies a tuning record or a single part to a car and keeps wheels, spoiler, paint and physics
 * in step. Initialize must come first, as it hands the data and the controller to the parts. On a
 * model with bodies, SetBody swaps in the wheels component and spoiler slot of the new body, so
 * wheels, rims and spoiler have to be set after it. New wheels are fitted to the controller's
 * colliders over the following frames by a routine.
 */
#include "vehicles/base/car_base.h"

#include "engine/core/log.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicles/base/car_body.h"
#include "vehicles/base/car_tuning_suspension.h"
#include "vehicles/base/car_wheels.h"
#include "vehicles/base/static_spoiler.h"
#include "vehicles/base/wheel.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {

void CarBase::Initialize(Korvel_VehicleController* controller) {
  _carController = controller;
  if (_carColors) _carColors->Initialize(*_data);
  if (_carTuningSuspension) _carTuningSuspension->Initialize(*_data);
  InitializeWheels();
  if (_carBody) {
    _carBody->Initialize(_data);
  } else if (carStaticSpoilerSlot) {
    carStaticSpoilerSlot->Initialize(_data->Spoilers, controller);
  }
  // With a wheels component the pivots are made in UpdateWheelColliders, after the colliders have
  // been placed.
  if (_carWheels || !controller) return;
  for (const auto& wheel : controller->allWheelColliders) wheel->CreatePivot();
}

void CarBase::InitializeWheels() {
  if (!_carWheels) return;
  _carWheels->Initialize(_data, _carController.Get());
  // Only a car without a controller takes its suspension reference from the tuning component.
  if (_carController || !_carTuningSuspension) return;
  _carWheels->SetSuspensionReference(_carTuningSuspension->BodyParent(),
                                     _carTuningSuspension->InitialBodyLocalPosition());
}

void CarBase::ApplyLooks(const TuningData& record) {
  // The body goes first: the wheel and spoiler ids below are then checked against what the new
  // body offers. A car without a controller also loses the body's colliders.
  SetBody(OfferedOrDefault(TuningType::Body, record.Body), !_carController);
  SetWheels(OfferedOrDefault(TuningType::Wheels, record.Wheels));
  SetSpoiler(OfferedOrDefault(TuningType::Spoiler, record.Spoiler));
  ApplyPaint(record);
  SetRimsColor(record.RimsColor);
  SetSuspension(record.Suspension);
}

// Returns the id if the present parts include it, else -1. The factory part's own id may be
// missing from the offers; it becomes -1 without a warning.
int CarBase::OfferedOrDefault(TuningType tuningType, int tuningId) const {
  if (tuningId == kDefaultPart || GetCollectible(tuningType, tuningId)) return tuningId;
  if (!IsDefaultCollectible(tuningType, tuningId)) {
    Log::Warning("{} has no part {} of tuning type {}", GetObject().Name(), tuningId, static_cast<int>(tuningType));
  }
  return kDefaultPart;
}

void CarBase::ApplyPaint(const TuningData& record) {
  if (!_carColors) return;
  CarColors& colors = *_carColors;
  // Starts from the model's own paint, so a colour that the record leaves out does not linger from
  // the previous record.
  colors.ResetToInitial();
  for (const TuningData::ColorData& entry : record.Colors) {
    const auto part = static_cast<CarColorPart>(entry.IdColor);
    if (part == CarColorPart::Body || part == CarColorPart::Second) {
      // Body and second colour share one paint type; if both are in the record, the later entry
      // decides it.
      colors.TypeColor = static_cast<CarColorType>(entry.TypeColor);
      (part == CarColorPart::Body ? colors.Color1 : colors.Color2) = entry.Color;
    } else if (part == CarColorPart::Chameleon) {
      colors.ColorChameleon = entry.Color;
    }
  }
  if (record.WindowsColor) colors.TintingColor = *record.WindowsColor;
  // Makes the colours show in the next frame instead of at the next timed check.
  colors.TimeCheckColor = 0;
}

void CarBase::SetBody(int bodyId, bool destroyColliders) {
  if (!_carBody || (CurrentCarBody() && bodyId == _carBody->GetCurrentId())) return;
  // Must run before the slot changes bodies, because the old body, and its wheels component with
  // it, is destroyed there.
  if (_carWheels) _carWheels->ResetParents();
  _carBody->SetBody(bodyId, _carController.Get());

  CarBody* body = CurrentCarBody();
  // Both now point into the new body, or are null when there is none.
  carStaticSpoilerSlot = body ? body->CarTuningSpoiler : nullptr;
  _carWheels = body ? body->CarWheels : nullptr;
  InitializeWheels();
  // The material list is taken again, since the old one names loaders of the body that has gone.
  _carColors->UpdateMaterials(_carBody->GetBodyMaterials());
  if (body && destroyColliders) body->DestroyColliders();
}

void CarBase::SetWheels(int id) {
  if (!_carWheels || (_carWheels->CurrentWheelsSet() && id == _carWheels->GetCurrentId())) return;
  _carWheels->SetWheels(id);
  if (GetObject().IsShown()) StartRoutine(FitWheels());
}

// A car that went back to its pool in the middle of the fitting would otherwise keep wheels that never turn.
void CarBase::OnEnable() {
  if (_fittingWheels) StartRoutine(FitWheels());
}

// Updates the colliders one frame after the wheels are set and repositions the mounts one frame
// later. The flag stays true if the routine is cut short, which is how OnEnable knows to start it
// again.
Routine CarBase::FitWheels() {
  _fittingWheels = true;
  co_await NextFrame();
  UpdateWheelColliders();
  co_await NextFrame();
  // Checked again because the body, and with it this component, may have changed during the wait.
  if (_carWheels) _carWheels->RepositionParents();
  _fittingWheels = false;
}

void CarBase::UpdateWheelColliders() {
  if (!_carController || !_carWheels) return;
  Korvel_VehicleController& car = *_carController;
  const PerCorner<Ref<Object>>& mounts = _carWheels->Parents;
  car.FrontLeftWheelTransform = mounts[kFrontLeft];
  car.FrontRightWheelTransform = mounts[kFrontRight];
  car.RearLeftWheelTransform = mounts[kRearLeft];
  car.RearRightWheelTransform = mounts[kRearRight];

  // The controller's list of colliders must be in Corner order, as one index serves both sides.
  for (int corner = 0; corner < kCornerCount; ++corner) {
    const Wheel* wheel = _carWheels->WheelAt(corner);
    if (!wheel) continue;
    Korvel_WheelCollider& collider = *car.allWheelColliders.at(corner);
    // Filled only when empty, so a model that is already assigned stays.
    if (!collider.wheelModel) collider.wheelModel = mounts[corner];
    collider.wheelCollider->radius = wheel->Radius();

    // In the car's own axes, so that a slope does not shift the wheel; and from the mount's rest, not its last pose.
    const Ref<Object>& rest = _carWheels->TrackWidthParents[corner];
    const Vec3 hub = collider.GetObject().Parent()->PointToLocal((rest ? rest : mounts[corner])->Position());
    // Sideways and lengthwise position come from the wheel, height from the collider. A hub at
    // (0.8, 0.3, 1.4) and a start height of 0.5 give (0.8, 0.5, 1.4).
    collider.offRoadStartPos = {hub.x, collider.offRoadStartPos.y, hub.z};
    collider.GetObject().SetLocalPosition(collider.offRoadStartPos);
    collider.CreatePivot();
  }
}

void CarBase::SetSpoiler(int id) {
  if (!carStaticSpoilerSlot) return;
  carStaticSpoilerSlot->SetSpoiler(id);
  if (_carBody) {
    // The body's list already includes the spoiler now on it. Without bodies, the spoiler's
    // materials are added to the model's own, which drops those of the spoiler before.
    _carColors->UpdateMaterials(_carBody->GetBodyMaterials());
  } else if (_carColors) {
    _carColors->AddMaterialsToDefaults(carStaticSpoilerSlot->GetMaterials());
  }
}

void CarBase::SetRimsColor(Color32 color) {
  if (_carWheels) _carWheels->SetColor(color);
}

void CarBase::SetSuspension(int id) {
  if (!_carTuningSuspension) return;
  _carTuningSuspension->SetValue(id);
  // The wheels follow after the new height has been set.
  if (_carWheels) _carWheels->UpdateSuspensionPosition();
}

void CarBase::ResetColors() {
  if (_carColors) _carColors->ResetToInitial();
}

void CarBase::UpdateBaseProperties() {
  if (carStaticSpoilerSlot) carStaticSpoilerSlot->UpdateBaseProperties();
}

void CarBase::SetCollectible(TuningType tuningType, int tuningId, bool isBought) {
  if (tuningType == TuningType::Spoiler) {
    SetSpoiler(tuningId);
  } else if (tuningType == TuningType::Wheels) {
    SetWheels(tuningId);
    if (!isBought) SetRimsColor(GetWheelBaseColor(tuningId));
  } else if (tuningType == TuningType::Body) {
    // Read before SetBody, since these getters ask the components that the old body takes with it.
    // The rims colour is put back after the wheels it applies to.
    const int wheels = GetWheelsId(), spoiler = GetSpoilerId();
    const Color32 rims = RimsColor();
    SetBody(tuningId, false);
    SetWheels(wheels);
    SetRimsColor(rims);
    SetSpoiler(spoiler);
  }
}

}  // namespace Velmora
