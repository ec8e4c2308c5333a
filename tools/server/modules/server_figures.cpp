/*
 * Answers administrators with a fresh count of players, accounts and clan boosters at each
 * request, and keeps a running count of watched ads. CountAd stores that count in the world's
 * state, from which Answer reads it back; the uptime is measured from the module's construction.
 */
#include "server/modules/server_figures.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/clan_codes.h"
#include "server/modules/administration.h"

namespace Velmora::Server {
namespace {

// What ExtraRewardedAdTime says was watched.
constexpr int kWorkTimeAd = 1;
constexpr int kCarRentalAd = 2;

// The packet carries ints while the counts are 64-bit: a negative becomes 0, and anything above
// 2147483647 is sent as that.
int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX)); }

}  // namespace

ServerFigures::ServerFigures(GameServer& server) : Module(server), _started(Time::Real()) {
  On(static_cast<ServerAction>(AdminGetServerStats), &ServerFigures::Answer);
  On(ServerAction::ExtraRewardedAdTime, &ServerFigures::CountAd);
}

void ServerFigures::CountAd(Session&, PacketReadRequest& request) {
  const int kind = request.getInt();
  // An unknown kind gives no key and is dropped, so a client cannot add entries of its own to the
  // figures.
  const char* key = kind == kWorkTimeAd ? "adsWork" : kind == kCarRentalAd ? "adsCars" : nullptr;
  if (!key) return;
  Json& figures = server.World()["figures"];
  if (!figures.is_object()) figures = Json::object();
  figures[key] = figures.value(key, int64_t{0}) + 1;
}

void ServerFigures::Answer(Session& session, PacketReadRequest& request) {
  request.getInt();
  if (!server.Get<Administration>().IsAdmin(session)) {
    Log::Warning("Refused the server's figures to account {}, who is no administrator",
                 session.Account().value("id", kNone));
    return;
  }
  int online = 0;
  server.ForEachPlayer([&](const Session&) { ++online; });
  int64_t boosters = 0, boostersMoney = 0;
  const Json& world = server.World();
  // Both keys are tested before they are indexed, because operator[] on a const Json must not be
  // given a missing key.
  if (world.contains("clans") && world["clans"].contains("list")) {
    const int64_t now = GameServer::UtcMilliseconds();
    for (const Json& clan : world["clans"]["list"]) {
      for (const Json& expiry : clan.value("boosters", Json::object())) {
        // Expiries are compared in UTC milliseconds, and one equal to the present moment has
        // already run out.
        boosters += expiry.is_number() && expiry.get<int64_t>() > now ? 1 : 0;
      }
      for (const Json& entry : clan.value("history", Json::array())) {
        // Despite its name this is a number of purchases, not a sum: each history entry of that
        // kind adds 1.
        boostersMoney += entry.value("kind", -1) == static_cast<int>(ClanHistoryKind::BuyBooster) ? 1 : 0;
      }
    }
  }
  // Before the first ad is counted this is an empty object, and both counts read as 0.
  const Json figures = world.value("figures", Json::object());
  session.Send(ServerEvent::GetAdmin, PacketWriteRequest()
                                          .addInt(online)
                                          .addInt(Clamped(static_cast<int64_t>(server.Accounts().size())))
                                          .addInt(0)
                                          .addInt(0)
                                          .addInt(Clamped(boosters))
                                          .addInt(Clamped(boostersMoney))
                                          .addInt(Clamped(figures.value("adsWork", int64_t{0})))
                                          .addInt(Clamped(figures.value("adsCars", int64_t{0})))
                                          .addInt(Clamped(static_cast<int64_t>(Time::Real() - _started))));
}

}  // namespace Velmora::Server
