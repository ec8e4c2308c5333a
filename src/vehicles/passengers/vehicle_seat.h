#pragma once

#include <vector>

#include "characters/catalogue/character_types.h"
#include "characters/rig/ik_solver.h"
#include "engine/scene/object.h"

namespace Velmora {

class Animator;
class EnemieScript;
class HatChanger;

// A seat of a vehicle that shows the character who sits there, in the seat's pose. The characters are other players'
// avatars, from the pools of the registry, which the seat asks through RemoteRides.
class VehicleSeat : public Component {
 public:
  // Where a hand or a foot of the seated character goes: the wheel, the handlebars, the pedals.
  struct LimbTarget {
    IKGoal Goal = IKGoal::LeftFoot;
    Ref<Object> Target;  // reached, and its rotation taken
    Ref<Object> Hint;    // where the knee or elbow bends to; may be empty
  };

  explicit VehicleSeat(SeatPose pose) : _pose(pose) {}

  // Seats a character of that skin, wearing the hat; a skin that is not in the catalogue shows the first one. The same
  // skin stays seated, and only changes its hat.
  void SetSkin(int skinId, HatType hat);
  void RemoveSkin();
  void SetHat(HatType hat);
  int SkinId() const { return _skinId; }
  Ref<EnemieScript> Skin() const { return _skin; }
  SeatPose Pose() const { return _pose; }

  std::vector<LimbTarget> inverseKinematics;

 private:
  struct IKEntry {
    IKSolver Solver;
    Ref<Object> Target;
    Ref<Object> Hint;
    Ref<Object> Direction;  // the model's reference for the limb's end; may be empty
  };

  // After the animation, so that the limbs reach their targets over the animated pose.
  void OnAfterFrame() override;

  SeatPose _pose;
  Fresh<std::vector<IKEntry>> _iks;
  int _skinId = -1;
  Ref<EnemieScript> _skin;
  Ref<Animator> _animator;  // the seated character's
  Ref<HatChanger> _hats;    // the seated character's
};

}  // namespace Velmora
