/*
 * Assembles the skinned character, the shared clips and the hats as model data, and can freeze a
 * body in a stance. Characters and clips both start from SkeletonNodes, so a joint has the same
 * number in each and the clips fit every character. ModelMatrices gives the rest pose, from which
 * the skin's inverse bind matrices and the movements in Posed are derived. Solve turns a stance
 * into joint rotations, both for recording clips and for posing.
 */
#include "bake/characters/character_models.h"

#include "bake/characters/body.h"
#include "bake/characters/hats.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

constexpr float kFarLevelDistance = 22;   // metres
constexpr Vec3 kHairOffset(0, 0.15f, 0);  // the middle of the head, from its bone

// Node numbers are joint numbers.
std::vector<NodeData> SkeletonNodes() {
  std::vector<NodeData> nodes;
  for (int joint = 0; joint < std::ssize(kSkeleton); ++joint) {
    nodes.push_back({.name = kHumanBoneNames[joint], .parent = kSkeleton[joint].parent, .position = RestOffset(joint)});
  }
  // The hair node goes after all the joints, so it does not shift their numbers.
  nodes.push_back({.name = CharacterAssets::kHairNode, .parent = JointOf(HumanBone::Head), .position = kHairOffset});
  return nodes;
}

// Works in a single pass, so a parent must come before its children in the list. A negative parent
// marks a root.
std::vector<Mat4> ModelMatrices(const std::vector<NodeData>& nodes) {
  std::vector<Mat4> matrices;
  for (const NodeData& node : nodes) {
    const Mat4 local = ComposeMatrix(node.position, node.rotation, node.scale);
    matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
  }
  return matrices;
}

// A channel that never changes needs only its ends.
void Simplify(ClipData::Channel& channel) {
  // Values are compared with the first one, not with their neighbour, so a slow drift still counts
  // as movement.
  const auto moves = [&](const Vec4& value) { return glm::distance(value, channel.values[0]) > 1e-4f; };
  if (std::ranges::any_of(channel.values, moves)) return;
  channel.times = {0, channel.times.back()};
  channel.values.resize(2);
}

// Samples the stance at even steps, both ends included. The hips have two channels, one for
// rotation and one for position; the other joints only rotate.
ClipData Record(const Performance& performance) {
  using Target = ClipData::Channel::Target;
  ClipData clip{performance.name};
  for (int joint = 0; joint < std::ssize(kSkeleton); ++joint) clip.channels.push_back({joint, Target::Rotation});
  clip.channels.push_back({JointOf(HumanBone::Hips), Target::Position});

  // Rounding up keeps the rate at least as high as asked: 0.99 seconds at 30 frames a second gives
  // 30 steps and 31 keys, with the last exactly at the end.
  const int frames = CeilToInt(performance.seconds * performance.framesPerSecond);
  for (int frame = 0; frame <= frames; ++frame) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    const Stance stance = performance.stanceAt(t);
    const auto rotations = Solve(stance);
    for (ClipData::Channel& channel : clip.channels) {
      const Quat turn = rotations[channel.node];
      channel.times.push_back(t * performance.seconds);
      channel.values.push_back(channel.target == Target::Position ? Vec4(stance.hips, 0)
                                                                  : Vec4(turn.x, turn.y, turn.z, turn.w));
    }
  }
  std::ranges::for_each(clip.channels, Simplify);
  return clip;
}

}  // namespace

ModelData BuildCharacter(const Look& look) {
  ModelData model{.nodes = SkeletonNodes(), .meshes = {BuildBody(look, Level::Near), BuildBody(look, Level::Far)}};
  SkinData& skin = model.skins.emplace_back();
  // This must run before the body nodes are added, as every node present becomes a joint, the hair
  // node included.
  for (const Mat4& rest : ModelMatrices(model.nodes)) {
    skin.joints.push_back(static_cast<int>(skin.joints.size()));
    skin.inverseBindMatrices.push_back(glm::inverse(rest));
  }
  // Both nodes use the same distance, so one body takes over where the other stops.
  model.nodes.push_back({.name = "Body", .mesh = 0, .skin = 0, .farDistance = kFarLevelDistance});
  model.nodes.push_back({.name = "FarBody", .mesh = 1, .skin = 0, .nearDistance = kFarLevelDistance});
  return model;
}

ModelData BuildClips() {
  ModelData model{.nodes = SkeletonNodes()};
  for (const auto& family : {GaitPerformances(), GesturePerformances(), SeatPerformances(), WorkPerformances()}) {
    for (const Performance& performance : family) model.clips.push_back(Record(performance));
  }
  return model;
}

ModelData BuildHat(HatType hat) {
  constexpr float kVisibleDistance = 60;  // metres
  MeshBuilder mesh;
  DrawHat(mesh.Glow(kNightFill), hat);
  ModelData model{.nodes = {{.name = "Hat", .mesh = 0, .farDistance = kVisibleDistance}}, .meshes = {mesh.Take()}};
  // An empty node serves as a flag: its presence in the model says that the hat covers the hair.
  if (CoversHair(hat)) model.nodes.push_back({.name = CharacterAssets::kCoversHairNode});
  return model;
}

// Does the skinning once on the vertices themselves. The body must still have its four joints and
// weights per vertex; it is taken by value, so the caller's mesh keeps them.
MeshData Posed(MeshData body, const Stance& stance) {
  std::vector<NodeData> nodes = SkeletonNodes();
  const std::vector<Mat4> rest = ModelMatrices(nodes);
  const auto rotations = Solve(stance);
  for (size_t joint = 0; joint < rotations.size(); ++joint) nodes[joint].rotation = rotations[joint];
  nodes[JointOf(HumanBone::Hips)].position = stance.hips;
  std::vector<Mat4> moves = ModelMatrices(nodes);
  // The inverse of the rest matrix takes a vertex into its joint's space, and the posed matrix
  // brings it back out. A joint that has not moved leaves its vertices in place.
  for (size_t joint = 0; joint < moves.size(); ++joint) moves[joint] *= glm::inverse(rest[joint]);

  for (size_t i = 0; i < body.positions.size(); ++i) {
    Mat4 move(0);
    for (int k = 0; k < 4; ++k) move += moves[body.joints[i][k]] * body.weights[i][k];
    body.positions[i] = move * Vec4(body.positions[i], 1);
    // Blending several rotations can shorten a normal, so its length is restored.
    body.normals[i] = Normalized(Mat3(move) * body.normals[i]);
  }
  // The pose is now in the positions; weights left behind would let it be applied again.
  body.joints.clear();
  body.weights.clear();
  return body;
}

}  // namespace Velmora::Bake
