#pragma once

#include <array>

#include "engine/animation/human_bone.h"
#include "engine/core/math.h"

namespace Velmora::Bake {

// A bone of the one skeleton that all characters share. At rest the figure stands straight, facing +z, with its
// origin between the feet and its arms hanging, and no bone is turned.
struct Joint {
  int parent;
  Vec3 rest;  // metres, model space
};

inline constexpr float kShoulderX = 0.208f, kShoulderY = 1.375f, kElbowY = 1.11f, kWristY = 0.87f;
inline constexpr float kLegX = 0.088f, kThighY = 0.9f, kKneeY = 0.49f, kAnkleY = 0.08f;
inline constexpr float kHipsY = 0.93f, kSpineY = 1.05f, kChestY = 1.22f, kNeckY = 1.44f, kHeadY = 1.5f;
inline constexpr float kHeelZ = -0.06f, kBallZ = 0.13f;

// Indexed by `HumanBone`.
inline const std::array<Joint, kHumanBoneNames.size()> kSkeleton{{
    {-1, {0, kHipsY, 0}},
    {0, {0, kSpineY, 0}},
    {1, {0, kChestY, 0}},
    {2, {0, kNeckY, 0}},
    {3, {0, kHeadY, 0}},
    {2, {-kShoulderX, kShoulderY, 0}},
    {5, {-kShoulderX, kElbowY, 0}},
    {6, {-kShoulderX, kWristY, 0}},
    {2, {kShoulderX, kShoulderY, 0}},
    {8, {kShoulderX, kElbowY, 0}},
    {9, {kShoulderX, kWristY, 0}},
    {0, {-kLegX, kThighY, 0}},
    {11, {-kLegX, kKneeY, 0}},
    {12, {-kLegX, kAnkleY, 0}},
    {0, {kLegX, kThighY, 0}},
    {14, {kLegX, kKneeY, 0}},
    {15, {kLegX, kAnkleY, 0}},
}};

// One more joint, below the head: it carries the hair that would poke through a hat, so a hat can shrink it away.
inline constexpr int kHairJoint = kHumanBoneNames.size();

constexpr int JointOf(HumanBone bone) { return static_cast<int>(bone); }

// Where a joint lies in its parent's space.
inline Vec3 RestOffset(int joint) {
  const Joint& bone = kSkeleton[joint];
  return bone.parent < 0 ? bone.rest : bone.rest - kSkeleton[bone.parent].rest;
}

}  // namespace Velmora::Bake
