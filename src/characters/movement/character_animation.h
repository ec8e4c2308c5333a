#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class CharacterMotor;

// Shows what the CharacterMotor on its object does: it feeds the animator and sounds the footsteps.
class CharacterAnimation : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Late;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void PlayFootstep(float volume) const;

  Ref<CharacterMotor> _motor;
  int _steps = 0;  // taken since the character began to move
};

}  // namespace Velmora
