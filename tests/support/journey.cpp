// Starting and running a journey, and its view of the server and the log.

#include "support/journey.h"

#include <cstdio>
#include <thread>

#include "engine/core/random.h"
#include "platform/app_settings.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/alt_server.h"
#include "settings/save_load_settings.h"
#include "startup/core.h"
#include "support/journey_rig.h"
#include "support/shots.h"

namespace Velmora {
namespace {

// Seconds; limits both a single wait for background loads and the wait for the player.
constexpr double kLongestStartUp = 45;

// Null until the game has created its core, which the first frames have to cope with.
Network* CurrentNetwork() { return Core::Exists() ? Core::Instance()->network.Get() : nullptr; }

auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

// A missing clock is the mark of real sockets: RunFrame and SkipCalendar test for it instead of
// keeping a flag.
JourneyRig::JourneyRig(const JourneyOptions& options)
    : clock(options.realSockets ? nullptr : std::make_unique<DrivenClock>()),
      waitsForLoads(options.waitsForLoads),
      standIn(options) {
  // The fixed seed gives each journey the same random numbers from the start.
  Random::Seed(1);
  Log::SetPrintedLevel(std::getenv("VELMORA_LOG") ? LogLevel::Info : LogLevel::Error);
  // Subscribed before the client is created, so lines from its start-up are caught as well. Errors
  // are kept twice: `errors` is emptied as tests take them, while `lines` stays whole for Logged.
  Log::OnEntry().Subscribe(this, [this](const LogEntry& entry) {
    lines.push_back(entry.message);
    if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
    int id = 0;
    // Picks the packet's id out of the reader's own message, so rewording that message would
    // silently end the match. The id must fit a byte before it is cast to an event and reported to
    // the corpus as refused.
    if (std::sscanf(entry.message.c_str(), "Read past the end of packet %d", &id) == 1 && id >= 0 && id < 256) {
      standIn.corpus.Refuse(static_cast<ServerEvent>(id));
    }
  });

  ClientOptions start;
  start.apiUrl = standIn.Address();
  start.contentUrl = standIn.Address() + "/content/";
  start.application.services = {.dataFolder = options.dataFolder,
                                .device = options.device,
                                .isIsolated = true,
                                .keepsAttachBudget = options.realSockets || !options.waitsForLoads};
  // A window wins over everything; otherwise frames are drawn offscreen only if a shot folder is
  // set or `drawn` asks for it, and not at all if neither holds.
  start.application.render = {.display = options.windowed                         ? Display::Window
                                         : ShotFolder().empty() && !options.drawn ? Display::Headless
                                                                                  : Display::Offscreen,
                              .size = options.size};
  start.application.audio = AudioOutput::None;
  client.emplace(start);
  SaveLoadSettings::SetLanguage(options.language);  // GameSettings loads later, after the test has stored its own
  Terms::SetLanguage(options.language);
}

void JourneyRig::RunFrame() {
  for (const auto& step : frameSteps) step();
  Network* network = CurrentNetwork();
  standIn.Exchange(network ? network->altServer.get() : nullptr);
  if (clock && waitsForLoads) {
    if (!ServicesSystem::WaitForBackgroundWork(kLongestStartUp)) throw std::runtime_error("A load never finished");
  } else {
    // The beat of the game's own loop: a frame begins a frame's time after the last one began, or at once if late.
    const auto now = std::chrono::steady_clock::now();
    // Taking the later of the two drops lost time instead of making it up: after a frame that took
    // 50 ms instead of 33, the next starts at once, and no burst of short frames follows.
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(Journey::kFrame)),
                         now);
    if (clock) {
      std::this_thread::sleep_until(nextFrame);
    } else {
      standIn.Serve(nextFrame - now);
    }
  }
  if (clock) clock->Advance(Journey::kFrame);
  client->RunFrame();
}

Journey::Journey(JourneyOptions options) : _rig(std::make_unique<JourneyRig>(options)) {
  // The rig has built the client by now but run no frame, so preferences stored here are in place
  // before the game's first frame.
  if (options.prepare) options.prepare();
  if (options.waitForPlayer) WaitForPlayer();
}

Journey::~Journey() {
  // The order matters: labels can be checked only while the client lives, and the errors are taken
  // after it is gone, so that those logged during shutdown count too.
  CheckLabels();
  EXPECT_THAT(_rig->clippedLabels, testing::IsEmpty()) << "Labels were clipped";
  _rig->client.reset();
  // A missing term is among these.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Error lines were logged";
}

void Journey::RunFrames(int count) {
  while (count-- > 0) _rig->RunFrame();
}

// At 30 frames a second, 1.5 s is 45 frames.
void Journey::RunFor(double seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

void Journey::SkipCalendar(double seconds) {
  if (!_rig->clock) throw std::logic_error("The calendar moves on by itself in real time");
  _rig->clock->SkipCalendar(seconds);
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  // The condition is tested before any frame runs, so one that already holds costs nothing. For 30
  // s there are 900 frames and 901 tests, the last one after the final frame.
  for (int left = RoundToInt(seconds / kFrame); !condition(); RunFrames()) {
    if (left-- > 0) continue;
    // Taken before the throw, while the screen still shows what the wait was stuck on.
    Shot("failure");
    throw std::runtime_error(fmt::format("Waited {} s in vain for {}", seconds, what));
  }
}

void Journey::WaitForPlayer() {
  // There is no session until the player has logged in, so this covers the login as well as the
  // loading.
  const auto isLoaded = [this] {
    const Server::Session* session = _rig->standIn.PlayerSession();
    return session && session->IsLoaded();
  };
  WaitUntil("the player to load", isLoaded, kLongestStartUp);
}

// Needs a player in the world: a journey started with `waitForPlayer` off has to call
// WaitForPlayer first.
Player& Journey::GetPlayer() const { return *Player::instance(); }
Network& Journey::GetNetwork() const { return *Core::Instance()->network; }
Server::GameServer& Journey::GetServer() const { return _rig->standIn.server; }
PacketLog<ServerAction>& Journey::Sent() const { return _rig->standIn.sent; }
PacketLog<ServerEvent>& Journey::Received() const { return _rig->standIn.received; }

// The reference belongs to the current login, so fetch it again after a reconnect instead of
// keeping it.
Server::Session& Journey::GetSession() const {
  Server::Session* session = _rig->standIn.PlayerSession();
  if (!session) throw std::runtime_error("The player is not logged in");
  return *session;
}

void Journey::Push(ServerEvent event, const PacketWriteRequest& body) {
  GetSession().Send(event, body);
  RunFrames(2);
}

ScriptedPlayer Journey::Join(const std::string& name, const std::string& account) {
  return _rig->standIn.Join(name, account);
}

void Journey::EveryFrame(std::function<void()> step) { _rig->frameSteps.push_back(std::move(step)); }
void Journey::SetServerUp(bool isUp) { _rig->standIn.SetUp(isUp); }
void Journey::SetServerSilent(bool isSilent) { _rig->standIn.isSilent = isSilent; }

void Journey::SetApiAnswer(int status, std::string body, int bytesPerSecond) {
  _rig->standIn.SetApiAnswer({.status = status, .body = std::move(body), .bytesPerSecond = bytesPerSecond});
}

void Journey::BreakContent(std::string pathPart) { _rig->standIn.BreakContent(std::move(pathPart)); }

void Journey::ChangeContent(std::string pathPart, std::function<std::string(std::string)> change) {
  _rig->standIn.ChangeContent(std::move(pathPart), std::move(change));
}

void Journey::ExpectError(std::string_view text, double seconds) {
  // Delivery comes first, so that lines logged since the last one reach `errors`. All matches are
  // removed, not just one, or a repeated error would still fail the check at the journey's end.
  const auto takeAny = [this, text] {
    Log::Deliver();
    return std::erase_if(_rig->errors, Containing(text)) > 0;
  };
  WaitUntil(fmt::format("the error \"{}\"", text), takeAny, seconds);
}

std::vector<std::string> Journey::TakeErrors() {
  Log::Deliver();
  // Leaves the list empty, so a second call returns only what was logged in between, and errors
  // taken here no longer fail the destructor.
  return std::exchange(_rig->errors, {});
}

bool Journey::Logged(std::string_view text) const {
  Log::Deliver();
  // Searches `lines`, from which taking errors removes nothing, so an error already expected is
  // still found.
  return std::ranges::any_of(_rig->lines, Containing(text));
}

}  // namespace Velmora
