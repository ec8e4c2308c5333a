/*
 * Keeps the kind and the number of what a character carries, and passes each change to the piles,
 * the motor and the animator, and for the local player to the server first. Kind and number arrive
 * by separate calls.
 */
#include "characters/rig/hand_cargo_changer.h"

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_motor.h"
#include "engine/animation/animator.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {

void HandCargo::SetCount(int count) {
  // A count of 2 shows the lowest two pieces; one beyond the stack shows them all, zero or less
  // none.
  for (int i = 0; i < std::ssize(stack); ++i) stack[i]->SetActive(i < count);
}

void HandCargoChanger::ChangeCargo(HandCargoType cargo) {
  _cargo = cargo;
  OnChanged();
}

void HandCargoChanger::SetCount(int count) {
  _count = count;
  OnChanged();
}

void HandCargoChanger::SetMotor(Ref<CharacterMotor> motor) {
  _motor = motor;
  // Changes alone would leave a newly set motor ignorant of cargo already carried.
  PushCarrying();
}

void HandCargoChanger::SetAnimator(Ref<Animator> animator) {
  _animator = animator;
  PushCarrying();
}

void HandCargoChanger::OnChanged() {
  if (_isPlayer) {
    Player::instance()->network->Send(ServerAction::ChangeHandCargo,
                                      PacketWriteRequest().addInt(static_cast<int>(_cargo)).addInt(_count));
  }
  for (const auto& [type, pile] : objects) pile->SetCount(type == _cargo ? _count : 0);
  PushCarrying();
}

void HandCargoChanger::PushCarrying() {
  if (_motor) _motor->IsCarrying = IsCarrying();
  if (_animator) _animator->SetBool(CharacterAnimationParameters::IsCarrying, IsCarrying());
}

}  // namespace Velmora
