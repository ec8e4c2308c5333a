#include "server/bots/bot.h"

#include <fmt/format.h>

#include "characters/catalogue/character_types.h"
#include "server/modules/profile.h"

namespace Velmora::Server {
namespace {

constexpr const char* kNames[] = {"Mira",  "Anton", "Jules", "Оля",   "Pablo", "Greta", "Timur", "Nadia",
                                  "Felix", "Лев",   "Ines",  "Oskar", "Dasha", "Marco", "Lena",  "Hugo",
                                  "Zoya",  "Emil",  "Rosa",  "Bruno", "Kira",  "Jonas", "Alba",  "Stas"};
constexpr std::pair<const char*, const char*> kClans[] = {{"Night Owls", "OWL"}, {"Harbour Crew", "HRB"}};
constexpr float kHatChance = 0.35f;
constexpr float kClanChance = 0.25f;

std::string NameOf(int number) {
  const int round = number / static_cast<int>(std::size(kNames));
  const char* name = kNames[number % std::size(kNames)];
  return round == 0 ? name : fmt::format("{}{}", name, round + 1);
}

}  // namespace

Bot::Bot(GameServer& server, int number, float leadDistance)
    : client(server, fmt::format("bot {}", number)), rng(number), _leadDistance(leadDistance) {
  Avatar& avatar = client.GetSession().avatar;
  avatar.name = NameOf(number);
  avatar.skin = rng.Pick(Profile::OrdinarySkins());
  if (rng.Chance(kHatChance)) avatar.hat = rng.Range(0, kHatCount);
  if (rng.Chance(kClanChance)) std::tie(avatar.clan, avatar.clanTag) = rng.Pick(kClans);
}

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
