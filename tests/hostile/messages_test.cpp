// Every message that the client has a handler for, sent to a loaded game with hostile bodies. The ids come from the
// handler table, so a new handler is fed as soon as it is registered, and the sound bodies to spoil come from what the
// server sent in the journeys (corpus.txt). Each message must be applied, dropped with a log line, or end in the
// lost-connection restart, after which the game loads again.

#include <gmock/gmock.h>

#include "allocations/allocations.h"
#include "engine/core/log.h"
#include "input_watch.h"
#include "mutator.h"
#include "play/handler_table.h"
#include "protocol/network.h"
#include "server/modules/presence.h"
#include "server/session.h"
#include "startup/core.h"
#include "support/driver.h"
#include "support/journey.h"
#include "support/message_corpus.h"

namespace Velmora {
namespace {

constexpr double kLongestInput = 60;  // seconds of real time, a restart under the sanitizers included
// More than any body of these tests may make a handler ask for at once.
constexpr size_t kLargestAllocation = size_t{64} << 20;  // bytes

const MessageCorpus::Bodies& SoundBodies() {
  static const MessageCorpus::Bodies bodies = MessageCorpus::Read(VELMORA_CORPUS_FILE);
  return bodies;
}

const std::vector<Bytes>& SoundBodiesOf(ServerEvent id) {
  static const std::vector<Bytes> none;
  const auto found = SoundBodies().find(id);
  return found == SoundBodies().end() ? none : found->second;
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
      case 3: body.addString(mutator.HostileText()); break;
      case 4:
        body.addVec3({std::bit_cast<float>(mutator.ExtremeWord()), 175, std::bit_cast<float>(mutator.ExtremeWord())});
        break;
      default: body.addDouble(rng.Chance(0.5f) ? std::numeric_limits<double>::quiet_NaN() : 1e300);
    }
  }
  const auto bytes = body.getBytes(0);
  return bytes ? Bytes(bytes->begin() + kShortHeaderSize, bytes->end()) : Bytes{};
}

// Mostly a sound body spoilt; now and then one left whole, which arrives out of order (an update for an object that
// was never created, a removal twice), or fields of random kinds, or bytes at random.
Bytes AnyBody(Mutator& mutator, const std::vector<Bytes>& seeds) {
  const float kind = mutator.Random().Value();
  if (seeds.empty() || kind >= 0.8f) return kind < 0.9f ? TypedBody(mutator) : mutator.RandomBytes(48);
  const Bytes& seed = mutator.Random().Pick(seeds);
  return kind < 0.5f ? mutator.Mutate(seed) : kind < 0.65f ? mutator.SpoilString(seed) : seed;
}

std::string Named(const Handler& handler) {
  return fmt::format("message {} ({})", static_cast<int>(handler.id), handler.name);
}

bool IsLoaded() { return Core::Exists() && Core::Instance()->network && Core::Instance()->network->IsPlayerLoaded(); }

// A little play that makes the server send the messages of other players and cars, so that there are objects for
// the spoilt updates to reach.
ScriptedPlayer Rehearse(Journey& game) {
  const Vec3 near = Server::Presence::kStartPosition + Vec3(-3, 0, 7);
  ScriptedPlayer other = game.Join("Greta", R"({"garage": [{"model": 1}]})");
  other.ReportOnFoot(near, {});
  game.RunFor(1);
  other.SpawnCar(0, near, {0, 90, 0});
  game.RunFor(1);
  other.EnterOwnCar();
  other.ReportCar(near + Vec3(2, 0, 0), {0, 90, 0});
  game.RunFor(1);
  other.LeaveCar(near + Vec3(0, 0, -2.5f));
  game.RunFor(1);
  ParkCar(game, 1, near + Vec3(0, 0, 12));
  return other;
}

// Plays on until the game is back, after the restart that a message may have caused.
bool AwaitRestart(Journey& game) {
  const std::vector<std::string> errors = game.TakeErrors();
  const bool restarts = !IsLoaded() || std::ranges::any_of(errors, [](const std::string& line) {
    return line.find("RestartGame") != line.npos;
  });
  if (!restarts) return false;
  game.WaitUntil("the restart", [] { return !IsLoaded(); });
  game.WaitUntil("the game to load again", IsLoaded, 60);
  game.WaitForPlayer();
  game.TakeErrors();
  return true;
}

TEST(HostileInput, EveryHandlerHasSoundBodies) {
  for (const Handler& handler : AllHandlers()) {
    EXPECT_FALSE(SoundBodiesOf(handler.id).empty())
        << Named(handler) << " has no sound body in tests/hostile/corpus.txt to spoil. Play it in a journey and run "
        << "tests/hostile/record_corpus, or add a line by hand.";
  }
}

// Through the server and the transport, as a real message comes: a spoilt body that cuts a read short ends in the
// lost-connection restart.
TEST(HostileInput, EveryHandledMessage) {
  Journey game({.bots = 2});
  ScriptedPlayer other = Rehearse(game);
  const std::span<const Handler> handlers = AllHandlers();
  Mutator mutator(FuzzSeed());
  InputWatch watch(kLongestInput);
  const int count = FuzzCount(static_cast<int>(handlers.size()) * 2);
  int restarts = 0;
  for (int i = 0; i < count; ++i) {
    const Handler& handler = handlers[i % handlers.size()];
    const Bytes body = AnyBody(mutator, SoundBodiesOf(handler.id));
    PacketWriteRequest packet;
    for (uint8_t byte : body) packet.addByte(byte);
    watch.Begin(Named(handler), body);
    try {
      game.GetSession().Send(handler.id, packet);
      game.RunFrames(3);
      restarts += AwaitRestart(game);
    } catch (...) {
      ADD_FAILURE() << Named(handler) << " with the body " << Printable(body);
      throw;
    }
    watch.End();
  }
  fmt::print("{} messages to {} handlers; {} lost-connection restarts.\n", count, handlers.size(), restarts);
}

// Straight to the handlers, as the transport's dispatch calls them, with a frame every few messages: fast enough for a
// million inputs. A read cut short would restart the game; here the game goes on, with whatever the handler did
// before it, which asks more of the handlers than the real client does.
TEST(HostileInput, MessagesInBulk) {
  constexpr int kMessagesPerFrame = 25;
  Journey game({.bots = 2});
  ScriptedPlayer other = Rehearse(game);
  const std::span<const Handler> handlers = AllHandlers();
  InputWatch watch(kLongestInput);

  const auto feed = [&](const Handler& handler, const Bytes& body) {
    PacketWriteRequest write;
    for (uint8_t byte : body) write.addByte(byte);
    std::optional<Bytes> bytes = write.getBytes(static_cast<uint8_t>(handler.id));
    if (!bytes) return false;  // too long for the wire
    PacketReadRequest packet(std::move(*bytes));
    watch.Begin(Named(handler), body);
    AllocationWatch::Reset();
    Guarded("a network handler", [&] { handler(*Core::Instance()->network, packet); });
    watch.End();
    EXPECT_LT(AllocationWatch::Largest(), kLargestAllocation)
        << Named(handler) << " asks for " << AllocationWatch::Largest() << " bytes with " << Printable(body);
    return packet.HasOverrun();
  };

  // The recorded bodies are sound ones, as long as the handlers read what the journeys were sent.
  for (const Handler& handler : handlers) {
    for (const Bytes& body : SoundBodiesOf(handler.id)) {
      EXPECT_FALSE(feed(handler, body)) << "The recorded body of " << Named(handler)
                                        << " is cut short: " << Printable(body)
                                        << ". Run tests/hostile/record_corpus again.";
    }
    game.RunFrames();
    AwaitRestart(game);
  }

  Mutator mutator(FuzzSeed());
  const int count = FuzzCount(3000);
  int fed = 0, overruns = 0, dropped = 0, restarts = 0;
  const Handler* last = nullptr;
  Bytes lastBody;
  bool lastOverran = false;
  for (; fed < count && !testing::Test::HasFailure(); ++fed) {
    // Now and then the same message twice. Once a read has passed a message's end the game takes nothing more from
    // the connection, so the second copy of such a message is dropped, as the game drops it.
    const bool repeats = last && mutator.Random().Chance(0.03f);
    const Handler& handler = repeats ? *last : handlers[fed % handlers.size()];
    if (!repeats) lastBody = AnyBody(mutator, SoundBodiesOf(handler.id));
    last = &handler;
    if (repeats && lastOverran) {
      ++dropped;
    } else {
      lastOverran = feed(handler, lastBody);
      overruns += lastOverran;
    }
    if (fed % 50'000 == 0 && fed > 0) fmt::print(stderr, "{} messages so far\n", fed);
    if (fed % kMessagesPerFrame == kMessagesPerFrame - 1) {
      watch.Begin("the frame after " + Named(handler), lastBody);
      game.RunFrames();
      restarts += AwaitRestart(game);
      watch.End();
    }
  }
  game.RunFrames();
  restarts += AwaitRestart(game);
  fmt::print("{} messages to {} handlers; {} cut short, {} dropped after one, {} restarts.\n", fed, handlers.size(),
             overruns, dropped, restarts);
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
    for (uint8_t byte : AnyBody(mutator, SoundBodiesOf(handler.id))) packet.addByte(byte);
    if (isLoggedIn()) game.GetSession().Send(handler.id, packet);
    game.RunFrames();
  }
  game.WaitUntil("the game to load", IsLoaded, 120);
  game.WaitForPlayer();
  game.TakeErrors();
}

}  // namespace
}  // namespace Velmora
