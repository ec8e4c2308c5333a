/*
 * Keeps each account's VIP level and expiry, and sends the client the benefit table and its own
 * status. Code that needs a benefit goes through Level, which turns an expired level into Basic,
 * and then Row, which picks the table row. Levels are written at login from `grants`, by the two
 * Grant methods, and by OnTick, which resets those that have run out. The stored level may thus be
 * out of date for a moment, so read it through Level.
 */
#include "server/modules/vip_levels.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/feature_codes.h"

namespace Velmora::Server {
namespace {

// 86,400,000. The 64-bit type matters once it is multiplied: 30 days are 2,592,000,000 ms, more
// than a 32-bit int holds.
constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
constexpr double kCheckSeconds = 1;  // how often the levels that run out are looked at

// Basic, Silver, Gold, Platinum.
constexpr std::array<VipLevels::Benefits, VipLevels::kLevels> kTable = {{
    {50'000, 1, 1, 1, 2, 3, 3, 1, false, false, false, 0, {50'000, 50'000, 50'000, 50'000}, 0},
    {150'000, 1.1f, 1.1f, 1.25f, 4, 6, 7, 1.1f, true, true, true, 10, {100'000, 150'000, 150'000, 150'000}, 30},
    {300'000, 1.25f, 1.2f, 1.5f, 6, 10, 14, 1.25f, true, true, true, 20, {150'000, 200'000, 300'000, 300'000}, 30},
    {1'000'000, 1.5f, 1.5f, 2, 10, 20, 30, 1.5f, true, true, true, 30, {250'000, 400'000, 600'000, 1'000'000}, 30},
}};

// The count is used as it stands, so Time::Utc must tick in milliseconds to match
// kMillisecondsPerDay and the stored expiry.
int64_t NowMs() { return Time::Utc().time_since_epoch().count(); }

bool IsLevel(int level) { return level >= 0 && level < VipLevels::kLevels; }

}  // namespace

VipLevels::VipLevels(GameServer& server) : Module(server) { On(ServerAction::Vip, &VipLevels::Request); }

void VipLevels::NewAccount(Json& account) {
  account["vipLevel"] = 0;
  account["vipExpires"] = 0;
}

int VipLevels::Level(const Json& account) {
  const int level = account.at("vipLevel").get<int>();
  if (!IsLevel(level) || level == 0) return 0;
  // At the very millisecond of the expiry the level is already over.
  return account.at("vipExpires").get<int64_t>() > NowMs() ? level : 0;
}

// A level outside 0 to 3 gets the Basic row instead of an exception from at().
const VipLevels::Benefits& VipLevels::Row(int level) {
  return kTable.at(static_cast<size_t>(IsLevel(level) ? level : 0));
}

// At Platinum (1.5) a reward of 1001 becomes 1501.5 and is cut to 1501.
int VipLevels::Salary(const Session& session, int reward) {
  return static_cast<int>(static_cast<float>(reward) * SalaryMultiplier(session));
}

// The sender picks the row and the recipient the column: Gold (2) to Silver (1) gives 200,000.
int VipLevels::TransferLimit(int senderLevel, int recipientLevel) {
  return Row(senderLevel).recipientLimits.at(static_cast<size_t>(IsLevel(recipientLevel) ? recipientLevel : 0));
}

void VipLevels::Set(Json& account, int level) {
  account["vipLevel"] = level;
  // Counted from now, so time left on an earlier level is replaced, not added to.
  account["vipExpires"] = level == 0 ? 0 : NowMs() + Row(level).days * kMillisecondsPerDay;
}

void VipLevels::OnLogin(Session& session, LoginAnswer&) {
  Json& account = session.Account();
  const auto grant = grants.find(account.at("id").get<int>());
  // A grant still running is left alone, so logging in again does not prolong it. Once it has run
  // out, Level gives 0 and the next login grants it afresh.
  if (grant == grants.end() || !IsLevel(grant->second) || Level(account) == grant->second) return;
  Set(account, grant->second);
  Log::Info("Account {} holds VIP level {} until {}", account.at("id").get<int>(), grant->second,
            account.at("vipExpires").get<int64_t>());
}

void VipLevels::Grant(Session& session, int level) {
  if (!IsLevel(level)) return;
  Set(session.Account(), level);
  if (session.IsLoaded()) SendStatus(session);
}

void VipLevels::Grant(Json& account, Session* online, int level, int days) {
  // Basic is refused here, so this overload cannot take a level away; the other one can.
  if (!IsLevel(level) || level == 0 || days <= 0) return;
  account["vipLevel"] = level;
  // Written directly because Set would use the days of the table row instead of the caller's.
  account["vipExpires"] = NowMs() + static_cast<int64_t>(days) * kMillisecondsPerDay;
  if (online && online->IsLoaded()) SendStatus(*online);
}

// A level that runs out while its player is here is taken back and told, as any change is.
void VipLevels::OnTick() {
  if (Time::Real() < _nextCheck) return;
  _nextCheck = Time::Real() + kCheckSeconds;
  server.ForEachListener([](Session& session) {
    Json& account = session.Account();
    // Stored above Basic but no longer in force means that it has just run out. Set then stores 0,
    // so the next check skips the account and the client is told once.
    if (account.at("vipLevel").get<int>() == 0 || Level(account) != 0) return;
    Set(account, 0);
    SendStatus(session);
  });
}

void VipLevels::Request(Session& session, PacketReadRequest& request) {
  switch (static_cast<VipMessage>(request.getByte())) {
    case VipMessage::Buffs: return SendTable(session);
    case VipMessage::Status: return SendStatus(session);
    default: Log::Info("Player {} asked for no such VIP operation", session.id);
  }
}

// The client reads by position: each row is its level, the benefits in the order of the struct,
// the counted recipient limits, and the days last. A field added to Benefits must be added here in
// its place.
void VipLevels::SendTable(Session& session) const {
  PacketWriteRequest table;
  table.addByte(static_cast<uint8_t>(VipMessage::Buffs)).addInt(kLevels);
  for (int level = 0; level < kLevels; ++level) {
    const Benefits& row = Row(level);
    table.addInt(level).addInt(row.transferLimit).addFloat(row.salary).addFloat(row.resources).addFloat(row.experience);
    table.addInt(row.carMarketLots).addInt(row.carMarketBids).addInt(row.debtDays).addFloat(row.deposit);
    table.addBool(row.cardLabel).addBool(row.vipChat).addBool(row.noAds).addInt(row.garageSlotsDiscount);
    table.addInt(kLevels);
    for (int recipient = 0; recipient < kLevels; ++recipient) {
      table.addInt(recipient).addInt(row.recipientLimits.at(static_cast<size_t>(recipient)));
    }
    table.addInt(row.days);
  }
  session.Send(ServerEvent::GetVipEvent, table);
}

// Sends the level in force, not the stored one, and an expiry of 0 with Basic.
void VipLevels::SendStatus(Session& session) {
  const Json& account = session.Account();
  const int level = Level(account);
  session.Send(ServerEvent::GetVipEvent, PacketWriteRequest()
                                             .addByte(static_cast<uint8_t>(VipMessage::Status))
                                             .addInt(level)
                                             .addLong(level == 0 ? 0 : account.at("vipExpires").get<int64_t>()));
}

}  // namespace Velmora::Server
