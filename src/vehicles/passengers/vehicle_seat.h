#pragma once

#include "characters/catalogue/character_types.h"
#include "engine/scene/object.h"

namespace Velmora {

// A seat of a vehicle that shows the character who sits there, in the seat's pose.
class VehicleSeat : public Component {
 public:
  explicit VehicleSeat(SeatPose pose) : _pose(pose) {}

  // Seats a character of that skin, wearing the hat; a skin that is not in the catalogue shows the first one.
  void SetSkin(int skinId, HatType hat);
  void RemoveSkin();
  void SetHat(HatType hat);
  int SkinId() const { return _skinId; }
  Ref<Object> Skin() const { return _skin; }
  SeatPose Pose() const { return _pose; }

 private:
  SeatPose _pose;
  int _skinId = -1;
  Ref<Object> _skin;
};

}  // namespace Velmora
