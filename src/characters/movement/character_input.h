#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class CharacterCamera;
class CharacterMotor;
class HandCargoChanger;
class HandItemChanger;
class HatChanger;
class TouchMovement;

// The player's hold on the character in use: it passes keys, gamepad and on-screen controls to the motor and the
// camera, and hands out the parts of the character's rig.
class CharacterInput : public Component {
 public:
  static constexpr CallOrder kOrder = CallOrder::Input;

  // Empty on a model that lacks the part.
  Ref<Velmora::HandItemChanger> HandItemChanger();
  Ref<Velmora::HatChanger> HatChanger();
  // Once it has been asked for, the server hears of every change of cargo.
  Ref<Velmora::HandCargoChanger> HandCargoChanger();
  CharacterMotor& Motor();
  void EnsureCharacterController();

  // Away from the keyboard, with the phone in hand. A character that carries something never is.
  bool IsAFK() const { return _isAFK; }
  void SetIsAFK(bool value);

  // Locks moving, running and jumping.
  void SetLockBasicInput(bool locked);

  bool lockCameraInput = false;
  Ref<CharacterCamera> camera;  // without one, that of the scene's main camera
  Ref<TouchMovement> touch;     // may be empty

 private:
  void OnFrame() override;
  void ReadMovement();
  void ReadCamera();

  bool _isAFK = false;
  bool _lockInput = false;
  Ref<CharacterMotor> _motor;
  Ref<Velmora::HandItemChanger> _handItemChanger;
  Ref<Velmora::HatChanger> _hatChanger;
  Ref<Velmora::HandCargoChanger> _handCargoChanger;
};

}  // namespace Velmora
