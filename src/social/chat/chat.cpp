/*
 * Keeps the recent lines of the chat's channels, draws the selected one and decides which input
 * row the player sees. AddChatMessage files a message and marks a redraw, which OnAfterFrame
 * carries out once through RedrawNow. Changes of channel, ban and write-off meet in ShowInput,
 * which reads their shared flags. The ignore list lives twice, as text with nicks in Prefs and as
 * bare ids in IgnoreList, and both are updated together. OnFrame drives what depends on time: the
 * greeting, the countdown, the inbox requests and the fade.
 */
#include "social/chat/chat.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "social/card/player_card.h"
#include "social/chat/chat_input.h"
#include "social/chat/chat_line.h"

namespace Velmora {
namespace {

constexpr const char* kIgnoreListKey = "IgnoreListChat";
constexpr const char* kActiveKey = "isChatActive";
constexpr int kNoClan = -1;
constexpr int kMinutesShownAsMinutes = 60;

Ref<Chat>& TheInstance() {
  static Ref<Chat> instance;
  return instance;
}

// A separator inside a nick would break the stored ignore list, since StoredIgnoreList skips an
// entry that does not split into exactly two parts. The nick A*b;c is stored as Abc.
std::string WithoutSeparators(std::string nick) {
  std::erase_if(nick, [](char c) { return c == ';' || c == '*'; });
  return nick;
}

}  // namespace

Ref<Chat> Chat::Instance() { return TheInstance(); }

void Chat::OnWake() {
  for (const Ref<ChatTypeButton>& button : _channelButtons) button->owner = this;
  // The first chat to wake takes the slot. OnDestroy empties it only when it holds this very chat,
  // so a second one that goes away does not unregister the first.
  if (!TheInstance()) TheInstance() = this;
  Terms::OnLanguageChanged().Subscribe(this, &Chat::TranslateRules);
}

void Chat::OnDestroy() {
  if (TheInstance().Get() == this) TheInstance() = nullptr;
}

void Chat::OnStart() {
  // Moderators' inbox, with an empty badge until the first list.
  _inboxButton->SetActive(IsModerator());
  _inboxBadge->ParentElement()->SetActive(false);
  LoadIgnoreList();
  // With nothing stored the chat starts switched off. The call also writes the setting back.
  EnadleDisableChat(Prefs::GetInt(kActiveKey, 0) == 1);
  SetChatType(ChatType::Near);
}

// Without a player or a network the regular pair of ids applies. On the test server that pair does
// not count, only kTestServerMayor does.
bool Chat::IsMayor(int userIdBd) {
  const Ref<Player> player = Player::instance();
  if (player && player->network && player->network->isTestServer) return userIdBd == ChatSenders::kTestServerMayor;
  return userIdBd == ChatSenders::kMayor || userIdBd == ChatSenders::kOldMayor;
}

bool Chat::HasClan() const { return _player->network->startClanId != kNoClan; }

bool Chat::IsIgnored(int userIdBd) const { return std::ranges::find(IgnoreList, userIdBd) != IgnoreList.end(); }

const std::deque<ChatMessage>& Chat::Messages(ChatType type) const {
  // Returned by reference for a type without a list of its own, such as Info, so it has to outlive
  // the call.
  static const std::deque<ChatMessage> kNone;
  switch (type) {
    case ChatType::Near: return _near;
    case ChatType::World: return _world;
    case ChatType::Clan: return _clan;
    case ChatType::Vip: return _vip;
    default: return kNone;
  }
}

ui::InputField& Chat::Field() const { return chatType == ChatType::World ? *_worldField : *_field; }

void Chat::AddChatMessage(int messageId, std::string nick, std::string text, int userId, int userIdBd,
                          std::string clanMiniName, int type, std::string banInfoNick, std::string banInfoText,
                          std::string banInfoReason, std::string banInfoTime) {
  const ChatMessage message{messageId,
                            userId,
                            userIdBd,
                            std::move(nick),
                            std::move(text),
                            std::move(clanMiniName),
                            type,
                            std::move(banInfoNick),
                            std::move(banInfoText),
                            std::move(banInfoReason),
                            std::move(banInfoTime)};
  // Near takes each message whatever its type, and the switch adds copies elsewhere: a Clan line
  // lands in three lists, an Info line in all four. Ignored senders are stored too and left out
  // only in RedrawNow, so lines still in the list come back when the ignoring ends.
  _near.push_back(message);
  switch (static_cast<ChatType>(type)) {
    case ChatType::World: _world.push_back(message); break;
    case ChatType::Clan:
      _world.push_back(message);
      _clan.push_back(message);
      break;
    case ChatType::Vip:
      _world.push_back(message);
      _vip.push_back(message);
      break;
    case ChatType::Info:
      _world.push_back(message);
      _clan.push_back(message);
      _vip.push_back(message);
      break;
    default: break;
  }
  // One call adds at most one line to a list, so one pop is enough. The thirtieth line pushes the
  // oldest out at once, which leaves 29 at rest.
  for (std::deque<ChatMessage>* list : {&_near, &_world, &_clan, &_vip}) {
    if (std::ssize(*list) >= kListLimit) list->pop_front();
  }
  ShowChat();
}

void Chat::ShowChat() {
  _fadeTime = Time::Now() + kFadeSeconds;
  OpenPanel();
}

void Chat::OpenPanel() {
  _onPanel->SetColor(ui::Theme::kHud);
  _linesView->SetOpacity(1);
  Redraw();
}

void Chat::RedrawNow() {
  _isRedrawDue = false;
  // The pointers lead into the channel's deque and must not be kept past this method, since a
  // later pop_front destroys the message they point at.
  std::vector<const ChatMessage*> shown;  // newest first
  const std::deque<ChatMessage>& list = Messages(chatType);
  for (auto message = list.rbegin(); message != list.rend() && shown.size() < _lines.size(); ++message) {
    // An ignored sender's line takes no slot, so the search goes further back until the pool is
    // full or the list ends.
    if (!IsIgnored(message->UserIdBd)) shown.push_back(&*message);
  }
  // The newest line is the lowest.
  for (size_t i = 0; i < _lines.size(); ++i) {
    // With three lines to show, widget 0 gets shown[2], the oldest, and widget 2 gets shown[0];
    // the rest of the pool is hidden.
    const bool isUsed = i < shown.size();
    _lines[i]->GetObject().SetActive(isUsed);
    if (isUsed) _lines[i]->SetMessage(*shown[shown.size() - 1 - i]);
  }
  _linesView->ScrollToBottom();
}

void Chat::SetChatType(ChatType type) {
  if (!HasClan() && type == ChatType::Clan) type = ChatType::Near;
  const ChatType previous = std::exchange(chatType, type);
  ui::InputField& from = previous == ChatType::World ? *_worldField : *_field;
  // Near, Clan and Vip share one field, so a draft is copied only when World is entered or left.
  // The copy comes before ShowInput, which may hide the old field, because ChatInputEvent empties
  // a field when its edit ends.
  if (previous != type && &from != &Field()) Field().SetTextSilently(from.GetText());

  for (const Ref<ChatTypeButton>& button : _channelButtons) {
    button->SetSelection(button->ChatType == chatType);
    if (button->ChatType == ChatType::Clan) button->SetInteractable(HasClan());
  }
  ShowInput();
  ShowChat();
}

void Chat::SetVipChatActive(bool active) {
  for (const Ref<ChatTypeButton>& button : _channelButtons) {
    if (button->ChatType == ChatType::Vip) button->SetActive(active);
  }
}

// At most one of the two inputs is shown, and none while a ban or the write-off holds. On World,
// ShowPause then chooses between the countdown and the field.
void Chat::ShowInput() {
  const bool isBlocked = _isBanned || _isWritingOff;
  const bool isWorld = chatType == ChatType::World;
  _field->SetActive(!isWorld && !isBlocked);
  _worldPanel->SetActive(isWorld && !isBlocked);
  if (isWorld && !isBlocked) ShowPause();
}

void Chat::ShowPause() {
  const double left = _worldPauseDeadline - Time::Now();
  const bool isPausing = _worldPauseDeadline > 0 && left > 0;
  if (!isPausing) _worldPauseDeadline = 0;
  // Rounded up, so 0.3 seconds left still reads 1 and the row does not show 0 while the field is
  // hidden.
  if (isPausing) _worldPause->SetText(std::to_string(static_cast<int>(std::ceil(left))) + " ...");
  _worldPauseRow->SetActive(isPausing);
  _worldField->SetActive(!isPausing);
}

void Chat::SendChat(const std::string& text) {
  // Only the test is trimmed: text of nothing but blanks is dropped, other text is sent with its
  // outer spaces.
  if (Text::Trim(text).empty()) return;
  _player->network->Send(ServerAction::SendChatMessage,
                         PacketWriteRequest().addString(text).addInt(static_cast<int>(chatType)));
  if (chatType != ChatType::World) return;
  // The pause starts with the sending, without waiting for an answer from the server.
  _worldPauseDeadline = Time::Now() + (_player->network->isAdmin ? kAdminWorldPause : kWorldPause);
  ShowInput();
}

void Chat::DisableInputFields() {
  // This flag outranks a ban: GetChatBanInfo returns at once while it is set, so the ban row does
  // not come back beside this notice.
  _isWritingOff = true;
  _banField->SetActive(false);
  _chatOffField->SetActive(true);
  ShowInput();
}

void Chat::GetChatBanInfo(int minutes) {
  if (_isWritingOff) return;
  // Drops the check that an earlier answer scheduled, so that several answers do not leave several
  // checks running side by side.
  CancelCalls();
  _isBanned = minutes > 0;
  _banField->SetActive(_isBanned);
  // When the ban ends, whichever channel is selected takes its input back.
  ShowInput();
  if (!_isBanned) return;
  // 60 minutes are shown as 60 with the minutes term, 61 as 2 with the hours term (one whole hour
  // plus one for the rest), and 120 as 2.
  const bool inMinutes = minutes <= kMinutesShownAsMinutes;
  // Whole hours, rounded up, without overflow for the longest ban that the wire can state.
  const int amount = inMinutes ? minutes : minutes / 60 + (minutes % 60 != 0 ? 1 : 0);
  _banText->SetText(Term("Game/You are banned. Chat is not available.").Text() + std::to_string(amount) +
                    Term(inMinutes ? "Game/Ban m." : "Game/Ban h.").Text());
  // The answer to this request comes back through GetChatBanInfo, which schedules the next check
  // or, at 0 minutes or less, ends the cycle.
  CallAfter(kBanCheckSeconds, &Chat::RequestChatBanInfo);
}

void Chat::RequestChatBanInfo() { _player->network->Send(ServerAction::CheckChatBanInfo); }

void Chat::ClickChat(int messageId, int, int userIdBd, int, std::string clanMiniName, std::string nick,
                     std::string text) {
  namespace Senders = ChatSenders;
  const bool isSystem = userIdBd == Senders::kEditor || userIdBd == Senders::kModerators ||
                        userIdBd == Senders::kBanNotice || userIdBd == Senders::kInformation ||
                        userIdBd == Senders::kRules;
  if (isSystem || IsMayor(userIdBd) || std::ranges::find(Senders::kStaff, userIdBd) != std::end(Senders::kStaff) ||
      userIdBd == _player->network->userId) {
    return;
  }
  std::string title = clanMiniName.empty() ? nick : "[" + clanMiniName + "] " + nick;
  // The title is shown before it and the nick are moved into _menuTarget. With the tag ABC and the
  // nick Ann it reads [ABC] Ann.
  _menuTitle->SetText(Literal(title));
  _menuTarget = {userIdBd, messageId, std::move(nick), std::move(title), std::move(text)};
  _menuBan->SetActive(IsModerator());
  _menuReport->SetActive(!IsModerator() && !_isBanned);
  _banDetails->SetActive(false);
  _menu->SetActive(true);
}

void Chat::ClickChatBanInfo(std::string nick, std::string text, std::string reason, std::string time) {
  _banDetailsText->SetText(Literal(nick) + ": " + Literal(text) + "\n" + Term("Chat/BanReason").Text() + " " +
                           Literal(reason) + "\n" + Term("Chat/BanTime").Text() + " " + Literal(time));
  _menu->SetActive(false);
  _banDetails->SetActive(true);
}

// _menuTarget is left as it was, which lets CardChat and IgnoreChat close the menu first and use
// the target afterwards.
void Chat::CloseMenus() {
  _menu->SetActive(false);
  _banDetails->SetActive(false);
}

void Chat::CardChat() {
  CloseMenus();
  if (const Ref<PlayerCard> card = _player->Find<PlayerCard>()) card->OpenPlayerCardByIdBd(_menuTarget.userIdBd);
}

void Chat::ReplyChat() {
  Field().SetTextSilently(_menuTarget.nick + ", ");
  CloseMenus();
  _player->PressEnter(true);
}

// Reads text such as 12*Ann;15*Bob into the pairs 12, Ann and 15, Bob. An absent or empty setting
// gives an empty list.
std::vector<Chat::IgnoreEntry> Chat::StoredIgnoreList() {
  std::vector<IgnoreEntry> entries;
  const std::string stored = Prefs::GetString(kIgnoreListKey);
  if (stored.empty()) return entries;
  for (const std::string& entry : Text::Split(stored, ';')) {
    const std::vector<std::string> parts = Text::Split(entry, '*');
    if (parts.size() != 2) continue;
    // An entry whose id is not a number is skipped like a malformed one.
    if (const std::optional<int> id = Text::ParseInt(parts[0])) entries.push_back({*id, parts[1]});
  }
  return entries;
}

void Chat::LoadIgnoreList() {
  IgnoreList.clear();
  for (const IgnoreEntry& entry : StoredIgnoreList()) IgnoreList.push_back(entry.id);
}

void Chat::IgnoreChat() {
  IgnoreListChat_Close();
  CloseMenus();
  // A repeated id does no harm: IsIgnored needs one match, and IgnoreListChat_Delete removes all
  // entries with the id.
  IgnoreList.push_back(_menuTarget.userIdBd);
  std::string stored = Prefs::GetString(kIgnoreListKey);
  if (!stored.empty()) stored += ";";
  stored += std::to_string(_menuTarget.userIdBd) + "*" + WithoutSeparators(_menuTarget.nick);
  Prefs::SetString(kIgnoreListKey, stored);
  Prefs::Save();
  ShowChat();
}

void Chat::IgnoreListChat() {
  CloseMenus();
  _ignoreWindow->SetActive(true);
  FillIgnoreWindow();
}

void Chat::IgnoreListChat_Delete(int userIdBd) {
  // Both copies are rebuilt from the stored text, so they agree afterwards, and an entry that
  // StoredIgnoreList skips disappears from the setting too.
  IgnoreList.clear();
  std::string stored;
  for (const IgnoreEntry& entry : StoredIgnoreList()) {
    if (entry.id == userIdBd) continue;
    if (!stored.empty()) stored += ";";
    stored += std::to_string(entry.id) + "*" + entry.nick;
    IgnoreList.push_back(entry.id);
  }
  Prefs::SetString(kIgnoreListKey, stored);
  Prefs::Save();
  ShowChat();
  FillIgnoreWindow();
}

void Chat::IgnoreListChat_Close() {
  for (const Ref<Object>& line : _ignoreLines) {
    if (line) DestroyNow(*line);
  }
  _ignoreLines.clear();
  _ignoreWindow->SetActive(false);
}

void Chat::EnadleDisableChat(bool on) {
  IsChatActive = on;
  _onPanel->SetActive(on);
  _offPanel->SetActive(!on);
  Prefs::SetInt(kActiveKey, on ? 1 : 0);
  if (on) ShowChat();
}

void Chat::OnFrame() {
  ChatInputEvent::isChatFocused = _field->HasFocus() || _worldField->HasFocus();
  if (!_isGreeted && _player->isLoadPlayerProcess) Greet();
  if (chatType == ChatType::World && _worldPauseDeadline > 0 && _worldPanel->IsActive()) ShowPause();

  RequestReports();
  // Being busy does not move the deadline. If it has passed meanwhile, the lines fade as soon as
  // the typing ends and the last of these panels is closed.
  const bool isBusy = ChatInputEvent::isChatFocused || _menu->IsActive() || _banDetails->IsActive() ||
                      _reportPanel->IsActive() || _banTool->IsActive();
  if (_fadeTime > 0 && Time::Now() > _fadeTime && !isBusy) {
    _fadeTime = -1;
    _isRedrawDue = false;  // the lines are hidden, and the next message or opening lays them out
    _linesView->SetOpacity(0);
    _onPanel->SetColor(ui::Theme::kHud.WithAlpha(0.25f));
    for (const Ref<ChatLine>& line : _lines) line->GetObject().SetActive(false);
  }
  // Enter that ended the typing in a field (a count, a name) was that field's.
  if (Input::WentDown(Key::Enter) && !ui::InputField::Focused() && !ui::InputField::KeyEndedEditThisFrame()) {
    _player->PressEnter(false);
  }
}

void Chat::OnAfterFrame() {
  if (_isRedrawDue) RedrawNow();
}

// The rules line is the game's own text, so it follows the language; what players wrote stays as it was.
void Chat::TranslateRules() {
  // Each list holds its own copy of the rules message, so all four are searched.
  for (std::deque<ChatMessage>* list : {&_near, &_world, &_clan, &_vip}) {
    for (ChatMessage& message : *list) {
      if (message.UserIdBd != ChatSenders::kRules) continue;
      message.Nick = Term("Game/Chat rules").Text();
      message.Text = Term("Game/Chat rules text").Text();
    }
  }
  if (_fadeTime > 0) Redraw();
}

// The lines and the state that the login answer brings, once the player stands in the world.
void Chat::Greet() {
  _isGreeted = true;
  const Network& network = *_player->network;
  AddChatMessage(-1, Term("Game/Chat rules").Text(), Term("Game/Chat rules text").Text(), ChatSenders::kRules,
                 ChatSenders::kRules, {}, static_cast<int>(ChatType::Info));
  // This goes before the ban info: with writing off, GetChatBanInfo returns at once and the
  // write-off notice stands alone.
  if (network.restartServerOldVersionTime > 0) DisableInputFields();
  GetChatBanInfo(network.startParts->startChatBan);
}

}  // namespace Velmora
