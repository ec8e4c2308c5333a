#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/sprite.h"

namespace Velmora::Clans {

class PurchasingBoostersView;
class CurrentBoostersView;
class ClanListAdapter;

// One line of a member list.
struct Clan_Players_Panel_Line {
  Ref<ui::Label> name_player, level, role, exp;
  Ref<Object> online, offline;
  Ref<ui::Button> delete_button, edit_button, accept_button;
  Ref<ui::Button> CardClan_players_Scroll_trigger;  // the whole line, which opens the player's card
};

// One line of the clan top.
struct Clan_Top_Panel_Line {
  Ref<ui::Label> top, clan_name, type, level, count, exp_top;
  Ref<ui::Button> button;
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
  void AddHistory(const std::string& actor, const std::string& action, const std::string& parameter,
                  const std::string& date);
  void ClearHistory();
  ui::Button& AddIcon(int iconId, const std::string& price, int kind);
  void ClearIcons();
  void ClearTop();

  std::vector<Clan_Players_Panel_Line> CardClan_players_lines_list;
  std::vector<Clan_Top_Panel_Line> CardClan_top_lines_list;
  int lineCount = 0;  // names each line apart from those destroyed at the end of the frame
};

}  // namespace Velmora::Clans
