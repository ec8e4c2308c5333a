/*
 * Builds the gesture and dance clips from functions that turn one moment into a whole-body Stance.
 * GesturePerformances pairs each such function with a clip and a length, and Gesture wraps it so
 * that clip time becomes seconds or beats. The pose functions keep no state between calls, so they
 * can be sampled at any moment and in any order. Several dances start from Groove, add Sway and
 * then set the arms, each step building on what the earlier ones left.
 */
#include <cmath>

#include "bake/characters/stance.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

using Arm = Stance::Arm;

// Each function below takes the seconds since its gesture began; a dance takes beats.
constexpr float kBeatsPerSecond = 2, kDanceBeats = 16;
// Gesture measures this from the nearer end of the clip, so a clip shorter than 0.7 s would never
// reach its full pose.
constexpr float kEaseSeconds = 0.35f;  // out of the standing pose, and back into it

// For either arm x counts outwards from the middle of the body, so one preset fits both sides.
const Arm kOnHip{.wrist = {0.2f, 1.0f, 0.03f}, .elbow = {1, 0, -0.4f}, .turn = {30, 0, 0}};
const Arm kGuard{.wrist = {0.17f, 1.3f, 0.24f}, .elbow = {0.3f, -1, 0}};
const Arm kOverhead{.wrist = {0.36f, 1.84f, 0.07f}, .elbow = {1, -0.2f, 0}};
constexpr Vec3 kElbowOut(1, -0.7f, -0.2f);

// With Wave as a sine over turns, Pulse(0) is 0, Pulse(0.5) is 1 and Pulse(1) is 0 again. Unlike
// Wave it is never negative, which suits depths and blend weights.
float Pulse(float turns) { return 0.5f - 0.5f * Wave(turns + 0.25f); }

// Feet apart, knees giving on every beat.
Stance Groove(float beat, float depth, float width = 0.17f) {
  // Even at the top of the beat the hips hang 2.5 cm below kHipsY; with a depth of 0.05 they are
  // 7.5 cm below it at the half beat. Beat 0 with depth 0 gives the still base that Robot and
  // Strong use.
  Stance stance{.hips = {0, kHipsY - 0.025f - depth * Pulse(beat), 0}, .headTurn = {10 * Pulse(beat) - 4, 0, 0}};
  return stance.Legs({.ankle = {width, kAnkleY, 0}, .knee = {0.35f, 0, 1}, .turn = {0, 15, 0}});
}

// Shifts the weight onto the right (1) or the left (-1) leg, keeping the shoulders over the feet.
void Sway(Stance& stance, float side) {
  // These add to the turns already there, so a caller that afterwards assigns backTurn whole loses
  // its part of the sway; TwoStep therefore sets only backTurn.y.
  stance.hips.x += 0.08f * side;
  stance.hipsTurn.z += 8 * side;
  stance.backTurn.z -= 5 * side;
}

// A positive height lifts hips and feet together and points the toes: 0.2 m gives 40 degrees. A
// negative one lowers the hips alone, which makes a crouch over planted feet.
void Hop(Stance& stance, float height) {
  stance.hips.y += height;
  for (Stance::Leg* leg : {&stance.rightLeg, &stance.leftLeg}) {
    leg->ankle.y += std::max(height, 0.0f);
    leg->turn.x += 200 * std::max(height, 0.0f);
  }
}

// Strikes a pose to the right, then to the left, one for each unit of `count`.
Stance Alternate(float count, const Stance& right) {
  // The change takes 0.7 of a count and the pose then holds for 0.3: the right pose stands from
  // 0.7 to 1, the left from 1.7 to 2. The last key equals the first, so the wrap of fract causes
  // no jump.
  return Keyed(glm::fract(count / 2), {{0, Mirror(right)}, {0.35f, right}, {0.5f, right}, {0.85f, Mirror(right)}});
}

Stance TwoStep(float beat) {
  const float side = Wave(beat / 2);
  Stance stance = Groove(beat, 0.05f);
  Sway(stance, side);
  stance.backTurn.y = 16 * side;
  stance.rightArm = SwungArm(12 - 26 * side, 95, 0.03f);
  stance.leftArm = SwungArm(12 + 26 * side, 95, 0.03f);
  return stance;
}

Stance Disco(float beat) {
  // The smoothstep flattens both ends of the pulse, so the arm rests for a moment when low and
  // when high. Weight, head and arm all follow `up`, which keeps them in step.
  const float up = glm::smoothstep(0.1f, 0.9f, Pulse(beat / 2));
  Stance stance = Groove(beat, 0.04f, 0.21f);
  Sway(stance, 2 * up - 1);
  stance.headTurn = glm::mix(Vec3(20, -20, 0), Vec3(-22, 28, 0), up);
  stance.rightArm = Mix({.wrist = {-0.03f, 1.02f, 0.22f}, .elbow = kElbowOut},
                        {.wrist = {0.5f, 1.78f, 0.1f}, .elbow = kElbowOut}, up);
  stance.leftArm = kOnHip;
  return stance;
}

Stance Twist(float beat) {
  // The sink takes 8 beats, so 16 beats go down and up twice. The yaws of hips, back and head, 28,
  // -46 and 18, sum to zero, which keeps the face forward while the body wrings.
  const float turn = Wave(beat), low = Pulse(beat / 8);
  Stance stance{.hips = {0, 0.86f - 0.17f * low, -0.04f - 0.06f * low},
                .hipsTurn = {10 + 10 * low, 28 * turn, 0},
                .backTurn = {4, -46 * turn, 0},
                .headTurn = {-14, 18 * turn, 0}};
  // As x points outwards on each leg, the opposite signs swing both knees and both feet to the
  // same side.
  stance.rightLeg = {.ankle = {0.12f, kAnkleY, 0.06f}, .knee = {0.6f * turn, 0, 1}, .turn = {0, 25 * turn, 0}};
  stance.leftLeg = {.ankle = {0.12f, kAnkleY, -0.04f}, .knee = {-0.6f * turn, 0, 1}, .turn = {0, -25 * turn, 0}};
  return stance.Arms(SwungArm(8, 88, 0.13f));
}

Stance HandsInTheAir(float beat) {
  const float side = Wave(beat / 4), trailing = Wave(beat / 4 - 0.06f);
  // Half speed and the offset put the dips at beats 0 and 2, as the body crosses the middle, and
  // the high points at beats 1 and 3, where the sway is widest.
  Stance stance = Groove(beat / 2 + 0.5f, 0.05f, 0.2f);
  Sway(stance, side);
  stance.backTurn.z -= 18 * side;
  stance.Arms({.wrist = {0.27f, 1.8f, 0.1f}, .elbow = kElbowOut});
  stance.rightArm.wrist.x += 0.17f * trailing;
  stance.leftArm.wrist.x -= 0.17f * trailing;
  return stance;
}

Stance Robot(float beat) {
  Stance stance = Groove(0, 0);
  stance.hipsTurn.y = 18;
  stance.backTurn = {8, 18, 0};
  stance.headTurn = {0, 30, 0};
  stance.rightArm = {.wrist = {0.47f, 1.61f, 0.06f}, .elbow = {1, -0.1f, -0.3f}};
  stance.leftArm = {.wrist = {0.47f, 1.14f, 0.06f}, .elbow = {1, 0.1f, -0.3f}};
  return Alternate(beat, stance);
}

Stance RunningMan(float beat) {
  Stance stance{.hips = {0, 0.87f, 0}, .hipsTurn = {8, 0, 0}, .backTurn = {4, 10, 0}, .headTurn = {-6, -8, 0}};
  stance.rightLeg = {.ankle = {0.1f, 0.46f, 0.17f}, .turn = {25, 0, 0}};
  stance.leftLeg.ankle.z = -0.17f;
  stance.rightArm = SwungArm(-45, 95);
  stance.leftArm = SwungArm(55, 85, -0.03f);
  Stance step = Alternate(beat, stance);
  step.hips.y -= 0.04f * Pulse(beat);
  return step;
}

Stance SquatKicks(float beat) {
  Stance stance{.hips = {-0.03f, 0.47f, -0.06f}, .hipsTurn = {4, 0, 0}, .backTurn = {6, 0, 0}, .headTurn = {-10, 0, 0}};
  stance.rightLeg = {.ankle = {0.2f, 0.3f, 0.7f}, .knee = {0.2f, 1, 0.3f}, .turn = {-60, 10, 0}};
  stance.leftLeg = {.ankle = {0.09f, 0.12f, 0}, .knee = {0.4f, 0.5f, 1}, .turn = {22, 15, 0}};
  Stance kick = Alternate(beat, stance);
  // The legs change between beats 0 and 0.7; the offset puts the highest point at 0.35, midway, so
  // the hips rise to let the feet pass.
  kick.hips.y += 0.08f * Pulse(beat + 0.15f);
  // Set after Alternate, the folded arms keep the right above the left; inside the pose they would
  // change places with every kick.
  kick.rightArm = {.wrist = {-0.02f, 1.36f, 0.24f}, .elbow = {1, 0, 0.4f}};
  kick.leftArm = {.wrist = {-0.02f, 1.28f, 0.24f}, .elbow = {1, -0.2f, 0.4f}};
  return kick;
}

Stance RollingFists(float beat) {
  const float side = Wave(beat / 4);
  // A circle in the upright plane, once round per beat. One fist adds it and the other subtracts
  // it, so they stay opposite each other, 0.15 m apart.
  const Vec3 roll = 0.075f * Vec3(0, Wave(beat), Wave(beat + 0.25f));
  Stance stance = Groove(beat, 0.07f, 0.23f);
  Sway(stance, side);
  stance.backTurn += Vec3(8, 34 * side, 0);
  stance.Arms({.wrist = {0.04f, 1.24f, 0.27f}, .elbow = {1, -0.3f, 0}});
  stance.rightArm.wrist += roll;
  stance.leftArm.wrist -= roll;
  return stance;
}

Stance Claps(float time) {
  Stance stance{.headTurn = {3 * Wave(time * 1.5f), 0, 0}};
  // The absolute value closes the hands twice per wave, so there are three claps a second, and the
  // hands rebound sharply instead of gliding through.
  const float apart = std::abs(Wave(time * 1.5f));
  return stance.Arms({.wrist = {0.04f + 0.12f * apart, 1.24f, 0.27f}, .elbow = {0.5f, -1, -0.2f}, .turn = {0, 0, 25}});
}

Stance Waving(float time) {
  const float wave = Wave(time * 2);
  return {.backTurn = {0, 0, 5},
          .headTurn = {0, 0, -8},
          .rightArm = {.wrist = {0.43f + 0.1f * wave, 1.63f - 0.02f * wave, 0.13f}, .elbow = {0.6f, -1, 0}}};
}

Stance ThumbsUp(float time) {
  const float nod = Pulse(time * 1.4f);
  return {.backTurn = {-4, -14, 0},
          .headTurn = {10 * nod, 14, -6},
          .rightArm = {.wrist = {0.24f, 1.3f, 0.38f + 0.05f * nod}, .elbow = {0.1f, -1, 0}, .turn = {20, 0, 0}},
          .leftArm = kOnHip};
}

Stance JumpForJoy(float time) {
  const float hop = Wave(time * 1.5f);
  Stance stance{.backTurn = {-8, 0, 0}, .headTurn = {-18, 0, 0}};
  // The two factors make the jump higher than the crouch: 0.2 m up, 0.11 m down.
  Hop(stance, hop * (hop > 0 ? 0.2f : 0.11f));
  return stance.Arms(Mix({.wrist = {0.38f, 1.6f, 0.1f}, .elbow = kElbowOut}, kOverhead, 0.5f + hop / 2));
}

Stance FistPump(float time) {
  // The same rate drives Groove below, so the body is lowest just as the fist arrives at kGuard.
  const float pull = Pulse(time * 1.4f);
  Stance stance = Groove(time * 1.4f, 0.12f);
  stance.backTurn = {26 * pull - 6, 12 * pull, 0};
  stance.headTurn.x = 22 * pull - 18;
  stance.rightArm = Mix({.wrist = {0.26f, 1.78f, 0.2f}, .elbow = {0.5f, -1, 0.3f}}, kGuard, pull);
  stance.leftArm = SwungArm(-20, 90, 0.06f);
  return stance;
}

Stance Strong(float time) {
  const float flex = Pulse(time), side = Wave(time / 3);
  Stance stance = Groove(0, 0, 0.22f);
  stance.backTurn = {-7, 16 * side, 0};
  stance.headTurn = {6, 40 * side, 0};
  return stance.Arms({.wrist = {0.45f - 0.07f * flex, 1.61f, 0.04f}, .elbow = {1, -0.6f, 0}, .turn = {-50, 0, 0}});
}

Stance AmHere(float time) {
  const float open = Pulse(time * 1.5f);
  Stance stance{.headTurn = {-10, 0, 0}};
  Hop(stance, 0.03f * open);
  return stance.Arms({.wrist = {0.12f + 0.45f * open, 1.84f - 0.14f * open, 0.1f}, .elbow = kElbowOut});
}

Stance DontKnow(float time) {
  // Starts late, so that the blend out of standing is nearly over, and then stays at 1; the shake
  // of the head fades in with it.
  const float shrug = glm::smoothstep(0.3f, 0.7f, time);
  Stance stance{.backTurn = {-5 * shrug, 0, 3}, .headTurn = {2, 12 * Wave(time * 1.3f) * shrug, -15 * shrug}};
  return stance.Arms({.wrist = {0.37f + 0.04f * shrug, 1.14f + 0.09f * shrug, 0.19f},
                      .elbow = {-0.1f, -1, -0.5f},
                      .turn = {20, 80, 0}});
}

Stance Charge(float time) {
  const Stance beckon{.backTurn = {-6, 22, 0},
                      .headTurn = {0, 40, 0},
                      .rightArm = {.wrist = {0.36f, 1.76f, -0.1f}, .elbow = kElbowOut}};
  const Stance point{.hips = {0, 0.82f, 0.12f},
                     .hipsTurn = {10, -14, 0},
                     .backTurn = {6, -12, 0},
                     .headTurn = {-18, 24, 0},
                     .rightArm = {.wrist = {0.38f, 1.57f, 0.42f}, .elbow = kElbowOut},
                     .leftArm = SwungArm(-40, 60, 0.08f),
                     .rightLeg = {.ankle = {0.12f, kAnkleY, 0.42f}},
                     .leftLeg = {.ankle = {0.12f, kAnkleY, -0.1f}}};
  // The keys are seconds, not shares of the clip: the lunge from beckoning to pointing takes 0.35
  // s.
  return Keyed(time, {{0.65f, beckon}, {1.0f, point}});
}

Stance Salute(float) {
  Stance stance{.hips = {0, kHipsY - 0.002f, 0},
                .backTurn = {-5, 0, 0},
                .headTurn = {-3, 0, 0},
                .rightArm = {.wrist = {0.21f, 1.6f, 0.12f}, .elbow = {1, -0.2f, 0.3f}, .turn = {-15, -60, 0}},
                .leftArm = SwungArm(-4, 6, 0.02f)};
  return stance.Legs({.ankle = {0.06f, kAnkleY, 0}, .turn = {0, 18, 0}});
}

Performance Gesture(GestureType type, int variant, float seconds, Stance (*act)(float), float tempo = 1) {
  // Captures by value, because the function outlives this call inside the Performance.
  const auto eased = [=](float t) {
    const float time = t * seconds;
    // The weight is 0 at both ends, so every clip starts and ends standing. A clip of 2.2 s shows
    // the full pose from 0.35 to 1.85 s.
    return Mix(Stance(), act(time * tempo), glm::smoothstep(0.0f, kEaseSeconds, std::min(time, seconds - time)));
  };
  return {CharacterAssets::GestureClip(type, variant), seconds, eased};
}

}  // namespace

std::vector<Performance> GesturePerformances() {
  std::vector<Performance> performances = {
      Gesture(GestureType::Claps, 0, 2.8f, Claps),        Gesture(GestureType::Waving, 0, 2.4f, Waving),
      Gesture(GestureType::ThumbsUp, 0, 2.2f, ThumbsUp),  Gesture(GestureType::Celebrate, 0, 2.7f, JumpForJoy),
      Gesture(GestureType::Celebrate, 1, 2.8f, FistPump), Gesture(GestureType::Strong, 0, 3.2f, Strong),
      Gesture(GestureType::AmHere, 0, 3, AmHere),         Gesture(GestureType::DontKnow, 0, 2.2f, DontKnow),
      Gesture(GestureType::Charge, 0, 2.4f, Charge),      Gesture(GestureType::Salute, 0, 2.2f, Salute),
  };
  int variant = 0;
  // The place in this list is the variant number in the clip's name, so reordering it would swap
  // the dances. Sixteen beats hold whole cycles of each, the longest being the 8 beats of Twist.
  for (auto dance : {TwoStep, Disco, Twist, HandsInTheAir, Robot, RunningMan, SquatKicks, RollingFists}) {
    performances.push_back(
        Gesture(GestureType::Dance, variant++, kDanceBeats / kBeatsPerSecond, dance, kBeatsPerSecond));
  }
  return performances;
}

}  // namespace Velmora::Bake
