#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "protocol/wire/packet_read_request.h"
#include "social/clans/clan_rules.h"

namespace Velmora {
class PlayerUI;
class Popup;
}  // namespace Velmora

namespace Velmora::Clans {

class PurchasingBoostersView;
class CurrentBoostersView;
struct Clan_Top_Panel_Line;

// One icon that a clan may take: its picture and its prices.
struct ClanIcon {
  ui::Sprite sprite;
  int moneys = 0;
  int diamonds = 0;
};
// Unix seconds as an instant, which the history shows in local time.
UtcTime UnixTimeStampToDateTime(int64_t seconds);
// Opens the phone on the clan tab with that clan's card: for the player card and others.
void OpenClanById(PlayerUI& playerUI, int clanId);
// "Clan/Type_N" lower-cased, and a rank's name in title case.
std::string TypeName(int type);
// "Clan/Type_N" followed by ":", as the dialogs show it.
std::string TypeLabel(int type);
std::string RankName(int type, int role);

// The clan tab of the phone: the clan top, the create and edit forms, a clan's card with its members, history, money
// and upgrades, and the dialogs that confirm each request. It sends the clan requests and shows the server's answers.
class UI_Clan : public Component {
 public:
  static UI_Clan& Build(PlayerUI& playerUI);
  friend void OpenClanById(PlayerUI& playerUI, int clanId);

  // Entry points.
  void OpenClan();
  void OpenClan_ID(int id);
  // The top with its menu, and the choice of a new clan's type.
  void OpenClan_OK_Top();
  void ShowTypeChoice();

  // The server's answers.
  void OpenClan_OK(PacketReadRequest& prr);
  void OpenClan_ID_OK(PacketReadRequest& prr, bool isEnter);
  void getCheckNameMiniNameClan(PacketReadRequest& prr);
  void getCreateClan(PacketReadRequest& prr);
  void getChangeClan(PacketReadRequest& prr);
  void GetDeleteFromClan(PacketReadRequest& prr);
  void GetUpdateClanHistory(PacketReadRequest& prr);
  void getAddMoneysClan(PacketReadRequest& prr);
  void getUpgradeMaxPlayers(PacketReadRequest& prr);
  void GetOpenTop(PacketReadRequest& prr);
  void GetDeleteClan();
  void GetExitClan();
  void getTransferClan();

  void SetMoney(int money);

  // Create flow.
  void CreateClan_SetType(int type);
  void SelectIconPanel();
  void ClickSelectIconPanel(int id);
  void ClickCreateClan();
  void ClickCreateClanAccept();
  // Edit flow.
  void OpenChangeClan();
  void OpenChangeClan_Editor();
  void ClickChangeClan();
  void ClickChangeClanAccept();
  void CloseChangeClan();
  // Members.
  void ClickDeletePlayerFromClan(int id, const std::string& name_player);
  void ClickDeletePlayerFromClanAccept();
  void ClickAcceptPlayer(int id, const std::string& name_player);
  void ClickAcceptPlayerAccept();
  void ClickEditPlayer(int id, const std::string& name_player, int role, int prava, int type_clan);
  void ClickEditPlayer_Save();
  void ClickEditPlayer_TransferClan();
  // Joining and leaving.
  void ClickEnterClan(int id_clan, const std::string& name_clan, const std::string& type_clan);
  void ClickEnterClanClosed(int id_clan, const std::string& name_clan, const std::string& type_clan);
  void ClickEnterClanAccept();
  void ClickExitClanAccept();
  void ClickDeleteClanAccept();
  // Money and upgrades.
  void AddMoneys_Open();
  void AddMoneys_RefreshInput();
  void AddMoneys_Question();
  void AddMoneys_Accept();
  void Upgrades_Open();
  // Top.
  void OpenTop();
  void CloseTop();
  void ApplySearch(const std::string& searchText);

  // The last card.
  int OpenClan_ID_OK_id_clan = -1;
  std::string clan_name, clan_name_mini;
  int players_count = -1, players_count_max = -1;
  int type_clan_create = -1;
  bool clan_isOpen = true;
  int clan_icon_id = -1;
  int clan_moneys = -1;
  bool isChlen = false;
  int prava = -1;
  Rights clan_prava_array{};
  int pendingRequestClan = -1;  // the clan to which the player has a pending join request

  // The icons that a clan may take, indexed by icon id.
  std::vector<ClanIcon> clan_Icons;
  // The icon of that id; a placeholder, free, for an id outside the table.
  const ClanIcon& IconOf(int iconId) const;

  // The form.
  std::string name_star, name_star_temp, miniName_star;
  int idCheckName = 0, idCheckMiniName = 0;
  int icon_id_clan = -1;
  bool isCreateClan = false, isEditClan = false, isOpenChangeClan_Editor = false;
  bool nameTaken = false, tagTaken = false;

  // Pending targets of dialogs.
  int id_DeletePlayerFromClan = -1;
  int ClickEnterClan_id = -1;
  int id_EditPlayer = -1;

  std::vector<ClanInfo> top;                 // sorted
  std::vector<players_array_Class> members;  // the shown lines: members, then requests

  struct Views;
  std::shared_ptr<Views> views;  // the authored parts, set by Build

 private:
  void HideAll();
  void ShowStart();
  void ShowCardPanel(int panel);
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;

  void ReadCard(PacketReadRequest& prr, bool isEnter);
  void RebuildMembers(bool afterKick, int kickRights);
  void RebuildHistory(std::vector<history_array_Class> history);
  void ReadHistory(PacketReadRequest& prr);
  void BindTopRow(Clan_Top_Panel_Line& line, const ClanInfo& clan, int place);
  void FormStep();
  void CheckNameField();
  void CheckTagField(const std::string& tag);
  void RefreshCreateButton();
  void RefreshSaveButton();
  void ShowFormTexts();
  void OpenFormConfirmation(bool isEdit);
  void ReapplyChat() const;
  bool IsOwnCard() const;
  int OwnRole() const;
  int64_t Money() const;
  int64_t Diamonds() const;

  Ref<PlayerUI> _playerUI;
  bool _openedById = false;
  bool _formDirty = false;
  std::string _lastExample;
};

}  // namespace Velmora::Clans
