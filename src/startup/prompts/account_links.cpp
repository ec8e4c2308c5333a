/*
 * Adds a row with a sign-in button and two community buttons under a given parent. Build wires the
 * clicks to the player's UI and the store links, and OnWake then decides which buttons this device
 * and language get.
 */
#include "startup/prompts/account_links.h"

#include "engine/services/device.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "startup/core.h"
#include "startup/store_links.h"

namespace Velmora {

void AccountLinks::Build(ui::Node parent, Player& player) {
  const auto row = ui::Row(parent, "Account").Padding(0, 6);
  // OnWake uses the refs that are filled in below, so the row must not wake before Build has set
  // them.
  AccountLinks& links = row.Add<AccountLinks>();
  links._player = player;
  links._signIn = ui::SecondaryButton(row, "SignIn", Term("Account/SignIn"), "account_circle").Grow();
  links._signIn->OnClick.Subscribe(player.playerUI.Get(), &PlayerUI::EnterExitGooglePlay);

  const auto group = ui::SecondaryButton(row, "Community", Term("Menu/Community"), "groups").Grow();
  group->OnClick.Subscribe(&links, &StoreLinks::OpenVK);
  links._group = group;
  const auto messages = ui::SecondaryButton(row, "WriteToUs", Term("Account/WriteToUs"), "mail").Grow();
  messages->OnClick.Subscribe(&links, &StoreLinks::OpenVKmessages);
  links._messages = messages;
}

void AccountLinks::OnWake() {
  _signIn->SetActive(Device::IsAndroid());
  // The label names what a click will do, so a signed-in player reads the sign-out text.
  _signIn->SetText(Term(_player->network->isGooglePlayAuthenticate ? "Account/SignOut" : "Account/SignIn"));
  _group->SetActive(Core::isRussian);
  _messages->SetActive(Core::isRussian);
}

}  // namespace Velmora
