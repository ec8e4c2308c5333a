/*
 * Turns the trigger contacts of the collider on the same object into state elsewhere: the nearest
 * entrance or exit of the player's InteriorChanger, and the action button for the car market.
 * Entering a zone sets these and leaving it clears them. Disabling the detector clears the
 * entrance and exit too, so that the changer does not go on offering a zone that is no longer
 * watched.
 */
#include "places/interiors/interaction_detector.h"

#include "engine/physics/collider.h"
#include "engine/services/terms.h"
#include "places/interiors/car_market_interaction.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/lot_sorting_type.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/action_button.h"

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
  const Ref<Player> player = Player::instance();
  if (object.Get<CarMarket::CarMarketInteraction>() && !player->isWork && player->playerUI->_actionButton) {
    player->playerUI->_actionButton->Show(
        [ui = Ref<PlayerUI>(player->playerUI)] {
          if (ui) ui->OpenCarMarket(UI::Market::CarMarket::LotSortingType::All, true);
        },
        Term("Market/OpenCarMarket"), "directions_car");
  }
}

void InteractionDetector::LeaveZone(Collider& zone) {
  const Object& object = zone.GetObject();
  InteriorChanger& changer = *Player::instance()->_interiorChanger;
  if (object.Get<InteriorEntrance>()) changer.SetNearestEntrance(nullptr);
  if (object.Get<InteriorExit>()) changer.SetNearestExit(nullptr);
  const Ref<Player> player = Player::instance();
  // Unlike EnterZone this does not ask isWork, so a player who starts work inside the zone still
  // loses the button on leaving.
  if (object.Get<CarMarket::CarMarketInteraction>() && player->playerUI->_actionButton)
    player->playerUI->_actionButton->Hide();
}

void InteractionDetector::OnDisable() {
  const Ref<Player> player = Player::instance();
  // The player or its changer may already be gone by now, and then there is nothing to clear.
  if (!player || !player->_interiorChanger) return;
  player->_interiorChanger->SetNearestEntrance(nullptr);
  player->_interiorChanger->SetNearestExit(nullptr);
}

}  // namespace Velmora
