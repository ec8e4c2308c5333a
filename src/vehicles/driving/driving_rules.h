#pragma once

// The small rules of tyres and roads, as plain functions.

#include <array>
#include <optional>

#include "vehicles/driving/ground_material.h"

namespace Velmora {

inline constexpr float kMetresPerSecondToKmh = 3.6f;

// How many wheels stand on each kind of ground.
using WheelsByGround = std::array<int, kGroundCount>;

bool IsBadRoad(const WheelsByGround& wheels, bool isOffRoadCar);
// The body's drag there; `offroadPower` is in per cent.
float BadRoadDrag(int offroadPower, bool isOffRoadCar);
float GroundGrip(int groundIndex, bool isOffRoadCar);

// What traction control leaves of a motor torque; nothing while it cuts in.
std::optional<float> TractionControlled(float torque, float rpm, float forwardSlip, float slipLimit, float strength);
bool AntiLockReleases(float brakeTorque, float forwardSlip, float threshold);
// Degrees for one front wheel: the inner one turns farther.
float WheelSteerAngle(float steerInput, float angle, bool isLeft);
// A mark is as wide as the tread while the tyre slides along its rolling direction, and half that across it.
float SkidWidth(float treadWidth, float degreesFromForward);

}  // namespace Velmora
