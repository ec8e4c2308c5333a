/*
 * Turns layers of named states into a fixed graph whose transitions are looked up once, when it is
 * made. The constructor stores the layers, then LinkStates resolves the names through FindState
 * and lists the exits of each state. An Exit points into the stored layers, so these must not
 * change afterwards.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora {

Motion Motion::Clip(std::string name) { return {.clip = std::move(name)}; }

Motion Motion::Blend(AnimationParameter parameter, std::vector<std::pair<float, Motion>> stops) {
  Motion blend{.parameter = parameter};
  for (auto& [stop, motion] : stops) {
    blend.stops.push_back(stop);
    blend.children.push_back(std::move(motion));
  }
  return blend;
}

std::shared_ptr<const AnimationGraph> AnimationGraph::Create(std::vector<AnimationLayer> layers, Defaults defaults) {
  // make_shared can't reach the private constructor.
  return std::shared_ptr<const AnimationGraph>(new AnimationGraph(std::move(layers), std::move(defaults)));
}

AnimationGraph::AnimationGraph(std::vector<AnimationLayer> layers, Defaults defaults)
    : _layers(std::move(layers)), _defaults(std::move(defaults)) {
  for (int layer = 0; layer < std::ssize(_layers); ++layer) _exits.push_back(LinkStates(layer));
}

std::optional<int> AnimationGraph::FindState(int layer, std::string_view name) const {
  const auto& states = _layers.at(layer).states;
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  if (found == states.end()) return std::nullopt;
  return static_cast<int>(found - states.begin());
}

std::vector<std::vector<AnimationGraph::Exit>> AnimationGraph::LinkStates(int layer) const {
  const auto require = [&](const std::string& name) {
    const auto state = FindState(layer, name);
    if (!state) throw std::invalid_argument("A transition names the unknown animation state " + name);
    return *state;
  };

  std::vector<std::vector<Exit>> exits(_layers[layer].states.size());
  if (exits.empty()) throw std::invalid_argument("An animation layer has no states");
  // Exits keep the order of the transitions, on which the precedence of the earlier ones rests.
  for (const AnimationTransition& transition : _layers[layer].transitions) {
    const Exit exit{require(transition.to), &transition};
    for (const std::string& from : transition.from) exits[require(from)].push_back(exit);
    if (!transition.from.empty()) continue;
    for (int state = 0; state < std::ssize(exits); ++state) {
      // An exit to itself would restart the state on each advance while the conditions hold. With
      // three states and `to` at 1, states 0 and 2 get the exit. A `from` that names `to` still
      // permits re-entry.
      if (state != exit.to) exits[state].push_back(exit);
    }
  }
  return exits;
}

}  // namespace Velmora
