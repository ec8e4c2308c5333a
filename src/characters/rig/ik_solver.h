#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Velmora {

class Animator;
class Object;

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Bends an arm or a leg so that its end reaches a target. Use it after the frame's animation: set the weight, the
// hint and the rotation, then the position. Everything is in scene space.
class IKSolver {
 public:
  IKSolver(Ref<Object> root, Ref<Object> middle, Ref<Object> end) : _root(root), _middle(middle), _end(end) {}
  // On a skeleton that is not humanoid it does nothing.
  IKSolver(const Animator& skeleton, IKGoal goal);

  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }
  // The knee or elbow points there in the next solve. Without a hint the limb keeps the plane that it bends in.
  void SetIKHintPosition(Vec3 position) { _hint = position; }
  void SetIKRotation(Quat rotation);
  void SetIKPosition(Vec3 target);

 private:
  bool Acts() const { return _root && _middle && _end && _weight > 0; }

  Ref<Object> _root, _middle, _end;
  float _weight = 0;  // 0..1
  Vec3 _hint;         // zero for none
};

}  // namespace Velmora
