/*
 * Finds the local player by its tag, and works out which object stands for its place.
 */
#include "player/player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace Velmora {

Player::Player() = default;
Player::~Player() = default;

Ref<Player> Player::instance() {
  static Ref<Player> _instance;
  // The cached player counts only while its object is shown; otherwise the tag is searched again,
  // and even an empty result replaces it.
  if (_instance && _instance->GetObject().IsShown()) return _instance;

  const Object* tagged = Object::FindWithTag(kTag);
  _instance = tagged ? tagged->Get<Player>() : nullptr;
  if (tagged && !_instance) Log::Error("_instance == null");
  return _instance;
}

bool Player::isCursorLock() {
  const Ref<Player> player = instance();
  return !player || player->activity.IsViewFree();
}

Ref<Object> Player::GetTransformPlayer() const {
  // A quest's cutscene camera comes before the free camera, the car and the character.
  if (quests && quests->isQuest && quests->isCutscene && quests->cameraTransform) return quests->cameraTransform;
  if (freeCamera) return freeCamera;
  return InCar() ? car : transform_PlayerController;
}

Object& Player::cameraActive() const { return cameraActive_Camera()->GetObject(); }

bool Player::SOS_islandDesert_Check() const {
  const Vec3 here = GetTransformPlayer()->Position();
  // A zone with an x scale of 80 reaches 40 from its centre.
  return std::ranges::any_of(islandDesertSOS, [here](const Ref<Object>& zone) {
    return Distance(here, zone->Position()) < zone->LocalScale().x / 2;
  });
}

}  // namespace Velmora
