/*
 * Keeps the currencies, level and experience inside the account's JSON, where other modules change
 * them through static calls. Balance finds the number that a currency stands for; Amount reads it,
 * Give changes it within bounds, and Spend checks before it lets Give subtract.
 */
#include "server/modules/balances.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "protocol/wire/game_rules.h"
#include "server/login_answer.h"

namespace Velmora::Server {
namespace {

// Enough to try everything.
constexpr int kStartMoney = 1'000'000;
constexpr int kStartDiamonds = 5'000;
constexpr int kStartResources = 1'000;

// Returns a reference into the account, so Give writes straight through it. Anything but diamonds
// and metal ends up at money, so Spend and Give must deal with None before they come here.
Json& Balance(const Session& session, PriceType currency) {
  Json& account = session.Account();
  switch (currency) {
    case PriceType::Diamonds: return account.at("diamonds");
    case PriceType::Metal: return account.at("resources").at(static_cast<size_t>(ResourceType::Metal));
    default: return account.at("money");
  }
}

}  // namespace

int Balances::Amount(const Session& session, PriceType currency) { return Balance(session, currency); }

bool Balances::Spend(Session& session, PriceType currency, int amount) {
  if (currency == PriceType::None) return true;
  // Give stops at 0 and would hide a shortfall, so it is checked here. A negative amount would
  // turn into a gift.
  if (amount < 0 || amount > Amount(session, currency)) return false;
  Give(session, currency, -amount);
  return true;
}

void Balances::Give(Session& session, PriceType currency, int amount) {
  if (currency == PriceType::None) return;
  Balance(session, currency) = std::clamp<int64_t>(int64_t{Amount(session, currency)} + amount, 0, INT_MAX);
}

// Stored experience counts from the start of the current level. With k for kExperiencePerLevel,
// level 1 and 3.5k pay 1k, then 2k, and end at level 3 with 0.5k. A negative amount adds nothing.
void Balances::GiveExperience(Session& session, int amount) {
  Json& account = session.Account();
  int level = account.at("level");
  int64_t exp = int64_t{account.at("exp").get<int>()} + std::max(amount, 0);
  while (exp >= int64_t{level} * kExperiencePerLevel && level < INT_MAX) exp -= int64_t{level++} * kExperiencePerLevel;
  account["level"] = level;
  account["exp"] = static_cast<int>(exp);
}

void Balances::NewAccount(Json& account) {
  account["money"] = kStartMoney;
  account["diamonds"] = kStartDiamonds;
  account["resources"] = std::vector(kResourceTypeCount, kStartResources);
  account["level"] = 1;
  account["exp"] = 0;
}

void Balances::OnLogin(Session& session, LoginAnswer& answer) {
  const Json& account = session.Account();
  answer.money = account.at("money");
  answer.diamonds = account.at("diamonds");
  account.at("resources").get_to(answer.resources);
  answer.level = account.at("level");
  answer.exp = account.at("exp");
}

}  // namespace Velmora::Server
