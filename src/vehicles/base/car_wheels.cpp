/*
 * Replaces a car's wheels with copies of a set's templates. Initialize has to come first, as it
 * brings the data and records where the corners stand; later places are worked out from that
 * record. Mounting puts the corners back and notes an inset for each, which RepositionParents
 * turns into a shift. On a car without a controller, the same step also makes up for the height of
 * the body.
 */
#include "vehicles/base/car_wheels.h"

#include "engine/core/log.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicles/base/wheel.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

constexpr Color32 kUnpainted{0, 0, 0, 0};

Wheel* OwnTemplate(const WheelsSetData& set, int corner) {
  return PerCorner<Ref<Wheel>>{set.FrontLeftWheel, set.FrontRightWheel, set.RearLeftWheel, set.RearRightWheel}[corner]
      .Get();
}

Wheel* TemplateFor(const WheelsSetData& set, int corner) {
  // A set that has only FrontRightWheel fills every corner, since the others fall back to
  // FrontLeftWheel and then to it.
  if (Wheel* own = OwnTemplate(set, corner); own || corner == kFrontRight) return own;
  return (set.FrontLeftWheel ? set.FrontLeftWheel : set.FrontRightWheel).Get();
}

}  // namespace

void CarWheels::Initialize(CarBaseDataPtr data, Korvel_VehicleController* controller) {
  _data = std::move(data);
  _carController = controller;
  // The record is taken once: by a later call the corners may have been moved, and their insets
  // would count twice.
  if (_snapshot) return;
  _snapshot.emplace();
  for (int corner = 0; corner < kCornerCount; ++corner) {
    if (controller) {
      (*_snapshot)[corner] = controller->allWheelColliders.at(corner)->wheelCollider->center;
    } else if (TrackWidthParents[corner]) {
      (*_snapshot)[corner] = TrackWidthParents[corner]->LocalPosition();
    }
  }
}

const WheelsSetData* CarWheels::GetWheelsById(int id) const {
  if (!_data || !_data->HasWheels()) return nullptr;
  if (id == kDefaultPart) return &*_data->DefaultWheels;
  const auto found = std::ranges::find(_data->AvailableWheels, id, &WheelsSetData::Id);
  return found == _data->AvailableWheels.end() ? nullptr : &*found;
}

bool CarWheels::IsDefaultId(int id) const {
  const WheelsSetData* factory = GetWheelsById(kDefaultPart);
  return factory && factory->Id == id;
}

Color32 CarWheels::GetBaseColorById(int id) const {
  const WheelsSetData* set = GetWheelsById(id);
  return set ? set->BaseColor : kUnpainted;
}

Wheel* CarWheels::WheelAt(int corner) const { return _mounted.at(corner).wheel.Get(); }

void CarWheels::ApplyWheelsSet(const WheelsSetData* set) {
  if (!set) return Log::Warning("Wheels set is null!");
  // Emptying _mounted first also clears the insets, so a corner that the new set leaves bare has
  // none.
  for (const Mounted& mounted : std::exchange(_mounted, {})) {
    if (mounted.wheel) DestroyNow(mounted.wheel->GetObject());
  }
  ResetParents();
  for (int corner = 0; corner < kCornerCount; ++corner) Mount(*set, corner);
  // This must precede SetColor, which reads BaseColor from _currentSet when no colour was chosen.
  _currentSet = set;
  SetColor(_rimsColor);
}

void CarWheels::Mount(const WheelsSetData& set, int corner) {
  const Wheel* original = TemplateFor(set, corner);
  if (!original) return;
  if (!Parents[corner]) return Log::Warning("Parent transform is null!");

  const Wheel* factory = TemplateFor(*_data->DefaultWheels, corner);
  const float factoryRadius = factory ? factory->Radius() : 1;
  // With a factory radius of 0.35 m and a template of 0.5 m the ratio is 0.7; a half width of 0.2
  // m then becomes 0.14 m, and against a factory 0.11 m the inset is 0.03 m.
  const float ratio = factoryRadius > 0 ? factoryRadius / original->Radius() : 1;
  Vec3 offset = IsDefaultId(set.Id) ? Vec3() : _data->CustomWheelsOffset;
  if (!IsLeft(corner)) offset.x = -offset.x;

  Wheel& wheel = Instantiate(*original, {.parent = Parents[corner].Get()});
  // Only a borrowed template is turned; a left corner with its own is taken as it was modelled.
  wheel.SetRotation(wheel.GetObject().LocalEuler(), IsLeft(corner) && !OwnTemplate(set, corner));
  wheel.GetObject().SetLocalPosition(offset);
  wheel.GetObject().SetLocalScale(Vec3(ratio));
  wheel.GetObject().SetLayerOfTree(Parents[corner]->Layer());
  _mounted[corner] = {wheel, original->HalfWidth() * ratio - (factory ? factory->HalfWidth() : 0)};
}

void CarWheels::SetColor(Color32 color) {
  _rimsColor = color;
  for (const Mounted& mounted : _mounted) {
    if (mounted.wheel) mounted.wheel->SetColor(color == kUnpainted ? _currentSet->BaseColor : color);
  }
}

void CarWheels::ResetParents() {
  for (int corner = 0; corner < kCornerCount; ++corner) Place(corner, 0);
}

void CarWheels::RepositionParents() {
  for (int corner = 0; corner < kCornerCount; ++corner) Place(corner, _mounted[corner].inset);
}

void CarWheels::Place(int corner, float inset) {
  if (!_snapshot) return;
  // Starting from the record rather than the present place lets this run repeatedly without the
  // shifts adding up.
  const Vec3 place = (*_snapshot)[corner] + kRight * (IsLeft(corner) ? inset : -inset);
  if (_carController) {
    _carController->allWheelColliders.at(corner)->wheelCollider->center = place;
  } else if (const Ref<Object>& mount = TrackWidthParents[corner]) {
    mount->SetLocalPosition(place + SuspensionOffset(*mount));
  }
}

void CarWheels::SetSuspensionReference(Object& bodyParent, Vec3 initialLocalPosition) {
  _suspensionParent = bodyParent;
  _initialSuspensionPosition = initialLocalPosition;
  UpdateSuspensionPosition();
}

void CarWheels::UpdateSuspensionPosition() {
  if (!_carController) RepositionParents();
}

Vec3 CarWheels::SuspensionOffset(const Object& mount) const {
  if (!_suspensionParent || !mount.IsInside(*_suspensionParent)) return {};
  // If the body rises by 0.05 m, the offset is -0.05 m, which cancels the rise for a mount inside
  // it. It is turned from the space of the body's parent, through world space, into that of the
  // mount's parent.
  Vec3 offset = _initialSuspensionPosition - _suspensionParent->LocalPosition();
  if (const Object* above = _suspensionParent->Parent()) offset = above->DirectionToWorld(offset);
  return mount.Parent() ? mount.Parent()->DirectionToLocal(offset) : offset;
}

}  // namespace Velmora
