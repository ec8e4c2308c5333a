// What a crowd of other players and cars costs a frame.

#include <chrono>

#include "allocations/allocations.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/loop.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "server/game_server.h"
#include "server/login_answer.h"
#include "server/modules/presence.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 200, kCars = 100;
// The ranges start 100,000 ids apart, far more than the counts, so a walker (100,000 to 100,199),
// a car and a driver never share an id.
constexpr int kFirstPlayer = 100'000, kFirstCar = 200'000, kFirstDriver = 300'000;
constexpr int kModels[] = {1, 2, 3, 4, 5, 6, 7};
constexpr double kReportInterval = 0.1;

// Someone going round the start on a circle, in world space.
struct Circler {
  float radius;  // metres
  float angle;   // radians
  float speed;   // m/s

  Vec3 Position() const {
    return Server::Presence::kStartPosition + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
  }
  // Yaw runs against the angle: at angle 0 the circler is due +x of the centre and moves towards
  // +z, yaw 0; a quarter turn on it moves towards -x, yaw -90.
  Vec3 Euler() const { return {0, -angle * kRadToDeg, 0}; }
};

// The time from the start of each frame to its sound and drawing.
class FrameTimer : public Tracked {
 public:
  // Both callbacks capture this, so the timer has to stay at one address while frames run. Input
  // comes before Audio within a frame, so _last is that frame's own span.
  FrameTimer() {
    Loop::On(Phase::Input).Subscribe(this, [this] { _start = Clock::now(); });
    Loop::On(Phase::Audio).Subscribe(this, [this] { _last = Clock::now() - _start; });
  }
  double LastMilliseconds() const { return std::chrono::duration<double, std::milli>(_last).count(); }

 private:
  Clock::time_point _start;
  Clock::duration _last{};
};

TEST(RemoteCrowd, TwoHundredPlayersAndAHundredCarsInRange) {
  Journey game;
  Enemies& registry = *game.GetPlayer().enemies;
  Server::Session& session = game.GetSession();
  // A fixed seed gives the same circles on every run, so that timings can be compared.
  Rng rng(7);
  std::vector<Circler> walkers, drivers;
  for (int i = 0; i < kPlayers; ++i) walkers.push_back({rng.Range(8.0f, 70.0f), rng.Range(0.0f, 6.28f), 1.4f});
  for (int i = 0; i < kCars; ++i) drivers.push_back({rng.Range(30.0f, 100.0f), rng.Range(0.0f, 6.28f), 10});

  double nextReport = 0;
  game.EveryFrame([&] {
    const double now = Server::GameServer::Now();
    if (now < nextReport) return;
    nextReport = now + kReportInterval;
    for (int i = 0; i < kPlayers; ++i) {
      Circler& walker = walkers[i];
      // Arc over radius gives the step in radians: 1.4 m/s for 0.1 s is 0.14 m, which is 0.0175
      // rad on a circle of 8 m and 0.002 rad on one of 70 m.
      walker.angle += walker.speed * kReportInterval / walker.radius;
      PacketWriteRequest sample;
      sample.addInt(kFirstPlayer + i).addVec3(walker.Position()).addVec3(walker.Euler()).addDouble(now);
      session.Send(ServerEvent::getPlayers, sample.addBool(false).addBool(false));
    }
    for (int i = 0; i < kCars; ++i) {
      Circler& driver = drivers[i];
      driver.angle += driver.speed * kReportInterval / driver.radius;
      PacketWriteRequest sample;
      // A car's sample has its time before the position, a player's after the rotation; the order
      // of the fields is the wire format.
      sample.addInt(kFirstCar + i).addDouble(now).addVec3(driver.Position()).addVec3(driver.Euler());
      session.Send(ServerEvent::getCars, sample.addBool(false).addByte(0));
    }
  });
  // A few rounds of samples go out first, so the ids are already reported when their descriptions
  // arrive.
  game.RunFor(0.3);

  PacketWriteRequest players;
  players.addShort(kPlayers);
  for (int i = 0; i < kPlayers; ++i) {
    players.addInt(kFirstPlayer + i).addString(fmt::format("Walker {}", i)).addString("");
    players.addInt(i % 8).addInt(-1).addInt(-1).addInt(-1).addInt(i % 58).addInt(-1).addInt(0).addBool(false);
  }
  session.Send(ServerEvent::getPlayersInit, players);
  PacketWriteRequest cars;
  cars.addShort(kCars);
  for (int i = 0; i < kCars; ++i) {
    cars.addInt(kFirstCar + i).addShort(kModels[i % std::size(kModels)]).addInt(kFirstDriver + i).addBool(false);
    cars.addInt(-1).addInt(-1).addFloat(0).addShort(1);
    Server::WriteTuning(cars, {});
    cars.addInt(kFirstDriver + i).addInt(i % 8).addInt(-1).addString(fmt::format("Driver {}", i)).addString("");
    cars.addInt(-1).addInt(-1).addInt(-1);
  }
  session.Send(ServerEvent::getCarsInit, cars);
  game.RunFor(4);

  int shownPlayers = 0, shownCars = 0;
  registry.ForEachShownPlayer([&](const Enemie&, Vec3) { ++shownPlayers; });
  registry.ForEachShownCar([&](const Enemie&, Vec3) { ++shownCars; });
  // With fewer shown, the figures below would be those of a smaller crowd.
  EXPECT_EQ(shownPlayers, kPlayers);
  EXPECT_EQ(shownCars, kCars);

  FrameTimer timer;
  std::vector<double> frames, passes;
  long allocations = 0;
  for (int frame = 0; frame < 90; ++frame) {
    game.RunFrames();
    frames.push_back(timer.LastMilliseconds());
    const Clock::time_point start = Clock::now();
    {
      // The count is taken inside this block, right after the pass, so the growth of the passes
      // vector below is not charged to the registry.
      const AllocationCount counting;
      // An extra pass by hand, outside the frame that RunFrames has just timed, so its cost shows
      // up in passes and not in frames.
      registry.FramePass();
      allocations += counting.Count();
    }
    passes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  EXPECT_EQ(allocations, 0) << "the registry's frame pass allocates nothing once the crowd is there";

  // A journey draws only its shots, so nobody is posed; a player who sees the whole crowd at once poses everyone.
  std::vector<double> posedFrames;
  // Set only after the first 90 frames are measured, so the two series differ in posing alone.
  registry.ForEachShownPlayer([](const Enemie& record, Vec3) { record.animator->posing = Animator::Posing::Always; });
  for (int frame = 0; frame < 90; ++frame) {
    game.RunFrames();
    posedFrames.push_back(timer.LastMilliseconds());
  }
  // Sorts the caller's vector in place and needs at least one value; of 90 it returns the one at
  // index 45, the upper of the two in the middle.
  const auto median = [](std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  fmt::print(
      "{} players and {} cars shown. A frame without drawing: {:.2f} ms with nobody posed, {:.2f} ms with "
      "every player posed (medians). The registry's pass: {:.3f} ms.\n",
      shownPlayers, shownCars, median(frames), median(posedFrames), median(passes));
}

}  // namespace
}  // namespace Velmora
