// The loops of a job's work, played while the work bar runs: a swing of the axe, a spit of the shovel and a blow of
// the pickaxe, each ending where it began. The tool is in the right hand; the left hand holds its shaft lower down.

#include "bake/characters/stance.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

using Arm = Stance::Arm;

// Feet apart and one ahead of the other, knees soft: a stance for hard work.
Stance Braced(float lower) {
  Stance stance{.hips = {0, kHipsY - 0.05f - lower, -0.03f}};
  stance.rightLeg = {.ankle = {0.16f, kAnkleY, -0.1f}, .knee = {0.2f, 0, 1}, .turn = {0, 20, 0}};
  stance.leftLeg = {.ankle = {0.14f, kAnkleY, 0.16f}, .knee = {0.1f, 0, 1}, .turn = {0, 5, 0}};
  return stance;
}

// A two-handed swing at a trunk at waist height ahead: raised over the right shoulder, then across.
Stance AxeSwing(float t) {
  Stance raised = Braced(0.02f);
  raised.backTurn = {-8, 28, 6};
  raised.headTurn = {6, -20, 0};
  raised.rightArm = {.wrist = {0.32f, 1.62f, -0.06f}, .elbow = {1, -0.4f, -0.2f}, .turn = {-40, 0, 0}};
  raised.leftArm = {.wrist = {-0.02f, 1.42f, 0.04f}, .elbow = {0.4f, -1, 0}};
  Stance struck = Braced(0.08f);
  struck.backTurn = {18, -18, -4};
  struck.headTurn = {14, 10, 0};
  struck.rightArm = {.wrist = {-0.02f, 1.0f, 0.5f}, .elbow = {0.6f, -0.6f, 0}, .turn = {20, 0, 0}};
  struck.leftArm = {.wrist = {0.06f, 1.02f, 0.4f}, .elbow = {0.5f, -1, 0}};
  return Keyed(t, {{0, raised}, {0.42f, struck}, {0.55f, struck}, {1, raised}});
}

// The shovel pushed into the ground ahead, levered and tipped aside.
Stance Dig(float t) {
  Stance push = Braced(0.12f);
  push.backTurn = {28, 0, 0};
  push.headTurn = {10, 0, 0};
  push.rightArm = {.wrist = {0.08f, 0.95f, 0.42f}, .elbow = {1, -0.3f, -0.3f}};
  push.leftArm = {.wrist = {-0.02f, 0.8f, 0.56f}, .elbow = {0.5f, -1, 0}};
  Stance lift = Braced(0.06f);
  lift.backTurn = {12, 24, 0};
  lift.headTurn = {6, -14, 0};
  lift.rightArm = {.wrist = {0.18f, 1.05f, 0.2f}, .elbow = {1, -0.5f, -0.2f}};
  lift.leftArm = {.wrist = {0.1f, 1.15f, 0.46f}, .elbow = {0.5f, -1, 0}};
  return Keyed(t, {{0, lift}, {0.35f, push}, {0.6f, push}, {1, lift}});
}

// A pickaxe brought over the head and down onto a boulder ahead.
Stance PickBlow(float t) {
  Stance raised = Braced(0);
  raised.backTurn = {-14, 6, 0};
  raised.headTurn = {4, 0, 0};
  raised.rightArm = {.wrist = {0.16f, 1.86f, -0.02f}, .elbow = {1, -0.2f, 0}, .turn = {-60, 0, 0}};
  raised.leftArm = {.wrist = {-0.04f, 1.66f, 0.02f}, .elbow = {0.6f, -0.6f, 0}};
  Stance struck = Braced(0.14f);
  struck.backTurn = {34, 0, 0};
  struck.headTurn = {18, 0, 0};
  struck.rightArm = {.wrist = {0.08f, 0.98f, 0.52f}, .elbow = {0.8f, -0.6f, 0}, .turn = {30, 0, 0}};
  struck.leftArm = {.wrist = {0.04f, 0.9f, 0.42f}, .elbow = {0.5f, -1, 0}};
  return Keyed(t, {{0, raised}, {0.38f, struck}, {0.52f, struck}, {1, raised}});
}

}  // namespace

std::vector<Performance> WorkPerformances() {
  return {{CharacterAssets::WorkClip(0), 1.0f, AxeSwing},
          {CharacterAssets::WorkClip(1), 1.3f, Dig},
          {CharacterAssets::WorkClip(2), 1.1f, PickBlow}};
}

}  // namespace Velmora::Bake
