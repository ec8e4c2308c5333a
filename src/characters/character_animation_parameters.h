#pragma once

#include "engine/animation/animation_parameter.h"

namespace Velmora {

// The parameters of a character's animator.
namespace CharacterAnimationParameters {

inline constexpr AnimationParameter InputHorizontal = "InputHorizontal";
inline constexpr AnimationParameter InputVertical = "InputVertical";
inline constexpr AnimationParameter InputMagnitude = "InputMagnitude";  // the local gait: 1 at a full walk
inline constexpr AnimationParameter Speed = "Speed";                    // another player's gait: m/s / 4, at most 1
inline constexpr AnimationParameter IsGrounded = "IsGrounded";
inline constexpr AnimationParameter IsSprinting = "IsSprinting";
inline constexpr AnimationParameter IsSliding = "IsSliding";
inline constexpr AnimationParameter GroundDistance = "GroundDistance";
inline constexpr AnimationParameter GroundAngle = "GroundAngle";
inline constexpr AnimationParameter VerticalVelocity = "VerticalVelocity";
inline constexpr AnimationParameter IsCarrying = "IsCarrying";
inline constexpr AnimationParameter IsAFK = "IsAFK";
inline constexpr AnimationParameter SeatPose = "SeatPose";
inline constexpr AnimationParameter GestureType = "GestureType";
inline constexpr AnimationParameter GestureIndex = "GestureIndex";
inline constexpr AnimationParameter OnGesture = "OnGesture";
inline constexpr AnimationParameter IsWork = "isWork";  // a job's work animation plays
inline constexpr AnimationParameter WorkID = "WorkID";  // which one: CharacterAssets::kWorkClips

}  // namespace CharacterAnimationParameters

// The states of its base layer that the game asks about.
namespace CharacterStates {

inline constexpr const char* kMoving = "Moving";
inline constexpr const char* kAirborne = "Airborne";
inline constexpr const char* kGestures = "Gestures";

}  // namespace CharacterStates

}  // namespace Velmora
