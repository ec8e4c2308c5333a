#pragma once

#include <memory>

#include "engine/ui/fwd.h"
#include "player/item_hunt_state.h"
#include "rewards/prizes/lootbox_settings.h"

namespace Velmora {

class CandiesController;
class ItemHuntScreenButton;
class ItemHuntView;
class PacketReadRequest;
class Player;

// The item hunt as the server runs it: the event's state and the player's candies, which its screens, its candies in
// the world, the own car's boost and the New Year's objects follow. Registered with the player as itself and as
// ItemHuntState.
class ItemHunt : public ItemHuntState {
 public:
  // The state (sub-event 0), read from the byte after the sub-event.
  void SetState(PacketReadRequest& packet);
  // Sub-event 2: the points of every candy that stands now.
  void SpawnItems(PacketReadRequest& packet);

  Ref<Player> _player;
  Ref<CandiesController> candiesController;
  Ref<ItemHuntScreenButton> screenButton;
  Ref<ItemHuntView> itemHuntView;
  Ref<ui::Element> CountCandiesObject;  // the HUD's candy counter
  Ref<ui::Label> _candiesText;
  std::unique_ptr<LootboxSettings> settings;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void RedrawCandies();
};

// Builds the hunt's candies, screens and counter, and registers the hunt.
ItemHunt& BuildItemHunt(Player& player);

}  // namespace Velmora
