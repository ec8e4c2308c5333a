/*
 * Turns keys, gamepad and on-screen controls into a direction, a sprint flag and jumps for the
 * motor, and the right stick into turns of the camera. Each frame the camera comes first, because
 * its yaw decides which way is forward for the movement read after it. The motor and the rig's
 * parts are looked up when first asked for and then kept, so callers need no set order.
 */
#include "characters/movement/character_input.h"

#include "characters/movement/character_motor.h"
#include "characters/movement/touch_movement.h"
#include "characters/on_foot/character_camera.h"
#include "characters/rig/away_pose.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/game_settings.h"

namespace Velmora {
namespace {

constexpr float kDeadZone = 0.15f;     // of a stick's travel
constexpr float kStickLookRate = 200;  // camera input per second at a full push of the gamepad's right stick

template <class T>
Ref<T> FindOnce(Ref<T>& cached, const Object& root) {
  // A miss is not remembered: the next call searches again, so a part added to the rig later is
  // still found.
  if (!cached) cached = root.GetInChildren<T>(Search::All);
  return cached;
}

// Not the eased axes: the motor does its own easing, and two of them feel sluggish.
Vec2 KeyDirection() {
  const auto held = [](Key key, Key arrow) { return Input::Held(key) || Input::Held(arrow) ? 1.0f : 0.0f; };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

}  // namespace

Ref<HandItemChanger> CharacterInput::HandItemChanger() { return FindOnce(_handItemChanger, GetObject()); }

Ref<HatChanger> CharacterInput::HatChanger() { return FindOnce(_hatChanger, GetObject()); }

Ref<HandCargoChanger> CharacterInput::HandCargoChanger() {
  // The first test limits the setup to the call that finds the part. The motor may still be empty
  // then; EnsureCharacterController passes it on once it has one.
  if (!_handCargoChanger && FindOnce(_handCargoChanger, GetObject())) {
    _handCargoChanger->SetPlayer();
    _handCargoChanger->SetMotor(_motor);
  }
  return _handCargoChanger;
}

CharacterMotor& CharacterInput::Motor() {
  EnsureCharacterController();
  return *_motor;
}

void CharacterInput::EnsureCharacterController() {
  if (_motor) return;
  _motor = GetObject().Require<CharacterMotor>();
  _motor->Init();
  if (const auto cargo = HandCargoChanger()) cargo->SetMotor(_motor);
}

void CharacterInput::SetIsAFK(bool value) {
  // Besides leaving the state alone on a model without these parts, the two calls fill the fields
  // that the next line dereferences.
  if (!HandItemChanger() || !HandCargoChanger()) return;
  ChangeAwayPose(_isAFK, value, *Motor().animator, *_handItemChanger, *_handCargoChanger);
}

void CharacterInput::SetLockBasicInput(bool locked) {
  _lockInput = locked;
  if (!locked) return;
  // While locked, ReadMovement returns before it writes to the motor, so without this the
  // character would walk on in its last direction.
  Motor().input = {};
  Motor().isSprinting = false;
}

void CharacterInput::OnFrame() {
  ReadCamera();
  ReadMovement();
}

void CharacterInput::ReadMovement() {
  CharacterMotor& motor = Motor();
  // Taken before any return, so that a tap made while input is locked is dropped and does not
  // become a jump on unlocking.
  const bool jumpTapped = touch && std::exchange(touch->jump, false);
  if (_lockInput) return;
  motor.input = {};
  // The phone covers the whole screen.
  const Ref<Player> player = Player::instance();
  if (!Player::isCursorLock() || Input::IsKeyboardClaimed() || !player || player->activity.Is(Activity::Phone)) return;

  Vec2 axes = KeyDirection() + Vec2(Input::Axis(GamepadAxis::LeftX), Input::Axis(GamepadAxis::LeftY));
  if (touch) axes += touch->stick;
  if (glm::length(axes) > kDeadZone) {
    // Only the yaw is used, so looking up or down does not change the pace. W and D together give
    // (1, 1), 1.41 long, which is cut to 1: diagonals are no faster.
    motor.input = AngleAxis(camera ? camera->mouseX : 0, kUp) * ClampLength({axes.x, 0, axes.y}, 1);
  }
  motor.isSprinting = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift) || Input::Held(GamepadButton::West) ||
                      (touch && touch->run);
  if (jumpTapped || Input::WentDown(Key::Space) || Input::WentDown(GamepadButton::South)) motor.Jump();
}

void CharacterInput::ReadCamera() {
  if (!camera) {
    const Camera* main = Camera::Main();
    if (!main) return Log::Info("Missing a Camera with the tag MainCamera, please add one.");
    camera = main->GetObject().Get<CharacterCamera>();
    if (!camera) return;
  }
  // A locked camera is still called, with zeros, as RotateCamera also moves the view in the
  // fixed-angle mode.
  const float rate =
      lockCameraInput ? 0 : GameSettings::Instance().CameraSensitivityValue() * kStickLookRate * Time::Delta();
  camera->RotateCamera(Input::Axis(GamepadAxis::RightX) * rate, Input::Axis(GamepadAxis::RightY) * rate);
}

}  // namespace Velmora
