/*
 * Swaps the body under a car's mount and tells listeners about it. SetBody finds the template,
 * removes the old body, clones the new one and then initializes its features and spoiler slot with
 * the controller. BodyChanged fires before that initialization, so a listener may read the new
 * body's id but must not count on its parts being ready. The seats listen to it to move to the
 * body's offset.
 */
#include "vehicles/base/car_body.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "vehicles/base/static_spoiler.h"
#include "vehicles/features/air_suspension.h"
#include "vehicles/features/dynamic_spoiler.h"

namespace Velmora {

void CarBody::Initialize(Korvel_VehicleController* controller) {
  Features.SetCar(controller);
  if (CarTuningSpoiler) CarTuningSpoiler->Initialize(Spoilers, controller);
}

void CarBody::DestroyColliders() {
  for (Collider* collider : GetObject().GetAllInChildren<Collider>()) Destroy(*collider);
}

CarBody* CarBodySlot::GetBodyById(int id) const {
  if (!_data) return nullptr;
  // Only -1 reaches the factory body here; its own id is searched for among the bodies on offer.
  return id == kDefaultPart ? _data->DefaultBody.Get() : _data->GetBodyById(id);
}

bool CarBodySlot::IsDefaultId(int id) const {
  const CarBody* factory = GetBodyById(kDefaultPart);
  return factory && factory->Id == id;
}

void CarBodySlot::SetBody(int id, Korvel_VehicleController* controller) {
  ApplyBody(GetBodyById(id));
  if (_current) _current->Initialize(controller);
}

void CarBodySlot::ApplyBody(const CarBody* original) {
  // Returns before anything is cleared, so the present body stays on.
  if (!original) return Log::Warning("Body is null!");
  ClearCurrentBody();
  if (_parent) {
    _current = Instantiate(*original, {.parent = _parent.Get()});
    // The clone takes the layer of its mount, down through its children.
    _current->GetObject().SetLayerOfTree(_parent->Layer());
  } else {
    Log::Warning("Parent transform is null!");
  }
  BodyChanged();
}

// The old body's parts let go of the physics now, so that they cannot undo the tuning that follows a body change.
void CarBodySlot::ClearCurrentBody() {
  if (!_current) return;
  if (_current->CarTuningSpoiler) _current->CarTuningSpoiler->ClearCurrentSpoiler();
  if (const auto& spoiler = _current->Features._spoiler) spoiler->SetProperties(false, false);
  if (const auto& suspension = _current->Features._airSuspension) suspension->SetProperties(false, false);
  // Destroyed at once, so listeners of the event below find no current body.
  DestroyNow(_current->GetObject());
  BodyChanged();
}

CarMaterialColorList CarBodySlot::GetBodyMaterials() const {
  if (!_current) return {};
  CarMaterialColorList list = _current->CarMaterialColors;
  if (const auto& slot = _current->CarTuningSpoiler) std::ranges::copy(slot->GetMaterials(), std::back_inserter(list));
  return list;
}

void CarBodySeats::OnWake() {
  if (_carBody) _carBody->BodyChanged.Subscribe(this, &CarBodySeats::ApplyOffset);
  // Applied once by hand, as a body may have been set before this object woke.
  ApplyOffset();
}

void CarBodySeats::ApplyOffset() {
  const CarBody* body = _carBody ? _carBody->CurrentCarBody() : nullptr;
  const auto found = body ? std::ranges::find(_offsets, body->Id, &Pair<int, Vec3>::Key) : _offsets.end();
  // Without a body, or with one that has no entry, the seats go to the default offset.
  GetObject().SetLocalPosition(found == _offsets.end() ? _defaultOffset : found->Value);
}

}  // namespace Velmora
