#include "bake/characters/stance.h"

#include <cmath>
#include <numbers>

#include "engine/animation/two_bone.h"

namespace Velmora::Bake {
namespace {

constexpr float kRightSide = 1, kLeftSide = -1;

Vec3 PointOnSide(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }
Vec3 TurnOnSide(Vec3 euler, float side) { return {euler.x, euler.y * side, euler.z * side}; }

Stance::Leg Mix(const Stance::Leg& a, const Stance::Leg& b, float t) {
  return {glm::mix(a.ankle, b.ankle, t), glm::mix(a.knee, b.knee, t), glm::mix(a.turn, b.turn, t)};
}

// Works a stance out in model space, from the hips outwards.
class Solver {
 public:
  explicit Solver(const Stance& stance) {
    _position[0] = stance.hips;
    _rotation[0] = FromEuler(stance.hipsTurn);
    for (HumanBone bone : {HumanBone::Spine, HumanBone::Chest}) Hang(JointOf(bone), stance.backTurn / 2.0f);
    for (HumanBone bone : {HumanBone::Neck, HumanBone::Head}) Hang(JointOf(bone), stance.headTurn / 2.0f);
    PlaceArm(JointOf(HumanBone::RightUpperArm), stance.rightArm, kRightSide);
    PlaceArm(JointOf(HumanBone::LeftUpperArm), stance.leftArm, kLeftSide);
    PlaceLeg(JointOf(HumanBone::RightUpperLeg), stance.rightLeg, kRightSide);
    PlaceLeg(JointOf(HumanBone::LeftUpperLeg), stance.leftLeg, kLeftSide);
  }

  Quat LocalRotation(int joint) const {
    const int parent = kSkeleton[joint].parent;
    return glm::normalize(parent < 0 ? _rotation[joint] : glm::inverse(_rotation[parent]) * _rotation[joint]);
  }

 private:
  void Hang(int joint, Vec3 turn) {
    const int parent = kSkeleton[joint].parent;
    _position[joint] = _position[parent] + _rotation[parent] * RestOffset(joint);
    _rotation[joint] = _rotation[parent] * FromEuler(turn);
  }

  void PlaceArm(int upper, const Stance::Arm& arm, float side) {
    const int chest = JointOf(HumanBone::Chest);
    const Vec3 wrist = _position[chest] + _rotation[chest] * (PointOnSide(arm.wrist, side) - kSkeleton[chest].rest);
    Reach(upper, wrist, _rotation[chest] * PointOnSide(arm.elbow, side), -1);
    Hang(upper + 2, TurnOnSide(arm.turn, side));
  }

  void PlaceLeg(int upper, const Stance::Leg& leg, float side) {
    Reach(upper, PointOnSide(leg.ankle, side), PointOnSide(leg.knee, side), 1);
    _rotation[upper + 2] = FromEuler(TurnOnSide(leg.turn, side));
  }

  // Both bones share one hinge axis, so the limb never twists. `restBend` is the z towards which it bends at rest.
  void Reach(int upper, Vec3 end, Vec3 bend, float restBend) {
    Hang(upper, Vec3(0));
    const Vec3 root = _position[upper];
    const Vec3 middle = PlaceMiddleJoint(root, end, -RestOffset(upper + 1).y, -RestOffset(upper + 2).y, bend);
    const Vec3 hinge = glm::normalize(glm::cross(root - end, bend * restBend));
    const auto along = [&](Vec3 from, Vec3 to) {
      const Vec3 up = glm::normalize(from - to);
      return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
    };
    _rotation[upper] = along(root, middle);
    _rotation[upper + 1] = along(middle, end);
    _position[upper + 1] = middle;
  }

  std::array<Vec3, kSkeleton.size()> _position{};
  std::array<Quat, kSkeleton.size()> _rotation{};
};

}  // namespace

Stance& Stance::Arms(const Arm& both) {
  rightArm = leftArm = both;
  return *this;
}

Stance& Stance::Legs(const Leg& both) {
  rightLeg = leftLeg = both;
  return *this;
}

Stance::Arm Mix(const Stance::Arm& a, const Stance::Arm& b, float t) {
  // A straight line between far places would lead through the shoulder, so the hand swings forwards on its way.
  constexpr float kArc = 1.3f;
  const float travel = glm::distance(a.wrist, b.wrist);
  const Vec3 arc(0, 0, kArc * travel * travel * t * (1 - t));
  return {glm::mix(a.wrist, b.wrist, t) + arc, glm::mix(a.elbow, b.elbow, t), glm::mix(a.turn, b.turn, t)};
}

Stance Mix(const Stance& a, const Stance& b, float t) {
  return {glm::mix(a.hips, b.hips, t),         glm::mix(a.hipsTurn, b.hipsTurn, t), glm::mix(a.backTurn, b.backTurn, t),
          glm::mix(a.headTurn, b.headTurn, t), Mix(a.rightArm, b.rightArm, t),      Mix(a.leftArm, b.leftArm, t),
          Mix(a.rightLeg, b.rightLeg, t),      Mix(a.leftLeg, b.leftLeg, t)};
}

Stance Mirror(const Stance& stance) {
  return {.hips = PointOnSide(stance.hips, kLeftSide),
          .hipsTurn = TurnOnSide(stance.hipsTurn, kLeftSide),
          .backTurn = TurnOnSide(stance.backTurn, kLeftSide),
          .headTurn = TurnOnSide(stance.headTurn, kLeftSide),
          .rightArm = stance.leftArm,
          .leftArm = stance.rightArm,
          .rightLeg = stance.leftLeg,
          .leftLeg = stance.rightLeg};
}

Stance Keyed(float t, std::initializer_list<StanceKey> keys) {
  const StanceKey* before = keys.begin();
  if (t <= before->at) return before->stance;
  for (const StanceKey& key : keys) {
    if (t < key.at) return Mix(before->stance, key.stance, glm::smoothstep(before->at, key.at, t));
    before = &key;
  }
  return before->stance;
}

Stance::Arm SwungArm(float swing, float bend, float outwards) {
  const auto hanging = [](float degrees) { return FromEuler({-degrees, 0, 0}) * Vec3(0, -1, 0); };
  const Vec3 reach = hanging(swing) * (kShoulderY - kElbowY) + hanging(swing + bend) * (kElbowY - kWristY);
  return {.wrist = Vec3(kShoulderX + outwards, kShoulderY, 0) + reach,
          .elbow = hanging(swing + bend / 2 - 90) + Vec3(0.25f, 0, 0)};
}

std::array<Quat, kSkeleton.size()> Solve(const Stance& stance) {
  const Solver solver(stance);
  std::array<Quat, kSkeleton.size()> rotations{};
  for (int joint = 0; joint < std::ssize(rotations); ++joint) rotations[joint] = solver.LocalRotation(joint);
  return rotations;
}

float Wave(float turns) { return std::sin(2 * std::numbers::pi_v<float> * turns); }

}  // namespace Velmora::Bake
