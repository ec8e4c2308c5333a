#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer_events.h"

namespace Velmora {

class Player;
class TouchMovement;

// The controls shown while on foot. For fingers: a stick, and buttons to run and jump. For a keyboard: a legend of the
// keys, until the player has found them.
class OnFootControls : public Component {
 public:
  // Builds them, with the area that is dragged to look around. They show while the on-foot rig does.
  static void Build(Player& player, TouchMovement& movement);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void MoveStick(const ui::PointerEvent& drag);

  Ref<Player> _player;
  Ref<TouchMovement> _movement;
  Ref<ui::Element> _root, _touchControls, _stickArea, _knob, _legend;
  Ref<ui::Button> _run, _jump;
  float _secondsMoved = 0;
};

}  // namespace Velmora
