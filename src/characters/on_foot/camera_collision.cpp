/*
 * While the player is in an interior, casts a sphere from the character towards the camera and
 * sets the camera's zoom to the free distance; the camera does the moving itself. A change of
 * activity switches this on or off.
 */
#include "characters/on_foot/camera_collision.h"

#include "characters/on_foot/character_camera.h"
#include "engine/physics/physics.h"
#include "player/player.h"

namespace Velmora {
namespace {

constexpr float kLensRadius = 0.3f;  // metres; what the near plane needs clear around the camera

}  // namespace

CameraCollision::CameraCollision(Player& player, LayerMask collisionLayer)
    : _player(player), _collisionLayer(collisionLayer) {}

void CameraCollision::OnWake() {
  _player->activity.OnChanged.Subscribe(this, &CameraCollision::CheckInterior);
  CheckInterior();
}

void CameraCollision::CheckInterior() {
  _isActive = _player->activity.IsInInterior();
  // Undoes the last pull of a wall; from here on the wheel sets the zoom.
  if (!_isActive) _player->characterCamera->currentZoom = _distanceFromPlayer;
}

void CameraCollision::OnAfterFrame() {
  if (!_isActive || !_player) return;
  CharacterCamera& camera = *_player->characterCamera;
  const Vec3 anchor = _player->transform_PlayerController->Position() + kUp * camera.currentState->height;
  const auto hit =
      Physics::SphereCast(anchor, kLensRadius, GetObject().Position() - anchor, _distanceFromPlayer, _collisionLayer);
  // A wall at 1.8 m gives a zoom of 1.8, one at 0.6 m gives 1. Written every frame, this overrides
  // the wheel indoors.
  camera.currentZoom = hit ? Clamp(hit->distance, _minDistance, _distanceFromPlayer) : _distanceFromPlayer;
}

}  // namespace Velmora
