#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"
#include "social/clans/clan_rules.h"

namespace Velmora::Clans {

class PurchasingBoostersView;
class CurrentBoostersView;
class ClanListAdapter;

// One line of a member list. Each button stands in a cell of its own, which is what is shown and hidden.
struct Clan_Players_Panel_Line {
  Ref<ui::Label> name_player, level, role, exp;
  Ref<Object> online, offline;
  Ref<Object> delete_go, edit_go, accept_go;
  Ref<ui::Button> delete_button, edit_button, accept_button;
  Ref<ui::Button> CardClan_players_Scroll_trigger;  // the whole line, which opens the player's card
};

// One line of a clan's history: who acted, what was done, at most one parameter, and when. The parameter has two
// cells: a plain text (a player, a name, a state, a limit) and an amount of money.
struct Clan_History_Panel_Line {
  Ref<ui::Label> player, action, date;
  Ref<Object> param_1_go, param_2_go;
  Ref<ui::Label> param_1, param_2;
};

// One line of the clan top.
struct Clan_Top_Panel_Line {
  Ref<ui::Label> top, clan_name, type, level, count, exp_top;
  Ref<ui::Button> button;
  Ref<ui::Label> button_type;  // the button's label: open or closed
};

// One choice of the icon panel: the picture, its price (empty for a free icon) and the button that picks it.
struct Clan_Icon_UI_Go {
  Ref<ui::Image> image;
  Ref<ui::Label> price;
  Ref<ui::Button> button;
};

// The templates' widgets; a copy's refer to the copy.
class ClanHistoryLineView : public Component {
 public:
  Clan_History_Panel_Line line;
};
class ClanIconChoiceView : public Component {
 public:
  Clan_Icon_UI_Go choice;
};

// Sits on the top panel: the top is asked for each time the panel is shown, and put away when it is hidden, also
// when the phone closes over it.
class Clan_Top_Event_Script : public Component {
 public:
  Ref<UI_Clan> ui_Clan;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The clan window's authored parts, which its layout makes and the window switches.
struct UI_Clan::Views {
  Ref<Object> root, loading, clansOff, topPanel, typeChoice, form, card, menu1, menu2;
  Ref<ui::Button> menu1Top, menu1Create, menu2MyClan, menu2Top;
  Ref<ui::Label> requirement;

  // The top.
  Ref<ui::InputField> search;
  Ref<ui::Element> topList;
  Ref<Object> topEmpty;
  Ref<ClanListAdapter> _clanListAdapter;

  // The form.
  Ref<Object> createOnly, iconPanel, levelWarningObject;
  Ref<ui::InputField> nameField, tagField;
  Ref<Object> nameTakenMark, tagTakenMark;
  Ref<ui::Button> logoButton, createButton, saveButton, cancelForm;
  Ref<ui::Element> iconList;
  std::array<Ref<ClanIconChoiceView>, 3> iconTemplates;  // by kind: free, money, diamonds
  Ref<ui::Dropdown> openSelect;
  Ref<ui::Label> levelWarning, moneyWarning, feeText, diamondPrice, diamondWarning, clanExample, chatExample;
  Ref<Object> diamondCell, levelWarningBox, moneyWarningBox, diamondWarningBox;
  Ref<Object> formConfirm;
  Ref<ui::Label> formConfirmType, formConfirmName, formConfirmMoney, formConfirmDiamonds;
  Ref<Object> formConfirmDiamondCell;
  Ref<ui::Button> formConfirmCreate, formConfirmEdit, formConfirmCancel;

  // The card.
  Ref<Object> infoPanel, membersPanel, historyPanel, upgradesPanel, moneyPanel, expBar, columnTitles;
  std::array<Ref<ui::Button>, 4> cardMenu;
  Ref<Object> settingsEntry, adminEdit, adminDelete;
  Ref<ui::Label> typeText, nameText, countText, topText, topExpText, openText, levelText, expText, moneyText;
  Ref<ui::Slider> expBarSlider;
  Ref<ui::Image> icon;
  Ref<Object> joinButton, requestButton, requestSentButton, exitButton, deleteButton;
  Ref<ui::Button> requestSentButtonControl;
  Ref<ui::Element> memberList, historyList;
  Ref<ClanHistoryLineView> historyTemplate;
  Ref<Object> missingRight;
  Ref<PurchasingBoostersView> boosters;
  Ref<CurrentBoostersView> currentBoosters;

  // The dialogs.
  Ref<Object> kickDialog, acceptDialog, deleteDialog, exitDialog, enterDialog, editor, depositDialog, depositQuestion;
  Ref<ui::Label> kickName, acceptName, enterName, editorName, transferName;
  Ref<Object> enterClosedNote, transferButton, transferDialog;
  Ref<ui::Label> transferDialogName;
  std::array<Ref<ui::Toggle>, 4> roleToggles, rightToggles;
  std::array<Ref<ui::Label>, 4> roleLabels;
  Ref<ui::Label> depositBalance, depositPreview, depositQuestionAmount;
  Ref<ui::InputField> depositField;
  Ref<ui::Button> depositSend, depositQuestionOk;

  void HideDialogs() const;
  void OpenDialog(const Ref<Object>& dialog) const;
  Clan_Players_Panel_Line& AddMember(const std::string& nickname);
  void ClearMembers();
  Clan_History_Panel_Line& AddHistory();
  void ClearHistory();
  // A choice made from the template of its kind: free, paid in money or paid in diamonds.
  Clan_Icon_UI_Go& AddIcon(ClanIconKind kind);
  void ClearIcons();
  void ClearTop();

  std::vector<Clan_Players_Panel_Line> CardClan_players_lines_list;
  std::vector<Clan_History_Panel_Line> CardClan_history_lines_list;
  std::vector<Clan_Icon_UI_Go> icons_go_list;
  std::vector<Clan_Top_Panel_Line> CardClan_top_lines_list;
  int lineCount = 0;  // names each line apart from those destroyed at the end of the frame
};

}  // namespace Velmora::Clans
