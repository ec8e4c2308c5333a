#include "vehicles/passengers/vehicle_seat.h"

#include "characters/catalogue/skin_catalog.h"
#include "characters/character_animation_parameters.h"
#include "characters/character_builder.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"

namespace Velmora {

void VehicleSeat::SetSkin(int skinId, HatType hat) {
  RemoveSkin();
  _skinId = skinId >= 0 && skinId < std::ssize(SkinCatalog()) ? skinId : 0;
  Object& character = GetObject().CreateChild("Passenger");
  character.SetActive(false);
  character.SetLayerOfTree(GetObject().Layer());
  BuildCharacter(character, _skinId, CharacterRole::Remote);
  character.Require<Animator>().SetFloat(CharacterAnimationParameters::SeatPose, static_cast<float>(_pose));
  character.SetActive(true);
  _skin = character;
  SetHat(hat);
  if (auto* cargo = character.Get<HandCargoChanger>()) cargo->ChangeCargo(HandCargoType::None);
}

void VehicleSeat::RemoveSkin() {
  if (_skin) Destroy(*_skin);
  _skin = nullptr;
  _skinId = -1;
}

void VehicleSeat::SetHat(HatType hat) {
  if (!_skin) return;
  HatChanger* hats = _skin->Get<HatChanger>();
  if (hats && hats->CurrentHatType() != hat) hats->ChangeHat(hat);
}

}  // namespace Velmora
