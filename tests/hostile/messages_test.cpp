// Every message that the client has a handler for, sent to a loaded game with hostile bodies. The ids come from the
// handler table, so a new handler is fed as soon as it is registered. Each must be applied, dropped with a log line,
// or end in the lost-connection restart, after which the game loads again.

#include <gmock/gmock.h>

#include <chrono>
#include <map>

#include "mutator.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "server/modules/presence.h"
#include "server/session.h"
#include "startup/core.h"
#include "support/driver.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestInput = 20;  // seconds of real time, a restart included

Bytes BodyOf(PacketReadRequest packet) {
  Bytes body;
  while (!packet.isEnd()) body.push_back(packet.getByte());
  return body;
}

// Fields of random kinds, with the values that readers trip on: counts and ids at their limits, NaN and infinities.
Bytes TypedBody(Mutator& mutator) {
  PacketWriteRequest body;
  Rng& rng = mutator.Random();
  for (int fields = rng.Range(0, 12); fields > 0; --fields) {
    switch (rng.Range(0, 6)) {
      case 0: body.addInt(static_cast<int32_t>(rng.Chance(0.5f) ? mutator.ExtremeWord() : rng.Range(-2, 40))); break;
      case 1: body.addShort(static_cast<int16_t>(rng.Chance(0.5f) ? mutator.ExtremeShort() : rng.Range(0, 5))); break;
      case 2: body.addFloat(std::bit_cast<float>(mutator.ExtremeWord())); break;
      case 3: body.addString(rng.Chance(0.5f) ? "<b>x</b>" : std::string(rng.Range(0, 300), 'x')); break;
      case 4:
        body.addVec3({std::bit_cast<float>(mutator.ExtremeWord()), 175, std::bit_cast<float>(mutator.ExtremeWord())});
        break;
      default: body.addDouble(rng.Chance(0.5f) ? std::numeric_limits<double>::quiet_NaN() : 1e300);
    }
  }
  const auto bytes = body.getBytes(0);
  return bytes ? Bytes(bytes->begin() + kShortHeaderSize, bytes->end()) : Bytes{};
}

std::string Printable(const Bytes& input) {
  std::string text;
  for (uint8_t byte : input) text += fmt::format("{:02x} ", byte);
  return text;
}

bool IsLoaded() { return Core::Exists() && Core::Instance()->network && Core::Instance()->network->IsPlayerLoaded(); }

Bytes AnyBody(Mutator& mutator, const std::vector<Bytes>& seeds) {
  const float kind = mutator.Random().Value();
  return !seeds.empty() && kind < 0.6f ? mutator.Mutate(mutator.Random().Pick(seeds))
         : kind < 0.8f                 ? TypedBody(mutator)
                                       : mutator.RandomBytes(48);
}

// Sends one message and plays on until the game is back, however it took it.
class Target {
 public:
  Target() : _game({.bots = 2}) {}

  // A little play that makes the server send the messages of other players and cars, whose bodies are sound ones
  // to spoil.
  void Rehearse() {
    const Vec3 near = Server::Presence::kStartPosition + Vec3(-3, 0, 7);
    _other.emplace(_game.Join("Greta", R"({"garage": [{"model": 1}]})"));
    _other->ReportOnFoot(near, {});
    _game.RunFor(1);
    _other->SpawnCar(0, near, {0, 90, 0});
    _game.RunFor(1);
    _other->EnterOwnCar();
    _other->ReportCar(near + Vec3(2, 0, 0), {0, 90, 0});
    _game.RunFor(1);
    _other->LeaveCar(near + Vec3(0, 0, -2.5f));
    _game.RunFor(1);
    ParkCar(_game, 1, near + Vec3(0, 0, 12));
  }

  Journey& Game() { return _game; }
  int Restarts() const { return _restarts; }

  void Send(ServerEvent id, const Bytes& body) {
    PacketWriteRequest packet;
    for (uint8_t byte : body) packet.addByte(byte);
    const Clock::time_point start = Clock::now();
    try {
      _game.GetSession().Send(id, packet);
      _game.RunFrames(3);
      // Lines of any level are an allowed answer to rubbish.
      const std::vector<std::string> errors = _game.TakeErrors();
      if (!IsLoaded() ||
          std::ranges::any_of(errors, [](const std::string& line) { return line.find("RestartGame") != line.npos; })) {
        ++_restarts;
        _game.WaitUntil("the restart", [this] { return !IsLoaded(); });
        _game.WaitUntil(
            "the game to load again", [this] { return IsLoaded(); }, 60);
        _game.WaitForPlayer();
        _game.TakeErrors();
      }
    } catch (...) {
      ADD_FAILURE() << "message " << static_cast<int>(id) << " with the body " << Printable(body);
      throw;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(seconds, kLongestInput) << "message " << static_cast<int>(id) << " with the body " << Printable(body);
  }

 private:
  Journey _game;
  std::optional<ScriptedPlayer> _other;
  int _restarts = 0;
};

TEST(HostileInput, EveryHandledMessage) {
  Target target;
  target.Rehearse();
  const std::span<const Handler> handlers = AllHandlers();
  std::map<ServerEvent, std::vector<Bytes>> sound;
  for (const Handler& handler : handlers) {
    for (const PacketReadRequest& packet : target.Game().Received().All(handler.id)) {
      sound[handler.id].push_back(BodyOf(packet));
    }
  }

  Mutator mutator(FuzzSeed());
  const int count = FuzzCount(static_cast<int>(handlers.size()) * 2);
  const auto withSeeds = std::ranges::count_if(sound, [](const auto& entry) { return !entry.second.empty(); });
  std::map<ServerEvent, int> fed;
  for (int i = 0; i < count; ++i) {
    const Handler& handler = handlers[i % handlers.size()];
    const auto& seeds = sound[handler.id];
    target.Send(handler.id, AnyBody(mutator, seeds));
    ++fed[handler.id];
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(fed.size(), handlers.size()) << "every handler was fed";
  fmt::print("{} messages to {} handlers ({} with sound bodies to spoil); {} lost-connection restarts.\n", count,
             handlers.size(), withSeeds, target.Restarts());
}

// A message may come before the player has loaded, which some handlers must cope with and the rest must drop.
TEST(HostileInput, EveryHandledMessageWhileTheGameStarts) {
  Journey game({.waitForPlayer = false});
  const auto isLoggedIn = [&] {
    try {
      return !game.GetSession().IsLoaded();
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  game.WaitUntil("the login", isLoggedIn, 60);

  const std::span<const Handler> handlers = AllHandlers();
  Mutator mutator(FuzzSeed());
  const int count = FuzzCount(static_cast<int>(handlers.size()) * 2);
  for (int i = 0; i < count && !IsLoaded(); ++i) {
    const Handler& handler = handlers[i % handlers.size()];
    PacketWriteRequest packet;
    for (uint8_t byte : AnyBody(mutator, {})) packet.addByte(byte);
    if (isLoggedIn()) game.GetSession().Send(handler.id, packet);
    game.RunFrames();
  }
  game.WaitUntil("the game to load", IsLoaded, 120);
  game.WaitForPlayer();
  game.TakeErrors();
}

}  // namespace
}  // namespace Velmora
