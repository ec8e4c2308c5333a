/*
 * Turns the upper and middle bones of a limb towards a two-bone solution, blended with the
 * animated pose by the weight.
 */
#include "characters/rig/ik_solver.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone.h"
#include "engine/scene/object.h"

namespace Velmora {

IKSolver::IKSolver(const Animator& skeleton, IKGoal goal) {
  if (!skeleton.IsHumanoid()) return;
  using enum HumanBone;
  constexpr std::array kLimbs{LeftUpperLeg, RightUpperLeg, LeftUpperArm, RightUpperArm};
  // `kLimbs` must keep the order of IKGoal, and a limb's three bones must be neighbours in
  // HumanBone.
  const int upper = static_cast<int>(kLimbs.at(static_cast<size_t>(goal)));
  _root = skeleton.GetBone(static_cast<HumanBone>(upper));
  _middle = skeleton.GetBone(static_cast<HumanBone>(upper + 1));
  _end = skeleton.GetBone(static_cast<HumanBone>(upper + 2));
}

void IKSolver::SetIKRotation(Quat rotation) {
  if (Acts()) _end->SetRotation(Slerp(_end->Rotation(), rotation, _weight));
}

void IKSolver::SetIKPosition(Vec3 target) {
  if (!Acts()) return;
  constexpr float kNoHint = 1e-10f;
  const Vec3 root = _root->Position(), middle = _middle->Position(), end = _end->Position();
  const Vec3 hint = std::exchange(_hint, {});
  // The double product points from the root-end line towards the present middle joint: with root
  // (0,0,0), middle (1,1,0) and end (2,0,0) it gives (0,4,0).
  const Vec3 bend =
      SquareLength(hint) < kNoHint ? glm::cross(end - root, glm::cross(end - root, end - middle)) : hint - root;
  const Vec3 joint = PlaceMiddleJoint(root, target, Distance(root, middle), Distance(middle, end), bend);
  if (!IsFinite(joint)) return;

  const auto swing = [this](Object& bone, Vec3 from, Vec3 to) {
    bone.SetRotation(Slerp(bone.Rotation(), FromToRotation(from, to) * bone.Rotation(), _weight));
  };
  swing(*_root, middle - root, joint - root);
  // Positions are read again here because turning the root has already moved the joints below it.
  swing(*_middle, _end->Position() - _middle->Position(), target - joint);
}

}  // namespace Velmora
