#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bake/characters/skeleton.h"

namespace Velmora::Bake {

// A pose as an animator thinks of it: where the hands and feet are, not how each joint is turned.
// Limbs are always written as for the right side: x points outwards, and the left side is mirrored when solved.
// Angles are Euler degrees: +x leans forwards, +y turns right, +z leans left.
struct Stance {
  // In the space of the figure at rest, carried along by the chest.
  struct Arm {
    Vec3 wrist{0.245f, 0.885f, 0.04f};
    Vec3 elbow{0.25f, 0, -1};  // the way that it points
    Vec3 turn{0};              // of the hand, from the line of the forearm
  };

  // In model space.
  struct Leg {
    Vec3 ankle{0.11f, kAnkleY, 0};
    Vec3 knee{0.12f, 0, 1};  // the way that it points
    Vec3 turn{0, 7, 0};      // of the foot
  };

  Vec3 hips{0, kHipsY - 0.008f, 0};  // model space
  Vec3 hipsTurn{0};
  Vec3 backTurn{0};  // shared by the spine and the chest
  Vec3 headTurn{0};  // shared by the neck and the head
  Arm rightArm{}, leftArm{};
  Leg rightLeg{}, leftLeg{};

  Stance& Arms(const Arm& both);
  Stance& Legs(const Leg& both);
};

Stance::Arm Mix(const Stance::Arm& a, const Stance::Arm& b, float t);
Stance Mix(const Stance& a, const Stance& b, float t);
// The same pose with left and right exchanged.
Stance Mirror(const Stance& stance);

// A stance to be struck at a moment, 0..1, of a clip.
struct StanceKey {
  float at;
  Stance stance;
};
// Eases from each key to the next.
Stance Keyed(float t, std::initializer_list<StanceKey> keys);

// An arm that hangs `swing` degrees forward of the vertical and is bent by `bend` degrees at the elbow.
Stance::Arm SwungArm(float swing, float bend, float outwards = 0.04f);

// The rotation of each joint in its parent's space.
std::array<Quat, kSkeleton.size()> Solve(const Stance& stance);

// A sine over `turns`.
float Wave(float turns);

// A clip before it is sampled.
struct Performance {
  std::string name;
  float seconds;
  std::function<Stance(float)> stanceAt;  // over 0..1
  float framesPerSecond = 24;
};

std::vector<Performance> GaitPerformances();
std::vector<Performance> GesturePerformances();
std::vector<Performance> SeatPerformances();
std::vector<Performance> WorkPerformances();

}  // namespace Velmora::Bake
