/*
 * Implements the rounding, angle, vector and rotation helpers as functions without shared state;
 * SmoothDamp keeps its state in the caller's velocity. Repeat underlies the angle wrapping.
 * Normalized turns a vector too short to have a direction into zero, and callers such as AngleAxis
 * and LookRotation test for that zero instead of dividing by it.
 */
#include "engine/core/math.h"

namespace Velmora {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Casting NaN or an out-of-range double to int is undefined, so both are dealt with first: 3e9
// becomes 2147483647.
int Saturated(double whole) {
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The exact solution of the spring's equation, not an Euler step: two half steps land where one
// whole step does, whatever the frame rate. The floor on smoothTime keeps omega finite at zero.
template <class Value>
Value Spring(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const Value offset = from - to;
  const Value push = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  return to + (offset + push) * decay;
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative blends the shorter way round.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

int RoundToInt(double value) { return Saturated(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturated(std::floor(value)); }
int CeilToInt(double value) { return Saturated(std::ceil(value)); }

// Flooring, unlike fmod, also wraps negative values upward: -30 in 360 gives 330. A NaN, as from a
// zero length, fails the test below and gives 0.
float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value rounds up to the length itself.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// From 10 to 350 the wrapped turn is 340, hence -20.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // A negative maxStep moves away from the target; the zero test then keeps equal points from
  // dividing by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  normal = Normalized(normal);
  return v - normal * glm::dot(v, normal);
}

// Unlike acos, atan2 stays accurate near 0 and 180 and needs no unit vectors. Adding 0.0f turns a
// dot product of -0 into +0, for which a zero vector gives 0 rather than 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg; }

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(glm::dot(axis, glm::cross(a, b))); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute w picks the shorter of the two ways round: a turn of 270 reads as 90. Inverse is
  // a conjugate, so both rotations must have unit length.
  return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

// The rightmost factor acts first. ToEuler takes this same order apart, so the two must change
// together.
Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The cosine of the pitch, never negative, so the pitch lies within a quarter turn of level.
  // FromEuler(120, 0, 0) therefore comes back as (60, 180, 180), the same rotation.
  const double level = std::hypot(m[2].x, m[2].z);
  glm::dvec3 radians(std::atan2(-m[2].y, level), 0, 0);
  if (level > 1e-4) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  // Rounding noise just below zero would otherwise read as almost 360.
  const auto wrapped = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
  const Vec3 degrees(glm::degrees(radians));
  return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};
  const Vec3 right = Normalized(glm::cross(up, forward));
  // Forward runs along up, or up is zero, so nothing fixes the roll.
  if (right == Vec3()) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(Mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite vectors the formula below nears zero length. Any perpendicular axis serves for
  // the half turn; the test avoids crossing `from` with an axis nearly parallel to it.
  if (cosine < -0.999999f) return AngleAxis(180, glm::cross(from, std::abs(from.x) < 0.9f ? kRight : kUp));
  // Proportional to the quaternion of the half angle: at 90 degrees, w and the axis part are both
  // 1, and normalizing gives 0.707 each.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Absolute values add up the furthest reach of the three half edges: a cube with half size 1,
// turned 45 degrees about y, reaches 1.414 along x and z. An empty box returns early, as its
// infinities would become NaN. The matrix must be affine, since w is dropped.
Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace Velmora
