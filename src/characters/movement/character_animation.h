#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"

namespace Velmora {

class CharacterMotor;

// Shows what the CharacterMotor on its object does: it feeds the animator and sounds the footsteps.
class CharacterAnimation : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Late;

  // Plays the gesture's variant at once, or, in mid-air, as soon as the character has come down.
  void PlayGesture(int type, int index) { _gesture = {type, index}; }

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void PlayFootstep(float volume) const;

  Ref<CharacterMotor> _motor;
  int _steps = 0;                               // taken since the character began to move
  std::optional<std::pair<int, int>> _gesture;  // type and variant, until the character can start it
};

}  // namespace Velmora
