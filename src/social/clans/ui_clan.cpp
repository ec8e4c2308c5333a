/*
 * Runs the clan window: it sends a server action for what the player does, and shows the answer
 * when its packet arrives. Opening shows a loading view and asks the server; the answer handler
 * clears the window with HideAll, reads the packet field by field into members of UI_Clan, and
 * draws from them. Packets have no field names, so the order of the reads, and the conditions
 * around optional parts, must match the sender. The create and edit form shares its fields with
 * the card and is driven each frame by FormStep, which compares the typed text with the last
 * accepted text. Rights and ownership of the card decide which buttons show.
 */
#include "social/clans/ui_clan.h"

#include <algorithm>
#include <climits>
#include <random>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/chat/chat.h"
#include "social/clans/clan_boosters.h"
#include "social/clans/clan_controller.h"
#include "social/clans/clan_list_adapter.h"
#include "social/clans/ui_clan_views.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Clans {
namespace {

// The least bytes of one entry of each list, without its texts.
constexpr int kMemberBytes = 21;
// Two ints of four bytes, the id and the level. A field added to ReadJoinRequests changes this
// number too.
constexpr int kRequestBytes = 8;
constexpr int kHistoryBytes = 20;
// Six ints and one bool, 6 * 4 + 1 = 25, as read in GetOpenTop.
constexpr int kTopBytes = 25;

// The value passes through double, which holds whole numbers exactly only up to 2^53.
std::string Grouped(int64_t value) { return FormatNumber(static_cast<double>(value), "n0"); }
// A null reference is skipped, so callers need no check of their own before hiding or showing
// something.
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
// The same for a UI element, whose visibility belongs to the object that carries it.
template <class T>
void Show(const Ref<T>& element, bool shown) {
  if (element) element->GetObject().SetActive(shown);
}
// Both parts are player-typed text and pass through Literal separately; the brackets are added
// after that. The name Wolves with the tag WLV reads as Wolves [WLV].
std::string NameWithTag(const std::string& name, const std::string& tag) {
  return Literal(name) + " [" + Literal(tag) + "]";
}
bool HasKickRight(int rights) { return SplitToDigits(rights)[static_cast<int>(ClanRight::Kick)]; }

// A member's record, in wire order.
players_array_Class ReadMember(PacketReadRequest& prr) {
  players_array_Class member;
  member.pl_clan_id = prr.getInt();
  member.pl_clan_role = prr.getInt();
  member.pl_clan_prava = prr.getInt();
  member.pl_clan_level = prr.getInt();
  member.pl_clan_name = prr.getString();
  member.pl_clan_exp = prr.getInt();
  member.pl_clan_online = prr.getBool();
  return member;
}

// The join requests, after the members, as rows of the request role.
void ReadJoinRequests(PacketReadRequest& prr, std::vector<players_array_Class>& members) {
  // Both callers sort the members before calling this, so the requests stay below them in the
  // order they arrived.
  for (int i = 0, n = prr.getCount(kRequestBytes); i < n; ++i) {
    // A request carries only id, level and name. The role marks the row for RebuildMembers, which
    // leaves the rank and experience cells blank; the two -1 values stand for numbers that were
    // not sent.
    players_array_Class request{.pl_clan_role = kClanRequestRole, .pl_clan_prava = -1, .pl_clan_exp = -1};
    request.pl_clan_id = prr.getInt();
    request.pl_clan_level = prr.getInt();
    request.pl_clan_name = prr.getString();
    members.push_back(std::move(request));
  }
}

}  // namespace

// Held within the calendar before it is multiplied, so that a wild value from the wire cannot overflow.
UtcTime UnixTimeStampToDateTime(int64_t seconds) {
  constexpr int64_t kLatest = 253'402'300'799;  // the last second of the year 9999
  // A negative time becomes 0, the start of 1970. The largest product is about 2.5e14, far below
  // the 64-bit limit of about 9.2e18.
  return UtcFromUnixMilliseconds(std::clamp<int64_t>(seconds, 0, kLatest) * 1000);
}

// Icon ids come from the server, so one outside the table gets the placeholder instead of an
// invalid access. The placeholder is static because the function returns a reference.
const ClanIcon& UI_Clan::IconOf(int iconId) const {
  static const ClanIcon placeholder{.sprite = "shield"};
  if (iconId < 0 || iconId >= static_cast<int>(clan_Icons.size())) return placeholder;
  return clan_Icons[static_cast<size_t>(iconId)];
}

// The number becomes part of the translation key: type 2 looks up Clan/Type_2.
std::string TypeLabel(int type) { return Translate("Clan/Type_" + std::to_string(type)) + ":"; }

std::string TypeName(int type) { return Text::ToLower(Translate("Clan/Type_" + std::to_string(type))); }

// The rank depends on the clan's type as well as the role: type 1 with role 3 looks up
// Clan/Clan_type_1_role_3.
std::string RankName(int type, int role) {
  return Text::ToTitle(Translate("Clan/Clan_type_" + std::to_string(type) + "_role_" + std::to_string(role)));
}

// --- Life ---

void Clan_Top_Event_Script::OnEnable() {
  // Enabling this object requests the list. OpenClan_OK_Top only shows the panel and sends nothing
  // itself.
  if (ui_Clan) ui_Clan->OpenTop();
}

void Clan_Top_Event_Script::OnDisable() {
  if (ui_Clan) ui_Clan->CloseTop();
}

void UI_Clan::OnWake() {
  // The founding level is a constant, so this text is filled once here and not on every opening.
  views->requirement->SetText(Term("Clan/Requirement", kClanFoundingLevel));
  views->boosters->Initialize(*this);
  views->currentBoosters->Initialize(*this);
}

void UI_Clan::OnEnable() {
  if (const auto& controller = _playerUI->player->Find<ClanController>())
    controller->OnMoneyChanged.Subscribe(this, &UI_Clan::SetMoney);
  // The flag says that a certain clan's card has already been asked for, and OpenClan would
  // replace it with the default view. It is used up here, so the next opening starts from the
  // default again.
  if (!_openedById) OpenClan();
  _openedById = false;
}

void UI_Clan::OnDisable() {
  if (const auto& controller = _playerUI->player->Find<ClanController>()) controller->OnMoneyChanged.Unsubscribe(this);
  // With both form modes off, OnFrame returns at once and stops reading the form's fields.
  isCreateClan = isEditClan = false;
  views->ClearIcons();
  views->ClearHistory();
  CloseTop();
  views->HideDialogs();
}

void UI_Clan::OnDestroy() {
  // The controller must not keep a subscription to a window that is being destroyed.
  if (const auto& controller = _playerUI->player->Find<ClanController>()) controller->OnMoneyChanged.Unsubscribe(this);
}

// Read from the network object on every call and not cached, since ReadCard and getCreateClan
// change the role while the window is open.
int UI_Clan::OwnRole() const { return _playerUI->player->network->startClanRole; }
int64_t UI_Clan::Money() const { return _playerUI->player->money; }
int64_t UI_Clan::Diamonds() const { return _playerUI->player->diamonds; }
bool UI_Clan::IsOwnCard() const {
  // The first test matters for a player without a clan: a card id of kNoClanId would otherwise
  // equal startClanId and count as the player's own.
  return OpenClan_ID_OK_id_clan != kNoClanId && OpenClan_ID_OK_id_clan == _playerUI->player->network->startClanId;
}

void UI_Clan::ReapplyChat() const {
  // Sets the chat type it already has, which makes the chat run its selection again. Callers store
  // the new startClanId first, so that the chat sees it.
  if (const Ref<Chat> chat = Chat::Instance()) chat->SetChatType(chat->chatType);
}

void UI_Clan::HideAll() {
  // The root and the loading view are left alone; each caller sets those itself. Leaving create
  // and edit mode here means that an arriving card ends any form that was open.
  Views& v = *views;
  for (const Ref<Object>& view : {v.clansOff, v.topPanel, v.typeChoice, v.form, v.card, v.menu1, v.menu2})
    Show(view, false);
  v.HideDialogs();
  isCreateClan = isEditClan = false;
  isOpenChangeClan_Editor = false;
}

// --- Entry points ---

void OpenClanById(PlayerUI& playerUI, int clanId) {
  const Ref<UI_Clan> window = playerUI.player->Find<UI_Clan>();
  if (!window) return;
  playerUI.OpenMobile();
  // Opening the phone may not succeed, so the state is asked again before a tab is selected.
  if (!playerUI.isMobile()) return;
  // Must come before Select, because selecting the tab can enable the window, and OnEnable would
  // then open the default view.
  window->_openedById = true;
  playerUI.phone->Select(PhoneTab::Clan);
  window->OpenClan_ID(clanId);
}

void UI_Clan::OpenClan() {
  const Network& network = *_playerUI->player->network;
  // A clan member goes straight to the own card. Only a player without a clan takes the path
  // through CheckClanEnabled, which leads to the top list.
  if (network.startClanId != kNoClanId) return OpenClan_ID(network.startClanId);
  Show(views->root, true);
  HideAll();
  Show(views->loading, true);
  _playerUI->player->network->Send(ServerAction::CheckClanEnabled);
}

void UI_Clan::OpenClan_ID(int id) {
  // A hidden window will still run OnEnable when it appears. The flag keeps that call from
  // replacing this request with the default view.
  if (!GetObject().IsShown()) _openedById = true;
  Show(views->root, true);
  HideAll();
  Show(views->loading, true);
  _playerUI->player->network->Send(ServerAction::OpenClanCard, PacketWriteRequest().addInt(id));
}

void UI_Clan::OpenClan_OK(PacketReadRequest& prr) {
  const bool enabled = prr.getBool();
  Show(views->root, true);
  HideAll();
  Show(views->loading, false);
  // When clans are switched off, the notice is all that shows, and the packet is not read further.
  if (!enabled) return Show(views->clansOff, true);
  OpenClan_OK_Top();
}

void UI_Clan::OpenClan_OK_Top() {
  Views& v = *views;
  // The two menus exclude each other: menu1 is for players without a clan, menu2 adds the entry
  // for the own clan.
  const bool hasClan = _playerUI->player->network->startClanId != kNoClanId;
  Show(v.root, true);
  Show(v.topPanel, true);
  Show(v.menu1, !hasClan);
  Show(v.menu2, hasClan);
  v.menu1Top->SetSelected(true);
  // The selected tab cannot be pressed, so the view that is already open is not opened again.
  v.menu1Top->SetInteractable(false);
  v.menu2Top->SetSelected(true);
  v.menu2Top->SetInteractable(false);
  v.menu2MyClan->SetSelected(false);
  v.menu2MyClan->SetInteractable(true);
}

void UI_Clan::ShowTypeChoice() {
  Show(views->menu1, true);
  views->menu1Top->SetSelected(false);
  // Leaves the top tab open to presses, as the way back to the list from the choice of type.
  views->menu1Top->SetInteractable(true);
  Show(views->typeChoice, true);
}

void UI_Clan::ShowStart() {
  // Draws from state and reads no packet. OpenClan_ID_OK_id_clan, isChlen and the network's
  // startClanId must be set before the call.
  Views& v = *views;
  Show(v.loading, false);
  Show(v.topPanel, false);
  Show(v.form, false);
  Show(v.typeChoice, false);
  const bool hasClan = _playerUI->player->network->startClanId != kNoClanId;
  Show(v.menu1, !hasClan);
  Show(v.menu2, hasClan);
  v.menu1Top->SetSelected(false);
  v.menu1Top->SetInteractable(true);
  // On another clan's card this tab stays unselected and can be pressed, which leads back to the
  // own clan.
  v.menu2MyClan->SetSelected(IsOwnCard());
  v.menu2MyClan->SetInteractable(!IsOwnCard());
  v.menu2Top->SetSelected(false);
  v.menu2Top->SetInteractable(true);
  Show(v.card, true);
  // A card starts on its info panel, whichever panel the previous card was left on.
  ShowCardPanel(0);
  Show(v.moneyPanel, isChlen);
  Show(v.expBar, isChlen);
}

void UI_Clan::ShowCardPanel(int panel) {
  Views& v = *views;
  // The order here matches cardMenu: 0 info, 1 members, 2 history, 3 upgrades. An index outside 0
  // to 3 would hide all four.
  const Ref<Object> panels[] = {v.infoPanel, v.membersPanel, v.historyPanel, v.upgradesPanel};
  for (int i = 0; i < 4; ++i) Show(panels[i], i == panel);
  for (int i = 0; i < 4; ++i) {
    v.cardMenu[i]->SetSelected(i == panel);
    v.cardMenu[i]->SetInteractable(i != panel);
  }
  // The boosters and the note on the missing right depend on money and rights, so they are
  // refreshed whenever the upgrades panel opens.
  if (panel == 3) Upgrades_Open();
}

// --- The card ---

void UI_Clan::OpenClan_ID_OK(PacketReadRequest& prr, bool isEnter) {
  Show(views->root, true);
  HideAll();
  Show(views->loading, false);
  // The first bool tells whether clans are enabled; the card follows only when it is true. With
  // isEnter the packet also makes this clan the player's own and ends with the new role.
  if (!prr.getBool()) return Show(views->clansOff, true);
  ReadCard(prr, isEnter);
}

void UI_Clan::ReadCard(PacketReadRequest& prr, bool isEnter) {
  // Reading and drawing alternate, because later parts of the packet exist only under conditions
  // known from earlier ones. Moving a read, or changing a condition around one, shifts every value
  // after it.
  Network& network = *_playerUI->player->network;
  Views& v = *views;
  OpenClan_ID_OK_id_clan = prr.getInt();
  clan_name = prr.getString();
  clan_name_mini = prr.getString();
  players_count = prr.getInt();
  players_count_max = prr.getInt();
  type_clan_create = prr.getInt();
  clan_isOpen = prr.getBool();
  clan_icon_id = prr.getInt();
  const int level = prr.getInt(), exp = prr.getInt(), nextExp = prr.getInt();
  const int topPlace = prr.getInt(), topExp = prr.getInt();
  // This text is not used, but it has to be read to reach the fields behind it.
  prr.getString();
  isChlen = prr.getBool();
  // One int with two meanings: a member gets the clan's money, anyone else gets the id of the clan
  // that their pending request is for.
  const int moneyOrRequest = prr.getInt();
  pendingRequestClan = -1;
  if (isChlen) {
    // Sent to members only, so the read must stay inside this branch.
    prava = prr.getInt();
  } else {
    prava = -1;  // on another clan's card the viewer has no rights
    pendingRequestClan = moneyOrRequest;
  }
  clan_prava_array = SplitToDigits(prava);
  if (isChlen) SetMoney(moneyOrRequest);
  if (isEnter) {
    // Stored before ShowStart, so that IsOwnCard already holds when the tabs are set. The role is
    // not known yet, because it is the last value of the packet.
    network.startClanId = OpenClan_ID_OK_id_clan;
    ReapplyChat();
  }
  Show(v.columnTitles, isChlen);
  ShowStart();

  v.levelText->SetText(std::to_string(level) + Translate("Game/Level"));
  v.expText->SetText(Translate("Game/PlayerCard_exp") + Grouped(exp) + Translate("Game/PlayerCard_exp_2") +
                     Grouped(nextExp) + " ]");
  // With 150 of 600 points the bar stands at 0.25. A next level of 0 would divide by zero and
  // gives an empty bar; more points than needed stay at 1.
  v.expBarSlider->SetValueSilently(nextExp > 0 ? std::clamp(static_cast<float>(exp) / nextExp, 0.f, 1.f) : 0.f);

  // Join, request and request sent.
  const bool hasClan = network.startClanId != kNoClanId;
  const bool full = players_count >= players_count_max;
  Show(v.joinButton, false);
  Show(v.requestButton, false);
  Show(v.requestSentButton, false);
  // Nobody can join from here, either because the viewer has a clan or because it is full, as with
  // 30 of 30. The only button left is the note on a request already sent, and only for a viewer
  // without a clan.
  if (hasClan || full) {
    Show(v.requestSentButton, !hasClan && pendingRequestClan == OpenClan_ID_OK_id_clan);
  } else if (clan_isOpen) {
    Show(v.joinButton, true);
  } else if (pendingRequestClan == OpenClan_ID_OK_id_clan) {
    Show(v.requestSentButton, true);
  } else {
    Show(v.requestButton, true);
  }
  // This button only reports a state and never takes a press.
  v.requestSentButtonControl->SetInteractable(false);
  const bool own = IsOwnCard();
  Show(v.exitButton, own && OwnRole() != kClanLeader);
  // The leader has no exit button, and the delete button needs the leader to be the last member.
  // The leader of a larger clan therefore sees neither, and has to transfer the clan or remove the
  // others first.
  Show(v.deleteButton, own && OwnRole() == kClanLeader && players_count == 1);

  // The card's menu: members and history for members, upgrades for members, the settings for the leader or right 1.
  Show(v.cardMenu[2], isChlen);
  Show(v.cardMenu[3], isChlen);
  Show(v.settingsEntry, isChlen && own && HasRight(OwnRole(), clan_prava_array, ClanRight::Menu));
  // Depends on the admin flag alone, so an admin sees these two on every card, the own one
  // included.
  Show(v.adminEdit, network.isAdmin);
  Show(v.adminDelete, network.isAdmin);

  v.typeText->SetText(TypeName(type_clan_create));
  v.nameText->SetText(NameWithTag(clan_name, clan_name_mini));
  v.countText->SetText(std::to_string(players_count) + " / " + std::to_string(players_count_max));
  v.topText->SetText(std::to_string(topPlace));
  v.topExpText->SetText(Grouped(topExp));
  v.openText->SetText(Text::ToLower(Translate(clan_isOpen ? "Clan/Opened" : "Clan/Closed")));
  v.icon->SetSprite(IconOf(clan_icon_id).sprite);

  // Members, then join requests for those who may see them.
  members.clear();
  for (int i = 0, n = prr.getCount(kMemberBytes); i < n; ++i) {
    members.push_back(ReadMember(prr));
  }
  SortMembers(members);
  // The packet holds requests only for these viewers, so the test decides whether there is
  // anything to read. If it differed from the sender's, the history below would be read from the
  // wrong position.
  if (OwnRole() == kClanLeader || (isChlen && HasKickRight(prava))) {
    ReadJoinRequests(prr, members);
  }
  RebuildMembers(false, prava);
  // The history is sent to members only and comes before the role.
  if (isChlen) ReadHistory(prr);
  if (isEnter) network.startClanRole = prr.getInt();
  if (isEnter) {
    // The card was drawn with the role of no clan; the role that came last decides the buttons.
    const bool ownNow = IsOwnCard();
    Show(v.exitButton, ownNow && OwnRole() != kClanLeader);
    Show(v.deleteButton, ownNow && OwnRole() == kClanLeader && players_count == 1);
    ShowStart();
  }
  if (const auto& controller = _playerUI->player->Find<ClanController>()) {
    // Boosters and businesses are not part of the card's packet and are asked for by its clan id
    // once the card is read.
    controller->GetBoosters(OpenClan_ID_OK_id_clan);
    controller->GetBusinesses(OpenClan_ID_OK_id_clan);
  }
}

void UI_Clan::RebuildMembers(bool afterKick, int kickRights) {
  Views& v = *views;
  // The lines are always built anew from the members list, so a change of count, role or rights
  // shows only after another call.
  v.ClearMembers();
  const int me = _playerUI->player->network->userId;
  const bool isLeader = OwnRole() == kClanLeader && IsOwnCard();
  const Rights rights = SplitToDigits(kickRights);
  // A leader needs no digit for a right, and on another clan's card nobody gets a button, whatever
  // the rights number holds.
  const bool mayKick = IsOwnCard() && (isLeader || rights[static_cast<int>(ClanRight::Kick)]);
  const bool mayEdit = IsOwnCard() && (isLeader || rights[static_cast<int>(ClanRight::EditMembers)]);
  for (const players_array_Class& member : members) {
    const bool isRequest = member.IsRequest();
    // ReadCard also reads requests for a leader who is looking at another clan's card; this keeps
    // those rows off the screen. After a kick the list is the player's own clan, and the test is
    // left out.
    if (!afterKick && isRequest && !isChlen) continue;
    Clan_Players_Panel_Line& line = v.AddMember(member.pl_clan_name);
    line.level->SetText(std::to_string(member.pl_clan_level));
    // Experience, and the online marks below, are shown only to members of this clan.
    line.exp->SetText(isChlen && !isRequest ? Grouped(member.pl_clan_exp) : "");
    line.role->SetText(isRequest ? "" : RankName(type_clan_create, member.pl_clan_role));
    Show(line.online, isChlen && !isRequest && member.pl_clan_online);
    Show(line.offline, isChlen && !isRequest && !member.pl_clan_online);
    const bool isSelf = member.pl_clan_id == me;
    const bool isLeaderLine = member.pl_clan_role == kClanLeader;
    // A request row keeps this button too, and it sends the same kick action with the applicant's
    // id. The own row and the leader's row never have it.
    Show(line.delete_go, mayKick && !isSelf && !isLeaderLine);
    Show(line.edit_go, mayEdit && !isRequest && !isLeaderLine && !isSelf);
    Show(line.accept_go, isRequest && mayKick);
    // A full clan still shows its requests, but none can be accepted until a place is free.
    line.accept_button->SetInteractable(players_count < players_count_max);
    // The handlers capture copies, because members is cleared and read again by later packets
    // while a line's handler may still hold these values.
    const int id = member.pl_clan_id;
    const std::string name = member.pl_clan_name;
    const int role = member.pl_clan_role, memberRights = member.pl_clan_prava, type = type_clan_create;
    line.CardClan_players_Scroll_trigger->OnClick.Subscribe(this, [this, id] {
      if (const Ref<PlayerCards> cards = _playerUI->player->Find<PlayerCards>()) cards->OpenPlayerCardByIdBd(id);
    });
    line.delete_button->OnClick.Subscribe(this, [this, id, name] { ClickDeletePlayerFromClan(id, name); });
    line.accept_button->OnClick.Subscribe(this, [this, id, name] { ClickAcceptPlayer(id, name); });
    line.edit_button->OnClick.Subscribe(
        this, [this, id, name, role, memberRights, type] { ClickEditPlayer(id, name, role, memberRights, type); });
  }
}

void UI_Clan::ReadHistory(PacketReadRequest& prr) {
  std::vector<history_array_Class> history;
  for (int i = 0, n = prr.getCount(kHistoryBytes); i < n; ++i) {
    history_array_Class entry;
    entry.type_id = prr.getInt();
    entry.user_1 = prr.getInt();
    entry.user_2 = prr.getInt();
    entry.user_1_name = prr.getString();
    entry.user_2_name = prr.getString();
    entry.var_int_1 = prr.getInt();
    entry.time = prr.getLong();
    history.push_back(std::move(entry));
  }
  // Handed over only once the whole list is read, so the old lines stay on screen until the new
  // ones are complete.
  RebuildHistory(std::move(history));
}

void UI_Clan::RebuildHistory(std::vector<history_array_Class> history) {
  // The list was taken by value, so sorting it changes nothing for the caller.
  SortHistory(history);
  Views& v = *views;
  v.ClearHistory();
  for (const history_array_Class& entry : history) {
    // The number comes from the wire and may match no case below. Such an entry still gets a line
    // with player and date, but no action text.
    const auto kind = static_cast<ClanHistoryKind>(entry.type_id);
    // A kind shows either a text in the first cell or an amount in the second, or neither.
    std::string action, text, amount;
    // The other player of the entry as name and id, such as Rook [42]. Only the kinds that concern
    // a second player use it.
    const std::string concerned = Format("{0} [{1}]", Literal(entry.user_2_name), entry.user_2);
    const std::string red = std::string(TextConvector::HaventMoneyColor);
    switch (kind) {
      using enum ClanHistoryKind;
      case Create: action = "Clan/History_create"; break;
      case Kick: action = "Clan/History_kick", text = concerned; break;
      case Exit: action = "Clan/History_exit"; break;
      case Enter: action = "Clan/History_enter"; break;
      // For this kind and the next, user_2_name carries the text that was changed and not a
      // player, so no id follows it.
      case ChangeName: action = "Clan/History_change_name", text = Literal(entry.user_2_name); break;
      case ChangeTag: action = "Clan/History_change_mini_name", text = Literal(entry.user_2_name); break;
      case ChangeIcon: action = "Clan/History_change_icon"; break;
      case ChangeIsOpen:
        action = "Clan/History_change_is_open";
        // Zero means open, the same coding as the form's openSelect.
        text = Translate(entry.var_int_1 != 0 ? "Clan/Closed" : "Clan/Opened");
        break;
      case AddMoneys: action = "Clan/History_add_moneys", amount = "+ " + Grouped(entry.var_int_1); break;
      case UpgradeMaxPlayers:
        action = "Clan/History_upgrade_max_players", text = std::to_string(entry.var_int_1);
        break;
      case RemoveMoneys:
        action = "Clan/History_remove_moneys";
        amount = TextConvector::Colored(red, "- " + Grouped(entry.var_int_1));
        break;
      case EditRole: action = "Clan/History_EditRole", text = concerned; break;
      case EditRights: action = "Clan/History_EditPrava", text = concerned; break;
      case AcceptPlayer: action = "Clan/History_AcceptPlayer", text = concerned; break;
      case BuyBooster:
        action = "Clan/History/BuyBooster";
        amount = TextConvector::Colored(red, "- " + Grouped(entry.var_int_1));
        break;
      case BusinessIncome: action = "Clan/History/BusinessIncome", amount = "+ " + Grouped(entry.var_int_1); break;
    }
    std::string actionText = action.empty() ? std::string() : Translate(action);
    // For this kind var_int_1 holds the role given, and its rank name completes the sentence. The
    // other player goes into the first cell.
    if (kind == ClanHistoryKind::EditRole) actionText += " " + RankName(type_clan_create, entry.var_int_1);
    Clan_History_Panel_Line& line = v.AddHistory();
    // Business income has no acting player, so the clan itself stands in the player's cell.
    line.player->SetText(kind == ClanHistoryKind::BusinessIncome
                             ? Translate("Common/Clan")
                             : Format("{0} [{1}]", Literal(entry.user_1_name), entry.user_1));
    line.action->SetText(actionText);
    line.param_1->SetText(text);
    line.param_2->SetText(amount);
    // An empty cell is hidden together with its object, not just left without text.
    Show(line.param_1_go, !text.empty());
    Show(line.param_2_go, !amount.empty());
    line.date->SetText(FormatDate(UnixTimeStampToDateTime(entry.time), "dd.MM.yyyy HH:mm", Zone::Local));
  }
}

// The layout equals the history part of the card, so one reader serves both packets.
void UI_Clan::GetUpdateClanHistory(PacketReadRequest& prr) { ReadHistory(prr); }

void UI_Clan::GetDeleteFromClan(PacketReadRequest& prr) {
  type_clan_create = prr.getInt();
  players_count = prr.getInt();
  players_count_max = prr.getInt();
  // These rights come with the packet and serve this redraw only; prava keeps the value read with
  // the card.
  const int rights = prr.getInt();
  views->countText->SetText(std::to_string(players_count) + " / " + std::to_string(players_count_max));
  Show(views->columnTitles, true);
  // A kick can leave the leader alone, and that is when deleting the clan becomes possible.
  Show(views->deleteButton, IsOwnCard() && OwnRole() == kClanLeader && players_count == 1);
  members.clear();
  // The members follow without a count of their own: the count above is theirs. A count larger than the body
  // ends in a read past its end.
  for (int i = 0; i < players_count; ++i) {
    members.push_back(ReadMember(prr));
  }
  SortMembers(members);
  // Decided by the rights in this packet, which must be the ones the sender used when it chose
  // whether to add the requests.
  if (OwnRole() == kClanLeader || HasKickRight(rights)) {
    ReadJoinRequests(prr, members);
  }
  RebuildMembers(true, rights);
  // An open dialog may concern a player who is no longer in the new list.
  views->HideDialogs();
}

void UI_Clan::SetMoney(int money) {
  clan_moneys = money;
  views->moneyText->SetText(Grouped(money));
  // Boosters are paid from this money, so they are refreshed with each change. This method also
  // serves as the handler of the controller's OnMoneyChanged.
  if (views->boosters) views->boosters->SetBoosters();
}

// --- Create and edit ---

void UI_Clan::CreateClan_SetType(int type) {
  Views& v = *views;
  // The form shares this field with the card. Every ReadCard overwrites it, so the choice lasts
  // only while the form is open.
  type_clan_create = type;
  Show(v.typeChoice, false);
  Show(v.form, true);
  Show(v.createOnly, true);
  Show(v.iconPanel, false);
  isCreateClan = true;
  isEditClan = false;
  nameTaken = tagTaken = false;
  // Equal to the emptied fields below, so FormStep sees no typing and sends no name check for a
  // fresh form.
  name_star = name_star_temp = miniName_star = "";
  v.nameField->SetTextSilently("");
  v.tagField->SetTextSilently("");
  v.openSelect->SetValueSilently(0);
  const Player& player = *_playerUI->player;
  Show(v.levelWarningBox, player.level < kClanFoundingLevel);
  v.levelWarning->SetText(Translate("Clan/your level") + std::to_string(player.level) + ")");
  Show(v.moneyWarningBox, Money() < kClanFoundingPrice);
  v.moneyWarning->SetText(Translate("Clan/of money") + Grouped(Money()) + ")");
  Show(v.diamondCell, false);
  v.feeText->SetText(Grouped(kClanFoundingPrice));
  // Holds indexes into clan_Icons, not icons. A new clan starts with a random free one, so the
  // first price shown is the founding price alone.
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(clan_Icons.size()); ++i)
    if (IconKind(clan_Icons[i].moneys, clan_Icons[i].diamonds) == ClanIconKind::Free) free.push_back(i);
  static std::mt19937 random{std::random_device{}()};
  // The empty list is tested first, since size() - 1 would wrap around to a huge number. With five
  // free icons the draw runs from 0 to 4.
  icon_id_clan = free.empty() ? 0 : free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(random)];
  v.logoButton->SetIcon(IconOf(icon_id_clan).sprite);
  // The texts are unchanged, so only this flag makes the next FormStep draw the examples and
  // prices.
  _formDirty = true;
  Show(v.createButton, true);
  Show(v.saveButton, false);
}

void UI_Clan::SelectIconPanel() {
  Views& v = *views;
  Show(v.iconPanel, true);
  // Without this, opening the panel a second time would add all icons again below the first set.
  v.ClearIcons();
  // Free icons first, then those for money, then those for diamonds; one with both prices is never offered.
  for (const ClanIconKind group : {ClanIconKind::Free, ClanIconKind::Money, ClanIconKind::Diamonds})
    for (int i = 0; i < static_cast<int>(clan_Icons.size()); ++i) {
      const ClanIcon& icon = clan_Icons[static_cast<size_t>(i)];
      // The table is walked once per group, so icons keep their table order inside each group.
      if (IconKind(icon.moneys, icon.diamonds) != group) continue;
      Clan_Icon_UI_Go& choice = v.AddIcon(group);
      choice.button->GetObject().SetName("Icon" + std::to_string(i));
      choice.image->SetSprite(icon.sprite);
      if (group == ClanIconKind::Money) choice.price->SetText(std::to_string(icon.moneys));
      if (group == ClanIconKind::Diamonds) choice.price->SetText(std::to_string(icon.diamonds));
      // Captures the index in clan_Icons, not the position in the panel; the two differ because of
      // the grouping.
      choice.button->OnClick.Subscribe(this, [this, i] { ClickSelectIconPanel(i); });
    }
}

void UI_Clan::ClickSelectIconPanel(int id) {
  if (id < 0 || id >= static_cast<int>(clan_Icons.size())) return;
  Views& v = *views;
  icon_id_clan = id;
  v.logoButton->SetIcon(IconOf(id).sprite);
  Show(v.iconPanel, false);
  v.ClearIcons();
  _formDirty = true;
  // Shows the new price at once and does not wait for the next frame.
  ShowFormTexts();
}

void UI_Clan::ShowFormTexts() {
  Views& v = *views;
  const ClanIcon& price = IconOf(icon_id_clan);
  int64_t moneys = 0;
  if (isCreateClan) {
    // Widened before the addition, so that the sum is made in 64 bits.
    moneys = int64_t{kClanFoundingPrice} + price.moneys;
  } else {
    moneys =
        EditCost(name_star != clan_name, miniName_star != clan_name_mini, icon_id_clan != clan_icon_id, icon_id_clan);
  }
  // A new clan always pays for its icon. An edit pays only when the icon differs from the current
  // one, so keeping an icon with a diamond price shows no diamond cell.
  const bool iconCosts = isCreateClan || icon_id_clan != clan_icon_id;
  v.feeText->SetText(Grouped(moneys));
  Show(v.moneyWarningBox, Money() < moneys);
  v.moneyWarning->SetText(Translate("Clan/of money") + Grouped(Money()) + ")");
  const bool diamonds = iconCosts && price.diamonds > 0;
  Show(v.diamondCell, diamonds);
  v.diamondPrice->SetText(Grouped(price.diamonds));
  Show(v.diamondWarningBox, diamonds && Diamonds() < price.diamonds);
  v.diamondWarning->SetText(Translate("Clan/diamonds") + Grouped(Diamonds()) + ")");
}

void UI_Clan::OnFrame() {
  if (!isCreateClan && !isEditClan) return;
  // The form can be hidden by another path than its own buttons, such as a change of tab. The mode
  // then ends here, and no further checks are sent for a form nobody sees.
  if (!views->form->IsShown()) {
    isCreateClan = isEditClan = false;
    views->ClearIcons();
    return;
  }
  FormStep();
}

void UI_Clan::FormStep() {
  Views& v = *views;
  // The line break keeps the two parts apart: without it, AB with C and A with BC would look the
  // same.
  const std::string before = name_star + "\n" + miniName_star;
  // Runs before the tag check because it may fill in the tag itself. It has then already checked
  // that tag, and the next line finds nothing new.
  CheckNameField();
  if (v.tagField->GetText() != miniName_star) CheckTagField(v.tagField->GetText());
  const std::string after = name_star + "\n" + miniName_star;
  if (after != before || _formDirty) {
    _formDirty = false;
    // Nothing to show until the player has typed something.
    const bool typed = !name_star.empty() || !miniName_star.empty();
    // A single space stands in while both texts are empty, so the example shows no bare brackets.
    v.clanExample->SetText(typed ? NameWithTag(name_star, miniName_star) : " ");
    v.chatExample->SetText(typed
                               ? "<color=#91AAC1>[" + Literal(miniName_star) + "]</color> " +
                                     Literal(_playerUI->player->network->startName) + Translate("Clan/hello everyone!")
                               : " ");
    ShowFormTexts();
  }
  // Refreshed every frame, not only after typing, because the server's answer arrives between
  // frames. The buttons below also follow money and level that can change meanwhile.
  Show(v.nameTakenMark, nameTaken);
  Show(v.tagTakenMark, tagTaken);
  if (isCreateClan) RefreshCreateButton();
  if (isEditClan) RefreshSaveButton();
}

void UI_Clan::CheckNameField() {
  Views& v = *views;
  const std::string typed = v.nameField->GetText();
  // This runs each frame, and without this exit it would send a check every time.
  if (typed == name_star) return;
  name_star = CheckString(typed);
  // The cleaned text is written back, so the field and name_star agree on the next frame. Doing it
  // silently raises no change event.
  if (name_star != typed) v.nameField->SetTextSilently(name_star);
  // In edit mode the clan's own name is not sent, since the server would find it taken by this
  // very clan.
  if (!(isEditClan && name_star == clan_name)) {
    // Counted even when the text is too short to send, so that an answer still under way for the
    // longer text no longer matches and is dropped.
    ++idCheckName;
    if (Text::Length(name_star) >= kClanShortestName)
      _playerUI->player->network->Send(ServerAction::CheckClanNameAvailability,
                                       PacketWriteRequest().addBool(true).addString(name_star).addInt(idCheckName));
  }
  // A new text counts as free until the server says otherwise.
  nameTaken = false;
  // Typing a name fills in a matching tag; this runs only when the name changes, never when the edit form opens.
  name_star_temp = DeriveTag(name_star);
  if (v.tagField->GetText() != name_star_temp) {
    // Written silently and then checked by a direct call, so name and tag are both up to date
    // within the same step.
    v.tagField->SetTextSilently(name_star_temp);
    CheckTagField(name_star_temp);
  }
}

void UI_Clan::CheckTagField(const std::string& typed) {
  Views& v = *views;
  const std::string tag(Text::Left(CheckStringMini(typed), kClanLongestTag));
  // Comes before the early return below: one letter too many leaves the tag as it was, yet the
  // field must still lose that letter.
  if (tag != typed) v.tagField->SetTextSilently(tag);
  if (tag == miniName_star) return;
  miniName_star = tag;
  if (!(isEditClan && miniName_star == clan_name_mini)) {
    // Counted apart from the names, so typing a name never makes a tag's answer out of date, or
    // the other way round.
    ++idCheckMiniName;
    if (Text::Length(miniName_star) >= kClanShortestTag)
      _playerUI->player->network->Send(
          ServerAction::CheckClanNameAvailability,
          PacketWriteRequest().addBool(false).addString(miniName_star).addInt(idCheckMiniName));
  }
  tagTaken = false;
}

void UI_Clan::getCheckNameMiniNameClan(PacketReadRequest& prr) {
  const bool isName = prr.getBool();
  // The number sent with the check comes back. If idCheckName stands at 7, an answer numbered 6
  // belongs to a text already replaced.
  const int requestId = prr.getInt();
  const bool available = prr.getBool();
  if (requestId != (isName ? idCheckName : idCheckMiniName)) return;  // an answer to an older text
  (isName ? nameTaken : tagTaken) = !available;
  // An open confirmation would otherwise still let the player send a text just reported as taken.
  if (!available) Show(views->formConfirm, false);
}

void UI_Clan::RefreshCreateButton() {
  const ClanIcon& price = IconOf(icon_id_clan);
  // The same sum as the fee in ShowFormTexts. The two have to change together, or the button would
  // disagree with the price shown.
  const bool ok = Text::Length(name_star) >= kClanShortestName && Text::Length(miniName_star) >= kClanShortestTag &&
                  _playerUI->player->level >= kClanFoundingLevel &&
                  Money() >= int64_t{kClanFoundingPrice} + price.moneys && Diamonds() >= price.diamonds && !nameTaken &&
                  !tagTaken;
  views->createButton->SetInteractable(ok);
}

void UI_Clan::RefreshSaveButton() {
  Views& v = *views;
  // Entry 0 is open and 1 is closed, the reverse of how a bool would be numbered.
  const bool isOpen = v.openSelect->Value() == 0;
  const bool changed = name_star != clan_name || miniName_star != clan_name_mini || icon_id_clan != clan_icon_id ||
                       isOpen != clan_isOpen;
  const bool iconChanged = icon_id_clan != clan_icon_id;
  const ClanIcon& price = IconOf(icon_id_clan);
  const int64_t cost = EditCost(name_star != clan_name, miniName_star != clan_name_mini, iconChanged, icon_id_clan);
  // Something must differ from the card, as saving an unchanged clan is not offered. Diamonds
  // count only for a changed icon; otherwise the comparison is against 0.
  const bool ok = changed && Text::Length(name_star) >= kClanShortestName &&
                  Text::Length(miniName_star) >= kClanShortestTag && Money() >= cost &&
                  Diamonds() >= (iconChanged ? price.diamonds : 0) && !nameTaken && !tagTaken;
  v.saveButton->SetInteractable(ok);
}

void UI_Clan::OpenFormConfirmation(bool isEdit) {
  Views& v = *views;
  const ClanIcon& price = IconOf(icon_id_clan);
  const bool iconCosts = !isEdit || icon_id_clan != clan_icon_id;
  const int64_t moneys = isEdit ? EditCost(name_star != clan_name, miniName_star != clan_name_mini,
                                           icon_id_clan != clan_icon_id, icon_id_clan)
                                : int64_t{kClanFoundingPrice} + price.moneys;
  Show(v.formConfirm, true);
  Show(v.formConfirmCreate, !isEdit);
  Show(v.formConfirmEdit, isEdit);
  // The accept handlers switch these off when they send, so each opening has to switch them on
  // again.
  v.formConfirmCreate->SetInteractable(true);
  v.formConfirmEdit->SetInteractable(true);
  v.formConfirmCancel->SetInteractable(true);
  v.formConfirmType->SetText(TypeLabel(type_clan_create));
  v.formConfirmName->SetText(NameWithTag(name_star, miniName_star));
  v.formConfirmMoney->SetText(Grouped(moneys));
  Show(v.formConfirmDiamondCell, iconCosts && price.diamonds > 0);
  v.formConfirmDiamonds->SetText(Grouped(price.diamonds));
}

void UI_Clan::ClickCreateClan() { OpenFormConfirmation(false); }

void UI_Clan::ClickCreateClanAccept() {
  Views& v = *views;
  // Both buttons are locked while the answer is awaited, so the request goes out once and cannot
  // be cancelled halfway.
  v.formConfirmCreate->SetInteractable(false);
  v.formConfirmCancel->SetInteractable(false);
  _playerUI->player->network->Send(ServerAction::CreateClan, PacketWriteRequest()
                                                                 .addInt(type_clan_create)
                                                                 .addString(name_star)
                                                                 .addString(miniName_star)
                                                                 .addInt(icon_id_clan)
                                                                 .addInt(v.openSelect->Value()));
}

void UI_Clan::getCreateClan(PacketReadRequest& prr) {
  const bool ok = prr.getBool();
  Show(views->formConfirm, false);
  // After a refusal the packet holds nothing more to read. The form stays open with its texts for
  // another try.
  if (!ok) return;
  const int clanId = prr.getInt();
  const int money = prr.getInt(), diamonds = prr.getInt();
  Show(views->form, false);
  Network& network = *_playerUI->player->network;
  // Id and role are set before the chat and the card are refreshed, since both depend on the
  // player already belonging to the new clan.
  network.startClanId = clanId;
  network.startClanRole = kClanLeader;
  ReapplyChat();
  _playerUI->player->UpdateMoney(money);
  _playerUI->player->UpdateDiamonds(diamonds);
  OpenClan_ID(clanId);
}

void UI_Clan::OpenChangeClan() {
  Views& v = *views;
  Show(v.card, false);
  Show(v.form, true);
  Show(v.createOnly, false);
  Show(v.iconPanel, false);
  Show(v.moneyPanel, false);
  isEditClan = true;
  isCreateClan = false;
  nameTaken = tagTaken = false;
  // The fields show the clan's own name and tag, and neither is checked or re-derived until the player types.
  name_star = clan_name;
  miniName_star = clan_name_mini;
  v.nameField->SetTextSilently(clan_name);
  v.tagField->SetTextSilently(clan_name_mini);
  icon_id_clan = clan_icon_id;
  v.logoButton->SetIcon(IconOf(icon_id_clan).sprite);
  v.feeText->SetText("0");
  Show(v.diamondCell, false);
  Show(v.levelWarningBox, false);
  // Matches the coding that RefreshSaveButton reads back, so an untouched choice does not count as
  // a change.
  v.openSelect->SetValueSilently(clan_isOpen ? 0 : 1);
  Show(v.createButton, false);
  Show(v.saveButton, true);
  _formDirty = true;
}

void UI_Clan::OpenChangeClan_Editor() {
  OpenChangeClan();
  // Opens the same form, but marks it so that accepting sends the admin action.
  isOpenChangeClan_Editor = true;
}

void UI_Clan::ClickChangeClan() { OpenFormConfirmation(true); }

void UI_Clan::ClickChangeClanAccept() {
  Views& v = *views;
  v.formConfirmEdit->SetInteractable(false);
  v.formConfirmCancel->SetInteractable(false);
  PacketWriteRequest packet;
  packet.addInt(type_clan_create).addString(name_star).addString(miniName_star).addInt(icon_id_clan);
  packet.addInt(v.openSelect->Value());
  if (isOpenChangeClan_Editor) {
    // An admin may be editing another clan, so the card's id goes along as a last field. The
    // ordinary action carries no id.
    packet.addInt(OpenClan_ID_OK_id_clan);
    _playerUI->player->network->Send(ServerAction::AdminChangeClan, packet);
  } else {
    _playerUI->player->network->Send(ServerAction::ChangeClan, packet);
  }
}

void UI_Clan::CloseChangeClan() {
  Show(views->form, false);
  Show(views->card, true);
  // OpenChangeClan hid the money panel, and it returns only for members.
  Show(views->moneyPanel, isChlen);
  isOpenChangeClan_Editor = false;
  isEditClan = false;
}

void UI_Clan::getChangeClan(PacketReadRequest& prr) {
  const bool ok = prr.getBool();
  Show(views->formConfirm, false);
  if (!ok) return;
  const int clanId = prr.getInt();
  const int money = prr.getInt(), diamonds = prr.getInt();
  CloseChangeClan();
  _playerUI->player->UpdateMoney(money);
  _playerUI->player->UpdateDiamonds(diamonds);
  // The card is asked for again, not patched, so name, icon, price comparisons and history all
  // come from the server's new state.
  OpenClan_ID(clanId);
}

// --- Members ---

void UI_Clan::ClickDeletePlayerFromClan(int id, const std::string& name_player) {
  // Kept for the accept handler, which gets no arguments. Accepting a request uses the same field,
  // so it holds the id from whichever dialog was opened last.
  id_DeletePlayerFromClan = id;
  views->kickName->SetText(Literal(name_player));
  views->OpenDialog(views->kickDialog);
}

void UI_Clan::ClickDeletePlayerFromClanAccept() {
  views->HideDialogs();
  _playerUI->player->network->Send(ServerAction::KickPlayerFromClan,
                                   PacketWriteRequest().addInt(id_DeletePlayerFromClan));
}

void UI_Clan::ClickAcceptPlayer(int id, const std::string& name_player) {
  id_DeletePlayerFromClan = id;
  views->acceptName->SetText(Literal(name_player));
  views->OpenDialog(views->acceptDialog);
}

void UI_Clan::ClickAcceptPlayerAccept() {
  views->HideDialogs();
  _playerUI->player->network->Send(ServerAction::AcceptPlayerToClan,
                                   PacketWriteRequest().addInt(id_DeletePlayerFromClan));
}

void UI_Clan::ClickEditPlayer(int id, const std::string& name_player, int role, int memberRights, int type_clan) {
  Views& v = *views;
  id_EditPlayer = id;
  v.editorName->SetText(Literal(name_player));
  // The transfer question uses the same player as the editor, so its name is filled in now.
  v.transferName->SetText(Literal(name_player));
  for (int i = 0; i < 4; ++i) {
    v.roleToggles[i]->SetOnSilently(false);
    v.roleLabels[i]->SetText(RankName(type_clan, i + 1));
  }
  // Roles 1 to 4 sit on toggles 0 to 3, so role 3 switches on the third toggle. Any other role
  // leaves all four off.
  if (role >= 1 && role <= 4) v.roleToggles[role - 1]->SetOnSilently(true);
  const Rights rights = SplitToDigits(memberRights);
  // The digits at indexes 1 to 4 belong to the four toggles; index 0 has none here.
  for (int i = 0; i < 4; ++i) v.rightToggles[i]->SetOnSilently(rights[i + 1]);
  Show(v.transferButton, OwnRole() == kClanLeader);
  v.OpenDialog(v.editor);
}

void UI_Clan::ClickEditPlayer_Save() {
  Views& v = *views;
  // Stays -1 when no role is chosen and is sent like that. If several toggles were on, the lowest
  // role would win.
  int role = -1;
  for (int i = 0; i < 4 && role == -1; ++i)
    if (v.roleToggles[i]->IsOn()) role = i + 1;
  // Starts with everything off, so index 0, which has no toggle, is sent as off. RightsNumber
  // packs the array into one number, the form in which member rights also arrive.
  Rights rights{};
  for (int i = 0; i < 4; ++i) rights[i + 1] = v.rightToggles[i]->IsOn();
  v.HideDialogs();
  _playerUI->player->network->Send(
      ServerAction::EditClanPlayerRoles,
      PacketWriteRequest().addInt(id_EditPlayer).addInt(role).addInt(RightsNumber(rights)));
}

void UI_Clan::ClickEditPlayer_TransferClan() {
  views->HideDialogs();
  // The id is the one ClickEditPlayer stored when the editor opened for that member.
  _playerUI->player->network->Send(ServerAction::TransferClan, PacketWriteRequest().addInt(id_EditPlayer));
}

// --- Joining and leaving ---

void UI_Clan::ClickEnterClan(int id_clan, const std::string& name_clan, const std::string& type_clan) {
  ClickEnterClan_id = id_clan;
  views->enterName->SetText(type_clan + " " + Literal(name_clan));
  // Hidden on every opening, because an earlier closed clan may have left the note visible.
  Show(views->enterClosedNote, false);
  views->OpenDialog(views->enterDialog);
}

void UI_Clan::ClickEnterClanClosed(int id_clan, const std::string& name_clan, const std::string& type_clan) {
  ClickEnterClan(id_clan, name_clan, type_clan);
  // Has to follow ClickEnterClan, which hides the note.
  Show(views->enterClosedNote, true);
}

void UI_Clan::ClickEnterClanAccept() {
  views->HideDialogs();
  // Open and closed clans use the same action; the difference on this side is only the note in the
  // dialog.
  _playerUI->player->network->Send(ServerAction::EnterClan, PacketWriteRequest().addInt(ClickEnterClan_id));
}

void UI_Clan::ClickExitClanAccept() {
  views->HideDialogs();
  _playerUI->player->network->Send(ServerAction::ExitClan);
}

void UI_Clan::ClickDeleteClanAccept() {
  views->HideDialogs();
  // An admin on a foreign card must name the clan by id. On the own card even an admin sends the
  // plain action, which has no id.
  if (_playerUI->player->network->isAdmin && !IsOwnCard())
    _playerUI->player->network->Send(ServerAction::AdminDeleteClan,
                                     PacketWriteRequest().addInt(OpenClan_ID_OK_id_clan));
  else
    _playerUI->player->network->Send(ServerAction::DeleteClan);
}

void UI_Clan::GetDeleteClan() {
  // Exit and transfer end here as well: the card on screen no longer fits the player's place in
  // the clan, so the phone closes, and the next opening loads it anew.
  Show(views->root, false);
  _playerUI->CloseMobile();
}

void UI_Clan::GetExitClan() { GetDeleteClan(); }
void UI_Clan::getTransferClan() { GetDeleteClan(); }

// --- Money ---

void UI_Clan::AddMoneys_Open() {
  Views& v = *views;
  v.depositBalance->SetText(Grouped(Money()));
  v.depositField->SetTextSilently("0");
  v.depositSend->SetInteractable(false);
  v.depositPreview->SetText("+ 0" + Translate("Game/AddExpClan"));
  v.OpenDialog(v.depositDialog);
}

void UI_Clan::AddMoneys_RefreshInput() {
  Views& v = *views;
  std::string text = v.depositField->GetText();
  if (text.empty()) text = "0";
  // Digits only, read in 64 bits and saturated, so that a long number can neither wrap nor throw.
  int64_t amount = 0;
  // Other characters are skipped, so 12a3 gives 123. Before each cap the value is at most INT_MAX
  // * 10 + 9, which fits easily in 64 bits.
  for (const char c : text)
    if (c >= '0' && c <= '9') amount = std::min<int64_t>(amount * 10 + (c - '0'), INT_MAX);
  // Writing the number back drops stray characters and leading zeros: 007 becomes 7. It is done
  // silently, so the rewrite raises no new change event.
  v.depositField->SetTextSilently(std::to_string(amount));
  v.depositSend->SetInteractable(IsDepositAllowed(amount, Money()));
  v.depositPreview->SetText("+ " + Grouped(DepositExperience(amount)) + Translate("Game/AddExpClan"));
}

void UI_Clan::AddMoneys_Question() {
  Views& v = *views;
  // A text that is no number shows as 0; AddMoneys_Accept checks the amount again before sending.
  v.depositQuestionAmount->SetText(Grouped(Text::ParseInt(v.depositField->GetText()).value_or(0)));
  v.depositQuestionOk->SetInteractable(true);
  Show(v.depositQuestion, true);
}

void UI_Clan::AddMoneys_Accept() {
  Views& v = *views;
  const int64_t amount = Text::ParseInt(v.depositField->GetText()).value_or(0);
  // Tested again at the moment of sending, since the balance may have changed after the amount was
  // typed.
  if (!IsDepositAllowed(amount, Money())) return;
  // Both buttons are locked until the dialog is opened again, so a second press cannot pay twice.
  v.depositSend->SetInteractable(false);
  v.depositQuestionOk->SetInteractable(false);
  _playerUI->player->network->Send(ServerAction::AddMoneysToClan,
                                   PacketWriteRequest().addInt(static_cast<int>(amount)));
}

void UI_Clan::getAddMoneysClan(PacketReadRequest& prr) {
  // The clan's new total, not the player's balance. The last int is the experience gained, which
  // goes to the player's UI and not to the card.
  const int money = prr.getInt();
  const int level = prr.getInt(), exp = prr.getInt(), nextExp = prr.getInt(), gained = prr.getInt();
  Views& v = *views;
  v.HideDialogs();
  SetMoney(money);
  v.levelText->SetText(std::to_string(level) + Translate("Game/Level"));
  v.expText->SetText(Translate("Game/PlayerCard_exp") + Grouped(exp) + Translate("Game/PlayerCard_exp_2") +
                     Grouped(nextExp) + " ]");
  v.expBarSlider->SetValueSilently(nextExp > 0 ? std::clamp(static_cast<float>(exp) / nextExp, 0.f, 1.f) : 0.f);
  _playerUI->getAddExpClan(gained);
}

void UI_Clan::Upgrades_Open() {
  if (views->boosters) views->boosters->SetBoosters();
  // The leader may buy without the right, so the note is for other ranks whose Boosters digit is
  // off.
  Show(views->missingRight, OwnRole() != kClanLeader && !clan_prava_array[static_cast<int>(ClanRight::Boosters)]);
}

void UI_Clan::getUpgradeMaxPlayers(PacketReadRequest& prr) {
  players_count = prr.getInt();
  players_count_max = prr.getInt();
  const int money = prr.getInt();
  views->countText->SetText(std::to_string(players_count) + " / " + std::to_string(players_count_max));
  // Comes before SetMoney, because that call refreshes the boosters on screen.
  if (const auto& controller = _playerUI->player->Find<ClanController>()) controller->UpdateMaxPlayerBooster();
  SetMoney(money);
  Upgrades_Open();
}

// --- Top ---

void UI_Clan::OpenTop() { _playerUI->player->network->Send(ServerAction::OpenClanTop); }

void UI_Clan::CloseTop() {
  views->ClearTop();
  Show(views->topPanel, false);
}

void UI_Clan::GetOpenTop(PacketReadRequest& prr) {
  top.clear();
  for (int i = 0, n = prr.getCount(kTopBytes); i < n; ++i) {
    ClanInfo clan;
    clan.id_clan = prr.getInt();
    clan.clan_name = prr.getString();
    clan.clan_name_mini = prr.getString();
    clan.type = prr.getInt();
    clan.level = prr.getInt();
    clan.count = prr.getInt();
    clan.count_max = prr.getInt();
    clan.is_open = prr.getBool();
    clan.exp_top = prr.getInt();
    top.push_back(std::move(clan));
  }
  // Sorted before the adapter receives the list, so the adapter works on the final order.
  SortTop(top);
  views->_clanListAdapter->SetClanInfos(top);
}

void UI_Clan::ApplySearch(const std::string& searchText) { views->_clanListAdapter->ApplySearch(searchText); }

void UI_Clan::BindTopRow(Clan_Top_Panel_Line& line, const ClanInfo& clan, int place) {
  line.top->SetText(std::to_string(place));
  line.clan_name->SetText(NameWithTag(clan.clan_name, clan.clan_name_mini));
  line.type->SetText(TypeName(clan.type));
  line.level->SetText(std::to_string(clan.level));
  line.count->SetText(std::to_string(clan.count) + " / " + std::to_string(clan.count_max));
  line.exp_top->SetText(Grouped(clan.exp_top));
  line.button_type->SetText(Text::ToLower(Translate(clan.is_open ? "Clan/Opened" : "Clan/Closed")));
  // The handler keeps only the id, so it does not depend on the entry, which goes away when a new
  // list arrives.
  const int id = clan.id_clan;
  line.button->OnClick.Subscribe(this, [this, id] { OpenClan_ID(id); });
}

}  // namespace Velmora::Clans
