/*
 * Lays out the touch controls and turns them into one input record per frame. The component sits
 * on a root that stays apart from the hidden "Controls" child, so hiding the controls does not
 * disable the component itself. Controller and vehicle events lead to CheckController, which shows
 * or hides the child; OnFrame then refreshes the layout and sums the steering sources. Both need
 * an active vehicle before they call ShowLayout.
 */
#include "vehicles/controls/korvel_mobile_buttons.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/kit.h"
#include "settings/game_settings.h"
#include "vehicles/controls/touch_controls.h"
#include "vehicles/driving/korvel_scene_manager.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// Counting from zero, the tries come at once and after 0.5, 1 and 1.5 seconds; then an error is
// logged.
constexpr int kVehicleRetries = 3;
constexpr double kRetrySeconds = 0.5;

constexpr float kMargin = 28;
constexpr float kArrowSize = 128;
constexpr float kSmallButtonSize = 84;

// A pedal gives 0 or 1 at once; any other button ramps its input up and down over time.
Korvel_UIController& AsControl(ui::Widget<ui::Button> button, bool isPedal) {
  return button.Add<Korvel_UIController>(*button, isPedal);
}

Korvel_UIController& Pedal(ui::Node parent, std::string name, ui::Sprite icon, Vec2 size) {
  const auto pedal = ui::HudButton(parent, std::move(name), std::move(icon), size.x).Size(size.x, size.y);
  return AsControl(pedal.Radius(ui::Theme::kWindowRadius), true);
}

Korvel_UISteeringWheelController& SteeringWheel(ui::Node parent) {
  const auto area = ui::Stack(parent, "SteeringWheel").Size(224);
  const auto picture = ui::Picture(area, "Picture", ui::Sprite::Load("pictures/steering_wheel.svg"));
  return area.Add<Korvel_UISteeringWheelController>(*area, *picture);
}

// The handle moves up to 100 either way. With its own half width of 46 it reaches 146, inside the
// track's half width of 154.
Korvel_UIJoystick& Joystick(ui::Node parent) {
  const auto track = ui::HudPill(parent, "Joystick").Size(308, 108).Round().Along(ui::Align::Stretch);
  ui::Icon(track, "chevron_left", 48);
  ui::Icon(track, "chevron_right", 48);
  const auto handle = ui::Shape(track, "Handle", ui::Theme::kHudMutedInk).Size(92).Round().At(ui::Anchor::kCenter);
  return track.Add<Korvel_UIJoystick>(*track, *handle);
}

}  // namespace

Korvel_MobileButtons& Korvel_MobileButtons::Build(ui::Node parent) {
  const auto root = ui::Stack(parent, "TouchControls");
  auto& group = root.Add<Korvel_MobileButtons>();
  const auto controls = ui::Stack(root, "Controls").Hidden();
  group._controls = controls;

  const auto left = ui::Row(controls, "Steering").Gap(20).At(ui::Anchor::kBottomLeft, {kMargin, kMargin});
  group._leftThumb = left;
  group.leftButton = AsControl(ui::HudButton(left, "Left", "chevron_left", kArrowSize), false);
  group.rightButton = AsControl(ui::HudButton(left, "Right", "chevron_right", kArrowSize), false);
  group.steeringWheel = SteeringWheel(left);
  group.joystick = Joystick(left);

  // The brake (136) and the gas (124) fill 260 of the 280 width, which leaves a gap of 20 between
  // them.
  const auto right = ui::Stack(controls, "Pedals").Size(280, 216).At(ui::Anchor::kBottomRight, {-kMargin, kMargin});
  const auto brakeHome = ui::Row(right, "BrakeHome").At(ui::Anchor::kBottomLeft);
  // Kept so that ShowLayout can put the brake back here after tilt steering has moved it.
  group.orgBrakeButtonPos = brakeHome;
  group.brakeButton = Pedal(brakeHome, "Brake", "keyboard_double_arrow_down", {136, 116});
  group.gasButton = Pedal(ui::Row(right).At(ui::Anchor::kBottomRight), "Gas", "keyboard_double_arrow_up", {124, 176});
  const auto handbrake = ui::HudButton(right, "Handbrake", "local_parking", kSmallButtonSize);
  // Centred over the brake, as (136 - 84) / 2 = 26, and 16 above its height of 116.
  group.handbrakeButton = AsControl(handbrake.At(ui::Anchor::kBottomLeft, {26, 132}), true);
  const auto nos = ui::HudButton(right, "Boost", "bolt", kSmallButtonSize);
  // The negative offset places it left of the pedals' box, with a gap of 12.
  group.NOSButton = AsControl(nos.At(ui::Anchor::kBottomLeft, {-kSmallButtonSize - 12, 0}), true);
  return group;
}

void Korvel_MobileButtons::CheckController() {
  if (Korvel_SceneManager::Instance().activePlayerVehicle) {
    _controls->SetActive(Korvel_Settings::Instance().controllerType == ControllerType::Mobile);
    ShowLayout();
  } else if (countCheckController < kVehicleRetries) {
    // Each retry calls the whole check again, so a vehicle that has appeared meanwhile takes the
    // first branch.
    CallAfter(kRetrySeconds, [this] {
      ++countCheckController;
      CheckController();
    });
  } else {
    Log::Error("!Korvel_SceneManager.Instance.activePlayerVehicle");
  }
}

void Korvel_MobileButtons::OnEnable() {
  Korvel_SceneManager::OnControllerChanged.Subscribe(this, &Korvel_MobileButtons::CheckController);
  Korvel_SceneManager::OnVehicleChanged.Subscribe(this, &Korvel_MobileButtons::CheckController);
  // The events tell only of later changes, so the present state is checked once here.
  CheckController();
}

void Korvel_MobileButtons::OnDisable() {
  Korvel_SceneManager::OnControllerChanged.Unsubscribe(this);
  Korvel_SceneManager::OnVehicleChanged.Unsubscribe(this);
  // Otherwise a pedal held at this moment would stay pressed in the record that
  // Korvel_InputManager copies.
  inputs = {};
}

void Korvel_MobileButtons::OnFrame() {
  const Korvel_Settings& settings = Korvel_Settings::Instance();
  if (settings.controllerType != ControllerType::Mobile || !Korvel_SceneManager::Instance().activePlayerVehicle) return;
  // Repeated every frame, so a change of layout or of the vehicle's equipment shows without an
  // event of its own.
  ShowLayout();

  // Left counts against right: 1 on the right and 0.25 on the left steer by 0.75. The buttons and
  // the wheel zero their input when disabled, so once hidden they add nothing.
  float steer = rightButton->input - leftButton->input + steeringWheel->input + joystick->Horizontal();
  if (settings.mobileController == MobileController::Gyro) {
    steer += Input::Acceleration().x * settings.gyroSensitivity * GameSettings::Instance().ControlSensitivityValue();
  }
  inputs.SetInput(gasButton->input, brakeButton->input, steer, handbrakeButton->input);
  inputs.boostInput = NOSButton->input;
}

// Dereferences the active vehicle without a test; callers make sure that there is one.
void Korvel_MobileButtons::ShowLayout() {
  const MobileController layout = Korvel_Settings::Instance().mobileController;
  const Korvel_VehicleController& vehicle = *Korvel_SceneManager::Instance().activePlayerVehicle;
  leftButton->GetObject().SetActive(layout == MobileController::TouchScreen);
  rightButton->GetObject().SetActive(layout == MobileController::TouchScreen);
  steeringWheel->GetObject().SetActive(layout == MobileController::SteeringWheel);
  joystick->GetObject().SetActive(layout == MobileController::Joystick);
  NOSButton->GetObject().SetActive(vehicle.useNOS);
  handbrakeButton->GetObject().SetActive(!vehicle.isBoat);

  // Tilting hides the arrows, the wheel and the joystick, which frees the left corner for the
  // brake.
  Object* brakePlace = (layout == MobileController::Gyro ? _leftThumb : orgBrakeButtonPos).Get();
  Object& brake = brakeButton->GetObject();
  // Moved only when its place has changed, since this runs every frame. Keeping the local pose
  // gives it the same offset within the new parent.
  if (brake.Parent() != brakePlace) brake.SetParent(brakePlace, Keep::LocalPose);
}

}  // namespace Velmora
