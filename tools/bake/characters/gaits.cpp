#include <cmath>

#include "bake/characters/stance.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

namespace Names = CharacterAssets;

// How a gait looks. Lengths are metres and angles degrees. A cycle is two steps, and starts with the right foot in
// the middle of its time on the ground, so that any two gaits can be blended.
struct GaitStyle {
  Names::Gait gait;
  float seconds;
  float contact;    // the share of the cycle that a foot spends on the ground
  float ahead;      // the share of its way over the ground that a foot makes in front of the hips
  float heelFirst;  // how far the toes are raised as the foot lands
  float pushOff;    // how far the heel is raised as it leaves
  float lift;       // of the foot in mid-air
  float sink;       // of the hips over the standing foot
  float bob;        // how much higher they are between two steps: negative for a walk, positive for a run
  float lean;
  float twist;
  float armSwing;
  float elbowBend;
};

// clang-format off
constexpr GaitStyle kStyles[] = {
    // gait          seconds contact ahead  heel push lift    sink    bob      lean twist swing elbow
    {Names::kCreep,  1.15f,  0.62f,  0.48f, 5,   14,  0.025f, 0.010f, -0.008f, 1,   2,    7,    14},
    {Names::kStroll, 0.96f,  0.57f,  0.42f, 16,  38,  0.045f, 0.010f, -0.036f, 2,   6,    19,   20},
    {Names::kWalk,   0.78f,  0.53f,  0.39f, 19,  48,  0.060f, 0.012f, -0.044f, 4,   8,    28,   30},
    {Names::kJog,    0.68f,  0.34f,  0.35f, 8,   48,  0.200f, 0.070f,  0.060f, 8,   9,    32,   82},
    {Names::kRun,    0.60f,  0.26f,  0.33f, 4,   58,  0.340f, 0.078f,  0.070f, 14,  12,   52,   88},
};
// clang-format on

constexpr float kTrackX = 0.075f;  // of a foot from the line of travel

// A foot whose sole would lie flat at `z`, rolled onto its heel (pitch below 0) or its ball.
Stance::Leg RolledFoot(float z, float pitch) {
  const float pivot = pitch < 0 ? kHeelZ : kBallZ;
  const Vec3 ankle = Vec3(kTrackX, 0, z + pivot) + FromEuler({pitch, 0, 0}) * Vec3(0, kAnkleY, -pivot);
  return {.ankle = ankle, .knee = {0.05f, 0.1f, 1}, .turn = {pitch, 4, 0}};
}

// A planted foot moves back at exactly the speed of travel. `t` runs from landing to leaving.
Stance::Leg PlantedFoot(const GaitStyle& style, float t) {
  const float way = style.gait.speed * style.seconds * style.contact;
  const float push = std::max(0.0f, (t - 0.5f) * 2);
  const float pitch = style.pushOff * push * push - style.heelFirst * (1 - glm::smoothstep(0.0f, 0.25f, t));
  return RolledFoot(way * (style.ahead - t), pitch);
}

// `t` runs from leaving the ground to landing.
Stance::Leg SwingingFoot(const GaitStyle& style, float t) {
  const Stance::Leg from = PlantedFoot(style, 1), to = PlantedFoot(style, 0);
  const float overshoot = 0.22f * style.gait.speed * style.seconds * (1 - style.contact);
  Stance::Leg leg = from;
  leg.ankle = glm::mix(from.ankle, to.ankle, glm::smoothstep(0.0f, 1.0f, t));
  leg.ankle.z -= overshoot * t * (1 - t) * (1 - 2 * t);
  leg.ankle.y += style.lift * Wave(std::pow(t, 0.75f) / 2);
  leg.turn.x =
      glm::mix(from.turn.x, to.turn.x, glm::smoothstep(0.1f, 0.95f, t)) + 130 * style.lift * Wave(t / 2) * (1 - t);
  return leg;
}

Stance::Leg Foot(const GaitStyle& style, float phase) {
  const float sinceLanding = glm::fract(phase + style.contact / 2);
  if (sinceLanding < style.contact) return PlantedFoot(style, sinceLanding / style.contact);
  return SwingingFoot(style, (sinceLanding - style.contact) / (1 - style.contact));
}

// `forward` is -1..1. The elbow closes as the arm comes forward, and the hand crosses a little inwards.
Stance::Arm PumpingArm(const GaitStyle& style, float forward) {
  return SwungArm(style.armSwing * forward - style.elbowBend * 0.2f, style.elbowBend + 0.3f * style.armSwing * forward,
                  0.04f - 0.0008f * style.elbowBend * std::max(forward, 0.0f));
}

Stance Stride(const GaitStyle& style, float phase) {
  const float rightBehind = Wave(phase);
  const float onRight = Wave(phase + 0.25f);
  const float betweenSteps = rightBehind * rightBehind;
  const float lean = style.lean + 0.1f * style.lean * onRight * onRight;
  return {.hips = {0.012f * onRight, kHipsY - style.sink + style.bob * betweenSteps, 0},
          .hipsTurn = {lean / 2, style.twist * rightBehind, 2.5f * onRight},
          .backTurn = {lean / 2, -2 * style.twist * rightBehind, -3.5f * onRight},
          .headTurn = {-0.7f * lean, style.twist * rightBehind, onRight},
          .rightArm = PumpingArm(style, rightBehind),
          .leftArm = PumpingArm(style, -rightBehind),
          .rightLeg = Foot(style, phase),
          .leftLeg = Foot(style, phase + 0.5f)};
}

// Breathes, shifts its weight and glances about.
Stance Idle(float t) {
  const float breath = Wave(3 * t), weight = Wave(t);
  const auto glance = [t](float from, float to) {
    return glm::smoothstep(from, from + 0.06f, t) - glm::smoothstep(to, to + 0.07f, t);
  };
  Stance stance{.hips = {0.02f * weight, kHipsY - 0.008f, 0},
                .hipsTurn = {0, 2 * weight, 2 * weight},
                .backTurn = {1.2f * breath, -weight, -3.2f * weight},
                .headTurn = {1 - breath, 24 * glance(0.3f, 0.43f) - 20 * glance(0.68f, 0.8f), weight}};
  stance.Arms(SwungArm(-5 - breath, 19 + 2 * breath));
  stance.leftLeg.ankle.z = 0.03f;
  stance.rightLeg.ankle.z = -0.02f;
  return stance;
}

Stance Rise(float) {
  return {.hipsTurn = {2, 6, 0},
          .backTurn = {2, -12, 0},
          .headTurn = {-6, 6, 0},
          .rightArm = SwungArm(45, 85),
          .leftArm = SwungArm(-45, 60, 0.1f),
          .rightLeg = {.ankle = {0.09f, 0.2f, -0.27f}, .turn = {60, 5, 0}},
          .leftLeg = {.ankle = {0.09f, 0.43f, 0.16f}, .turn = {25, 5, 0}}};
}

Stance Fall(float t) {
  const float flail = Wave(t);
  return {.hipsTurn = {4, 0, 0},
          .backTurn = {4, 0, 0},
          .headTurn = {8, 0, 0},
          .rightArm = {.wrist = {0.58f, 1.17f + 0.04f * flail, 0.16f}, .elbow = {0.3f, -0.3f, -1}},
          .leftArm = {.wrist = {0.58f, 1.15f - 0.04f * flail, 0.06f}, .elbow = {0.3f, -0.3f, -1}},
          .rightLeg = {.ankle = {0.11f, 0.22f, -0.14f - 0.04f * flail}, .turn = {38, 5, 0}},
          .leftLeg = {.ankle = {0.11f, 0.17f, 0.17f + 0.04f * flail}, .turn = {8, 5, 0}}};
}

Stance Land(float t) {
  Stance crouch{.hips = {0, 0.76f, -0.07f}, .hipsTurn = {16, 0, 0}, .backTurn = {12, 0, 0}, .headTurn = {-14, 0, 0}};
  crouch.Arms(SwungArm(22, 45, 0.13f));
  return Keyed(t, {{0, Mix(Idle(0), crouch, 0.5f)}, {0.25f, crouch}, {1, Idle(0)}});
}

Stance Carry(float) {
  return Stance().Arms({.wrist = {0.2f, 1.02f, 0.27f}, .elbow = {0.4f, -0.4f, -1}, .turn = {0, 45, 0}});
}

// Holds the phone in the right hand and taps at it with the left.
Stance Phone(float t) {
  const float tap = std::max(0.0f, Wave(6 * t)) * glm::smoothstep(-0.3f, 0.3f, Wave(t));
  return {.headTurn = {30, 7 + 2 * Wave(t), 0},
          .rightArm = {.wrist = {0.11f, 1.18f, 0.25f}, .elbow = {0.5f, -1, -0.5f}, .turn = {0, 65, 0}},
          .leftArm = {.wrist = {0.09f - 0.02f * tap, 1.2f - 0.012f * tap, 0.24f}, .elbow = {0.8f, -1, -0.3f}}};
}

}  // namespace

std::vector<Performance> GaitPerformances() {
  std::vector<Performance> performances = {
      {Names::kIdleClip, 10, Idle, 10}, {Names::kRiseClip, 0.8f, Rise, 1}, {Names::kFallClip, 0.8f, Fall},
      {Names::kLandClip, 0.38f, Land},  {Names::kCarryClip, 1, Carry, 1},  {Names::kPhoneClip, 3, Phone},
  };
  for (const GaitStyle& style : kStyles) {
    performances.push_back({style.gait.clip, style.seconds, [&style](float t) { return Stride(style, t); }, 50});
  }
  return performances;
}

}  // namespace Velmora::Bake
