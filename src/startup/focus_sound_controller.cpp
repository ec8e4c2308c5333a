/*
 * Sets the listener's volume whenever an input changes: focus and pause arrive as device events,
 * while the ad state and the volume setting are polled and cached for UpdateVolume.
 */
#include "startup/focus_sound_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/services/device.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "settings/game_settings.h"
#include "startup/core.h"

namespace Velmora {

void FocusSoundController::OnWake() {
  // Asked first because Instance() logs an error when there is no core. Without one, OnFrame
  // returns at once and follows neither ads nor the setting.
  if (Core::Exists()) _network = Core::Instance()->network;
  _playerVolume = GameSettings::Instance().SoundVolume();
  Device::OnFocusChanged().Subscribe(this, &FocusSoundController::UpdateVolume);
  Device::OnPauseChanged().Subscribe(this, &FocusSoundController::UpdateVolume);
  UpdateVolume();
}

void FocusSoundController::OnFrame() {
  if (!_network) return;
  const bool adsIsShowing = _network->ads->IsShowing();
  const float playerVolume = GameSettings::Instance().SoundVolume();
  if (adsIsShowing == _adsIsShowing && playerVolume == _playerVolume) return;
  _adsIsShowing = adsIsShowing;
  _playerVolume = playerVolume;
  UpdateVolume();
}

void FocusSoundController::UpdateVolume() const {
  AudioListener::SetVolume(Device::IsPaused() || !Device::HasFocus() || _adsIsShowing ? 0 : _playerVolume);
}

}  // namespace Velmora
