/*
 * Plays the bots' part in clans by reading clan state from the Clans module and changing it only
 * through packets sent by each bot's client. The constructor founds the missing clans and has new
 * bots join them; after that Tick runs a pass in which bot leaders answer requests and free bots
 * apply to players' clans. Bots, members and requests are matched by account id, and _asked
 * remembers which bot has applied where.
 */
#include "server/bots/bot_clans.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "protocol/wire/clan_codes.h"
#include "server/modules/clans.h"

namespace Velmora::Server {
namespace {

// The bots' own clans, one for each founder.
struct Founding {
  const char* name;
  const char* tag;
  int type;
  int icon;  // a free one
  bool isClosed;
};
constexpr Founding kFoundings[] = {{"Night Owls", "OWL", 0, 0, false}, {"Harbour Crew", "HRB", 1, 2, true}};
// Founding number n goes to bot number n, so each needs a bot that starts with a founder's level
// and money.
static_assert(std::size(kFoundings) <= Bot::kFounders);

// Of the bots made at a start, about so many join a bots' clan or ask to, while it has fewer than kMostAtStart members
// and requests: a crowd of bots leaves room for players.
constexpr float kJoinChance = 0.25f;
constexpr size_t kMostAtStart = 5;

int IdOf(const Json& json) { return json.value("id", kNone); }

const Json* LeaderOf(const Json& clan) {
  for (const Json& member : clan.at("members"))
    if (member.value("role", kNoClanRole) == kClanLeader) return &member;
  return nullptr;
}

}  // namespace

BotClans::BotClans(GameServer& server, std::vector<Bot*> bots)
    : _server(server), _bots(std::move(bots)), _nextPass(Time::Real() + kPassSeconds) {
  // Found comes first, since JoinAtStart offers only clans that the founders lead by then.
  Found();
  JoinAtStart();
}

void BotClans::Tick() {
  if (Time::Real() < _nextPass) return;
  // Counted from now and not from the missed time, so a late tick is followed by one pass, not
  // several.
  _nextPass = Time::Real() + kPassSeconds;
  TakeInRequests();
  AskPlayersClans();
}

// The clan's own member list decides: an account whose clanId names a clan that does not list it
// counts as having none.
const Json* BotClans::ClanOf(const Json& account) const {
  const Json* clan = _server.Get<Clans>().FindClan(account.value("clanId", kNoClanId));
  if (!clan) return nullptr;
  for (const Json& member : clan->at("members"))
    if (IdOf(member) == IdOf(account)) return clan;
  return nullptr;
}

bool BotClans::IsFree(const Json& account) const {
  return !ClanOf(account) && !_server.Get<Clans>().FindClan(account.value("clanRequest", kNoClanId));
}

bool BotClans::IsBot(int accountId) const {
  for (const Json& account : _server.BotAccounts())
    if (IdOf(account) == accountId) return true;
  return false;
}

// A founder whose clan has gone, or who never had one, founds it again; a name that a player has taken meanwhile is
// refused, and the founder stays without.
void BotClans::Found() {
  for (size_t number = 0; number < std::min(_bots.size(), std::size(kFoundings)); ++number) {
    Bot& founder = *_bots[number];
    if (ClanOf(founder.Account())) continue;
    const Founding& founding = kFoundings[number];
    founder.Client().Send(ServerAction::CreateClan, PacketWriteRequest()
                                                        .addInt(founding.type)
                                                        .addString(founding.name)
                                                        .addString(founding.tag)
                                                        .addInt(founding.icon)
                                                        .addInt(founding.isClosed ? 1 : 0));
  }
}

void BotClans::JoinAtStart() {
  std::vector<int> clans;
  for (size_t number = 0; number < std::min(_bots.size(), std::size(kFoundings)); ++number) {
    const Json* clan = ClanOf(_bots[number]->Account());
    const Json* leader = clan ? LeaderOf(*clan) : nullptr;
    if (leader && IdOf(*leader) == IdOf(_bots[number]->Account())) clans.push_back(IdOf(*clan));
  }
  if (clans.empty()) return;
  for (size_t number = Bot::kFounders; number < _bots.size(); ++number) {
    Bot& bot = *_bots[number];
    // Bots found in the state file are passed over, so a restart does not swell the clans.
    if (!bot.IsNew() || !IsFree(bot.Account()) || !_rng.Chance(kJoinChance)) continue;
    const int clanId = _rng.Pick(clans);
    // Read again for each bot, as the sends before may have added to it. With 3 members and 2
    // requests the sum is 5 and the bot is skipped.
    const Json& clan = *_server.Get<Clans>().FindClan(clanId);
    if (clan.at("members").size() + clan.at("requests").size() >= kMostAtStart) continue;
    _asked.emplace(IdOf(bot.Account()), clanId);
    bot.Client().Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  }
}

void BotClans::TakeInRequests() {
  for (Bot* bot : _bots) {
    const Json* clan = ClanOf(bot->Account());
    const Json* leader = clan ? LeaderOf(*clan) : nullptr;
    // Each leader answers one request in a pass, so three waiting requests need three passes.
    if (!leader || IdOf(*leader) != IdOf(bot->Account()) || clan->at("requests").empty()) continue;
    bot->Client().Send(ServerAction::AcceptPlayerToClan,
                       PacketWriteRequest().addInt(clan->at("requests").front().get<int>()));
  }
}

void BotClans::AskPlayersClans() {
  std::vector<std::pair<int, int>> asks;  // bot, clan
  for (const auto& [key, clan] : _server.Get<Clans>().AllClans().items()) {
    const Json* leader = LeaderOf(clan);
    if (!leader || IsBot(IdOf(*leader))) continue;
    const Session* online = _server.FindByAccount(IdOf(*leader));
    if (!online || !online->IsLoaded()) continue;
    int bots = 0;
    // Members and pending requests count alike: one bot inside and two waiting make 3, and the
    // clan draws no more until one leaves or is turned away.
    for (const Json& member : clan.at("members")) bots += IsBot(IdOf(member));
    for (const Json& request : clan.at("requests")) bots += IsBot(request.get<int>());
    const bool isFull = clan.at("members").size() >= static_cast<size_t>(clan.value("limit", kClanFirstLimit));
    if (bots >= kBotsPerPlayerClan || isFull) continue;
    for (Bot* bot : _bots) {
      const int botId = IdOf(bot->Account());
      // A bot chosen for an earlier clan in this pass still reads as free, because nothing has
      // been sent yet; asks keeps it from being chosen twice.
      const bool isTaken = std::ranges::any_of(asks, [botId](const auto& ask) { return ask.first == botId; });
      if (isTaken || !IsFree(bot->Account()) || _asked.contains({botId, IdOf(clan)})) continue;
      asks.emplace_back(botId, IdOf(clan));
      break;
    }
  }
  // Sent after the walk through the clans, which a request changes.
  for (const auto& [botId, clanId] : asks) {
    // Noted whatever the answer will be. The set is not saved, so it starts empty with each
    // BotClans.
    _asked.emplace(botId, clanId);
    const auto bot = std::ranges::find_if(_bots, [botId](Bot* one) { return IdOf(one->Account()) == botId; });
    (*bot)->Client().Send(ServerAction::EnterClan, PacketWriteRequest().addInt(clanId));
  }
}

}  // namespace Velmora::Server
