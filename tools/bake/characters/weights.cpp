#include "bake/characters/body.h"
#include "bake/characters/skeleton.h"

namespace Velmora::Bake {
namespace {

// At this height a vertex follows this joint alone. Between two links it follows both.
struct Link {
  float y;
  int joint;
};

// From the top down.
std::vector<Link> Chain(Region region, bool right) {
  using enum HumanBone;
  const int arm = JointOf(right ? RightUpperArm : LeftUpperArm), leg = JointOf(right ? RightUpperLeg : LeftUpperLeg);
  switch (region) {
    case kTrunkRegion:
      return {{kHeadY + 0.03f, JointOf(Head)},
              {kNeckY + 0.02f, JointOf(Chest)},
              {kChestY + 0.03f, JointOf(Chest)},
              {kSpineY + 0.05f, JointOf(Spine)},
              {kHipsY + 0.04f, JointOf(Hips)}};
    case kArmRegion:
      return {
          {kElbowY + 0.04f, arm}, {kElbowY - 0.04f, arm + 1}, {kWristY + 0.02f, arm + 1}, {kWristY - 0.01f, arm + 2}};
    case kLegRegion:
      return {{kThighY + 0.07f, JointOf(Hips)}, {kThighY - 0.09f, leg},     {kKneeY + 0.05f, leg},
              {kKneeY - 0.05f, leg + 1},        {kAnkleY + 0.09f, leg + 1}, {kAnkleY + 0.03f, leg + 2}};
    case kSkirtRegion: return {{kThighY + 0.05f, JointOf(Hips)}, {kThighY - 0.12f, leg}};
    case kHeadRegion: return {{0, JointOf(Head)}};
    case kHairRegion: break;
  }
  return {{0, kHairJoint}};
}

}  // namespace

void Weigh(MeshData& mesh) {
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 position = mesh.positions[i];
    const std::vector<Link> chain = Chain(static_cast<Region>(mesh.joints[i][0]), position.x > 0);
    const auto lower =
        std::ranges::find_if(chain.begin(), chain.end() - 1, [&](Link link) { return link.y <= position.y; });
    const auto upper = lower == chain.begin() ? lower : lower - 1;
    const float share = lower->joint == upper->joint ? 0 : InverseLerp(lower->y, upper->y, position.y);
    mesh.joints[i] = {static_cast<uint8_t>(lower->joint), static_cast<uint8_t>(share > 0 ? upper->joint : 0), 0, 0};
    mesh.weights[i] = {1 - share, share, 0, 0};
  }
}

}  // namespace Velmora::Bake
