#pragma once

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/chat/chat_message.h"

namespace Velmora {

class ChatLine;
class ChatTypeButton;
class PacketReadRequest;
class Player;

// A row of the moderators' inbox.
class UI_ReportModerators_Line : public Component {
 public:
  Ref<ui::Label> text;
  Ref<ui::Label> timeText;
  Ref<ui::Button> button;
};

// The chat of the HUD: the recent lines of each channel in one panel that fades after a quiet spell, the player's
// input with the World channel's pause and the chat ban, the line menu and the stored ignore list.
class Chat : public Component {
 public:
  static constexpr int kListLimit = 30;       // a list that reaches it drops its oldest line
  static constexpr double kFadeSeconds = 10;  // of quiet before the lines fade
  static constexpr double kWorldPause = 60;   // seconds between two lines on World
  static constexpr double kAdminWorldPause = 1;
  static constexpr double kBanCheckSeconds = 60;

  // Builds the panel in the HUD's chat region; the fields go to the player.
  static Chat& Build(Player& player);
  // Empty outside the game scene.
  static Ref<Chat> Instance();

  void AddChatMessage(int messageId, std::string nick, std::string text, int userId, int userIdBd,
                      std::string clanMiniName, int chatType, std::string banInfoNick = {},
                      std::string banInfoText = {}, std::string banInfoReason = {}, std::string banInfoTime = {});
  void SetChatType(ChatType type);
  void SetVipChatActive(bool active);
  // The server has switched writing off until the next start.
  void DisableInputFields();
  // Minutes of chat ban left; 0 or less for none.
  void GetChatBanInfo(int minutes);
  void SendChat(const std::string& text);
  void ClickChat(int messageId, int userId, int userIdBd, int chatType, std::string clanMiniName, std::string nick,
                 std::string text);
  void ClickChatBanInfo(std::string nick, std::string text, std::string reason, std::string time);
  static bool IsMayor(int userIdBd);

  // Bound to the panel's controls.
  void EnadleDisableChat(bool on);
  void ShowChat();
  void IgnoreListChat();
  void IgnoreListChat_Close();
  void IgnoreListChat_Delete(int userIdBd);
  void IgnoreChat();
  void ReplyChat();
  void CloseMenus();
  void CardChat();

  // Reporting, the moderators' ban tool and their inbox (chat_moderation.cpp).
  static constexpr double kReportsInterval = 1;  // seconds between two requests of a moderator's inbox
  void ReportChat();
  void ReportChatBig_OK();
  void BanChat();
  // The ban tool on a line of the inbox.
  void BanChatReports(std::string text, int messageId);
  void BanChat_Dropdown_Changed(int value);
  void BanChatBig_OK();
  void OpenWindowReportsModerator();
  void CloseWindowReportsModerator();
  // The inbox, and the author's ban history for the ban tool.
  void GetReportsModerator(PacketReadRequest& packet);
  void get_ban_get_history(PacketReadRequest& packet);
  const std::vector<ReportModerator>& Reports() const { return _reports; }
  // How many reports came after the inbox was last opened; what its badge shows.
  int UnseenReports() const;

  // That of the selected channel: the World field, or the one of every other channel.
  ui::InputField& Field() const;
  // The lines of a channel, oldest first: Near holds every line.
  const std::deque<ChatMessage>& Messages(ChatType type) const;

  bool IsIgnored(int userIdBd) const;

  bool IsChatActive = false;
  ChatType chatType = ChatType::Near;  // the selected channel
  std::vector<int> IgnoreList;         // account ids; one may be there twice

 private:
  friend struct ChatLayout;
  struct IgnoreEntry {
    int id;
    std::string nick;
  };
  struct MenuTarget {
    int userIdBd = -1;
    int messageId = -1;
    std::string nick;
    std::string title;
    std::string text;
  };

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  void Greet();
  void TranslateRules();
  void OpenPanel();
  // The lines are laid out again once, at the end of the frame, however many messages the frame brought.
  void Redraw() { _isRedrawDue = true; }
  void RedrawNow();
  void ShowInput();
  void ShowPause();
  void RequestChatBanInfo();
  bool HasClan() const;
  static std::vector<IgnoreEntry> StoredIgnoreList();
  void LoadIgnoreList();
  void FillIgnoreWindow();
  bool IsModerator() const;
  void RequestReports();
  void OpenBanTool(int messageId, const std::string& shownText);
  void FillInbox();

  Ref<Player> _player;
  std::deque<ChatMessage> _near, _world, _clan, _vip;
  std::vector<Ref<ChatLine>> _lines;  // the pool, made with the panel
  std::vector<Ref<ChatTypeButton>> _channelButtons;
  double _fadeTime = -1;           // frame clock; -1 while no fade is pending
  double _worldPauseDeadline = 0;  // frame clock; 0 for none
  bool _isBanned = false;
  bool _isWritingOff = false;
  bool _isGreeted = false;
  bool _isRedrawDue = false;
  MenuTarget _menuTarget;
  int _reportMessageId = -1;
  int _banMessageId = -1;
  // Frame clock; reports made before the game started count as unseen too.
  double _reportsLastOpened = -std::numeric_limits<double>::infinity();
  double _nextReportsRequest = 0;
  std::vector<ReportModerator> _reports;
  std::vector<Ref<Object>> _reportLines;

  Ref<ui::Image> _onPanel;
  Ref<ui::Element> _offPanel;
  Ref<ui::ScrollView> _linesView;
  Ref<ui::InputField> _field;
  Ref<ui::Element> _worldPanel;
  Ref<ui::InputField> _worldField;
  Ref<ui::Element> _worldPauseRow;
  Ref<ui::Label> _worldPause;
  Ref<ui::Element> _banField;
  Ref<ui::Label> _banText;
  Ref<ui::Element> _chatOffField;
  Ref<ui::Element> _menu;
  Ref<ui::Label> _menuTitle;
  Ref<ui::Element> _menuReport;
  Ref<ui::Element> _menuBan;
  Ref<ui::Element> _reportPanel;
  Ref<ui::Label> _reportText;
  Ref<ui::Element> _banTool;
  Ref<ui::Label> _banToolMessage;
  Ref<ui::Label> _banToolHistory;
  Ref<ui::Label> _banToolGuidance;
  Ref<ui::Dropdown> _banReasons;
  Ref<ui::Button> _banButton;
  Ref<ui::Element> _inboxButton;
  Ref<ui::Label> _inboxBadge;
  Ref<ui::Element> _inboxWindow;
  Ref<ui::Element> _inboxRows;
  Ref<ui::Element> _inboxEmpty;
  Ref<UI_ReportModerators_Line> _inboxTemplate;
  std::vector<std::string> _banGuidance;  // by the reason list's value
  Ref<ui::Element> _banDetails;
  Ref<ui::Label> _banDetailsText;
  Ref<ui::Element> _ignoreWindow;
  Ref<ui::Element> _ignoreRows;
  Ref<ui::Element> _ignoreEmpty;
  std::vector<Ref<Object>> _ignoreLines;
};

}  // namespace Velmora
