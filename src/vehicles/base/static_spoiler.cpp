/*
 * Puts a copy of the chosen spoiler on its mount and, on a car with a controller, switches the
 * properties in its data on and off with speed. The car's base figures are read in Initialize and
 * passed along with each switch. Taking the wing off ends its effect first.
 */
#include "vehicles/base/static_spoiler.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {

void CarStaticSpoilerSlot::Initialize(SpoilerOffer offer, Korvel_VehicleController* car) {
  _offer = std::move(offer);
  _car = car;
  UpdateBaseProperties();
}

StaticSpoiler* CarStaticSpoilerSlot::GetSpoilerById(int id) const {
  if (id == kDefaultPart) return _offer.DefaultTuningSpoiler.Get();
  const auto found =
      std::ranges::find_if(_offer.AvailableTuningSpoilers, [id](const auto& spoiler) { return spoiler->Id == id; });
  return found == _offer.AvailableTuningSpoilers.end() ? nullptr : found->Get();
}

void CarStaticSpoilerSlot::ApplySpoiler(const StaticSpoiler* original) {
  // Clearing comes before the null check, so a null spoiler empties the slot.
  ClearCurrentSpoiler();
  if (!original) return;

  const auto found =
      std::ranges::find_if(_mountOverrides, [=](const auto& entry) { return entry.Spoiler.Get() == original; });
  const SpoilerMountOverride place = found == _mountOverrides.end() ? SpoilerMountOverride() : *found;
  Object* mount = (place.MountPoint ? place.MountPoint : _parent).Get();
  if (!mount) return Log::Warning("Parent transform is null!");

  _current = Instantiate(*original, {.parent = mount});
  Object& wing = _current->GetObject();
  // The offset adds to the position that the copy brings from its template.
  wing.SetLocalPosition(wing.LocalPosition() + place.LocalPositionOffset);
  wing.SetLayerOfTree(mount->Layer());
}

void CarStaticSpoilerSlot::ClearCurrentSpoiler() {
  // The effect has to end while _current still exists, because its SpoilerData is what undoes it.
  ApplyPhysics(false);
  if (_current) DestroyNow(_current->GetObject());
}

void CarStaticSpoilerSlot::UpdateBaseProperties() {
  if (_car) _baseProperties = BaseProperties::Of(*_car);
}

void CarStaticSpoilerSlot::OnFrame() {
  // At exactly the threshold the effect is off.
  if (HasPhysics()) ApplyPhysics(_car->speed > _current->SpoilerData->SpeedToChangeValues);
}

bool CarStaticSpoilerSlot::HasPhysics() const { return _car && _current && _current->SpoilerData; }

void CarStaticSpoilerSlot::ApplyPhysics(bool enabled) {
  if (!HasPhysics()) return;
  _current->SpoilerData->ApplyProperty(*_car, enabled, enabled);
  _current->SpoilerData->ApplyDynamicProperty(*_car, _baseProperties, enabled, enabled);
}

}  // namespace Velmora
