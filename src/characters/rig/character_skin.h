#pragma once

#include <utility>
#include <vector>

#include "characters/catalogue/character_types.h"
#include "characters/rig/ik_solver.h"
#include "engine/scene/component.h"

namespace Velmora {

// A local pose.
struct TransformState {
  Vec3 Position;
  Vec3 EulerAngles;  // degrees
};

// How one character model fits seats, steering wheels and pedals.
class CharacterSkin : public Component {
 public:
  std::vector<std::pair<SeatPose, TransformState>> drivePoseOffsets;
  std::vector<std::pair<IKGoal, Vec3>> boneRotationOffsets;  // Euler degrees
  // Children of the limb ends: +z is where the fingers or toes point, +y the thumb's side or the instep.
  std::vector<std::pair<IKGoal, Ref<Object>>> boneDirections;

  // Empty or zero for what is not listed.
  Ref<Object> GetBoneDirection(IKGoal goal) const { return First(boneDirections, goal); }
  TransformState GetDrivePoseOffset(SeatPose pose) const { return First(drivePoseOffsets, pose); }
  Vec3 GetIKRotationOffset(IKGoal goal) const { return First(boneRotationOffsets, goal); }

 private:
  template <class Key, class Value>
  static Value First(const std::vector<std::pair<Key, Value>>& list, Key key) {
    const auto found = std::ranges::find(list, key, &std::pair<Key, Value>::first);
    return found == list.end() ? Value() : found->second;
  }
};

}  // namespace Velmora
