#pragma once

#include <vector>

#include "social/admin/add_moneys_view.h"
#include "social/admin/admin_more_tools.h"
#include "social/admin/admin_tools.h"
#include "social/admin/ban_view.h"
#include "uikit/popup.h"

namespace Velmora {
class PlayerCard;
class PlayerUI;
}  // namespace Velmora

namespace Velmora::UI::Admin {

// The administrator's page of the phone: the tools' buttons and the money-and-diamonds form. Only an account whose
// login says it is an administrator sees the tab; the server checks every command again. Registered with the player,
// where the handlers and the player card find it.
class AdminPanel : public Popup {
 public:
  // The phone's tab and its windows, and the player card's shortcuts.
  static AdminPanel& Build(Player& player);

  void Initialize() override;
  void Dispose() override;

  // Opens the phone on this page.
  void Open();
  void SetBans(const std::vector<Velmora::Admin::BanListEntry>& entries);
  void OnAddMoneysUserInfoReceived(bool userAvailable, const std::string& nickname, int userId);
  void OnAddMoneysResult(bool result);
  // The two commands of the panel's command buttons.
  void LaunchFireworks();
  void AdminRestartServer();

  Functions::AddResourcesView& AddResourcesView() const { return *_addResources; }
  Functions::ExcludePlayerView& ExcludePlayerView() const { return *_exclude; }
  Functions::TeleportToPlayerView& TeleportToPlayerView() const { return *_teleport; }
  Functions::GiveVipView& GiveVipView() const { return *_giveVip; }
  Velmora::Admin::BanView& BanView() const { return *_bans; }
  AddMoneysView& GetAddMoneysView() const { return *_addMoneys; }
  Functions::GiveCarView& GiveCarView() const { return *_giveCar; }
  Functions::GiveSkinView& GiveSkinView() const { return *_giveSkin; }
  Functions::ChangeNicknameView& ChangeNicknameView() const { return *_changeNickname; }
  Functions::CinematicView& CinematicView() const { return *_cinematic; }

  Ref<Player> player;
  Ref<ui::Button> addResourcesButton;
  Ref<ui::Button> excludeButton;
  Ref<ui::Button> bansButton;
  Ref<ui::Button> teleportButton;
  Ref<ui::Button> giveVipButton;
  Ref<ui::Button> accountTransferButton;
  Ref<ui::Button> giveCarButton;
  Ref<ui::Button> giveSkinButton;
  Ref<ui::Button> cinematicButton;
  Ref<ui::Button> addCandiesButton;
  Ref<ui::Button> changeNicknameButton;
  Ref<ui::Toggle> adminPanelToggle;  // keeps the lists and the statistics up to date
  Ref<Functions::AddResourcesView> _addResources;
  Ref<Functions::ExcludePlayerView> _exclude;
  Ref<Functions::TeleportToPlayerView> _teleport;
  Ref<Functions::GiveVipView> _giveVip;
  Ref<Velmora::Admin::BanView> _bans;
  Ref<AddMoneysView> _addMoneys;
  Ref<Functions::AccountTransferView> _accountTransfer;
  Ref<Functions::GiveCarView> _giveCar;
  Ref<Functions::GiveSkinView> _giveSkin;
  Ref<Functions::CinematicView> _cinematic;
  Ref<Functions::AddCandiesView> _addCandies;
  Ref<Functions::ChangeNicknameView> _changeNickname;
  Ref<CommandConfirm> _commandConfirm;
  std::vector<Ref<CommandButton>> _commandButtons;
  // Every tool, with the confirmations that the tools do not initialise.
  std::vector<Ref<AdminFunction>> _popups;

 private:
  void RequestAddMoneysUserInfo(int userId);
  void ConfrimAddMoneys(AddMoneysInfo info);
};

// The player card's row of administrator shortcuts: each opens the phone on the panel and one tool for the card's
// player, and closes the card.
class AdminCardPanel : public Component {
 public:
  Ref<PlayerCard> card;
  Ref<AdminPanel> panel;
  Ref<ui::Button> banButton;
  Ref<ui::Button> kickButton;
  Ref<ui::Button> addResourcesButton;
  Ref<ui::Button> teleportButton;
  Ref<ui::Button> giveCarButton;
  Ref<ui::Button> giveSkinButton;
  Ref<ui::Button> renameButton;

 private:
  void OnWake() override;
  void Open(IHaveId& tool);
};

}  // namespace Velmora::UI::Admin
