/*
 * Builds the on-foot controls and links them to the character. Input on the look surface goes
 * straight to the camera, while the stick and buttons only write to the TouchMovement, which
 * CharacterInput reads in its own frame. The tree starts hidden and is shown and hidden along with
 * this component, which also updates the knob and the fading key legend each frame.
 */
#include "characters/on_foot/on_foot_controls.h"

#include "characters/movement/character_input.h"
#include "characters/movement/character_motor.h"
#include "characters/movement/touch_movement.h"
#include "characters/on_foot/character_camera.h"
#include "characters/on_foot/third_person_camera_my.h"
#include "engine/core/time.h"
#include "engine/ui/kit.h"
#include "player/hud/key_legend.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kStickPerPixel = 0.01f;
constexpr float kStickAreaSide = 250, kStickSide = 164, kKnobSide = 72, kKnobTravel = 54;  // canvas units
constexpr float kLegendSeconds = 6, kLegendFadeSeconds = 1;                                // of walking

ui::Node BuildLegend(ui::Node parent) {
  const auto legend = KeyLegend(parent);
  AddLegendEntry(legend, {"W", "A", "S", "D"}, "OnFoot/Walk");
  AddLegendEntry(legend, {"Shift"}, "OnFoot/Run");
  AddLegendEntry(legend, {Term("OnFoot/SpaceKey")}, "OnFoot/Jump");
  AddLegendEntry(legend, {Term("OnFoot/Drag")}, "OnFoot/Look");
  return legend;
}

}  // namespace

void OnFootControls::Build(Player& player, TouchMovement& movement) {
  const auto root = ui::Stack(player.playerUI->hud.controls, "OnFoot").Cover().Hidden();
  const auto lookSurface = ui::Stack(root, "Look").Cover();
  auto& look = lookSurface.Add<ThirdPersonCamera_My>();
  look.OnRotate.Subscribe(player.characterCamera.Get(), &CharacterCamera::RotateCamera);
  // The wheel zooms only over the open view: over the map or the chat it is theirs.
  CharacterCamera* camera = player.characterCamera.Get();
  lookSurface->Pointer().OnWheel.Subscribe(camera,
                                           [camera](const ui::PointerEvent& event) { camera->Zoom(event.wheel); });

  // OnWake dereferences the stick area and both buttons, so all the fields below must be set
  // before it runs.
  auto& view = player.ThirdPerson_GO->Add<OnFootControls>();
  view._root = root;
  view._player = player;
  view._movement = movement;
  view._legend = BuildLegend(root);

  const auto touch = ui::Stack(root, "Touch").Cover();
  const auto area = ui::Stack(touch, "Stick").Size(kStickAreaSide).At(ui::Anchor::kBottomLeft);
  ui::Shape(area, "Base", ui::Theme::kHud)
      .Round()
      .Border(ui::Theme::kHudInset)
      .Size(kStickSide)
      .At(ui::Anchor::kCenter);
  view._knob = ui::Shape(area, "Knob", ui::Theme::kHudMutedInk).Round().Size(kKnobSide).At(ui::Anchor::kCenter);
  view._jump = ui::HudButton(touch, "Jump", "keyboard_double_arrow_up", 104).At(ui::Anchor::kBottomRight, {-40, 60});
  view._run = ui::HudButton(touch, "Run", "directions_run", 80).At(ui::Anchor::kBottomRight, {-168, 36});
  ui::HudCaption(view._jump, Term("OnFoot/Jump"));
  ui::HudCaption(view._run, Term("OnFoot/Run"));
  view._stickArea = area;
  view._touchControls = touch;
}

void OnFootControls::OnWake() {
  _stickArea->Pointer().OnDrag.Subscribe(this, &OnFootControls::MoveStick);
  // The stick adds up drags and does not return by itself, so without this the character would
  // keep walking after the finger has lifted.
  _stickArea->Pointer().OnUp.Subscribe(this, [this] { _movement->stick = {}; });
  // On the way down: waiting for the finger to lift would make every jump late.
  _jump->Pointer().OnDown.Subscribe(this, [this] { _movement->jump = true; });
  // A switch, not a hold: one tap starts running and the next ends it, and the button's look
  // follows the same value.
  _run->OnClick.Subscribe(this, [this] { _run->SetSelected(_movement->run = !_movement->run); });
}

void OnFootControls::OnEnable() { _root->SetActive(true); }

void OnFootControls::OnDisable() {
  // The root hangs in the HUD's tree, not under this object, so it can be gone first.
  if (_root) _root->SetActive(false);
}

void OnFootControls::MoveStick(const ui::PointerEvent& drag) {
  // A drag of 50 pixels moves an axis by 0.5. Clamping at each event keeps overshoot from piling
  // up: after 300 pixels to the right, 100 back already centre the stick.
  _movement->stick = glm::clamp(_movement->stick + drag.delta * kStickPerPixel, -1.0f, 1.0f);
}

void OnFootControls::OnFrame() {
  _touchControls->SetActive(!_player->isKeyboard);
  // The axes are clamped one by one, so the stick can reach the corner (1, 1). Cutting its length
  // to 1 keeps the knob on a circle, there at about 38 units on each axis.
  _knob->SetPosition(Vec2(ClampLength({_movement->stick, 0}, 1)) * kKnobTravel);

  // Time counts on touch as well, so a later change to the keyboard does not bring back a legend
  // that has run out. After 5.5 seconds of movement the opacity is 0.5, and at 6 it reaches 0 and
  // the legend is switched off.
  if (_player->characterInput->Motor().InputMagnitude() > 0) _secondsMoved += Time::Delta();
  _legend->SetOpacity((kLegendSeconds - _secondsMoved) / kLegendFadeSeconds);
  _legend->SetActive(_player->isKeyboard && _legend->Opacity() > 0);
}

}  // namespace Velmora
