#pragma once

#include <utility>
#include <vector>

#include "characters/catalogue/character_types.h"
#include "engine/scene/component.h"

namespace Velmora {

class Animator;
class CharacterMotor;

// A pile of one kind of cargo in a character's arms.
class HandCargo : public Component {
 public:
  std::vector<Ref<Object>> stack;  // from the bottom up

  void SetCount(int count);
};

// Shows what a character carries, and tells its movement and animation that it does.
class HandCargoChanger : public Component {
 public:
  std::vector<std::pair<HandCargoType, Ref<HandCargo>>> objects;

  HandCargoType Cargo() const { return _cargo; }
  int Count() const { return _count; }
  bool IsCarrying() const { return _cargo != HandCargoType::None && _count > 0; }
  void ChangeCargo(HandCargoType cargo);
  void SetCount(int count);

  // From now on every change is sent to the server.
  void SetPlayer() { _isPlayer = true; }
  void SetMotor(Ref<CharacterMotor> motor);
  void SetAnimator(Ref<Animator> animator);

 private:
  void OnChanged();
  void PushCarrying();

  HandCargoType _cargo = HandCargoType::None;
  int _count = 0;
  bool _isPlayer = false;
  Ref<CharacterMotor> _motor;
  Ref<Animator> _animator;
};

}  // namespace Velmora
