#include "server/modules/administration.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/currencies.h"
#include "server/login_answer.h"
#include "server/modules/vip_levels.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;
// The resources of the tool that the game keeps, in the order of the wire after the two it has not (gold and gem).
constexpr ResourceType kWireResources[] = {ResourceType::Wood,   ResourceType::Stone, ResourceType::Boards,
                                           ResourceType::Blocks, ResourceType::Scrap, ResourceType::Metal};

int AccountId(const Json& account) { return account.value("id", kNone); }

int64_t Clamped(int64_t value) { return std::clamp<int64_t>(value, 0, INT_MAX); }

}  // namespace

Administration::Administration(GameServer& server) : Module(server) {
  On(ServerAction::AdminRequestAddMoneysUserInfo, &Administration::LookUp);
  On(ServerAction::AdminAddMoneys, &Administration::AddMoneys);
  On(ServerAction::AdminAddResources, &Administration::AddResources);
  On(ServerAction::AdminGiveVip, &Administration::GiveVip);
  On(ServerAction::AdminExcludePlayer, &Administration::Exclude);
  On(ServerAction::AdminTeleportToPlayer, &Administration::TeleportTo);
  On(ServerAction::AdminGetBans, &Administration::SendBans);
  On(ServerAction::AdminBan, &Administration::Ban);
  On(ServerAction::AdminUnban, &Administration::Unban);
}

bool Administration::IsAdmin(const Session& session) const {
  if (server.options.admin || session.Account().value("admin", false)) return true;
  return std::ranges::find(server.options.admins, AccountId(session.Account())) != server.options.admins.end();
}

bool Administration::IsBanned(Json& account) {
  if (!account.contains("ban") || !account["ban"].is_object()) return false;
  const Json& ban = account["ban"];
  if (ban.value("permanent", false) || ban.value("until", int64_t{0}) > GameServer::UtcMilliseconds()) return true;
  account.erase("ban");
  return false;
}

void Administration::OnLogin(Session& session, LoginAnswer& answer) {
  answer.isAdmin = answer.isAdmin || IsAdmin(session);
  Json& account = session.Account();
  if (!IsBanned(account)) return;
  answer.result = LoginResult::Banned;
  if (account["ban"].value("permanent", false)) {
    answer.bannedUntil.reset();
  } else {
    answer.bannedUntil = account["ban"].value("until", int64_t{0});
  }
}

bool Administration::Allowed(const Session& session, std::string_view command) const {
  if (IsAdmin(session)) return true;
  Log::Warning("Refused {} from account {}, who is no administrator", command, AccountId(session.Account()));
  return false;
}

Json* Administration::AccountById(int accountId) const {
  if (accountId <= 0) return nullptr;
  for (Json& account : server.Accounts()) {
    if (AccountId(account) == accountId) return &account;
  }
  return nullptr;
}

Session* Administration::OnlineByAccount(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    if (AccountId(session.Account()) == accountId) found = &session;
  });
  return found;
}

// Answers with whether the account exists, its nickname and the id asked for, so that a late answer is known.
void Administration::LookUp(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!Allowed(session, "a user lookup")) return;
  const Json* account = AccountById(accountId);
  const std::string name = account ? account->value("name", std::string()) : std::string();
  session.Send(ServerEvent::GetAdminAddMoneysUserInfo,
               PacketWriteRequest().addBool(account != nullptr).addString(name).addInt(accountId));
}

void Administration::AddMoneys(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const int money = request.getInt();
  const int diamonds = request.getInt();
  Json* account = Allowed(session, "a gift of money") ? AccountById(accountId) : nullptr;
  if (account) {
    (*account)["money"] = Clamped(int64_t{account->value("money", 0)} + money);
    (*account)["diamonds"] = Clamped(int64_t{account->value("diamonds", 0)} + diamonds);
    Log::Info("Account {} gave account {} {} money and {} diamonds", AccountId(session.Account()), accountId, money,
              diamonds);
    if (Session* online = OnlineByAccount(accountId)) {
      online->Send(
          ServerEvent::getPlayerCardSendMoneys,
          PacketWriteRequest().addInt((*account)["money"].get<int>()).addInt((*account)["diamonds"].get<int>()));
    }
  }
  session.Send(ServerEvent::GetAdminAddMoneysResult, PacketWriteRequest().addBool(account != nullptr));
}

void Administration::AddResources(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  std::array<int, 2 + std::size(kWireResources)> amounts{};
  for (int& amount : amounts) amount = request.getInt();
  Json* account = Allowed(session, "a gift of resources") ? AccountById(accountId) : nullptr;
  if (!account || !account->contains("resources")) return;
  Json& resources = (*account)["resources"];
  for (size_t i = 0; i < std::size(kWireResources); ++i) {
    Json& held = resources.at(static_cast<size_t>(kWireResources[i]));
    held = Clamped(int64_t{held.get<int>()} + amounts[i + 2]);
  }
  Log::Info("Account {} gave account {} resources", AccountId(session.Account()), accountId);
}

void Administration::GiveVip(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const int level = request.getInt();
  const int days = request.getInt();
  const bool withoutAds = request.getBool();
  Json* account = Allowed(session, "a VIP grant") ? AccountById(accountId) : nullptr;
  if (!account || level < 1 || level >= VipLevels::kLevels || days <= 0) return;
  // Every paid level is without ads here already.
  static_cast<void>(withoutAds);
  VipLevels::Grant(*account, OnlineByAccount(accountId), level, std::min(days, kLongestVipDays));
  Log::Info("Account {} gave account {} VIP level {} for {} days", AccountId(session.Account()), accountId, level,
            days);
}

void Administration::Exclude(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!Allowed(session, "a kick")) return;
  if (Session* online = OnlineByAccount(accountId); online && online != &session) server.Drop(online->id);
}

void Administration::TeleportTo(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!Allowed(session, "a teleport")) return;
  if (const Session* online = OnlineByAccount(accountId); online && online != &session) {
    session.Send(ServerEvent::Teleport, PacketWriteRequest().addVec3(online->avatar.position).addInt(0));
  }
}

void Administration::SendBans(Session& session, PacketReadRequest&) {
  if (!Allowed(session, "the ban list")) return;
  std::vector<Json*> banned;
  for (Json& account : server.Accounts()) {
    if (IsBanned(account)) banned.push_back(&account);
  }
  PacketWriteRequest list;
  list.addInt(static_cast<int>(banned.size()));
  for (Json* entry : banned) {
    const Json& account = *entry;
    const Json& ban = account["ban"];
    list.addInt(AccountId(account))
        .addString(account.value("name", std::string()))
        .addString(ban.value("device", std::string()))
        .addInt(ban.value("by", kNone))
        .addBool(ban.value("permanent", false))
        .addLong(ban.value("until", int64_t{0}))
        .addLong(ban.value("added", int64_t{0}));
  }
  session.Send(ServerEvent::GetAdminBans, list);
}

// Bans the account and puts its player out; the ban screen meets them at the next login.
void Administration::Ban(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const bool permanent = request.getBool();
  const int minutes = request.getInt();
  Json* account = Allowed(session, "a ban") ? AccountById(accountId) : nullptr;
  if (!account || account == &session.Account() || (!permanent && minutes <= 0)) return;
  const int64_t now = GameServer::UtcMilliseconds();
  (*account)["ban"] = {{"by", AccountId(session.Account())},
                       {"added", now},
                       {"until", now + std::min(minutes, kLongestBanMinutes) * kMillisecondsPerMinute},
                       {"permanent", permanent}};
  Log::Info("Account {} banned account {} {}", AccountId(session.Account()), accountId,
            permanent ? std::string("for good") : fmt::format("for {} minutes", minutes));
  if (Session* online = OnlineByAccount(accountId)) server.Drop(online->id);
}

void Administration::Unban(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  Json* account = Allowed(session, "an unban") ? AccountById(accountId) : nullptr;
  if (!account || !account->contains("ban")) return;
  account->erase("ban");
  Log::Info("Account {} lifted the ban of account {}", AccountId(session.Account()), accountId);
}

}  // namespace Velmora::Server
