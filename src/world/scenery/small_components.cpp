/*
 * Independent behaviours, each run by the engine's enable, disable, start, frame or fixed-step
 * callbacks. Two of them measure the distance to the player and do nothing while there is no body
 * to measure to; the others act on a clock, on the platform or on being enabled. They share no
 * state with one another.
 */
#include "world/scenery/small_components.h"

#include <ctime>

#include "engine/assets/image_codec.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/render.h"
#include "engine/render/screen.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "platform/services/multi.h"
#include "player/player.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr float kHoldingTorque = 100'000;  // N m

// The web player is tested first, so elsewhere Multi is not asked.
bool IsVkPage() { return Device::IsWebPlayer() && Multi::Instance().platform == Platform::VK; }

int64_t LocalClockSeconds() {
  const std::time_t utc = std::chrono::system_clock::to_time_t(Time::Utc());
  std::tm local{};
  localtime_r(&utc, &local);
  // Adding the zone's offset makes the number read as local time: at UTC+3 it is 10,800 greater.
  return utc + local.tm_gmtoff;
}

}  // namespace

void DistanceObjects::OnFrame() {
  const Ref<Object> player = _player->GetTransformPlayer();
  if (!player) return;
  // Read every frame, so a new setting acts at once: an object listed at 100 m shows within 150 m
  // at a factor of 1.5.
  const float factor = _player->world->DrawDistanceFactor();
  for (const auto& [object, distance] : _targets) {
    object->SetActive(Distance(object->Position(), player->Position()) < distance * factor);
  }
}

void Volume2D::OnStart() {
  // Each frame scales this starting volume, not the last result, which would shrink further every
  // time.
  volumeStart = audioSource->volume;
  player = Player::instance();
}

void Volume2D::OnFrame() {
  if (!player || !player->transform_PlayerController) return;
  const float distance = Distance(GetObject().Position(), player->transform_PlayerController->Position());
  // With limits of 1 and 400 m, 200.5 m is halfway and gives half the starting volume.
  audioSource->volume = distance > maxDist ? 0 : (1 - InverseLerp(minDist, maxDist, distance)) * volumeStart;
}

// Each enabling starts the full delay again.
void TimerOffObject::OnEnable() { timeStart = Time::Now() + time; }

void TimerOffObject::OnFrame() {
  if (timeStart <= 0 || Time::Now() <= timeStart) return;
  // A value of 0 or less means that no switch-off is due.
  timeStart = -1;
  GetObject().SetActive(false);
}

void TimerOffObject::OnDisable() { GetObject().SetActive(false); }

void WheelColliderMeshes::OnFixedStep() {
  // Wheels and transforms are paired by index, so `transforms` needs at least as many entries.
  for (size_t i = 0; i < wheelColliders.size(); ++i) {
    WheelCollider& wheel = *wheelColliders[i];
    wheel.brakeTorque = kHoldingTorque;
    transforms[i]->SetPose(wheel.HubPosition(), wheel.HubRotation());
  }
}

void WebGL_FullScreen::OnEnable() {
  if (Device::IsWebPlayer()) go_cursor->SetActive(true);
  if (IsVkPage()) go->SetActive(true);
}

void WebGL_FullScreen::OnFrame() {
  if (!IsVkPage()) return;
  // A text field that has the keyboard keeps letters from reading as keys.
  if (!Screen::IsFullScreen() && (Input::WentDown(Key::U) || Input::WentDown(Key::F4))) Screen::SetFullScreen(true);
  // Follows the screen's state, so the hint comes back when full screen is left by other means.
  go->SetActive(!Screen::IsFullScreen());
}

void GetScreenShotMap::OnEnable() {
  Log::Info("GetScreenShotMap OnEnable");
  const std::filesystem::path folder = isCars ? "Screenshots Cars" : "Screenshots Map";
  const std::vector<uint8_t> png = EncodePng(Render::Capture(factor));
  std::filesystem::create_directories(folder);
  // The name changes once a second, so captures within the same second share it.
  ReplaceFile(folder / fmt::format("screen_{}.png", LocalClockSeconds()), std::string(png.begin(), png.end()));
}

}  // namespace Velmora
