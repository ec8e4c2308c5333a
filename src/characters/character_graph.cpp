/*
 * Builds the animation graphs that turn a character's parameters into clips. A body layer picks
 * one state for the whole figure, and an arms layer overrides the arms and neck for cargo or the
 * phone. The two roles share this structure and differ only in the Pace, which sets the gait
 * parameter and its scale. Blend positions and movement thresholds are both derived from it, so
 * they stay in step.
 */
#include "characters/character_graph.h"

#include "characters/catalogue/character_assets.h"
#include "characters/character_animation_parameters.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/human_bone.h"
#include "engine/core/math.h"

namespace Velmora {
namespace {

namespace Names = CharacterAssets;
namespace Parameters = CharacterAnimationParameters;
using CharacterStates::kAirborne;
using CharacterStates::kGestures;
using CharacterStates::kMoving;
using Stops = std::vector<std::pair<float, Motion>>;

// A parameter that tells how fast a character moves.
struct Pace {
  AnimationParameter parameter;
  float unit;     // m/s at a value of 1
  float highest;  // the parameter's limit, at which the fastest gait plays
};

// Places each gait at the parameter value that matches its speed. For the local player (unit 2)
// the stops are 0.2, 0.65, 1, 1.6 and 2.6. For others (unit 4, limit 1) they are 0.1, 0.325, 0.5,
// 0.8 and 1, the run being cut from 1.3 so that it can still be reached.
Motion Gaits(const Pace& pace) {
  Stops stops;
  for (const Names::Gait& gait : Names::kGaits) {
    stops.emplace_back(std::min(gait.speed / pace.unit, pace.highest), Motion::Clip(gait.clip));
  }
  return Motion::Blend(pace.parameter, stops);
}

Motion Seats() {
  Stops stops;
  // Starts at 1 because 0 is `None`, the value at which the body layer leaves "Seated".
  for (int pose = 1; pose < kSeatPoseCount; ++pose) {
    stops.emplace_back(pose, Motion::Clip(Names::SeatClip(static_cast<SeatPose>(pose))));
  }
  return Motion::Blend(Parameters::SeatPose, stops);
}

// Nests two blends: the type chooses a gesture and the index one of its variants. Both parameters
// are meant to hold whole numbers, which fall exactly on a stop; a fraction would lie between two
// unrelated clips. Dance has indices 0 to 7, Claps only 0.
Motion Gestures() {
  Stops types;
  for (int type = 0; type < std::ssize(kSequenceCount); ++type) {
    Stops variants;
    for (int variant = 0; variant < kSequenceCount[type]; ++variant) {
      variants.emplace_back(variant, Motion::Clip(Names::GestureClip(static_cast<GestureType>(type), variant)));
    }
    types.emplace_back(type, Motion::Blend(Parameters::GestureIndex, variants));
  }
  return Motion::Blend(Parameters::GestureType, types);
}

Motion Works() {
  Stops stops;
  // The ids are the stops, so WorkID 1 lands on the clip "Work1".
  for (int id = 0; id < Names::kWorkClipCount; ++id) stops.emplace_back(id, Motion::Clip(Names::WorkClip(id)));
  return Motion::Blend(Parameters::WorkID, stops);
}

AnimationLayer BodyLayer(const Pace& pace) {
  // Apart, so that a speed near the limit does not flicker between the two. m/s.
  constexpr float kStartSpeed = 0.25f, kStopSpeed = 0.15f;
  // Another player's gesture arrives ahead of the movement that led up to it.
  constexpr float kGestureGrace = 0.8f;  // seconds
  // Speeds are divided by the unit to compare with the raw parameter: the local player starts at
  // 0.125 and stops at 0.075, another player at 0.0625 and 0.0375.
  const AnimationCondition moves = When::Above(pace.parameter, kStartSpeed / pace.unit);
  const AnimationCondition stands = When::Below(pace.parameter, kStopSpeed / pace.unit);
  const AnimationCondition grounded = When::On(Parameters::IsGrounded);
  // Falling at 4 m/s or faster shows the fall, rising at 2 m/s or faster the rise; -1 m/s is
  // halfway between.
  const Motion airborne = Motion::Blend(Parameters::VerticalVelocity,
                                        {{-4, Motion::Clip(Names::kFallClip)}, {2, Motion::Clip(Names::kRiseClip)}});
  // The states from which a fall or a gesture may begin. "Seated" and "Working" are left out, so
  // losing the ground or a gesture trigger does not interrupt them.
  const std::vector<std::string> upright = {"Idle", kMoving, "Landing", kGestures};

  return {.states = {{"Idle", Motion::Clip(Names::kIdleClip)},
                     {kMoving, Gaits(pace)},
                     {kAirborne, airborne},
                     {"Landing", Motion::Clip(Names::kLandClip), false},
                     {"Seated", Seats()},
                     {kGestures, Gestures(), false},
                     {"Working", Works()}},
          .transitions = {
              // Sitting down and getting up move the whole character at once, so a fade would show it sunk or afloat.
              {{}, "Seated", 0, {When::On(Parameters::SeatPose)}},
              {{"Seated"}, "Idle", 0, {When::Off(Parameters::SeatPose)}},
              {upright, kAirborne, 0.14f, {When::Off(Parameters::IsGrounded)}},
              {upright, kGestures, 0.2f, {When::Triggered(Parameters::OnGesture)}},
              // A job's work holds the character still while its bar runs.
              {{"Idle", kMoving, "Landing"}, "Working", 0.2f, {When::On(Parameters::IsWork)}},
              {{"Working"}, "Idle", 0.25f, {When::Off(Parameters::IsWork)}},
              {{kAirborne}, kMoving, 0.12f, {grounded, moves}},
              {{kAirborne}, "Landing", 0.07f, {grounded}},
              {{"Idle", "Landing"}, kMoving, 0.14f, {moves}},
              {{kMoving}, "Idle", 0.22f, {stands}},
              {{kGestures}, kMoving, 0.2f, {moves, When::After(kGestureGrace)}},
              {{"Landing", kGestures}, "Idle", 0.2f, {When::Finished()}},
          }};
}

AnimationLayer ArmsLayer() {
  // Cargo wins over the phone: with both IsCarrying and IsAFK on, only "Carrying" applies. The
  // three conditions exclude each other, so exactly one target fits at a time.
  const AnimationCondition emptyHanded = When::Off(Parameters::IsCarrying);
  return {
      .states = {{"Free"}, {"Carrying", Motion::Clip(Names::kCarryClip)}, {"Phone", Motion::Clip(Names::kPhoneClip)}},
      .transitions = {{{}, "Carrying", 0.2f, {When::On(Parameters::IsCarrying)}},
                      {{}, "Phone", 0.35f, {emptyHanded, When::On(Parameters::IsAFK)}},
                      {{}, "Free", 0.45f, {emptyHanded, When::Off(Parameters::IsAFK)}}},
      .mask = {NameOf(HumanBone::LeftUpperArm), NameOf(HumanBone::RightUpperArm), NameOf(HumanBone::Neck)}};
}

std::shared_ptr<const AnimationGraph> MakeGraph(const Pace& pace) {
  // IsGrounded starts at 1, since an upright state with it off goes straight to the airborne one.
  return AnimationGraph::Create({BodyLayer(pace), ArmsLayer()}, {{Parameters::IsGrounded, 1}});
}

}  // namespace

std::shared_ptr<const AnimationGraph> CharacterGraph(CharacterRole role) {
  constexpr float kRemoteTopSpeed = 4;  // m/s
  // Each graph is built once and shared by all characters of its role. The local pace has no
  // limit, so its run keeps a stop of its own above the walk's 1.
  static const auto kLocal = MakeGraph({Parameters::InputMagnitude, Names::kWalk.speed, kInfinity});
  static const auto kRemote = MakeGraph({Parameters::Speed, kRemoteTopSpeed, 1});
  return role == CharacterRole::Local ? kLocal : kRemote;
}

}  // namespace Velmora
