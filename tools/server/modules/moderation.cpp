#include "server/modules/moderation.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/login_answer.h"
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
}

void Moderation::NewAccount(Json& account) { account["chatBans"] = Json::array(); }

bool Moderation::IsModerator(const Session& session) const {
  if (session.Account().value("moderator", false)) return true;
  return std::ranges::find(server.options.moderators, AccountId(session)) != server.options.moderators.end();
}

void Moderation::OnLogin(Session& session, LoginAnswer& answer) {
  answer.isModerator = answer.isModerator || IsModerator(session);
}

Json& Moderation::Reports() const {
  Json& world = server.World();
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
  reports.push_back({{"messageId", messageId},
                     {"userId", line->authorAccount},
                     {"text", line->authorName + ": " + line->text},
                     {"time", GameServer::UtcMilliseconds()},
                     {"reporters", {AccountId(session)}}});
}

void Moderation::SendInbox(Session& session, PacketReadRequest&) {
  if (!IsModerator(session)) return;
  const Json& reports = Reports();
  const size_t first = reports.size() > kInboxLength ? reports.size() - kInboxLength : 0;
  PacketWriteRequest inbox;
  inbox.addInt(static_cast<int>(reports.size() - first));
  const int64_t now = GameServer::UtcMilliseconds();
  for (size_t i = first; i < reports.size(); ++i) {
    const Json& report = reports[i];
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
  const int64_t now = GameServer::UtcMilliseconds();
  (*author)["chatBanUntil"] =
      std::max((*author).value("chatBanUntil", int64_t{0}), now) + minutes * kMillisecondsPerMinute;
  Json& history = (*author)["chatBans"];
  if (!history.is_array()) history = Json::array();
  history.push_back(
      {{"reason", reason}, {"minutes", minutes}, {"time", now}, {"text", line->text}, {"by", AccountId(session)}});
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
    for (auto ban = history.rbegin(); ban != history.rend() && listed < kLongestHistory; ++ban, ++listed) {
      text += fmt::format("\nпричина {}, {} мин.: {}", ban->value("reason", 0) + 1, ban->value("minutes", 0),
                          ban->value("text", ""));
    }
  }
  session.Send(ServerEvent::get_ban_get_history, PacketWriteRequest().addString(text));
}

}  // namespace Velmora::Server
