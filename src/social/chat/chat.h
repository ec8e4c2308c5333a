#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/chat/chat_message.h"

namespace Velmora {

class ChatLine;
class ChatTypeButton;
class Player;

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
  Ref<ui::Element> _banDetails;
  Ref<ui::Label> _banDetailsText;
  Ref<ui::Element> _ignoreWindow;
  Ref<ui::Element> _ignoreRows;
  Ref<ui::Element> _ignoreEmpty;
  std::vector<Ref<Object>> _ignoreLines;
};

}  // namespace Velmora
