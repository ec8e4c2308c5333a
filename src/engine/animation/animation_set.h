#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/model_data.h"

namespace Velmora {

// The pose of one node in its parent's space.
struct NodePose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};

  // Moves the given share, 0..1, of the way to another pose.
  void BlendTo(const NodePose& other, float share);
};

// The clips of a model, ready to be played on any tree of objects that has the same names.
class AnimationSet {
 public:
  // A node that at least one clip moves.
  struct Target {
    std::string name;
    NodePose rest;
    bool scales = false;  // otherwise its scale is left to the game
  };

  struct Clip {
    float length = 0;                         // seconds
    std::vector<ClipData::Channel> channels;  // `node` counts targets here

    // Overwrites what the clip moves; `pose` has an entry for each target.
    void Sample(float seconds, std::span<NodePose> pose) const;
  };

  // May be called on any thread.
  static std::shared_ptr<const AnimationSet> From(const ModelData& model);

  const std::vector<Target>& Targets() const { return _targets; }
  const std::vector<std::string>& ClipNames() const { return _names; }
  const Clip* Find(std::string_view name) const;

 private:
  std::vector<Target> _targets;
  std::vector<std::string> _names;  // in the model's order
  std::map<std::string, Clip, std::less<>> _clips;
};

}  // namespace Velmora
