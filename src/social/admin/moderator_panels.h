#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
class PacketReadRequest;
}  // namespace Velmora

namespace Velmora::UI::Admin {

// One row of the moderators' panels: a chat ban that a moderator gave, or a moderator. Its labels and buttons are
// those of its panel; the others are missing. Names and texts from the server are drawn literally.
class UI_Admin_Moderators_Line : public Component {
 public:
  Ref<ui::Button> moderatorButton;
  Ref<ui::Label> moderatorName;
  // The moderators' list.
  Ref<ui::Label> lastBan, bans, fails, added, status;
  // The lists of bans.
  Ref<ui::Label> reason, time, text;
  Ref<ui::Button> unbanButton, copyButton;
};

// A panel's rows: a hidden template, the rows shown, and the rows hidden for reuse. Rows are never destroyed.
struct ModeratorLines {
  Ref<Popup> panel;
  Ref<UI_Admin_Moderators_Line> lineTemplate;
  Ref<Object> empty;
  std::vector<Ref<UI_Admin_Moderators_Line>> shown;
  std::vector<Ref<UI_Admin_Moderators_Line>> pool;

  // Hides every shown row into the pool.
  void Recycle();
  // The first pooled row, shown again, or a new copy of the template beside it. Its buttons have no listeners.
  UI_Admin_Moderators_Line& Take();
};

// The server's figures and the moderators' panels of the administrator's page. While the page's switch is on
// (`PlayerUI::AdminPanelOnOff`, `isAdminPanel`) the figures are asked for once a second, and so is the one panel that
// is shown; each answer redraws its panel whole, so the card of another moderator never keeps the last card's rows.
// Registered with the player, where the handlers find it.
class AdminModeratorsPanels : public Component {
 public:
  // The kinds of the panels' message, in its first number.
  static constexpr int kBans = 1;
  static constexpr int kModerators = 2;
  static constexpr int kCard = 3;

  // Adds the figures and the moderators' card to the administrator's page, and the panels over the phone.
  static AdminModeratorsPanels& Build(Player& player, Object& adminPage, ui::Node pageContent);

  void addAdminModeratorSend();
  void adminModeratorOffOn();
  void adminModeratorOpenCard(int moderator_id);
  void adminModerator_Unban(int id_user, int id_moderator, const std::string& text);
  static void adminModerator_COPY_TEXT(const std::string& text);
  static void adminModeratorCard_Opisanie(const std::string& opisanie);
  void getAdminModeratorsPanels(PacketReadRequest& prr);
  // The nine figures of the server, in wire order.
  void GetAdmin(const std::array<int, 9>& figures);

  // "59 мин.", "23 ч.", "1 д." in the interface's language: whole minutes below an hour, whole hours below a day.
  static std::string UptimeText(int seconds);

  Ref<Player> player;
  // When the next request is due, in seconds of the frame clock.
  double timeAdminPanel = 0;
  double admin_moderators_panels_time = 0;
  int adminModeratorOffOn_id = -1;
  bool wasAdminPanel = false;  // the switch at the last frame, so that the first requests go at once
  // The kind and count of the last panels' message; kept for the log, as every message redraws.
  int getAdminModeratorsPanels_type_star = -1;
  int getAdminModeratorsPanels_size_star = -1;

  Ref<ui::Label> admin_Online, admin_Players, admin_Payments, admin_Boosters, admin_BoostersMoney, admin_Ads_Work_Count,
      admin_Ads_Cars_Count, admin_Time_Server;

  ModeratorLines bansLines, moderatorsLines, cardLines;
  Ref<ui::Button> bansButton, moderatorsButton;
  Ref<ui::Button> cardDescriptionButton;
  Ref<ui::Label> cardDescriptionText;
  Ref<ui::Label> cardTitleText;
  Ref<ui::Button> cardOnOffButton;
  Ref<ui::InputField> addModeratorIdField;
  Ref<ui::InputField> addModeratorDescriptionField;
  Ref<ui::Button> addModeratorButton;
  Ref<Popup> unbanDonePanel;
  Ref<ui::Label> unbanDoneText;

 private:
  void OnWake() override;
  void OnFrame() override;
  bool IsShown(const ModeratorLines& lines) const;
  void ReadBans(PacketReadRequest& prr, ModeratorLines& lines, int count);
  void ReadModerators(PacketReadRequest& prr, int count);
};

}  // namespace Velmora::UI::Admin
