/*
 * Converts a model's clips to count targets instead of model nodes, and samples them into a pose.
 * From gives each animated node one target shared by all clips, so one pose array serves any of
 * them. Sample writes only the entries its channels name.
 */
#include "engine/animation/animation_set.h"

namespace Velmora {
namespace {

Quat ToQuat(Vec4 xyzw) { return {xyzw.w, xyzw.x, xyzw.y, xyzw.z}; }

// Keys and blended poses lie close together, where a normalised straight line is as good as an arc.
Quat Blend(Quat from, Quat to, float share) {
  // Both q and -q are the same rotation, so a negative dot flips `to` and takes the short way.
  // With to = -from and share 0.5 the sum is `from`, not zero.
  return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

}  // namespace

void NodePose::BlendTo(const NodePose& other, float share) {
  position = Lerp(position, other.position, share);
  rotation = Blend(rotation, other.rotation, share);
  scale = Lerp(scale, other.scale, share);
}

void AnimationSet::Clip::Sample(float seconds, std::span<NodePose> pose) const {
  for (const ClipData::Channel& channel : channels) {
    // Needs ascending times and at least one key. For keys at 0, 1 and 2 and seconds 1.5, later is
    // 2, so keys 1 and 2 are mixed half and half. Outside the range both indexes name the same end
    // key.
    const auto later = static_cast<size_t>(std::ranges::upper_bound(channel.times, seconds) - channel.times.begin());
    const size_t before = later == 0 ? 0 : later - 1, after = std::min(later, channel.times.size() - 1);
    const float share = InverseLerp(channel.times[before], channel.times[after], seconds);
    const Vec4 &from = channel.values[before], &to = channel.values[after];

    NodePose& node = pose[channel.node];
    switch (channel.target) {
      using enum ClipData::Channel::Target;
      case Position: node.position = Lerp(Vec3(from), Vec3(to), share); break;
      case Rotation: node.rotation = Blend(ToQuat(from), ToQuat(to), share); break;
      case Scale: node.scale = Lerp(Vec3(from), Vec3(to), share); break;
    }
  }
}

std::shared_ptr<const AnimationSet> AnimationSet::From(const ModelData& model) {
  auto set = std::make_shared<AnimationSet>();
  std::vector<int> targetOf(model.nodes.size(), -1);
  for (const ClipData& source : model.clips) {
    Clip clip{.channels = source.channels};
    for (ClipData::Channel& channel : clip.channels) {
      // -1 marks a node without a target yet. If node 5 is met first it gets target 0, and a later
      // clip that moves it finds 0 again.
      int& target = targetOf[channel.node];
      if (target < 0) {
        const NodeData& node = model.nodes[channel.node];
        target = static_cast<int>(set->_targets.size());
        set->_targets.push_back({node.name, {node.position, node.rotation, node.scale}});
      }
      channel.node = target;
      set->_targets[target].scales |= channel.target == ClipData::Channel::Target::Scale;
      clip.length = std::max(clip.length, channel.times.back());
    }
    // Of clips with the same name the first stays, and the name is listed once.
    if (set->_clips.emplace(source.name, std::move(clip)).second) set->_names.push_back(source.name);
  }
  return set;
}

const AnimationSet::Clip* AnimationSet::Find(std::string_view name) const {
  const auto found = _clips.find(name);
  return found == _clips.end() ? nullptr : &found->second;
}

}  // namespace Velmora
