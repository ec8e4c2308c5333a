/*
 * Fills a chat line from a message and passes taps on it back to the chat. SetMessage writes the
 * rich text that Format builds, picks the channel's colour and copies the fields into two click
 * targets, one for the message and one for the ban details. Each target subscribes to its own
 * button on waking and, when tapped, hands its copied fields to the Chat instance.
 */
#include "social/chat/chat_line.h"

#include <algorithm>

#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "social/chat/chat.h"

namespace Velmora {
namespace {

// The colour of the sender's name, or none for a player.
std::string_view SenderColor(int userIdBd) {
  namespace Senders = ChatSenders;
  if (userIdBd == Senders::kEditor || userIdBd == Senders::kRules || Chat::IsMayor(userIdBd) ||
      std::ranges::find(Senders::kStaff, userIdBd) != std::end(Senders::kStaff)) {
    return "red";
  }
  if (userIdBd == Senders::kModerators) return "#67FFA0";
  if (userIdBd == Senders::kBanNotice) return "green";
  if (userIdBd == Senders::kInformation) return "#FEFF68";
  return {};
}

}  // namespace

// Nick "Ann" with clan tag "ABC" and text "hi" reads [ABC] Ann: hi, with the name in bold. A
// mayor's line drops the clan tag and shows the translated title instead of the nick.
std::string ChatLine::Format(const ChatMessage& message) {
  const bool isMayor = Chat::IsMayor(message.UserIdBd);
  const std::string_view color = SenderColor(message.UserIdBd);
  std::string line;
  if (!message.ClanMiniName.empty() && !isMayor)
    line += "<color=#B6D9FF>[" + Literal(message.ClanMiniName) + "]</color> ";
  if (!color.empty()) line += "<color=" + std::string(color) + ">";
  line += "<b>" + (isMayor ? Literal(Term("Game/Mayor").Text()) : Literal(message.Nick)) + "</b>";
  if (!color.empty()) line += "</color>";
  return line + ": " + Literal(message.Text);
}

void ChatLine::SetMessage(const ChatMessage& message) {
  CurrentMessage = message;
  text->SetText(Format(message));
  // A number outside these channels leaves the label's colour as it was.
  switch (static_cast<ChatType>(message.ChatType)) {
    case ChatType::Near:
    case ChatType::Info: text->SetColor(nearColor); break;
    case ChatType::World: text->SetColor(worldColor); break;
    case ChatType::Clan: text->SetColor(clanColor); break;
    case ChatType::Vip: text->SetColor(vipColor); break;
    default: break;
  }

  ChatCheckClickMessage& target = *messageTarget;
  target.id_user = message.UserId;
  target.id_mess = message.MessageId;
  target.id_user_bd = message.UserIdBd;
  target.type_chat = message.ChatType;
  target.clan_mini_name = message.ClanMiniName;
  target.nick = message.Nick;
  target.text = message.Text;

  ChatCheckClickMessage& banInfo = *banInfoTarget;
  banInfo.nick = message.BanInfoNick;
  banInfo.text = message.BanInfoText;
  banInfo.reson = message.BanInfoReason;
  banInfo.time = message.BanInfoTime;
  // Set both ways on every call, since a pooled line may still show this target from an earlier
  // message.
  banInfo.GetObject().SetActive(!message.BanInfoReason.empty());
}

void ChatCheckClickMessage::OnWake() {
  GetObject().Require<ui::Button>().OnClick.Subscribe(this, &ChatCheckClickMessage::Click);
}

void ChatCheckClickMessage::Click() {
  const Ref<Chat> chat = Chat::Instance();
  if (!chat) return;
  if (isBanInfo) return chat->ClickChatBanInfo(nick, text, reson, time);
  chat->ClickChat(id_mess, id_user, id_user_bd, type_chat, clan_mini_name, nick, text);
}

}  // namespace Velmora
