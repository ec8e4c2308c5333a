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
  const double level = account.value("level", 1);
  return static_cast<int>(
      std::clamp<double>(kExperiencePerLevel * level * (level - 1) / 2 + account.value("exp", 0), 0, INT_MAX));
}

}  // namespace

Tops::Tops(GameServer& server) : Module(server) { On(ServerAction::RequestTops, &Tops::Answer); }

void Tops::Answer(Session& session, PacketReadRequest&) {
  std::vector<const Json*> best;
  for (const Json& account : server.Accounts()) best.push_back(&account);
  std::ranges::stable_sort(best, std::greater(), [](const Json* account) { return TotalExp(*account); });
  best.resize(std::min(best.size(), kPlaces));

  PacketWriteRequest answer;
  answer.addInt(static_cast<int>(best.size()));
  int place = 0;
  for (const Json* account : best) {
    answer.addInt(++place)
        .addString(account->value("name", ""))
        .addInt(TotalExp(*account))
        .addInt(static_cast<int>(TopKind::Players));
  }
  session.Send(ServerEvent::getTops, answer);
}

}  // namespace Velmora::Server
