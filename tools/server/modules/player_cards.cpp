/*
 * Shows one player the card of another, and moves diamonds and money between their accounts. Both
 * ways of asking for a card end in SendCard, which takes null for a player who cannot be shown.
 * The card and the transfer take the daily allowance from the same LimitsLeft, so what the card
 * offers is what Transfer accepts. The record behind it lies in the sender's account and is
 * renewed by Sent whenever it is read on a new day.
 */
#include "server/modules/player_cards.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "protocol/wire/currencies.h"
#include "protocol/wire/game_rules.h"
#include "server/modules/balances.h"
#include "server/modules/clans.h"
#include "server/modules/vip_levels.h"

namespace Velmora::Server {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr size_t kTopPlaces = 10;  // as many as the tops list

int AccountId(const Json& account) { return account.value("id", kNone); }

// Whole days since the epoch. The division drops the rest, so the number changes at midnight UTC.
int64_t Today() { return GameServer::UtcMilliseconds() / kMillisecondsPerDay; }

// Each level takes its number times kExperiencePerLevel to pass, as the tops rank it.
int64_t TotalExp(const Json& account) {
  // Level 3 with 50 experience gives kExperiencePerLevel * 3 * 2 / 2 + 50: one share for passing
  // level 1, two for level 2, and the 50. The sum is kept in 64 bits.
  const int64_t level = account.value("level", 1);
  return kExperiencePerLevel * level * (level - 1) / 2 + account.value("exp", 0);
}

// Today's transfers of the account, started afresh on a new day.
Json& Sent(Json& account) {
  Json& sent = account["cardTransfers"];
  // The type is tested first because value() throws on anything but an object. A new account's
  // empty object has no day, reads as -1 and is replaced as well.
  if (!sent.is_object() || sent.value("day", int64_t{-1}) != Today()) sent = {{"day", Today()}, {"to", Json::object()}};
  return sent["to"];
}

}  // namespace

PlayerCards::PlayerCards(GameServer& server) : Module(server) {
  On(ServerAction::OpenPlayerCard, &PlayerCards::OpenByServerId);
  On(ServerAction::OpenPlayerCardById, &PlayerCards::OpenByAccountId);
  On(ServerAction::SendDiamonds, &PlayerCards::Transfer);
}

void PlayerCards::NewAccount(Json& account) { account["cardTransfers"] = Json::object(); }

// A bot's too: what a player sends one stays in its account.
Json* PlayerCards::AccountById(int accountId) const { return server.FindAccount(accountId); }

// Null when nobody is logged in with that account.
Session* PlayerCards::OnlineByAccount(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    if (AccountId(session.Account()) == accountId) found = &session;
  });
  return found;
}

void PlayerCards::OpenByServerId(Session& session, PacketReadRequest& request) {
  // A session that has connected but not logged in has no card to show.
  const Session* shown = server.Find(request.getInt());
  SendCard(session, shown && shown->IsLoggedIn() ? &shown->Account() : nullptr);
}

void PlayerCards::OpenByAccountId(Session& session, PacketReadRequest& request) {
  SendCard(session, AccountById(request.getInt()));
}

int PlayerCards::TopPlace(const Json& account) const {
  // The tops rank players alone.
  for (const Json& bot : server.BotAccounts()) {
    // Compared by address, so the caller must pass the stored account and not a copy of it.
    if (&bot == &account) return kNone;
  }
  const int64_t exp = TotalExp(account);
  size_t ahead = 0;
  for (const Json& other : server.Accounts()) {
    // Only a strictly greater total counts, so equals share a place: with totals 500, 300 and 300
    // the last two are both second.
    if (TotalExp(other) > exp) ++ahead;
  }
  return ahead < kTopPlaces ? static_cast<int>(ahead) + 1 : kNone;
}

std::pair<int, int> PlayerCards::LimitsLeft(Session& sender, int recipientId) const {
  const Json& sent = Sent(sender.Account());
  // A named local, because toThem refers to it when nothing has gone to this recipient today.
  const Json none = Json::array({0, 0});
  const Json& toThem = sent.contains(std::to_string(recipientId)) ? sent.at(std::to_string(recipientId)) : none;
  // After 30 diamonds and 100'000 money, 70 diamonds and 0 money are left.
  return {std::max(0, kDiamondsPerDay - toThem.at(0).get<int>()), std::max(0, kMoneyPerDay - toThem.at(1).get<int>())};
}

// The card names the player by account id: a transfer and a ban must reach the account, online or not.
void PlayerCards::SendCard(Session& viewer, const Json* account) {
  PacketWriteRequest card;
  // The viewer's own card is refused like a missing one, with a lone kNone where the id would
  // stand.
  if (!account || AccountId(*account) == AccountId(viewer.Account())) {
    viewer.Send(ServerEvent::getOpenPlayerCard, card.addInt(kNone));
    return;
  }
  const int id = AccountId(*account);
  // An account that has not logged in since levels came has none.
  const int vip = account->contains("vipLevel") ? VipLevels::Level(*account) : 0;
  card.addInt(id).addInt(account->value("level", 1)).addInt(vip);
  card.addString(account->value("name", ""));
  server.Get<Clans>().WriteMembership(card, *account);
  const auto [diamonds, money] = LimitsLeft(viewer, id);
  card.addInt(diamonds).addInt(money);
  card.addInt(TopPlace(*account)).addInt(kNone).addInt(kNone);
  viewer.Send(ServerEvent::getOpenPlayerCard, card);
}

// Within today's limits and the sender's balances, or not at all. Both sides hear their balances either way.
void PlayerCards::Transfer(Session& session, PacketReadRequest& request) {
  const int recipientId = request.getInt();
  const int diamonds = request.getInt();
  const int money = request.getInt();
  Json* recipient = AccountById(recipientId);
  const auto [diamondsLeft, moneyLeft] = LimitsLeft(session, recipientId);
  // The null test comes first, and negative amounts are refused, as they would draw from the
  // recipient. The sum is taken in 64 bits because two large ints could overflow.
  const bool isSound = recipient && recipientId != AccountId(session.Account()) && diamonds >= 0 && money >= 0 &&
                       diamonds + int64_t{money} > 0 && diamonds <= diamondsLeft && money <= moneyLeft &&
                       diamonds <= Balances::Amount(session, PriceType::Diamonds) &&
                       money <= Balances::Amount(session, PriceType::Moneys);
  if (isSound) {
    // Both balances were compared with the amounts above, so neither payment should fail after the
    // other has gone through.
    Balances::Spend(session, PriceType::Diamonds, diamonds);
    Balances::Spend(session, PriceType::Moneys, money);
    (*recipient)["diamonds"] = std::clamp<int64_t>(int64_t{recipient->value("diamonds", 0)} + diamonds, 0, INT_MAX);
    (*recipient)["money"] = std::clamp<int64_t>(int64_t{recipient->value("money", 0)} + money, 0, INT_MAX);
    // The first transfer of the day to this recipient creates a null entry, which becomes [0, 0].
    // An entry of [30, 0] then grows to [50, 500] with 20 diamonds and 500 money.
    Json& toThem = Sent(session.Account())[std::to_string(recipientId)];
    if (!toThem.is_array()) toThem = Json::array({0, 0});
    toThem = Json::array({toThem.at(0).get<int>() + diamonds, toThem.at(1).get<int>() + money});
  }
  // Money goes first here, while the request and the limits put diamonds first.
  const auto balances = [](const Json& account) {
    return PacketWriteRequest().addInt(account.value("money", 0)).addInt(account.value("diamonds", 0));
  };
  session.Send(ServerEvent::getPlayerCardSendMoneys, balances(session.Account()));
  // The recipient hears only of a transfer that went through. One who is offline has the new
  // balance in the account already.
  if (Session* online = isSound ? OnlineByAccount(recipientId) : nullptr) {
    online->Send(ServerEvent::getPlayerCardSendMoneys, balances(online->Account()));
  }
}

}  // namespace Velmora::Server
