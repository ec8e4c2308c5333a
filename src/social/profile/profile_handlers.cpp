// The player's nickname, skins and hats.

#include "characters/movement/character_input.h"
#include "characters/rig/hat_changer.h"
#include "engine/core/log.h"
#include "engine/services/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "platform/services/multi.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "social/profile/nickname_view.h"
#include "social/profile/skin_selector_view.h"

namespace Velmora {
namespace {

// Bytes taken by one skin id in the packet; the ids are read with getInt.
constexpr size_t kIntSize = 4;

// The fields are read in wire order, money and name before the result. A refusal uses only the
// name and leaves money, name and the free change untouched.
void GetChangeNicknameResult(Network& network, PacketReadRequest& packet) {
  const int money = packet.getInt();
  const std::string nickname = packet.getString();
  const auto result = static_cast<ChangeNicknameResult>(packet.getByte());
  PlayerUI& playerUI = *network.player->playerUI;
  if (result != ChangeNicknameResult::Success) return playerUI._changeNicknameResultView->Show(result, nickname);

  network.player->UpdateMoney(money);
  // Both fields must be set before UpdateNickname below, which shows the name and works out the
  // next price from them.
  network.startName = nickname;
  network.startName_first = false;
  // Stored on the device, as the free change is counted per device.
  Prefs::SetInt("startName_first_change", 1);
  Prefs::Save();
  playerUI.phone->nicknameText->SetText(Literal(nickname));
  playerUI.nicknameView->UpdateNickname();
}

// Answers both a purchase and a change of skin. The list is replaced whole, with the worn skin
// first, and its growth tells the two apart: from 3 ids to 4 is reported as "buy_skin", from 3 to
// 3 as "select_skin".
void GetSelectSkin(Network& network, PacketReadRequest& packet) {
  const size_t oldSize = network.skinsPlayerBuyed.size();
  network.skinsPlayerBuyed.resize(packet.getCount(kIntSize));
  for (int& skin : network.skinsPlayerBuyed) skin = packet.getInt();
  const std::vector<int>& owned = network.skinsPlayerBuyed;
  Player& player = *network.player;
  if (!owned.empty()) {
    Multi::Instance().analytics->ReportEvent(
        oldSize < owned.size() ? "buy_skin" : "select_skin",
        {{"id", owned.front()}, {"level", player.level}, {"lang", Network::isRussian ? "ru" : "eng"}});
  }
  // Without a skin that names a model, the player keeps the present one.
  const bool isKnown = !owned.empty() && owned.front() >= 0 && owned.front() < std::ssize(player.playerAvatars);
  if (isKnown) {
    player.ChangeAvatar(owned.front());
  } else {
    Log::Warning("The worn skin names no model; the character stays as it is");
  }
  // Money and diamonds follow the ids in the packet and are applied even if the worn skin is
  // unknown.
  player.UpdateMoney(packet.getInt());
  player.UpdateDiamonds(packet.getInt());

  PlayerUI& playerUI = *player.playerUI;
  // The order is rebuilt first because SetSkin looks the id up in it, and a unique skin just
  // bought may only now have entered it.
  playerUI._skinSelectorView->UpdateSkinsOrder();
  if (isKnown) playerUI._skinSelectorView->SetSkin(owned.front());
  playerUI.CloseMobile();
}

// The message is stored in the network object even when there is no player yet. The picker is
// refreshed next, and the character's hat is changed only if it differs from the stored one.
void GetAccessories(Network& network, PacketReadRequest& packet) {
  network.GetAccessoriesFromMessage(packet);
  const Ref<Player>& player = network.player;
  if (!player) return;
  player->playerUI->_skinSelectorView->UpdateHatsAvailable();
  if (!player->characterInput) return;
  HatChanger& hats = *player->characterInput->HatChanger();
  if (hats.CurrentHatType() != network.CurrentHat) hats.ChangeHat(network.CurrentHat);
}

}  // namespace

std::vector<Handler> ProfileHandlers() {
  return {VELMORA_HANDLER(GetChangeNicknameResult, Silent), VELMORA_HANDLER(GetSelectSkin, Silent),
          VELMORA_HANDLER(GetAccessories, None)};
}

}  // namespace Velmora
