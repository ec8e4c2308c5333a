#pragma once

#include <memory>

namespace Velmora {

class AnimationGraph;

// Whose character it is, which decides the parameter that its gait follows.
enum class CharacterRole {
  Local,   // "InputMagnitude"
  Remote,  // "Speed"; also for seated characters and previews
};

// Standing, moving, jumping, sitting and gesturing, with the arms overridden for cargo and the phone.
std::shared_ptr<const AnimationGraph> CharacterGraph(CharacterRole role);

}  // namespace Velmora
