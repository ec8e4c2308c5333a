/*
 * Serves the administrators' commands: gifts, VIP levels, kicks, bans, renames, account transfers
 * and a few effects around the administrator. The constructor routes the actions to handlers; a
 * typical one reads its fields, asks Allowed, finds the stored account through AccountById and
 * edits that JSON in place. If the account's player is connected, OnlineByAccount supplies the
 * session to be told or dropped. Bans written here take effect in OnLogin, and transfers queued by
 * TransferAccount are carried out later by OnTick.
 */
#include "server/modules/administration.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "characters/catalogue/skin_catalog.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/feature_codes.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/modules/items.h"
#include "server/modules/profile.h"
#include "server/modules/vip_levels.h"
#include "vehicles/catalogue/car_data.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;
// The resources of the tool that the game keeps, in the order of the wire after the two it has not (gold and gem).
constexpr ResourceType kWireResources[] = {ResourceType::Wood,   ResourceType::Stone, ResourceType::Boards,
                                           ResourceType::Blocks, ResourceType::Scrap, ResourceType::Metal};

int AccountId(const Json& account) { return account.value("id", kNone); }

// Takes a 64-bit sum, so that adding to a large balance cannot wrap before it is limited:
// 2,000,000,000 plus 500,000,000 is stored as 2,147,483,647, and 100 minus 300 as 0.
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
  On(ServerAction::AdminTransferAccount, &Administration::TransferAccount);
  On(ServerAction::AdminGiveCar, &Administration::GiveCar);
  On(ServerAction::AdminGiveSkin, &Administration::GiveSkin);
  On(ServerAction::AdminAddCandies, &Administration::AddCandies);
  On(ServerAction::AdminChangeNickname, &Administration::ChangeNickname);
  On(ServerAction::AdminSetInvisibility, &Administration::SetInvisibility);
  On(ServerAction::LaunchFireworks, &Administration::LaunchFireworks);
  On(ServerAction::AdminRestartServer, &Administration::RestartServer);
}

// Three ways lead to the role: the option that makes everyone an administrator, the account's own
// "admin" key, and the list of ids given at start.
bool Administration::IsAdmin(const Session& session) const {
  if (server.options.admin || session.Account().value("admin", false)) return true;
  return std::ranges::find(server.options.admins, AccountId(session.Account())) != server.options.admins.end();
}

// Also tidies up: a ban whose time has come is erased from the account, which is why the parameter
// is not const. After true, account["ban"] is sure to be an object that callers may read.
bool Administration::IsBanned(Json& account) {
  if (!account.contains("ban") || !account["ban"].is_object()) return false;
  const Json& ban = account["ban"];
  if (ban.value("permanent", false) || ban.value("until", int64_t{0}) > GameServer::UtcMilliseconds()) return true;
  account.erase("ban");
  return false;
}

void Administration::OnLogin(Session& session, LoginAnswer& answer) {
  // A flag that another module has already set is kept.
  answer.isAdmin = answer.isAdmin || IsAdmin(session);
  Json& account = session.Account();
  if (!IsBanned(account)) return;
  answer.result = LoginResult::Banned;
  if (account["ban"].value("permanent", false)) {
    // An empty bannedUntil is how the answer says that the ban has no end.
    answer.bannedUntil.reset();
  } else {
    answer.bannedUntil = account["ban"].value("until", int64_t{0});
  }
}

// The gate of the commands. A refusal is logged with the command's description and otherwise left
// to the caller, which may stay silent or answer with a failure.
bool Administration::Allowed(const Session& session, std::string_view command) const {
  if (IsAdmin(session)) return true;
  Log::Warning("Refused {} from account {}, who is no administrator", command, AccountId(session.Account()));
  return false;
}

// Searches the accounts one by one and returns a pointer to the stored object, so writes through
// it change the account itself. Null for an unknown id and for zero or less.
Json* Administration::AccountById(int accountId) const {
  if (accountId <= 0) return nullptr;
  for (Json& account : server.Accounts()) {
    if (AccountId(account) == accountId) return &account;
  }
  return nullptr;
}

// Null if no listener plays this account. The visit cannot be cut short, so with several matches
// the last one is returned.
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
  // A refused request takes the same path as an unknown account: the pointer stays null and
  // nothing is changed. The other gift handlers use this form too.
  Json* account = Allowed(session, "a gift of money") ? AccountById(accountId) : nullptr;
  if (account) {
    (*account)["money"] = Clamped(int64_t{account->value("money", 0)} + money);
    (*account)["diamonds"] = Clamped(int64_t{account->value("diamonds", 0)} + diamonds);
    Log::Info("Account {} gave account {} {} money and {} diamonds", AccountId(session.Account()), accountId, money,
              diamonds);
    // The message carries both new totals, not the amounts given, so it is built after the account
    // has been updated.
    if (Session* online = OnlineByAccount(accountId)) {
      online->Send(
          ServerEvent::getPlayerCardSendMoneys,
          PacketWriteRequest().addInt((*account)["money"].get<int>()).addInt((*account)["diamonds"].get<int>()));
    }
  }
  // Sent in either case; false stands for a refusal as well as for an account that was not found.
  session.Send(ServerEvent::GetAdminAddMoneysResult, PacketWriteRequest().addBool(account != nullptr));
}

void Administration::AddResources(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  // Two more places than kWireResources has, for the leading gold and gem amounts. They have to be
  // read to reach the rest, but are not used.
  std::array<int, 2 + std::size(kWireResources)> amounts{};
  for (int& amount : amounts) amount = request.getInt();
  Json* account = Allowed(session, "a gift of resources") ? AccountById(accountId) : nullptr;
  if (!account || !account->contains("resources")) return;
  Json& resources = (*account)["resources"];
  for (size_t i = 0; i < std::size(kWireResources); ++i) {
    Json& held = resources.at(static_cast<size_t>(kWireResources[i]));
    // The shift by 2 skips gold and gem: amounts[2] goes to Wood, amounts[7] to Metal. Negative
    // amounts take away, down to 0.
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
  // Level 0 is refused, so this command cannot take a VIP level away.
  if (!account || level < 1 || level >= VipLevels::kLevels || days <= 0) return;
  // Every paid level is without ads here already.
  static_cast<void>(withoutAds);
  // The session is null for a player who is offline; the account is passed on its own for that
  // case.
  VipLevels::Grant(*account, OnlineByAccount(accountId), level, std::min(days, kLongestVipDays));
  Log::Info("Account {} gave account {} VIP level {} for {} days", AccountId(session.Account()), accountId, level,
            days);
}

void Administration::Exclude(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!Allowed(session, "a kick")) return;
  // Administrators cannot put out their own session.
  if (Session* online = OnlineByAccount(accountId); online && online != &session) server.Drop(online->id);
}

void Administration::TeleportTo(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  if (!Allowed(session, "a teleport")) return;
  // Works for a connected player only, since the place is taken from the live avatar and not from
  // the account.
  if (const Session* online = OnlineByAccount(accountId); online && online != &session) {
    session.Send(ServerEvent::Teleport, PacketWriteRequest().addVec3(online->avatar.position).addInt(0));
  }
}

void Administration::SendBans(Session& session, PacketReadRequest&) {
  if (!Allowed(session, "the ban list")) return;
  // Collected first, because the count goes out ahead of the entries and IsBanned may erase
  // expired bans on the way. The second loop can then rely on the "ban" key being there.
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
  // Administrators cannot ban their own account. A ban with an end needs at least one minute,
  // while a permanent one may come with any number.
  if (!account || account == &session.Account() || (!permanent && minutes <= 0)) return;
  // One reading of the clock serves both "added" and "until": 30 minutes put the end 1,800,000 ms
  // after the start. For a permanent ban "until" is written too, but IsBanned looks at "permanent"
  // first.
  const int64_t now = GameServer::UtcMilliseconds();
  (*account)["ban"] = {{"by", AccountId(session.Account())},
                       {"added", now},
                       {"until", now + std::min(minutes, kLongestBanMinutes) * kMillisecondsPerMinute},
                       {"permanent", permanent}};
  Log::Info("Account {} banned account {} {}", AccountId(session.Account()), accountId,
            permanent ? std::string("for good") : fmt::format("for {} minutes", minutes));
  // Dropped after the ban is stored, so that a client which reconnects at once already meets it.
  if (Session* online = OnlineByAccount(accountId)) server.Drop(online->id);
}

void Administration::Unban(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  Json* account = Allowed(session, "an unban") ? AccountById(accountId) : nullptr;
  // Without a ban nothing is changed or logged.
  if (!account || !account->contains("ban")) return;
  account->erase("ban");
  Log::Info("Account {} lifted the ban of account {}", AccountId(session.Account()), accountId);
}

}  // namespace Velmora::Server

namespace Velmora::Server {

// The progress of one account moves onto another, which keeps its own id and login; the first starts afresh. Both
// players, if online, are put out first, so that they load what is theirs now.
void Administration::TransferAccount(Session& session, PacketReadRequest& request) {
  const int fromId = request.getInt();
  const int toId = request.getInt();
  if (!Allowed(session, "an account transfer")) return;
  const Json* from = AccountById(fromId);
  const Json* to = AccountById(toId);
  // Neither side may be the administrator's own account, whose session is in use by this very
  // request.
  if (!from || !to || from == to || from == &session.Account() || to == &session.Account()) {
    return Log::Info("Account {} could not move account {} onto {}", AccountId(session.Account()), fromId, toId);
  }
  for (const int id : {fromId, toId}) {
    if (Session* online = OnlineByAccount(id)) server.Drop(online->id);
  }
  // Just the ids are queued. The move waits for OnTick, which makes it once neither account has a
  // listener.
  _pendingTransfers.emplace_back(fromId, toId);
  Log::Info("Account {} moves account {} onto {}", AccountId(session.Account()), fromId, toId);
}

void Administration::OnTick() {
  // The predicate does the work: it drops whichever of the two players is still or again online
  // and keeps the entry for a later tick, or else moves the account and lets the entry be erased.
  // A player who quickly logs back in thus delays the move but does not lose it.
  std::erase_if(_pendingTransfers, [this](const std::pair<int, int>& transfer) {
    bool waits = false;
    for (const int id : {transfer.first, transfer.second}) {
      if (Session* online = OnlineByAccount(id)) {
        server.Drop(online->id);
        waits = true;
      }
    }
    if (!waits) MoveAccount(transfer.first, transfer.second);
    return !waits;
  });
}

void Administration::MoveAccount(int fromId, int toId) {
  // Looked up afresh, as time has passed since the request and pointers from then were not kept.
  Json* from = AccountById(fromId);
  Json* to = AccountById(toId);
  if (!from || !to || from == to) return;
  // Moving account 12 onto 30 leaves 30 with the data of 12 under id 30, and 12 with its id alone.
  // What 30 held before is replaced. The id is rewritten before the data is stored, so that no two
  // accounts share one.
  Json moved = std::move(*from);
  moved["id"] = toId;
  *to = std::move(moved);
  *from = Json{{"id", fromId}};  // the modules give it their start values at its next login
  Log::Info("Account {} is moved onto {}", fromId, toId);
}

// Into a free slot of the garage; with none, nothing is given.
void Administration::GiveCar(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const int carId = request.getInt();
  Json* account = Allowed(session, "a car gift") ? AccountById(accountId) : nullptr;
  const CarSpec* spec = CarData::BuiltIn().GetSpecById(carId);
  // An account that has no garage key yet is passed over, as are boats and unknown models.
  if (!account || !spec || spec->IsBoat() || !account->contains("garage")) return;
  for (Json& slot : (*account)["garage"]) {
    // A null entry is a free slot. The first one is filled and the search ends there, so one
    // request gives one car.
    if (!slot.is_null()) continue;
    slot = {{"model", carId}, {"tuning", Json::object()}};
    Log::Info("Account {} gave account {} car {}", AccountId(session.Account()), accountId, carId);
    if (Session* online = OnlineByAccount(accountId)) Garage::SendGarage(*online);
    return;
  }
  Log::Info("Account {} could not give car {}: the garage of account {} is full", AccountId(session.Account()), carId,
            accountId);
}

void Administration::GiveSkin(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const int skin = request.getInt();
  Json* account = Allowed(session, "a skin gift") ? AccountById(accountId) : nullptr;
  if (!account || skin < 0 || skin >= std::ssize(SkinCatalog()) || !account->contains("skins")) return;
  // Works on a copy of the list, which is written back whole once the new skin has been added.
  std::vector<int> skins = (*account)["skins"];
  // A skin that is already owned is not added twice, and the player is sent nothing.
  if (std::ranges::find(skins, skin) != skins.end()) return;
  // Given, not worn: the one worn stays first.
  skins.push_back(skin);
  (*account)["skins"] = skins;
  Log::Info("Account {} gave account {} skin {}", AccountId(session.Account()), accountId, skin);
  if (Session* online = OnlineByAccount(accountId)) {
    PacketWriteRequest answer;
    // Skins 3 and 8 go out as 2, 3, 8, followed by money and diamonds. The balances belong to the
    // message even though a gift leaves them as they were.
    answer.addInt(static_cast<int>(skins.size()));
    for (const int owned : skins) answer.addInt(owned);
    answer.addInt(Balances::Amount(*online, PriceType::Moneys)).addInt(Balances::Amount(*online, PriceType::Diamonds));
    online->Send(ServerEvent::GetSelectSkin, answer);
  }
}

// Candies may also be taken away, down to none.
void Administration::AddCandies(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  const int candies = request.getInt();
  Json* account = Allowed(session, "a candy gift") ? AccountById(accountId) : nullptr;
  // Zero would change nothing, so it is not logged either.
  if (!account || candies == 0) return;
  (*account)["candies"] = Clamped(int64_t{account->value("candies", 0)} + candies);
  Log::Info("Account {} gave account {} {} candies", AccountId(session.Account()), accountId, candies);
}

// The name is held to the rules of a player's own rename, without its price.
void Administration::ChangeNickname(Session& session, PacketReadRequest& request) {
  const int accountId = request.getInt();
  // Trimmed before the checks, so that the name tested is the very one stored.
  const std::string name(Text::Trim(request.getString()));
  Json* account = Allowed(session, "a rename") ? AccountById(accountId) : nullptr;
  if (!account) return;
  if (!Profile::IsAcceptableName(name) || server.Get<Profile>().IsTakenByOther(name, *account)) {
    return Log::Info("Account {} could not rename account {}: the name is not allowed or taken",
                     AccountId(session.Account()), accountId);
  }
  (*account)["name"] = name;
  Log::Info("Account {} renamed account {}", AccountId(session.Account()), accountId);
  if (Session* online = OnlineByAccount(accountId)) {
    // The live avatar has a copy of the name, which has to follow the account's.
    online->avatar.name = name;
    online->Send(ServerEvent::GetChangeNicknameResult,
                 PacketWriteRequest()
                     .addInt(Balances::Amount(*online, PriceType::Moneys))
                     .addString(name)
                     .addByte(static_cast<uint8_t>(ChangeNicknameResult::Success)));
  }
}

// While invisible the administrator's moves go to nobody; the others lose sight of them at once.
void Administration::SetInvisibility(Session& session, PacketReadRequest& request) {
  const bool invisible = request.getBool();
  // Asking for the state that already holds does nothing, so onlookers are not told twice.
  if (!Allowed(session, "invisibility") || session.avatar.invisible == invisible) return;
  // Onlookers are sent the event for entering or leaving a car, with this session's id, if the
  // administrator is on foot. For one who already has a car it is skipped, and becoming visible
  // again sends nothing from here.
  if (invisible && session.avatar.carId == kNone) {
    server.SendToOnlookers(session, ServerEvent::getEnterExitCarEnemy, PacketWriteRequest().addInt(session.id));
  }
  session.avatar.invisible = invisible;
  Log::Info("Account {} is {}", AccountId(session.Account()), invisible ? "invisible" : "visible again");
}

void Administration::LaunchFireworks(Session& session, PacketReadRequest&) {
  if (!Allowed(session, "fireworks")) return;
  // They go off where the administrator stands; the request itself carries no place.
  server.Get<Items>().LaunchFireworks(session.avatar.position);
  Log::Info("Account {} launched fireworks", AccountId(session.Account()));
}

// Everyone is warned; the clients count down and come back, and the accounts are kept as they are.
void Administration::RestartServer(Session& session, PacketReadRequest&) {
  if (!Allowed(session, "a restart")) return;
  Log::Info("Account {} restarts the server in {} s", AccountId(session.Account()), kRestartWarningSeconds);
  // Sending the warning is the whole effect: no session is dropped and the process is not ended
  // from here.
  server.ForEachListener([](Session& listener) {
    listener.Send(ServerEvent::getRestartServer, PacketWriteRequest().addInt(kRestartWarningSeconds));
  });
}

}  // namespace Velmora::Server
