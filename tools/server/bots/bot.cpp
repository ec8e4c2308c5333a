#include "server/bots/bot.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "characters/catalogue/character_types.h"
#include "protocol/wire/clan_codes.h"
#include "server/modules/profile.h"

namespace Velmora::Server {
namespace {

constexpr const char* kNames[] = {"Mira",  "Anton", "Jules", "Оля",   "Pablo", "Greta", "Timur", "Nadia",
                                  "Felix", "Лев",   "Ines",  "Oskar", "Dasha", "Marco", "Lena",  "Hugo",
                                  "Zoya",  "Emil",  "Rosa",  "Bruno", "Kira",  "Jonas", "Alba",  "Stas"};
constexpr float kHatChance = 0.35f;
constexpr uint64_t kAccountSeeds = 10'000;

std::string NameOf(int number) {
  const int round = number / static_cast<int>(std::size(kNames));
  const char* name = kNames[number % std::size(kNames)];
  return round == 0 ? name : fmt::format("{}{}", name, round + 1);
}

}  // namespace

Bot::Bot(GameServer& server, int number, float leadDistance)
    : client(server, fmt::format("bot {}", number)), rng(number), _leadDistance(leadDistance) {
  Avatar& avatar = client.GetSession().avatar;
  avatar.skin = rng.Pick(Profile::OrdinarySkins());
  if (rng.Chance(kHatChance)) avatar.hat = rng.Range(0, kHatCount);
  // The account is made once and kept: a later start finds what players have sent the bot, and its clan.
  Json& account = client.GetSession().Account();
  _isNew = !account.value("isBot", false);
  if (_isNew) {
    // Drawn apart from the bot's ways, which stay the same whether its account is new or found.
    Rng draw(kAccountSeeds + number);
    const bool isFounder = number < kFounders;
    account["isBot"] = true;
    account["name"] = NameOf(number);
    account["level"] = isFounder ? draw.Range(kClanFoundingLevel, 46) : draw.Range(2, kClanFoundingLevel);
    account["money"] = isFounder ? kClanFoundingPrice + draw.Range(20'000, 80'000) : draw.Range(500, 40'000);
    account["diamonds"] = draw.Range(0, 60);
  }
  avatar.name = account.at("name").get<std::string>();
}

Json& Bot::Account() const { return client.GetSession().Account(); }

void Bot::StartRoute(Vec3 position, Vec3 firstWaypoint) {
  _position = _lead = position;
  _waypoint = firstWaypoint;
  Advance(_leadDistance);
}

void Bot::Advance(float metres) {
  // One who was put aside catches up with the lead at a little more than its pace, rather than jumping back to it.
  constexpr float kCatchingUp = 1.5f;
  const float most = metres * kCatchingUp;
  while (metres >= Distance(_lead, _waypoint)) {
    metres -= Distance(_lead, _waypoint);
    _lead = _waypoint;
    _waypoint = NextWaypoint();
  }
  _lead = MoveTowards(_lead, _waypoint, metres);
  _position = MoveTowards(_position, _lead + ClampLength(_position - _lead, _leadDistance), most);
}

}  // namespace Velmora::Server
