/*
 * Handles reported chat lines, the chat bans that follow, and the administrators' view of who gave
 * them. Chat turns a message id into a line, and AccountById finds its author; reports are kept in
 * the world, while a ban is appended to the banned account's chatBans with the moderator's id in
 * "by". The panels keep no totals of their own but are worked out from those histories, so a
 * lifted ban is flagged there, not removed. Moderators' requests must pass IsModerator, and
 * administrators' ones IsAdmin, before anything changes.
 */
#include "server/modules/moderation.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/login_answer.h"
#include "server/modules/administration.h"
#include "server/modules/chat.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr size_t kLongestHistory = 20;  // bans listed in one history text

int AccountId(const Session& session) { return session.Account().at("id").get<int>(); }

}  // namespace

Moderation::Moderation(GameServer& server) : Module(server) {
  On(ServerAction::ReportChat, &Moderation::Report);
  On(ServerAction::RequestReportsForModerator, &Moderation::SendInbox);
  On(ServerAction::BanChat, &Moderation::Ban);
  On(ServerAction::RequestBanHistory, &Moderation::SendHistory);
  On(ServerAction::RequestBanList, &Moderation::SendPanel);
  On(ServerAction::AdminAddModerator, &Moderation::AddModerator);
  On(ServerAction::AdminTurnOnOffModerator, &Moderation::TurnOnOff);
  On(ServerAction::AdminModeratorUnban, &Moderation::UnbanByModerator);
}

void Moderation::NewAccount(Json& account) { account["chatBans"] = Json::array(); }

// Being a moderator and being switched on are separate: one who is switched off stays in the panel
// but loses these rights. A missing flag counts as on.
bool Moderation::IsModerator(const Session& session) const {
  return IsModeratorAccount(session.Account()) && session.Account().value("moderatorActive", true);
}

// Either the account's own flag or the server's options make a moderator. One from the options may
// have no flags at all, hence the defaults wherever they are read.
bool Moderation::IsModeratorAccount(const Json& account) const {
  if (account.value("moderator", false)) return true;
  return std::ranges::find(server.options.moderators, account.value("id", kNone)) != server.options.moderators.end();
}

bool Moderation::IsAdmin(const Session& session, std::string_view command) const {
  if (server.Get<Administration>().IsAdmin(session)) return true;
  Log::Warning("Refused {} from account {}, who is no administrator", command, AccountId(session));
  return false;
}

void Moderation::OnLogin(Session& session, LoginAnswer& answer) {
  answer.isModerator = answer.isModerator || IsModerator(session);
}

Json& Moderation::Reports() const {
  Json& world = server.World();
  // Anything but an array is replaced by an empty one, so callers may iterate and push_back
  // without a check.
  if (!world.contains("reports") || !world["reports"].is_array()) world["reports"] = Json::array();
  return world["reports"];
}

Json* Moderation::AccountById(int accountId) const {
  for (Json& account : server.Accounts()) {
    if (account.value("id", kNone) == accountId) return &account;
  }
  return nullptr;
}

// One report of a line however many report it; the author's own report counts for nothing.
void Moderation::Report(Session& session, PacketReadRequest& request) {
  const int messageId = request.getInt();
  const Chat::Line* line = server.Get<Chat>().FindLine(messageId);
  if (!line || line->authorAccount == AccountId(session)) return;
  Json& reports = Reports();
  const auto known = std::ranges::find_if(reports, [&](const Json& r) { return r.at("messageId") == messageId; });
  if (known != reports.end()) {
    Json& reporters = (*known)["reporters"];
    if (std::find(reporters.begin(), reporters.end(), AccountId(session)) == reporters.end()) {
      reporters.push_back(AccountId(session));
    }
    return;
  }
  // The text is copied into the report, so the inbox can show it without looking the line up
  // again.
  reports.push_back({{"messageId", messageId},
                     {"userId", line->authorAccount},
                     {"text", line->authorName + ": " + line->text},
                     {"time", GameServer::UtcMilliseconds()},
                     {"reporters", {AccountId(session)}}});
}

void Moderation::SendInbox(Session& session, PacketReadRequest&) {
  if (!IsModerator(session)) return;
  const Json& reports = Reports();
  // Only the newest kInboxLength are sent, the oldest of them first. The comparison keeps the
  // unsigned subtraction from wrapping when there are fewer.
  const size_t first = reports.size() > kInboxLength ? reports.size() - kInboxLength : 0;
  PacketWriteRequest inbox;
  inbox.addInt(static_cast<int>(reports.size() - first));
  const int64_t now = GameServer::UtcMilliseconds();
  for (size_t i = first; i < reports.size(); ++i) {
    const Json& report = reports[i];
    // An age does not depend on the reader's clock. A report time ahead of the server's present
    // clock gives 0, and 65,000 ms give 65.
    const int64_t age = std::max<int64_t>(0, now - report.at("time").get<int64_t>()) / kMillisecondsPerSecond;
    inbox.addInt(report.at("messageId")).addInt(report.at("userId")).addString(report.at("text").get<std::string>());
    inbox.addInt(static_cast<int>(std::min<int64_t>(age, INT32_MAX)));
  }
  session.Send(ServerEvent::getReportsModerator, inbox);
}

void Moderation::Ban(Session& session, PacketReadRequest& request) {
  const int messageId = request.getInt();
  const int reason = request.getInt();
  if (!IsModerator(session) || reason < 0 || reason >= std::ssize(kBanMinutes)) return;
  Chat& chat = server.Get<Chat>();
  const Chat::Line* line = chat.FindLine(messageId);
  if (!line) return;
  Json* author = AccountById(line->authorAccount);
  if (!author || line->authorAccount == AccountId(session)) return;

  const int minutes = kBanMinutes[reason];
  // Bans add up: with 10 minutes still to run, a 30-minute ban ends 40 minutes from now. If the
  // stored end is past or missing, the ban runs from now.
  const int64_t now = GameServer::UtcMilliseconds();
  (*author)["chatBanUntil"] =
      std::max((*author).value("chatBanUntil", int64_t{0}), now) + minutes * kMillisecondsPerMinute;
  Json& history = (*author)["chatBans"];
  if (!history.is_array()) history = Json::array();
  history.push_back({{"reason", reason},
                     {"minutes", minutes},
                     {"time", now},
                     {"text", line->authorName + ": " + line->text},
                     {"by", AccountId(session)}});
  // One ban settles all the author's reports, not just the one on this line. They are filtered
  // into a new array because removing from an array while looping over it would spoil the loop.
  Json kept = Json::array();
  for (const Json& report : Reports()) {
    if (report.at("userId") != line->authorAccount) kept.push_back(report);
  }
  Reports() = std::move(kept);

  server.ForEachListener([&](Session& listener) {
    if (AccountId(listener) == line->authorAccount) {
      listener.Send(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(minutes));
    }
  });
  // Reasons are stored from 0 but shown from 1, here and in SendHistory.
  chat.AnnounceBan(line->authorName, line->text, fmt::format("{}", reason + 1), fmt::format("{} min.", minutes));
}

// The author's bans in the server's own words, newest first.
void Moderation::SendHistory(Session& session, PacketReadRequest& request) {
  const int messageId = request.getInt();
  if (!IsModerator(session)) return;
  const Chat::Line* line = server.Get<Chat>().FindLine(messageId);
  const Json* author = line ? AccountById(line->authorAccount) : nullptr;
  std::string text;
  if (!author) {
    text = "Автор сообщения не найден.";
  } else {
    const Json& history = author->contains("chatBans") ? author->at("chatBans") : Json::array();
    text = fmt::format("<b>{}</b>: банов в чате — {}", line->authorName, history.size());
    size_t listed = 0;
    // Bans are appended as they are given, so the reverse walk starts at the newest. With 25 bans
    // the heading says 25 and the newest 20 are listed.
    for (auto ban = history.rbegin(); ban != history.rend() && listed < kLongestHistory; ++ban, ++listed) {
      text += fmt::format("\nпричина {}, {} мин.: {}", ban->value("reason", 0) + 1, ban->value("minutes", 0),
                          ban->value("text", ""));
    }
  }
  session.Send(ServerEvent::get_ban_get_history, PacketWriteRequest().addString(text));
}

// With kNone the bans of all moderators are written; with an id, only that moderator's, and their
// description follows the count. The reader must know which layout to expect. Lifted bans are left
// out of both.
void Moderation::WriteBans(PacketWriteRequest& packet, int moderatorId) const {
  // The ban record does not hold whom it was given to, so the account's id is carried along. The
  // pointers stay good because nothing here changes the accounts.
  struct Given {
    const Json* ban;
    int userId;
  };
  std::vector<Given> given;
  for (const Json& account : server.Accounts()) {
    // contains must come first: operator[] on a const Json with a missing key is undefined
    // behaviour.
    if (!account.contains("chatBans") || !account["chatBans"].is_array()) continue;
    for (const Json& ban : account["chatBans"]) {
      if (ban.value("lifted", false)) continue;
      if (moderatorId != kNone && ban.value("by", kNone) != moderatorId) continue;
      given.push_back({&ban, account.value("id", kNone)});
    }
  }
  std::ranges::stable_sort(given, std::greater(), [](const Given& g) { return g.ban->value("time", int64_t{0}); });
  // Cut after the sort, so the newest are kept, and before the count is written, so the count
  // matches the entries.
  if (given.size() > kPanelLength) given.resize(kPanelLength);
  packet.addInt(static_cast<int>(given.size()));
  if (moderatorId != kNone) {
    const Json* moderator = AccountById(moderatorId);
    packet.addString(moderator ? moderator->value("moderatorDescription", "") : "");
  }
  for (const Given& g : given) {
    const int by = g.ban->value("by", kNone);
    const Json* moderator = AccountById(by);
    packet.addInt(by)
        .addString(moderator ? moderator->value("name", "") : "")
        .addInt(g.ban->value("reason", 0))
        .addLong(g.ban->value("time", int64_t{0}) / kMillisecondsPerSecond)
        .addString(g.ban->value("text", ""))
        .addInt(g.userId);
  }
}

void Moderation::SendPanel(Session& session, PacketReadRequest& request) {
  const int panel = request.getInt();
  if (!IsAdmin(session, "the moderators' panel")) return;
  PacketWriteRequest answer;
  answer.addInt(panel);
  if (panel == 1) {
    WriteBans(answer, kNone);
  } else if (panel == 3) {
    const int moderatorId = request.getInt();
    // WriteBans takes kNone as all moderators and then leaves the description out, so a kNone from
    // the client becomes 0 to keep this panel's layout.
    WriteBans(answer, moderatorId == kNone ? 0 : moderatorId);
  } else if (panel == 2) {
    std::vector<const Json*> moderators;
    for (const Json& account : server.Accounts()) {
      // Those switched off are listed too, so that an administrator can find them and switch them
      // on again.
      if (IsModeratorAccount(account)) moderators.push_back(&account);
    }
    std::ranges::sort(moderators, {}, [](const Json* account) { return account->value("id", kNone); });
    answer.addInt(static_cast<int>(moderators.size()));
    for (const Json* moderator : moderators) {
      const int id = moderator->value("id", kNone);
      int64_t lastBan = 0;
      // bans includes the lifted ones and fails counts those alone: five given, two of them
      // lifted, send 5 and 2.
      int bans = 0, fails = 0;
      for (const Json& account : server.Accounts()) {
        if (!account.contains("chatBans") || !account["chatBans"].is_array()) continue;
        for (const Json& ban : account["chatBans"]) {
          if (ban.value("by", kNone) != id) continue;
          ++bans;
          fails += ban.value("lifted", false) ? 1 : 0;
          lastBan = std::max(lastBan, ban.value("time", int64_t{0}));
        }
      }
      answer.addInt(id)
          .addString(moderator->value("name", ""))
          .addLong(lastBan / kMillisecondsPerSecond)
          .addInt(bans)
          .addInt(fails)
          .addLong(moderator->value("moderatorAdded", int64_t{0}) / kMillisecondsPerSecond)
          .addBool(moderator->value("moderatorActive", true));
    }
  } else {
    return;
  }
  session.Send(ServerEvent::getAdminModeratorsPanels, answer);
}

void Moderation::AddModerator(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  std::string description = request.getString();
  if (!IsAdmin(session, "adding a moderator")) return;
  Json* account = AccountById(accountId);
  if (!account || accountId <= 0) return;
  if (description.size() > kLongestDescription) description.resize(kLongestDescription);
  (*account)["moderator"] = true;
  (*account)["moderatorActive"] = true;
  (*account)["moderatorDescription"] = description;
  // Adding someone again renews the description and switches them on, but keeps the time when they
  // were first added.
  if (!account->contains("moderatorAdded")) (*account)["moderatorAdded"] = GameServer::UtcMilliseconds();
}

// Without a flag the account counts as on, so the first switch turns it off. IsModerator reads the
// flag at each request, so the change holds from the next one.
void Moderation::TurnOnOff(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!IsAdmin(session, "switching a moderator")) return;
  Json* account = AccountById(accountId);
  if (!account || !IsModeratorAccount(*account)) return;
  (*account)["moderatorActive"] = !account->value("moderatorActive", true);
}

// Lifts the user's newest chat ban by that moderator, which counts as the moderator's mistake.
void Moderation::UnbanByModerator(Session& session, PacketReadRequest& request) {
  const int userId = request.getInt();
  const int moderatorId = request.getInt();
  if (!IsAdmin(session, "lifting a moderator's ban")) return;
  Json* user = AccountById(userId);
  if (!user || !user->contains("chatBans") || !(*user)["chatBans"].is_array()) return;
  Json& history = (*user)["chatBans"];
  // Stops after one match, so a second request for the same pair lifts the next older ban.
  for (auto ban = history.rbegin(); ban != history.rend(); ++ban) {
    if (ban->value("by", kNone) != moderatorId || ban->value("lifted", false)) continue;
    (*ban)["lifted"] = true;
    (*user)["chatBanUntil"] = int64_t{0};
    if (Session* online = server.FindByAccount(userId)) {
      online->Send(ServerEvent::getChatBanInfo, PacketWriteRequest().addInt(0));
    }
    return;
  }
}

}  // namespace Velmora::Server
