/*
 * Runs the crowd of walkers and drivers around the players. Bots makes the Crowd on its first tick
 * with bots enabled and then passes each tick on; the Crowd acts about ten times a second. A step
 * first refreshes the lists of players, cars and traffic, then lets the clans act, brings back at
 * most one straggler, and moves every bot, so the moves work from fresh lists.
 */
#include "server/bots/bots.h"

#include <utility>

#include "engine/core/time.h"
#include "plan/world_plan.h"
#include "server/bots/bot_clans.h"
#include "server/bots/driver.h"
#include "server/bots/walker.h"
#include "server/modules/cars.h"
#include "server/modules/presence.h"

namespace Velmora::Server {
namespace {

constexpr double kReportInterval = 0.1;
constexpr float kLongestStep = 0.3f;
constexpr int kDriverEvery = 3;

// Metres from a player.
constexpr float kFirstRange = 110;
constexpr float kOutOfSight = GameServer::kSightRange + 5;
constexpr float kReturnRange = kOutOfSight + 30;
// Taken together, a bot is brought back to 5 to 35 m beyond sight range and is moved only from 55
// m beyond it, so one just brought back is not at once due again.
constexpr float kLeftBehind = kReturnRange + 20;

}  // namespace

class Bots::Crowd {
 public:
  explicit Crowd(GameServer& server)
      : _server(server), _plan(Plan::WorldPlan::Starter()), _lanes(Plan::BuildLaneGraph(_plan.roads)) {
    for (int number = 0; number < server.options.bots; ++number) Add(number);
    std::vector<Bot*> bots;
    for (const auto& bot : _bots) bots.push_back(bot.get());
    _clans = std::make_unique<BotClans>(server, std::move(bots));
  }

  void Tick() {
    const double now = Time::Real();
    if (now < _nextStep) return;
    // Adding to the due time keeps the rate steady: due at 5.00 and run at 5.03, the next is due
    // at 5.10. After a long stall now wins, and missed steps are not made up.
    _nextStep = std::max(_nextStep + kReportInterval, now);
    const float deltaTime = std::min(static_cast<float>(now - std::exchange(_lastStep, now)), kLongestStep);

    LookAround();
    _clans->Tick();
    // One bot a step, so with 30 bots each is looked at about every 3 seconds.
    BringBack(*_bots[_turn++ % _bots.size()]);
    for (const auto& bot : _bots) bot->Step(deltaTime);
  }

 private:
  void Add(int number) {
    // Numbers 2, 5, 8 and so on drive; 0 and 1, the founders, walk.
    if (number % kDriverEvery == kDriverEvery - 1) {
      _drivers.push_back(_bots.emplace_back(std::make_unique<Driver>(_server, number, _lanes, _traffic)).get());
    } else {
      _bots.push_back(std::make_unique<Walker>(_server, number, _plan.blocks, _playerCars));
    }
    Ring ring{.centre = Presence::kStartPosition, .outer = kFirstRange};
    while (!_bots.back()->PlaceIn(ring)) ring.outer += kFirstRange;
    LookAround();
  }

  void LookAround() {
    _players.clear();
    _traffic.clear();
    _playerCars.clear();
    _server.ForEachListener([this](Session& player) {
      _players.push_back(player.avatar.position);
      // A passenger is in the middle of a car that is listed anyway, perhaps the very one that is looking.
      if (player.avatar.carId == kNone) _traffic.push_back({player.avatar.position});
      if (const Car* car = _server.Get<Cars>().CarOf(player)) {
        _traffic.push_back({car->position});
        _playerCars.push_back({car->position, Normalized(Horizontal(FromEuler(car->rotation) * kForward))});
      }
    });
    for (const Bot* driver : _drivers) _traffic.push_back({driver->Position(), driver->Forward(), driver});
  }

  void BringBack(Bot& bot) {
    const auto isNear = [&bot](Vec3 player) { return Distance(player, bot.Position()) < kLeftBehind; };
    if (_players.empty() || std::ranges::any_of(_players, isNear)) return;
    bot.PlaceIn({_rng.Pick(_players), kOutOfSight, kReturnRange});
  }

  GameServer& _server;
  // Must stay ahead of _lanes, which is built from its roads during initialisation.
  const Plan::WorldPlan _plan;
  const std::vector<Plan::LaneNode> _lanes;
  std::vector<std::unique_ptr<Bot>> _bots;  // in the order of their numbers
  std::unique_ptr<BotClans> _clans;
  std::vector<const Bot*> _drivers;
  std::vector<RoadUser> _traffic;
  std::vector<CarFootprint> _playerCars;
  std::vector<Vec3> _players;
  Rng _rng{1};
  size_t _turn = 0;
  double _lastStep = Time::Real();
  double _nextStep = 0;
};

Bots::Bots(GameServer& server) : Module(server) {}
Bots::~Bots() = default;

void Bots::OnTick() {
  // The flag is set before the Crowd is made, so a start that throws is not tried again on each
  // tick.
  if (server.options.bots > 0 && !std::exchange(_hasStarted, true)) _crowd = std::make_unique<Crowd>(server);
  if (_crowd) _crowd->Tick();
}

}  // namespace Velmora::Server
