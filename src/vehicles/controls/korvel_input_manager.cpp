/*
 * Fills one shared input record from the keyboard, the gamepad or the on-screen controls. Each
 * call first lets the pedals in use choose between keyboard and gamepad, then reads the device
 * that the settings name.
 */
#include "vehicles/controls/korvel_input_manager.h"

#include "engine/input/input.h"
#include "vehicles/controls/korvel_mobile_buttons.h"
#include "vehicles/driving/korvel.h"

namespace Velmora {
namespace {

void ReadKeyboard(Korvel_Inputs& inputs, const Korvel_Settings& settings) {
  // The record outlives the call, so it is zeroed here; a plain return would leave the last pedals
  // and steering held down.
  if (Input::IsKeyboardClaimed()) {
    inputs.SetInput(0, 0, 0, 0);
    inputs.boostInput = 0;
    return;
  }
  const float pedals = Input::Axis(settings.verticalInput);
  // One axis serves both pedals: at -0.6 the gas is 0 and the brake 0.6.
  inputs.SetInput(Clamp01(pedals), Clamp01(-pedals), Input::Axis(settings.horizontalInput),
                  Input::Held(settings.handbrakeKB));
  inputs.boostInput = Input::Held(settings.boostKB);
}

void ReadGamepad(Korvel_Inputs& inputs, const Korvel_Settings& settings) {
  inputs.SetInput(Input::Axis(settings.Xbox_triggerRightInput), Input::Axis(settings.Xbox_triggerLeftInput),
                  Input::Axis(settings.Xbox_horizontalInput), Input::Held(settings.Xbox_handbrakeKB));
  inputs.boostInput = Input::Held(settings.Xbox_boostKB);
}

// At a desk, whichever of the keyboard and the gamepad last had a pedal pressed does the driving.
void FollowPedals(const Korvel_Settings& settings) {
  // A trigger has to pass this before the gamepad takes over, so slight movement does not switch
  // devices.
  constexpr float kPressed = 0.2f;
  constexpr Key kPedalKeys[] = {Key::W, Key::S, Key::Up, Key::Down};
  if (settings.controllerType == ControllerType::Keyboard) {
    const float trigger =
        std::max(Input::Axis(settings.Xbox_triggerRightInput), Input::Axis(settings.Xbox_triggerLeftInput));
    if (trigger > kPressed) Korvel::SetController(ControllerType::XBox360One);
  } else if (settings.controllerType == ControllerType::XBox360One) {
    // Only a fresh press counts. A key that is merely still held does not take control back from
    // the gamepad.
    if (std::ranges::any_of(kPedalKeys, [](Key key) { return Input::WentDown(key); })) {
      Korvel::SetController(ControllerType::Keyboard);
    }
  }
}

}  // namespace

const Korvel_Inputs& Korvel_InputManager::GetInputs() {
  static Korvel_Inputs inputs;
  const Korvel_Settings& settings = Korvel_Settings::Instance();
  FollowPedals(settings);
  if (settings.controllerType == ControllerType::Keyboard) ReadKeyboard(inputs, settings);
  if (settings.controllerType == ControllerType::XBox360One) ReadGamepad(inputs, settings);
  // The on-screen group has summed its controls already, so its record is copied whole. While
  // there is no group, the shared record keeps its last values.
  if (settings.controllerType == ControllerType::Mobile && Korvel_MobileButtons::Instance()) {
    inputs = Korvel_MobileButtons::Instance()->inputs;
  }
  return inputs;
}

}  // namespace Velmora
