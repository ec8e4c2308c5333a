/*
 * Runs a simulated vehicle's life in the pool, its physics pause and its moving parts. OnWake
 * wires the car once: it collects the bodies, reads the baselines that tuning later scales, and
 * subscribes to righting and hood camera events. TeleportFix freezes those bodies and
 * ResumePhysics frees them a frame later. Queries and switches for moving parts go through
 * Features(), and switching a part that the car lacks does nothing.
 */
#include "vehicles/car_player.h"

#include "engine/physics/rigid_body.h"
#include "player/player.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/cameras/korvel_hood_camera.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/features/air_suspension.h"
#include "vehicles/features/cabriolet.h"
#include "vehicles/features/dynamic_spoiler.h"
#include "vehicles/features/headlights.h"

namespace Velmora {

void CarPlayer::OnWake() {
  Korvel_VehicleController& car = *CarControllerKorvel;
  _base->Initialize(&car);
  _features.SetCar(&car);
  // Boats keep the -1 placeholders; SetTuning returns before it would scale them.
  if (!isBoat) ReadBaselines();
  // Collected once, so a body attached after waking takes no part in the pause.
  for (RigidBody* body : GetObject().GetAllInChildren<RigidBody>()) _bodies.push_back(body);

  car.OnRighting.Subscribe(this, &CarPlayer::TeleportFix);
  if (auto* hoodCamera = GetObject().GetInChildren<Korvel_HoodCamera>()) {
    hoodCamera->OnActiveChanged.Subscribe(this, [this](bool active) {
      // Asked for at each event, not captured at wake, and may be null.
      CarColors* colors = _base->Colors();
      if (!colors) return;
      colors->ReduceWindowsTint = active;
      colors->TimeCheckColor = 0;
    });
  }
}

void CarPlayer::Release() {
  // Cleared on the way back to the pool, so a showroom car does not carry the flag into its next
  // use.
  CarControllerKorvel->isGarage = false;
  PooledObject::Release();
}

void CarPlayer::TeleportFix() {
  if (!GetObject().IsShown()) return;
  if (const Ref<Player> player = Player::instance()) player->IsTeleporting = true;
  SetSimulated(false);
  // Drops a resume still pending from an earlier call. Without this, two calls in a row would
  // leave two routines, and the older could free the bodies too early for the second move.
  StopRoutines();
  StartRoutine(ResumePhysics());
}

Routine CarPlayer::ResumePhysics() {
  co_await NextFrame();
  SetSimulated(true);
}

// Keeps no record of earlier states: true makes every collected body non-kinematic and
// interpolated, whatever it was before the pause.
void CarPlayer::SetSimulated(bool simulated) {
  for (const Ref<RigidBody>& body : _bodies) {
    body->SetKinematic(!simulated);
    body->interpolate = simulated;
  }
}

bool CarPlayer::OffroadPowerBoost() const { return CarControllerKorvel->OffroadPowerBoost(); }

void CarPlayer::SetOffroadPowerBoost(bool boost) {
  // On a car without the option a request for boost writes false, so it also clears a boost
  // already set.
  CarControllerKorvel->SetOffroadPowerBoost(boost && OffroadPowerBoostEnabled);
}

// One set replaces the other whole; they are not merged. If the worn body has its own set without
// a spoiler, the car has none, even when _features holds one.
const CarFeatures& CarPlayer::Features() const { return BodyFeatures() ? *BodyFeatures() : _features; }

CarTogglesState CarPlayer::GetTogglesState() const {
  CarTogglesState state;
  // A missing part leaves its bit clear, so absent and switched off look the same to the reader.
  if (SpoilerEnabled()) state.Toggles |= CarTogglesState::SpoilerToggle;
  if (AirSuspensionEnabled()) state.Toggles |= CarTogglesState::AirSuspensionToggle;
  if (CabrioletIsOpen()) state.Toggles |= CarTogglesState::CabrioletToggle;
  if (_features._headlights && _features._headlights->IsOpen()) state.Toggles |= CarTogglesState::HeadlightsToggle;
  return state;
}

// ToggleSpoiler does not repeat the static spoiler test, so ask here first.
bool CarPlayer::CanToggleSpoiler() const { return Features()._spoiler && !_base->IsStaticSpoiler(); }

bool CarPlayer::SpoilerEnabled() const { return Features()._spoiler && Features()._spoiler->Enabled(); }

bool CarPlayer::AirSuspensionEnabled() const {
  return Features()._airSuspension && Features()._airSuspension->Enabled();
}

bool CarPlayer::CabrioletIsOpen() const { return Features()._cabriolet && Features()._cabriolet->IsOpen(); }

void CarPlayer::ToggleSpoiler() {
  if (const auto& spoiler = Features()._spoiler) spoiler->SetVisual(!spoiler->Enabled(), false);
}

void CarPlayer::ToggleAirSuspension() {
  if (const auto& suspension = Features()._airSuspension) suspension->SetVisual(!suspension->Enabled(), false);
}

void CarPlayer::ToggleCabriolet() {
  if (const auto& roof = Features()._cabriolet) roof->Toggle();
}

void CarPlayer::CloseSpoiler() {
  if (const auto& spoiler = Features()._spoiler) spoiler->DisableVisual(true);
}

void CarPlayer::CloseAirSuspension() {
  if (const auto& suspension = Features()._airSuspension) suspension->DisableVisual(true);
}

void CarPlayer::SetHeadlights(bool open) {
  if (const auto& headlights = Features()._headlights) headlights->Set(open);
}

}  // namespace Velmora
