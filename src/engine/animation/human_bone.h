#pragma once

#include <array>
#include <cstddef>

namespace Velmora {

// The bones of a humanoid skeleton, parents first. A limb is three consecutive values.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};

// A model is humanoid when it has a node of each of these names.
inline constexpr std::array kHumanBoneNames{
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot",
};

constexpr const char* NameOf(HumanBone bone) { return kHumanBoneNames[static_cast<size_t>(bone)]; }

}  // namespace Velmora
