#include "social/admin/admin_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/card/player_card.h"

namespace Velmora::UI::Admin {

void AdminPanel::Initialize() {
  for (const Ref<AdminFunction>& popup : _popups) popup->Initialize();
  const std::pair<Ref<ui::Button>, Popup*> opens[] = {{addResourcesButton, _addResources.Get()},
                                                      {excludeButton, _exclude.Get()},
                                                      {bansButton, _bans.Get()},
                                                      {teleportButton, _teleport.Get()},
                                                      {giveVipButton, _giveVip.Get()}};
  for (const auto& [button, popup] : opens) {
    button->OnClick.Subscribe(this, [popup] { popup->Show(); });
  }
  _addMoneys->Initialize();
  _addMoneys->UserInfoRequested.Subscribe(this, &AdminPanel::RequestAddMoneysUserInfo);
  _addMoneys->Confirmed.Subscribe(this, &AdminPanel::ConfrimAddMoneys);
}

void AdminPanel::Dispose() {
  for (const Ref<AdminFunction>& popup : _popups) {
    if (popup) popup->Dispose();
  }
  for (const Ref<ui::Button>& button : {addResourcesButton, excludeButton, bansButton, teleportButton, giveVipButton}) {
    if (button) button->OnClick.Unsubscribe(this);
  }
  if (_addMoneys) {
    _addMoneys->Dispose();
    _addMoneys->UserInfoRequested.Unsubscribe(this);
    _addMoneys->Confirmed.Unsubscribe(this);
  }
}

void AdminPanel::Open() {
  PlayerUI& playerUI = *player->playerUI;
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
  player->playerUI->phone->Block(AddMoneysView::kAnswerTimeLimit);
}

void AdminPanel::OnAddMoneysResult(bool result) {
  player->playerUI->phone->Unblock();
  _addMoneys->OnResultReceived(result);
}

void AdminCardPanel::OnWake() {
  const bool isAdmin = card && card->player && card->player->network && card->player->network->isAdmin;
  GetObject().SetActive(isAdmin);
  if (!isAdmin) return;
  banButton->OnClick.Subscribe(this, [this] { Open(panel->BanView()); });
  kickButton->OnClick.Subscribe(this, [this] { Open(panel->ExcludePlayerView()); });
  addResourcesButton->OnClick.Subscribe(this, [this] { Open(panel->AddResourcesView()); });
  teleportButton->OnClick.Subscribe(this, [this] { Open(panel->TeleportToPlayerView()); });
}

void AdminCardPanel::Open(IHaveId& tool) {
  const int id = card->CurrentPlayerId;
  if (id <= 0) return;
  panel->Open();
  tool.ShowWithId(id);
  card->Hide();
}

}  // namespace Velmora::UI::Admin
