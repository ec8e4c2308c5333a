#include "places/interiors/interaction_detector.h"

#include "engine/physics/collider.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"

namespace Velmora {

void InteractionDetector::OnWake() {
  Collider& collider = GetObject().Require<Collider>();
  collider.OnTriggerEnter.Subscribe(this, &InteractionDetector::EnterZone);
  collider.OnTriggerExit.Subscribe(this, &InteractionDetector::LeaveZone);
}

// One object may be several kinds of zone, so every check is made.
void InteractionDetector::EnterZone(Collider& zone) {
  const Object& object = zone.GetObject();
  InteriorChanger& changer = *Player::instance()->_interiorChanger;
  if (auto* entrance = object.Get<InteriorEntrance>()) changer.SetNearestEntrance(entrance);
  if (auto* exit = object.Get<InteriorExit>()) changer.SetNearestExit(exit);
}

void InteractionDetector::LeaveZone(Collider& zone) {
  const Object& object = zone.GetObject();
  InteriorChanger& changer = *Player::instance()->_interiorChanger;
  if (object.Get<InteriorEntrance>()) changer.SetNearestEntrance(nullptr);
  if (object.Get<InteriorExit>()) changer.SetNearestExit(nullptr);
}

void InteractionDetector::OnDisable() {
  const Ref<Player> player = Player::instance();
  if (!player || !player->_interiorChanger) return;
  player->_interiorChanger->SetNearestEntrance(nullptr);
  player->_interiorChanger->SetNearestExit(nullptr);
}

}  // namespace Velmora
