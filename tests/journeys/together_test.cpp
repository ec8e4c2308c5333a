// Two players in one street: each is shown to the other where they really are, however far either has come.

#include <deque>

#include "other_players/enemies.h"
#include "player/player.h"
#include "server/game_server.h"
#include "server/modules/presence.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

constexpr Vec3 kEast(0, 90, 0);
constexpr double kDelay = Enemies::kInterpolationDelay;

Enemies& Registry(Journey& game) { return *game.GetPlayer().enemies; }

const Enemie* Shown(const std::map<int, Enemie>& records, int id) {
  const auto found = records.find(id);
  return found != records.end() && found->second.isInit && found->second.isInitPosition ? &found->second : nullptr;
}

// Where the game last told the server that its player stands, as the other player heard it.
std::optional<Vec3> HeardOf(const ScriptedPlayer& other, int playerId) {
  std::optional<Vec3> heard;
  for (PacketReadRequest sample : other.Received().All(ServerEvent::getPlayers)) {
    if (sample.getInt() == playerId) heard = sample.getVec3();
  }
  return heard;
}

// Another player who goes along a straight line at a steady pace, reports as a client does and remembers where they
// were when.
struct Mover {
  ScriptedPlayer& player;
  Vec3 position;  // world space
  Vec3 velocity;  // m/s
  bool isDriving = false;
  std::deque<std::pair<double, Vec3>> track;  // server time, world position
  double nextReport = 0;

  void Step() {
    constexpr double kReportInterval = 0.1;
    const double now = Server::GameServer::Now();
    if (now < nextReport) return;
    nextReport = now + kReportInterval;
    position += velocity * static_cast<float>(kReportInterval);
    track.emplace_back(now, position);
    if (isDriving) return player.ReportCar(position, kEast);
    player.ReportOnFoot(position, kEast);
  }

  // Where the track was at that server time, between its reports.
  Vec3 At(double time) const {
    for (size_t i = 1; i < track.size(); ++i) {
      const auto& [t0, p0] = track[i - 1];
      const auto& [t1, p1] = track[i];
      if (time >= t0 && time <= t1) return Lerp(p0, p1, static_cast<float>((time - t0) / (t1 - t0)));
    }
    return track.empty() ? position : track.back().second;
  }
};

TEST(Together, TwoWhoSignInAtOnceStandApartAndSeeEachOtherWhereTheyAre) {
  Journey game({.waitForPlayer = false});
  game.WaitUntil("the sign-in", [&] {
    try {
      return game.GetSession().IsLoggedIn();
    } catch (const std::exception&) {
      return false;
    }
  });
  ASSERT_FALSE(game.GetSession().IsLoaded());
  // Signs in while the game still loads.
  ScriptedPlayer other = game.Join("Ada");
  game.WaitForPlayer();
  const Vec3 herPlace = other.GetSession().avatar.position;
  EXPECT_GT(Distance(herPlace, game.Position()), 1) << "not inside each other";

  Mover ada{other, herPlace, {}};
  game.EveryFrame([&] { ada.Step(); });
  game.WaitUntil("Ada", [&] { return Shown(Registry(game).enemies, other.Id()); });
  game.RunFor(1);
  const Enemie& her = *Shown(Registry(game).enemies, other.Id());
  EXPECT_LT(Distance(game.GetPlayer().ToWorld(her.transform->Position()), herPlace), 0.05f);
  game.Shot("together_start");

  // The game walks away; what Ada hears is where the game's player stands.
  game.WalkTo(game.Position() + Vec3(6, 0, -2));
  game.RunFor(0.5);
  const auto heard = HeardOf(other, game.GetSession().id);
  ASSERT_TRUE(heard);
  EXPECT_LT(Distance(*heard, game.Position()), 0.05f);
}

// The game's origin has moved to the far shore, while the server and Ada speak of the world: her car, driven past, is
// shown where she drove it half a second before, all the way, and she hears where the game's player stands.
TEST(Together, AfterTheOriginHasMovedACarIsShownWhereItsDriverDroveIt) {
  Journey game;
  Player& player = game.GetPlayer();
  const Vec3 firstOrigin = player.positionWorldDifference;
  const Vec3 far = WorldSites::Get().Find("village").position;
  game.JumpTo(far);
  game.RunFor(1);
  ASSERT_GT(Distance(player.positionWorldDifference, firstOrigin), 1500) << "the origin has moved";

  ScriptedPlayer other = game.Join("Ada", R"({"garage": [{"model": 1, "tuning": {}}]})");
  Mover ada{other, far + Vec3(-30, 0, 4), {12, 0, 0}, true};
  other.SpawnCar(0, ada.position, kEast);
  other.EnterOwnCar();
  game.EveryFrame([&] { ada.Step(); });
  game.WaitUntil("her car", [&] {
    for (const auto& [id, record] : Registry(game).cars) {
      if (record.isInit && record.isInitPosition && record.idPlayer == other.Id()) return true;
    }
    return false;
  });
  const Enemie* car = nullptr;
  for (const auto& [id, record] : Registry(game).cars) {
    if (record.idPlayer == other.Id()) car = &record;
  }
  float worst = 0;
  bool isShot = false;
  for (int frame = 0; frame < 240; ++frame) {
    game.RunFrames();
    const double shownTime = Registry(game).GetCurrentServerTime() - kDelay;
    const Vec3 shown = player.ToWorld(car->transform->Position());
    worst = std::max(worst, Distance(shown, ada.At(shownTime)));
    if (!isShot && shown.x > game.Position().x + 8) {
      game.Shot("together_car");
      isShot = true;
    }
  }
  EXPECT_TRUE(isShot) << "she has passed";
  EXPECT_LT(worst, 0.3f) << "metres from where she was, at 12 m/s";
  // And she hears of the game's player where it stands in the world, not in its scene.
  const auto heard = HeardOf(other, game.GetSession().id);
  ASSERT_TRUE(heard);
  EXPECT_LT(Distance(*heard, game.Position()), 0.05f);
}

}  // namespace
}  // namespace Velmora
