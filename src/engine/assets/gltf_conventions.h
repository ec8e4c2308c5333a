#pragma once

// What the reader and the writer of glTF must agree on.

#include <array>

#include "engine/assets/model_data.h"

namespace Velmora::Gltf {

// glTF is right-handed, with +x to a model's left. Mirroring x converts either way; it also reverses each triangle.
inline Vec3 MirrorVector(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Vec4 MirrorRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
inline Mat4 MirrorMatrix(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

inline Vec4 MirrorKey(ClipData::Channel::Target target, Vec4 value) {
  using enum ClipData::Channel::Target;
  if (target == Rotation) return MirrorRotation(value);
  return {target == Position ? MirrorVector(value) : Vec3(value), 0};
}

// glTF's colours are linear light; ours are as displayed.
inline float ToLinear(float shown) {
  return shown <= 0.04045f ? shown / 12.92f : std::pow((shown + 0.055f) / 1.055f, 2.4f);
}
inline float ToShown(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// By ClipData::Channel::Target and by ColliderData::Shape.
inline constexpr std::array kTargetPaths{"translation", "rotation", "scale"};
inline constexpr std::array kColliderShapes{"box", "sphere", "capsule", "mesh"};

enum ComponentType { kByte = 5120, kUnsignedByte, kShort, kUnsignedShort, kUnsignedInt = 5125, kFloat };
enum PrimitiveMode { kPoints = 0, kTriangles = 4 };

}  // namespace Velmora::Gltf
