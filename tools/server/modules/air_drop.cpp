/*
 * Runs one crate at a time, from its landing to its end. DropNow picks the point and the map area
 * and announces them; OnTick starts planned drops, ends an overdue crate and repeats the position;
 * OnLoaded catches up a player who joins midway. Open pays the first player in reach, and Remove
 * then clears _standing, the flag that the other steps test before they use the crate.
 */
#include "server/modules/air_drop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "protocol/wire/air_drop_area.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

const Json& Data() {
  static const Json data = Json::parse(BuiltIn::Read("data/air_drop.json"));
  return data;
}

// Range leaves out its upper integer bound, hence the + 1: a data range of [3, 5] yields 3, 4 or
// 5.
int Between(Rng& random, const char* key) {
  const Json& range = Data().at("reward").at(key);
  return random.Range(range.at(0).get<int>(), range.at(1).get<int>() + 1);
}

}  // namespace

AirDrop::AirDrop(GameServer& server) : Module(server) {
  On(ServerAction::GetAirDrop, &AirDrop::Open);
  // With 0 minutes _nextDrop stays -1, which OnTick takes as no schedule.
  if (server.options.airDropMinutes > 0) _nextDrop = Time::Real() + server.options.airDropMinutes * 60.0;
  if (server.options.airDropNow) DropNow();
}

void AirDrop::DropNow() {
  if (_standing) Remove(-1);
  const Json& points = Data().at("points");
  const Json& point = points.at(static_cast<size_t>(_random.Range(0, static_cast<int>(points.size()))));
  _crate = ReadVec3(point);
  _euler = {0, _random.Range(0.0f, 360.0f), 0};
  // The centre somewhere around the crate, so that the area holds it but does not give it away.
  const float angle = _random.Range(0.0f, 6.2831853f);
  // The root spreads the centre evenly over the disc instead of crowding it near the crate: a
  // value of 0.25 gives half of the greatest distance. That distance is 0.8 of the radius, so the
  // crate stays inside the area.
  const float distance = kAirDropAreaRadius * kCentreSpread * std::sqrt(_random.Value());
  // The y of this Vec2 holds the world's z.
  _centre = {_crate.x + std::cos(angle) * distance, _crate.z + std::sin(angle) * distance};
  _standing = true;
  _endsAt = Time::Real() + kStandSeconds;
  _nextPosition = Time::Real();
  Log::Info("An air drop lands at {:.0f} {:.0f} {:.0f}", _crate.x, _crate.y, _crate.z);
  server.ForEachListener([this](Session& session) { SendAnnouncement(session); });
}

std::optional<Vec3> AirDrop::Crate() const {
  if (!_standing) return std::nullopt;
  return _crate;
}

void AirDrop::OnTick() {
  const double now = Time::Real();
  if (_nextDrop >= 0 && now >= _nextDrop) {
    // Counted from now, so a late tick leads to one drop and not to a row of them.
    _nextDrop = now + server.options.airDropMinutes * 60.0;
    DropNow();
  }
  if (!_standing) return;
  if (now >= _endsAt) return Remove(-1);
  if (now < _nextPosition) return;
  _nextPosition = now + kRepeatSeconds;
  server.ForEachListener([this](Session& session) { SendPosition(session); });
}

void AirDrop::OnLoaded(Session& session) {
  if (!_standing) return;
  SendAnnouncement(session);
  SendPosition(session);
}

void AirDrop::SendAnnouncement(Session& session) const {
  session.Send(ServerEvent::getAirDropInfo, PacketWriteRequest().addBool(true).addFloat(_centre.x).addFloat(_centre.y));
}

void AirDrop::SendPosition(Session& session) const {
  session.Send(ServerEvent::getAirDropPos, PacketWriteRequest().addVec3(_crate).addVec3(_euler));
}

// The first within reach takes it; a request from afar, or after another's, takes nothing.
void AirDrop::Open(Session& session, PacketReadRequest&) {
  // Remove leaves _crate at its old place, so the distance alone would not tell that the crate is
  // gone.
  if (!_standing || Distance(session.avatar.position, _crate) > kOpenReach) {
    Log::Info("Player {} may not open the air drop", session.id);
    return;
  }
  Json& account = session.Account();
  // Copied before the experience is given, to be compared afterwards.
  const int level = account.at("level");
  Balances::Give(session, PriceType::Moneys, Between(_random, "money"));
  Balances::Give(session, PriceType::Diamonds, Between(_random, "diamonds"));
  // Each stock draws its own amount. Balances::Give reaches only the metal, so the cap at INT_MAX
  // is repeated here.
  Json& resources = account.at("resources");
  for (Json& stock : resources)
    stock = static_cast<int>(std::min<int64_t>(int64_t{stock.get<int>()} + Between(_random, "resources"), INT_MAX));
  Balances::GiveExperience(session, kExperience);
  // The crate's message carries no level: a gain that passes one goes with its own message instead.
  const bool levelUp = account.at("level") != level;
  PacketWriteRequest opened;
  // These are the new totals, not the gains, so the packet is built after all gifts.
  opened.addBool(true).addInt(account.at("money")).addInt(account.at("diamonds"));
  for (const Json& stock : resources) opened.addInt(stock.get<int>());
  opened.addInt(0).addInt(account.at("exp")).addInt(levelUp ? 0 : kExperience).addInt(0);
  session.Send(ServerEvent::getAirDropOpenDel, opened);
  if (levelUp) {
    session.Send(
        ServerEvent::getAddExp,
        PacketWriteRequest().addInt(account.at("level")).addInt(account.at("exp")).addInt(kExperience).addInt(0));
  }
  Log::Info("Player {} has opened the air drop", session.id);
  Remove(session.id);
}

// The opener is skipped, having had its own message with true; -1 means that nobody opened the
// crate.
void AirDrop::Remove(int openerId) {
  _standing = false;
  server.ForEachListener([openerId](Session& session) {
    if (session.id != openerId) session.Send(ServerEvent::getAirDropOpenDel, PacketWriteRequest().addBool(false));
  });
}

}  // namespace Velmora::Server
