/*
 * Runs a server with 24 bots on the test clock and judges them mostly by what one connected player
 * is told. Watch empties the watcher's packets, lets the time pass and sorts the position samples
 * into tracks by id, so each call replaces the tracks of the one before. The tests compare those
 * tracks with the road plan and with cars put in the walkers' way, or read the bots' looks from
 * their sessions.
 */
#include <gmock/gmock.h>

#include <set>

#include "plan/world_plan.h"
#include "server/modules/presence.h"
#include "server/modules/profile.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

class BotsTest : public SceneTest {
 public:
  // The positions in the samples that the watcher gets in that time, by walker and by car.
  void Watch(double seconds) {
    walkers.clear();
    cars.clear();
    watcher.Received().Clear();
    for (int tick = 0; tick < seconds / kFrame; ++tick) {
      clock.Advance(kFrame);
      server.Tick();
    }
    for (auto& sample : watcher.Received().All(ServerEvent::getPlayers)) {
      const int id = sample.getInt();
      walkers[id].push_back(sample.getVec3());
    }
    for (auto& sample : watcher.Received().All(ServerEvent::getCars)) {
      const int id = sample.getInt();
      // The number between the id and the position is read just to get past it.
      sample.getDouble();
      cars[id].push_back(sample.getVec3());
    }
  }

  // The server stands before the watcher because the watcher is built on it and must be gone
  // before it.
  GameServer server{{.bots = 24}};
  ScriptedPlayer watcher{server, "watcher"};
  std::map<int, std::vector<Vec3>> walkers, cars;
};

TEST_F(BotsTest, WalkersKeepToThePavementsAndDriversKeepMovingOnTheRoads) {
  const auto& plan = Plan::WorldPlan::Starter();
  // Four minutes for the bots to spread out; the next call clears these tracks, so the last minute
  // alone is judged.
  Watch(240);
  Watch(60);
  EXPECT_GE(walkers.size(), 8u);
  EXPECT_GE(cars.size(), 5u);
  // Above zero is beyond the kerb, below zero on the carriageway. With a side 2 m wide, a
  // clearance of -1 gives 1, on the pavement, and -3 gives -1, on the road. Where roads meet the
  // least value counts, and a place with no road near gives infinity.
  const auto metresPastKerb = [&plan](Vec3 position) {
    float least = kInfinity;
    for (const Plan::RoadContact& contact : plan.roads.ContactsAt(Plan::Flat(position))) {
      least = std::min(least, contact.clearance + Plan::ProfileOf(plan.roads.Roads()[contact.road].kind).side);
    }
    return least;
  };
  for (const auto& [id, track] : walkers) {
    for (const Vec3& position : track) ASSERT_GT(metresPastKerb(position), 0) << "walker " << id;
  }
  for (const auto& [id, track] : cars) {
    for (const Vec3& position : track) ASSERT_LT(metresPastKerb(position), 0) << "car " << id;
    const auto isAway = [start = track.front()](Vec3 position) { return Distance(position, start) > 20; };
    // A track under 300 samples is too short to judge. A longer one needs a single sample over 20
    // m from its start, so a car that has come back round still passes.
    EXPECT_TRUE(track.size() < 300 || std::ranges::any_of(track, isAway)) << "car " << id << " is stuck";
  }
}

TEST_F(BotsTest, WalkersGoRoundTheCarsOfPlayersThatStandInTheirWay) {
  // A car across the way of each of a few walkers, a few steps ahead of them.
  constexpr float kHalfWidth = 0.95f, kHalfLength = 2.3f;  // metres: the starter car
  struct Blocked {
    int walker;
    Vec3 car;      // its middle
    Vec3 forward;  // the walker's way; the car stands across it
  };
  Watch(4);
  std::vector<ScriptedPlayer> owners;
  std::vector<Blocked> blocked;
  for (const auto& [id, track] : walkers) {
    if (track.size() < 10 || blocked.size() == 6) continue;
    const Vec3 way = Horizontal(track.back() - track[track.size() - 10]);
    // A walker that has hardly moved gives no dependable direction.
    if (Length(way) < 0.5f) continue;
    const Vec3 forward = Normalized(way);
    const Vec3 car = track.back() + forward * 4.0f + kUp * 0.5f;
    // This reference is good until the next emplace_back, which may move the owners.
    ScriptedPlayer& owner = owners.emplace_back(server, "owner " + std::to_string(id));
    owner.SpawnCar(0, car, {0, ToEuler(LookRotation(glm::cross(kUp, forward))).y, 0});
    blocked.push_back({id, car, forward});
  }
  ASSERT_GE(blocked.size(), 4u);

  Watch(12);
  int gotPast = 0;
  for (const Blocked& one : blocked) {
    bool isPast = false;
    for (const Vec3& position : walkers[one.walker]) {
      const Vec3 offset = Horizontal(position - one.car);
      const float ahead = glm::dot(offset, one.forward), aside = glm::dot(offset, glm::cross(kUp, one.forward));
      // The car stands crosswise, so its width is measured along the walker's way and its length
      // across it.
      ASSERT_FALSE(std::abs(ahead) < kHalfWidth && std::abs(aside) < kHalfLength) << "walker " << one.walker;
      // Past means over 1.95 m beyond the middle and under 5.3 m to the side, so one who merely
      // turned off does not count.
      isPast = isPast || (ahead > kHalfWidth + 1 && std::abs(aside) < kHalfLength + 3);
    }
    gotPast += isPast;
  }
  EXPECT_GE(gotPast, 2) << "and carry on beyond it";
}

TEST_F(BotsTest, TheyWearTheOrdinaryLooksInVarietyAndSomeAHat) {
  Watch(1);
  std::set<int> skins;
  int hats = 0, bots = 0;
  for (int id = 1; id <= 60; ++id) {
    const Session* bot = server.Find(id);
    if (!bot || !bot->IsBot()) continue;
    EXPECT_THAT(Profile::OrdinarySkins(), testing::Contains(bot->avatar.skin)) << bot->avatar.name;
    ++bots;
    skins.insert(bot->avatar.skin);
    hats += bot->avatar.hat != kNone;
  }
  EXPECT_EQ(bots, 24);
  EXPECT_GE(skins.size(), 8u);
  EXPECT_GE(hats, 4);
}

TEST_F(BotsTest, TheyTurnUpWhereThePlayerHasGone) {
  const Vec3 village(1870, 151.85f, 1950);
  watcher.ReportOnFoot(village, {});
  Watch(120);
  EXPECT_FALSE(walkers.empty());
  EXPECT_FALSE(cars.empty());
}

}  // namespace
}  // namespace Velmora::Server
