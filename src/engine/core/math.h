#pragma once

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Velmora {

// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight(1, 0, 0);
inline constexpr Vec3 kUp(0, 1, 0);
inline constexpr Vec3 kDown(0, -1, 0);
inline constexpr Vec3 kForward(0, 0, 1);

// Unlike std::clamp, defined when the bounds are crossed: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float Square(float value) { return value * value; }

// The interpolations hold t within 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);
// Where `value` lies between a and b, within 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
constexpr float SmoothStep(float a, float b, float value) {
  const float t = InverseLerp(a, b, value);
  return t * t * (3 - 2 * t);
}

// The nearest whole number, ties to the even one. Saturates; 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped spring that arrives in about `smoothTime` seconds; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float SquareLength(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec3 v) { return std::sqrt(SquareLength(v)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }
// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
// Positive when the turn from a to b is clockwise, looking down the axis.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
float Angle(Quat a, Quat b);
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  // The box around this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Velmora
