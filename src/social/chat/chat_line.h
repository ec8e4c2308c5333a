#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/chat/chat_message.h"

namespace Velmora {

// What a tap on a line of the chat reports: the message, or the details of the ban that a notice tells of.
class ChatCheckClickMessage : public Component {
 public:
  void OnWake() override;

  int id_mess = -1;
  int id_user = -1;
  int id_user_bd = -1;
  int type_chat = -1;
  std::string clan_mini_name;
  std::string nick;
  std::string text;
  bool isBanInfo = false;
  std::string reson;
  std::string time;

 private:
  void Click();
};

// One line of the chat panel, taken from the chat's pool: the sender's clan tag and name, and the text in the colour
// of its channel.
class ChatLine : public Component {
 public:
  static constexpr Color kNearColor = Color::Hex(0xABFF23);
  static constexpr Color kWorldColor = Color::Hex(0xFFA578);
  static constexpr Color kClanColor = Color::Hex(0xB6D9FF);
  static constexpr Color kVipColor = Color::Hex(0xEAB6FF);

  void SetMessage(const ChatMessage& message);
  // The rich text of a line, whose outside parts are shown as typed.
  static std::string Format(const ChatMessage& message);

  Ref<ui::Label> text;
  Ref<ChatCheckClickMessage> messageTarget;
  Ref<ChatCheckClickMessage> banInfoTarget;
  Color nearColor = kNearColor;
  Color worldColor = kWorldColor;
  Color clanColor = kClanColor;
  Color vipColor = kVipColor;
  ChatMessage CurrentMessage;
};

}  // namespace Velmora
