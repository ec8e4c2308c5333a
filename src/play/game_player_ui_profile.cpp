// The profile page: the look picker's price and state, and its select requests.

#include <algorithm>

#include "characters/catalogue/skin_catalog.h"
#include "characters/movement/character_input.h"
#include "characters/rig/hat_changer.h"
#include "play/game_player_ui.h"
#include "player/player.h"
#include "protocol/network.h"
#include "social/profile/nickname_view.h"
#include "social/profile/skin_selector_view.h"

namespace Velmora {

// Brings the picker in line with the player's state when the profile is refreshed. The hat is read
// from the live character and left alone while there is none.
void GamePlayerUI::RefreshProfile() {
  const Network& network = *player->network;
  SkinSelectorView& selector = *_skinSelectorView;
  selector.ShowAdminSkins(network.isAdmin);
  selector.UpdateHatsAvailable();
  // The first owned skin counts as the one being worn; OnSkinSelectorViewSkinChanged compares with
  // the same entry. front() on an empty list would be undefined, hence the test.
  if (!network.skinsPlayerBuyed.empty()) selector.SetSkin(network.skinsPlayerBuyed.front());
  if (player->characterInput) selector.SetHat(player->characterInput->HatChanger()->CurrentHatType());
  nicknameView->UpdateNickname();
}

void GamePlayerUI::OnSkinSelectorViewSkinChanged(int skin) {
  const std::vector<int>& owned = player->network->skinsPlayerBuyed;
  const std::vector<SkinSpec>& skins = SkinCatalog();
  // An id outside the catalogue gets price 0, and so shows as bought instead of reading past the
  // vector.
  const int price = skin >= 0 && skin < std::ssize(skins) ? skins[skin].price : 0;
  const bool isOwned = std::ranges::find(owned, skin) != owned.end();
  // The sign of the price picks the currency: above zero is money, below zero is diamonds. A price
  // of -50 needs at least 50 diamonds.
  const bool isAffordable = price > 0 ? player->money >= price : price < 0 && player->diamonds >= -price;

  SkinSelectorView& selector = *_skinSelectorView;
  selector.SetPrice(price);
  selector.SetCanBuy(price != 0 && isAffordable && !isOwned);
  selector.SetIsBought(price == 0 || isOwned);
  const HatType worn = player->characterInput ? player->characterInput->HatChanger()->CurrentHatType() : HatType::None;
  // Skin and hat must both match, so trying another hat on the worn skin clears the selected
  // state.
  selector.SetIsSelected(!owned.empty() && owned.front() == skin && selector.CurrentHat() == worn);
}

// Every request goes out: the server decides whether it is a choice or a purchase.
void GamePlayerUI::OnSkinSelectorViewSelectRequested(int skin) {
  player->network->Send(ServerAction::SelectOrBuySkin, PacketWriteRequest().addInt(skin));
}

}  // namespace Velmora
