#pragma once

#include <string>

#include "protocol/wire/feature_codes.h"

namespace Velmora {

// One line of the chat as the server or the client made it. Every text is the sender's, and goes to a label only
// through Literal.
struct ChatMessage {
  int MessageId = -1;  // the server's; -1 for lines that the client made
  int UserId = -1;     // the sender's id in the world, by which the avatar is found
  int UserIdBd = -1;   // the sender's account: the ignore list, the menu and the colours go by it
  std::string Nick;
  std::string Text;
  std::string ClanMiniName;  // empty without a clan
  int ChatType = 0;          // a `Velmora::ChatType`, or any number that the server sent
  std::string BanInfoNick;
  std::string BanInfoText;
  std::string BanInfoReason;  // a line offers the ban's details only when this is not empty
  std::string BanInfoTime;

  bool operator==(const ChatMessage&) const = default;
};

// One report that a moderator's inbox lists.
struct ReportModerator {
  int MessageId = -1;  // the reported line
  int UserId = -1;     // as the server sends it; kept, not shown
  std::string Text;    // the reported text, as the server sends it
  double Time = -1;    // when it was reported, on the frame clock in seconds: receipt less the age the server gave
};

// The accounts whose lines are not a player's: the mayor's office, staff and the system.
namespace ChatSenders {

inline constexpr int kEditor = -999;
inline constexpr int kModerators = -888;
inline constexpr int kBanNotice = -777;
inline constexpr int kInformation = -666;
inline constexpr int kRules = -10;
inline constexpr int kStaff[] = {1102, 119486};
inline constexpr int kMayor = 111111;
inline constexpr int kOldMayor = 0;
inline constexpr int kTestServerMayor = 864253;

}  // namespace ChatSenders

}  // namespace Velmora
