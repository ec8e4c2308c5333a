#include "bake/characters/stance.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

using Arm = Stance::Arm;

constexpr Vec3 kPalmDown(0, -80, 0);
const Arm kOnThigh{.wrist = {0.15f, 0.99f, 0.22f}, .elbow = {0.6f, 0, -1}, .turn = kPalmDown};
const Arm kInLap{.wrist = {0.14f, 0.95f, 0.19f}, .elbow = {0.6f, 0, -1}, .turn = kPalmDown};
const Arm kOnWheel{.wrist = {0.17f, 1.17f, 0.4f}, .elbow = {0.4f, -1, -0.2f}};
const Arm kOnHandlebar{.wrist = {0.3f, 1.24f, 0.42f}, .elbow = {1, -0.6f, -0.3f}, .turn = kPalmDown};
const Arm kRoundTheDriver{.wrist = {0.21f, 1.07f, 0.33f}, .elbow = {1, -0.5f, -0.5f}};
const Arm kBehindHead{.wrist = {0.1f, 1.6f, -0.13f}, .elbow = {1, 0.3f, 0.1f}, .turn = {0, 0, 0}};

// `lean` is of the whole trunk, in degrees; the head stays level.
Stance Seated(float hipsHeight, float lean, Vec3 ankle, float footPitch, const Arm& arms) {
  Stance stance{.hips = {0, hipsHeight, 0},
                .hipsTurn = {lean - 8, 0, 0},
                .backTurn = {10, 0, 0},
                .headTurn = {-0.9f * lean, 0, 0}};
  return stance.Arms(arms).Legs({.ankle = ankle, .knee = {0.15f, 1, 0.7f}, .turn = {footPitch, 8, 0}});
}

Stance InCar(float footReach, const Arm& arms) { return Seated(0.03f, -22, {0.13f, -0.08f, footReach}, -40, arms); }

Stance Astride(float lean, const Arm& arms) {
  return Seated(0.1f, lean, {}, 0, arms)
      .Legs({.ankle = {0.3f, -0.36f, 0.16f}, .knee = {0.5f, 0.5f, 1}, .turn = {5, 12, 0}});
}

Stance AtTheHelm() {
  Stance stance{.hips = {0, kHipsY - 0.03f, 0}, .backTurn = {5, 0, 0}, .headTurn = {-5, 0, 0}};
  return stance.Arms(kOnWheel).Legs({.ankle = {0.19f, kAnkleY, 0}});
}

Stance Lying() {
  Stance stance{.hips = {0, 0.11f, 0}, .hipsTurn = {-88, 0, 0}, .headTurn = {14, 0, 0}};
  stance.Legs({.ankle = {0.11f, 0.07f, 0.83f}, .knee = {0.1f, 1, 0}, .turn = {-65, 14, 0}});
  return stance.Arms({.wrist = {0.1f, 1.06f, 0.15f}, .elbow = {1, 0, -0.4f}});
}

Stance Lounging() {
  Stance stance = Seated(0.11f, -48, {0.1f, 0.07f, 0.82f}, -55, kBehindHead);
  stance.headTurn.x = 16;
  stance.leftLeg = {.ankle = {0.12f, kAnkleY, 0.56f}, .knee = {0.1f, 1, 0}};
  return stance;
}

Stance StanceOf(SeatPose pose) {
  constexpr Vec3 kOnFloor(0.13f, kAnkleY - 0.45f, 0.44f);
  switch (pose) {
    case SeatPose::None: break;
    case SeatPose::Forklift: return Seated(0.09f, 0, {0.14f, -0.3f, 0.5f}, -10, kOnWheel);
    case SeatPose::QuadBike: return Astride(20, kOnHandlebar);
    case SeatPose::QuadBikeBack: return Astride(8, kRoundTheDriver);
    case SeatPose::CarDriver: return InCar(0.72f, kOnWheel);
    case SeatPose::CarPassenger: return InCar(0.7f, kInLap);
    case SeatPose::BoatSit: return Seated(0.09f, -8, {0.15f, -0.22f, 0.58f}, -5, kOnThigh);
    case SeatPose::BoatStand: return AtTheHelm();
    case SeatPose::Sit: return Seated(0.1f, -4, kOnFloor, 0, kOnThigh);
    case SeatPose::Lay: return Lying();
    case SeatPose::Toilet:
      return Seated(0.1f, 30, kOnFloor, 0, {.wrist = {0.07f, 1.3f, 0.3f}, .elbow = {0.2f, -1, 0.3f}});
    case SeatPose::JetskiDriver: return Astride(26, kOnHandlebar);
    case SeatPose::JetskiPassenger: return Astride(14, kRoundTheDriver);
    case SeatPose::CarPassengerBack: return InCar(0.56f, kInLap);
    case SeatPose::BeachChair: return Lounging();
  }
  return {};
}

}  // namespace

std::vector<Performance> SeatPerformances() {
  std::vector<Performance> performances;
  for (int number = 1; number < kSeatPoseCount; ++number) {
    const auto pose = static_cast<SeatPose>(number);
    const auto breathing = [pose](float t) {
      Stance stance = StanceOf(pose);
      stance.backTurn.x += Wave(2 * t);
      stance.headTurn += Vec3(-Wave(2 * t), 8 * std::pow(Wave(t), 3.0f), 0);
      return stance;
    };
    performances.push_back({CharacterAssets::SeatClip(pose), 8, breathing, 4});
  }
  return performances;
}

}  // namespace Velmora::Bake
