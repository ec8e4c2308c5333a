/*
 * Builds three leaderboards afresh from the stored accounts and the world's clans on each request,
 * and sends them as one packet. Each list is sorted and cut on its own, then joined to the others,
 * and places are numbered while the joined list is written.
 */
#include "server/modules/tops.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "protocol/wire/feature_codes.h"
#include "protocol/wire/game_rules.h"

namespace Velmora::Server {
namespace {

constexpr size_t kPlaces = 10;

// Each level takes its number times kExperiencePerLevel to pass.
int TotalExp(const Json& account) {
  // Example: level 3 with 50 exp gives 3 * kExperiencePerLevel + 50, as levels 1 and 2 took one
  // and two shares. The sum is made in double and clamped before the cast, so a huge level cannot
  // overflow the int.
  const double level = account.value("level", 1);
  return static_cast<int>(
      std::clamp<double>(kExperiencePerLevel * level * (level - 1) / 2 + account.value("exp", 0), 0, INT_MAX));
}

}  // namespace

Tops::Tops(GameServer& server) : Module(server) { On(ServerAction::RequestTops, &Tops::Answer); }

void Tops::Answer(Session& session, PacketReadRequest&) {
  struct Entry {
    std::string name;
    int exp;
    TopKind kind;
  };
  std::vector<Entry> players, members, clans;
  for (const Json& account : server.Accounts()) {
    players.push_back({account.value("name", ""), TotalExp(account), TopKind::Players});
  }
  const Json& world = server.World();
  if (world.contains("clans") && world["clans"].contains("list")) {
    for (const Json& clan : world["clans"]["list"]) {
      clans.push_back({clan.value("name", ""), clan.value("expTop", 0), TopKind::Clans});
      for (const Json& member : clan.value("members", Json::array())) {
        const int id = member.value("id", kNone);
        const auto account =
            std::ranges::find_if(server.Accounts(), [id](const Json& a) { return a.value("id", kNone) == id; });
        // A member without an account has no name to show and is left out.
        if (account == server.Accounts().end()) continue;
        members.push_back({account->value("name", ""), member.value("exp", 0), TopKind::ClanMembers});
      }
    }
  }
  PacketWriteRequest answer;
  std::vector<Entry> best;
  for (std::vector<Entry>* list : {&players, &members, &clans}) {
    // Stable, so entries with equal experience keep the order in which they were collected.
    std::ranges::stable_sort(*list, std::greater(), &Entry::exp);
    list->resize(std::min(list->size(), kPlaces));
    best.insert(best.end(), list->begin(), list->end());
  }
  answer.addInt(static_cast<int>(best.size()));
  int place = 0;
  TopKind kind = TopKind::Players;
  for (const Entry& entry : best) {
    // Numbering starts again at 1 where the kind changes: ten players and three members get 1 to
    // 10, then 1 to 3.
    place = entry.kind == kind ? place + 1 : 1;
    kind = entry.kind;
    answer.addInt(place).addString(entry.name).addInt(entry.exp).addInt(static_cast<int>(entry.kind));
  }
  session.Send(ServerEvent::getTops, answer);
}

}  // namespace Velmora::Server
