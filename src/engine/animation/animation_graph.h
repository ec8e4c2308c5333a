#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_parameter.h"

namespace Velmora {

// What a state plays: a clip, a blend of motions along one parameter, or nothing (the layers below show through).
// Blended clips run in step: all are at the same fraction of their length.
struct Motion {
  static Motion Clip(std::string name);
  // `stops` ascend. Between two stops their motions are mixed; beyond the ends the nearest one plays alone.
  static Motion Blend(AnimationParameter parameter, std::vector<std::pair<float, Motion>> stops);

  std::string clip;
  AnimationParameter parameter = "";
  std::vector<float> stops;
  std::vector<Motion> children;  // one for each stop
};

// One requirement of a transition. Made by the functions of `When`.
struct AnimationCondition {
  enum class Test { Above, Below, Triggered, Finished, After };

  Test test;
  AnimationParameter parameter = "";
  float value = 0;
};

namespace When {
constexpr AnimationCondition Above(AnimationParameter parameter, float value) {
  return {AnimationCondition::Test::Above, parameter, value};
}
constexpr AnimationCondition Below(AnimationParameter parameter, float value) {
  return {AnimationCondition::Test::Below, parameter, value};
}
constexpr AnimationCondition On(AnimationParameter flag) { return Above(flag, 0.5f); }
constexpr AnimationCondition Off(AnimationParameter flag) { return Below(flag, 0.5f); }
constexpr AnimationCondition Triggered(AnimationParameter trigger) {
  return {AnimationCondition::Test::Triggered, trigger};
}
// The state has played through once.
constexpr AnimationCondition Finished() { return {AnimationCondition::Test::Finished}; }
// The state was entered at least this long ago.
constexpr AnimationCondition After(float seconds) { return {AnimationCondition::Test::After, "", seconds}; }
}  // namespace When

// A named motion that a layer can be in.
struct AnimationState {
  std::string name;
  Motion motion;
  bool loops = true;                        // otherwise it holds its first or last pose
  std::optional<AnimationParameter> speed;  // scales the passing of time; a negative value plays backwards
};

// A way from some states to another, taken as soon as all its conditions hold.
struct AnimationTransition {
  std::vector<std::string> from;  // empty: every state but `to`
  std::string to;
  float fade = 0;  // seconds
  std::vector<AnimationCondition> when;
};

// A state machine. It starts in its first state, and earlier transitions win over later ones.
struct AnimationLayer {
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
  std::vector<std::string> mask;  // it moves these nodes and all below them; empty: every node
};

// Layers of states, each overriding those before it. One graph is shared by any number of animators.
class AnimationGraph {
 public:
  using Defaults = std::vector<std::pair<AnimationParameter, float>>;

  // A transition out of one state, with its target looked up.
  struct Exit {
    int to;
    const AnimationTransition* transition;
  };

  // Throws `std::invalid_argument` for a layer without states and for a transition that names an unknown state.
  // Parameters not listed in `defaults` start at 0.
  static std::shared_ptr<const AnimationGraph> Create(std::vector<AnimationLayer> layers, Defaults defaults = {});

  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

  const std::vector<AnimationLayer>& Layers() const { return _layers; }
  const Defaults& DefaultValues() const { return _defaults; }
  const std::vector<Exit>& Exits(int layer, int state) const { return _exits[layer][state]; }
  std::optional<int> FindState(int layer, std::string_view name) const;

 private:
  AnimationGraph(std::vector<AnimationLayer> layers, Defaults defaults);
  std::vector<std::vector<Exit>> LinkStates(int layer) const;

  std::vector<AnimationLayer> _layers;
  Defaults _defaults;
  std::vector<std::vector<std::vector<Exit>>> _exits;  // by layer and state
};

}  // namespace Velmora
