/*
 * Copies the camera's rotation onto the object after the frame, or leaves that to an owner that
 * calls Face itself; either way Init or OnStart has to supply the player first.
 */
#include "settings/graphics/billboard_fx.h"

#include "engine/render/camera.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

void BillboardFX::Init(Ref<Player> whoseCamera) {
  originalRotation = GetObject().Rotation();
  player = whoseCamera;
}

void BillboardFX::OnStart() {
  originalRotation = {};
  if (!isMigalka) return;
  player = Player::instance();
  isGarage = player && player->playerUI->isMobile() && player->playerUI->cameraGarage;
  if (isGarage) garageCamera = player->playerUI->cameraGarage->GetObject();
}

void BillboardFX::OnAfterFrame() {
  if (!isFacedByOwner) Face();
}

void BillboardFX::Face() {
  if (!player) return;
  // Once cleared here the flag stays false, since only OnStart can set it, and the player's active
  // camera is followed from then on.
  isGarage = isGarage && player->playerUI->isMobile();
  const Quat camera = (isGarage ? *garageCamera : player->cameraActive()).Rotation();
  if (isMigalka) {
    GetObject().SetRotation(camera);
  } else if (isStrelka) {
    GetObject().SetEuler({0, ToEuler(camera * originalRotation).y, 0});
  } else {
    GetObject().SetRotation(camera * originalRotation);
  }
}

}  // namespace Velmora
