/*
 * Connects the administrator's panel to its popups and commands, and offers some of the same
 * popups from a player's card. Most buttons just show a popup that does its own sending. Adding
 * money is a dialogue through the panel: the popup asks about a user, the reply is handed back to
 * it, the confirmed amounts are sent while the phone is blocked, and the result unblocks the
 * phone. The player, its network and its UI must be set before these methods run.
 */
#include "social/admin/admin_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/card/player_card.h"

namespace Velmora::UI::Admin {

void AdminPanel::Initialize() {
  // The popups are initialized before any button is subscribed, so a click cannot reach one that
  // is not ready.
  for (const Ref<AdminFunction>& popup : _popups) popup->Initialize();
  const std::pair<Ref<ui::Button>, Popup*> opens[] = {{addResourcesButton, _addResources.Get()},
                                                      {excludeButton, _exclude.Get()},
                                                      {bansButton, _bans.Get()},
                                                      {teleportButton, _teleport.Get()},
                                                      {giveVipButton, _giveVip.Get()},
                                                      {accountTransferButton, _accountTransfer.Get()},
                                                      {giveCarButton, _giveCar.Get()},
                                                      {giveSkinButton, _giveSkin.Get()},
                                                      {cinematicButton, _cinematic.Get()},
                                                      {addCandiesButton, _addCandies.Get()},
                                                      {changeNicknameButton, _changeNickname.Get()}};
  for (const auto& [button, popup] : opens) {
    // Captures a copy of the pointer, since the table is local to this method. The popups
    // therefore have to live until Dispose removes the subscriptions.
    button->OnClick.Subscribe(this, [popup] { popup->Show(); });
  }
  for (const Ref<CommandButton>& command : _commandButtons) command->Initialize();
  if (adminPanelToggle) {
    adminPanelToggle->OnChanged.Subscribe(this, [this](bool value) { player->playerUI->AdminPanelOnOff(value); });
  }
  _addMoneys->Initialize();
  // This popup does not send requests itself but reports them as events, which the panel turns
  // into packets.
  _addMoneys->UserInfoRequested.Subscribe(this, &AdminPanel::RequestAddMoneysUserInfo);
  _addMoneys->Confirmed.Subscribe(this, &AdminPanel::ConfrimAddMoneys);
}

void AdminPanel::Dispose() {
  for (const Ref<AdminFunction>& popup : _popups) {
    // Unlike Initialize, this checks each reference, so it also copes with widgets that are
    // already gone.
    if (popup) popup->Dispose();
  }
  for (const Ref<ui::Button>& button :
       {addResourcesButton, excludeButton, bansButton, teleportButton, giveVipButton, accountTransferButton,
        giveCarButton, giveSkinButton, cinematicButton, addCandiesButton, changeNicknameButton}) {
    if (button) button->OnClick.Unsubscribe(this);
  }
  for (const Ref<CommandButton>& command : _commandButtons) {
    if (command) command->Dispose();
  }
  if (adminPanelToggle) adminPanelToggle->OnChanged.Unsubscribe(this);
  if (_addMoneys) {
    _addMoneys->Dispose();
    _addMoneys->UserInfoRequested.Unsubscribe(this);
    _addMoneys->Confirmed.Unsubscribe(this);
  }
}

void AdminPanel::Open() {
  PlayerUI& playerUI = *player->playerUI;
  // The phone is opened only if it is not open yet; the tab is selected in either case.
  if (!playerUI.isMobile()) playerUI.OpenMobile();
  playerUI.phone->Select(PhoneTab::Admin);
}

void AdminPanel::SetBans(const std::vector<Velmora::Admin::BanListEntry>& entries) { _bans->SetBans(entries); }

void AdminPanel::RequestAddMoneysUserInfo(int userId) {
  player->network->Send(ServerAction::AdminRequestAddMoneysUserInfo, PacketWriteRequest().addInt(userId));
}

void AdminPanel::OnAddMoneysUserInfoReceived(bool userAvailable, const std::string& nickname, int userId) {
  _addMoneys->OnUserInfoReceived(userAvailable, nickname, userId);
}

void AdminPanel::ConfrimAddMoneys(AddMoneysInfo info) {
  player->network->Send(ServerAction::AdminAddMoneys,
                        PacketWriteRequest().addInt(info.UserId).addInt(info.Moneys).addInt(info.Diamonds));
  // Blocking keeps the phone from being used while the answer is awaited. OnAddMoneysResult lifts
  // it, and the time limit is passed for an answer that fails to come.
  player->playerUI->phone->Block(AddMoneysView::kAnswerTimeLimit);
}

void AdminPanel::OnAddMoneysResult(bool result) {
  // Unblocked whether the result is good or bad, before the popup handles it.
  player->playerUI->phone->Unblock();
  _addMoneys->OnResultReceived(result);
}

void AdminPanel::LaunchFireworks() {
  player->network->Send(ServerAction::LaunchFireworks);
  player->playerUI->CloseMobile();
}

void AdminPanel::AdminRestartServer() { player->network->Send(ServerAction::AdminRestartServer); }

void AdminCardPanel::OnWake() {
  // A missing link anywhere in this chain counts as not being an administrator. The right is read
  // once, on waking, so a later change does not show or hide the buttons by itself.
  const bool isAdmin = card && card->player && card->player->network && card->player->network->isAdmin;
  GetObject().SetActive(isAdmin);
  if (!isAdmin) return;
  banButton->OnClick.Subscribe(this, [this] { Open(panel->BanView()); });
  kickButton->OnClick.Subscribe(this, [this] { Open(panel->ExcludePlayerView()); });
  addResourcesButton->OnClick.Subscribe(this, [this] { Open(panel->AddResourcesView()); });
  teleportButton->OnClick.Subscribe(this, [this] { Open(panel->TeleportToPlayerView()); });
  giveCarButton->OnClick.Subscribe(this, [this] { Open(panel->GiveCarView()); });
  giveSkinButton->OnClick.Subscribe(this, [this] { Open(panel->GiveSkinView()); });
  renameButton->OnClick.Subscribe(this, [this] { Open(panel->ChangeNicknameView()); });
}

void AdminCardPanel::Open(IHaveId& tool) {
  const int id = card->CurrentPlayerId;
  // Without a positive id there is no player to act on, so neither the phone nor the tool opens.
  if (id <= 0) return;
  // The panel's tab comes first, so that the tool appears on a visible page with the id filled in.
  // The card is hidden last.
  panel->Open();
  tool.ShowWithId(id);
  card->Hide();
}

}  // namespace Velmora::UI::Admin
