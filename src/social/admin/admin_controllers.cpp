// The administrator's hot keys and free camera.

#include "social/admin/admin_controllers.h"

#include <algorithm>

#include "characters/on_foot/character_camera.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "player/player.h"
#include "protocol/network.h"
#include "social/admin/admin_more_tools.h"

namespace Velmora::UI::Admin {
namespace {

constexpr float kLongestPitch = 90;   // degrees, up and down
constexpr float kStillInput = 1e-5f;  // below this the movement keys count as released
// Metres above the character's feet at which the camera flies: at the feet it would look out from under the pavement.
constexpr Vec3 kEyeHeight(0, 1.6f, 0);

// A player without a network counts as no administrator.
bool IsAdmin(const Player& player) { return player.network && player.network->isAdmin; }

}  // namespace

void SetInvisibility(Player& player, bool invisible) {
  if (player.network) player.network->Send(ServerAction::AdminSetInvisibility, PacketWriteRequest().addBool(invisible));
}

namespace Controllers {

// Takes over from the character where it stands.
void NoclipCamera::OnEnable() {
  if (!player || !player->transform_PlayerController) return;
  Object& self = GetObject();
  const Object& character = *player->transform_PlayerController;
  self.SetPosition(character.Position() + kEyeHeight);
  const Ref<Object> view = player->characterCamera ? Ref<Object>(player->characterCamera->GetObject()) : nullptr;
  // The view's heading is preferred to the character's, so that the flight starts facing where the
  // player looked. Pitch starts level.
  yaw = view ? view->Euler().y : character.Euler().y;
  rotationY = 0;
  self.SetLocalEuler({0, yaw, 0});
  player->transform_PlayerController->SetActive(false);
  if (view) view->SetActive(false);
  player->freeCamera = self;
}

// The character is put down where the camera was.
void NoclipCamera::OnDisable() {
  // Only the current player is restored; once it is gone or replaced, its objects are left alone.
  if (!player || Player::instance().Get() != player.Get()) return;
  player->freeCamera = nullptr;
  if (!player->transform_PlayerController) return;
  // Takes off the same height that OnEnable added, so that switching the camera on and off without
  // flying puts the character back where it stood.
  player->transform_PlayerController->SetPosition(GetObject().Position() - kEyeHeight);
  player->transform_PlayerController->SetActive(true);
  if (player->characterCamera) {
    player->characterCamera->GetObject().SetActive(true);
    player->characterCamera->ForceUpdateCameraMovement();
  }
  player->IsTeleporting = true;
}

void NoclipCamera::OnFrame() { Fly(Time::Delta()); }

void NoclipCamera::Fly(float seconds) {
  Object& self = GetObject();
  if (Input::Held(MouseButton::Right)) {
    yaw += Input::Axis(InputAxis::MouseX) * _sensitivity;
    // Pitch stops at straight up and straight down, so the view cannot tip over backwards. It is
    // negated for the Euler angle because rotationY counts up as positive.
    rotationY = std::clamp(rotationY + Input::Axis(InputAxis::MouseY) * _sensitivity, -kLongestPitch, kLongestPitch);
    self.SetLocalEuler({-rotationY, yaw, 0});
  }
  if (const float wheel = Input::Axis(InputAxis::MouseScrollWheel); wheel != 0) {
    _speed = std::clamp(_speed + wheel, 0.0f, _maxSpeed);
  }
  // With the defaults the base of 1.5 gives 1.5 * 10 = 15 metres per second, or 30 with Shift. At
  // the wheel's upper limit of 10 it is 100, or 200 with Shift.
  speed = std::clamp(Input::Held(Key::LeftShift) ? _speed * 2 : _speed, 0.0f, 2 * _maxSpeed);
  const Vec3 keys(Input::Axis(InputAxis::Horizontal), 0, Input::Axis(InputAxis::Vertical));
  // Normalising keeps diagonal flight from being faster: (1, 0, 1) has length 1.41 and becomes
  // (0.71, 0, 0.71). The threshold keeps a zero vector from being divided by its length.
  const Vec3 local = Length(keys) > kStillInput ? Normalized(keys) : Vec3(0);
  // The rotation includes pitch, so flying forward while looking up also climbs.
  direction = self.Rotation() * local;
  self.SetPosition(self.Position() + direction * seconds * speed * _acceleration);
}

// The login that says who is an administrator may come after the scene has started.
void AdminControllers::ShowAdminButton() {
  const bool shown = player && IsAdmin(*player);
  // This runs each frame, so the button is touched only when the answer changes.
  if (!adminButton || shown == _adminButtonShown) return;
  _adminButtonShown = shown;
  adminButton->GetObject().SetActive(shown);
}

void AdminControllers::OnStart() {
  // _adminButtonShown starts false, so ShowAdminButton would see no change for an ordinary player
  // and leave the button visible. Hiding it here makes the two agree.
  if (adminButton) adminButton->GetObject().SetActive(false);
  ShowAdminButton();
  if (cinematic) cinematic->OnNoclipToggleEvent.Subscribe(this, &AdminControllers::OnNoclip);
  if (player && NoclipCamera) {
    player->OnDifferencePosition.Subscribe(this, [this](Vec3 shift) { NoclipCamera->GetObject().Translate(-shift); });
  }
}

void AdminControllers::OnDestroy() {
  if (cinematic) cinematic->OnNoclipToggleEvent.Unsubscribe(this);
  if (player) player->OnDifferencePosition.Unsubscribe(this);
}

void AdminControllers::OnNoclip(bool value) {
  if (!player || !IsAdmin(*player) || !NoclipCamera) return;
  // Switching the object is enough, as NoclipCamera's OnEnable and OnDisable do the handover from
  // and to the character.
  NoclipCamera->GetObject().SetActive(value);
}

void AdminControllers::OnFrame() {
  ShowAdminButton();
  if (!player || !player->isLoaded || !IsAdmin(*player) || !cinematic || !Input::Held(Key::LeftAlt)) return;
  // WentDown makes each press act once, however long the key stays down with Alt.
  if (Input::WentDown(Key::Digit1)) cinematic->InterfaceToggle();
  if (Input::WentDown(Key::Digit2)) cinematic->NoclipToggle();
  if (Input::WentDown(Key::Digit4) && player->DailyTasksController) player->DailyTasksController->RefreshTasks();
}

}  // namespace Controllers

}  // namespace Velmora::UI::Admin
