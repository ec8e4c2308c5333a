#pragma once

#include "characters/catalogue/character_types.h"
#include "engine/scene/object.h"

namespace Velmora {

class EnemieScript;

// A seat of a vehicle that shows the character who sits there, in the seat's pose. The characters are other players'
// avatars, from the pools of the registry.
class VehicleSeat : public Component {
 public:
  explicit VehicleSeat(SeatPose pose) : _pose(pose) {}

  // Seats a character of that skin, wearing the hat; a skin that is not in the catalogue shows the first one. The same
  // skin stays seated, and only changes its hat.
  void SetSkin(int skinId, HatType hat);
  void RemoveSkin();
  void SetHat(HatType hat);
  int SkinId() const { return _skinId; }
  Ref<EnemieScript> Skin() const { return _skin; }
  SeatPose Pose() const { return _pose; }

 private:
  SeatPose _pose;
  int _skinId = -1;
  Ref<EnemieScript> _skin;
};

}  // namespace Velmora
