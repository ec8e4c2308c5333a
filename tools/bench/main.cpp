// velmora-bench [--json] [SCENARIO...]: plays the real client against the stand-in server through set scenes and
// prints what its frames cost. Each scenario runs in a process of its own, since the game keeps process-wide state.
// Nothing here judges the figures: this machine's times are too noisy for that.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "allocations/allocations.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/scene/loop.h"
#include "other_players/enemies.h"
#include "player/layers.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/server_event.h"
#include "server/game_server.h"
#include "server/login_answer.h"
#include "server/modules/presence.h"
#include "server/session.h"
#include "settings/game_settings.h"
#include "startup/core.h"
#include "support/driver.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

using Clock = std::chrono::steady_clock;

// From the first phase of a frame to the end of its last: input, the game, drawing and presenting. The stand-in
// server's share of the process, which runs between frames, is left out.
class FrameRecorder : public Tracked {
 public:
  FrameRecorder() {
    Loop::On(Phase::Input).Subscribe(this, [this] {
      _start = Clock::now();
      _startWork = ThreadMilliseconds();
      if (_isOn) _count.emplace();
    });
    Loop::On(Phase::Present).Subscribe(this, [this] {
      if (!_count) return;
      allocations += _count->Count();
      _count.reset();
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _start).count());
      work.push_back(ThreadMilliseconds() - _startWork);
      drawCalls += Render::Stats().drawCalls;
      triangles += Render::Stats().triangles;
    });
  }

  void SetOn(bool isOn) {
    _isOn = isOn;
    if (isOn) shadersBefore = Render::ShaderCount();
  }

  std::vector<double> frames;  // milliseconds
  // Milliseconds of processor time that the main thread spent in each; less than the frame when it had to wait for a
  // processor, as on a shared machine.
  std::vector<double> work;
  long allocations = 0, drawCalls = 0, triangles = 0;
  int shadersBefore = 0;  // shader variants built before the measured frames

 private:
  static double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  }

  bool _isOn = false;
  Clock::time_point _start;
  double _startWork = 0;
  std::optional<AllocationCount> _count;  // the main thread's, from a frame's input to its presenting
};

struct Figures {
  std::string scenario;
  double median = 0, p99 = 0, worst = 0;
  long drawCalls = 0, triangles = 0, allocations = 0;  // per frame
  double peakMib = 0;
  std::string note;
};

Figures Summarise(std::string scenario, FrameRecorder& recorder) {
  Figures figures{.scenario = std::move(scenario)};
  std::vector<double> frames = recorder.frames;
  if (frames.empty()) return figures;
  std::ranges::sort(frames);
  const auto count = static_cast<long>(frames.size());
  figures.median = frames[frames.size() / 2];
  figures.p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  figures.worst = frames.back();
  figures.drawCalls = recorder.drawCalls / count;
  figures.triangles = recorder.triangles / count;
  figures.allocations = recorder.allocations / count;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  figures.peakMib = usage.ru_maxrss / 1024.0;
  if (const int shaders = Render::ShaderCount(); shaders > 0) {
    figures.note = fmt::format("{} shader variants built before, {} within", recorder.shadersBefore,
                               shaders - recorder.shadersBefore);
  }
  return figures;
}

// Other players walking and driving in circles round a point, reported ten times a second as the server would.
class Crowd {
 public:
  static constexpr int kFirstPlayer = 100'000, kFirstCar = 200'000, kFirstDriver = 300'000;
  static constexpr double kReportInterval = 0.1;

  Crowd(Journey& game, int players, int cars, std::function<Vec3()> centre, float nearest, float farthest)
      : _session(game.GetSession()), _centre(std::move(centre)) {
    Rng rng(7);
    for (int i = 0; i < players; ++i) _walkers.push_back({rng.Range(nearest, farthest), rng.Range(0.0f, 6.28f), 1.4f});
    for (int i = 0; i < cars; ++i) _drivers.push_back({rng.Range(nearest, farthest), rng.Range(0.0f, 6.28f), 10});
    game.EveryFrame([this] { Report(); });
    game.RunFor(0.3);
    Introduce();
    game.RunFor(4);
  }

 private:
  struct Circler {
    float radius, angle, speed;  // metres, radians, m/s
  };

  Vec3 PositionOf(const Circler& circler) const {
    return _centre() + Vec3(std::cos(circler.angle), 0, std::sin(circler.angle)) * circler.radius;
  }
  static Vec3 EulerOf(const Circler& circler) { return {0, -circler.angle * kRadToDeg, 0}; }

  void Report() {
    const double now = Server::GameServer::Now();
    if (now < _nextReport) return;
    _nextReport = now + kReportInterval;
    for (size_t i = 0; i < _walkers.size(); ++i) {
      Circler& walker = _walkers[i];
      walker.angle += walker.speed * kReportInterval / walker.radius;
      PacketWriteRequest sample;
      sample.addInt(kFirstPlayer + i).addVec3(PositionOf(walker)).addVec3(EulerOf(walker)).addDouble(now);
      _session.Send(ServerEvent::getPlayers, sample.addBool(false).addBool(false));
    }
    for (size_t i = 0; i < _drivers.size(); ++i) {
      Circler& driver = _drivers[i];
      driver.angle += driver.speed * kReportInterval / driver.radius;
      PacketWriteRequest sample;
      sample.addInt(kFirstCar + i).addDouble(now).addVec3(PositionOf(driver)).addVec3(EulerOf(driver));
      _session.Send(ServerEvent::getCars, sample.addBool(false).addByte(0));
    }
  }

  void Introduce() {
    constexpr int kModels[] = {1, 2, 3, 4, 5, 6, 7};
    PacketWriteRequest players;
    players.addShort(static_cast<int16_t>(_walkers.size()));
    for (int i = 0; i < static_cast<int>(_walkers.size()); ++i) {
      players.addInt(kFirstPlayer + i).addString(fmt::format("Walker {}", i)).addString("");
      players.addInt(i % 8).addInt(-1).addInt(-1).addInt(-1).addInt(i % 58).addInt(-1).addInt(0).addBool(false);
    }
    _session.Send(ServerEvent::getPlayersInit, players);
    PacketWriteRequest cars;
    cars.addShort(static_cast<int16_t>(_drivers.size()));
    for (int i = 0; i < static_cast<int>(_drivers.size()); ++i) {
      cars.addInt(kFirstCar + i).addShort(kModels[i % std::size(kModels)]).addInt(kFirstDriver + i).addBool(false);
      cars.addInt(-1).addInt(-1).addFloat(0).addShort(1);
      Server::WriteTuning(cars, {});
      cars.addInt(kFirstDriver + i).addInt(i % 8).addInt(-1).addString(fmt::format("Driver {}", i)).addString("");
      cars.addInt(-1).addInt(-1).addInt(-1);
    }
    _session.Send(ServerEvent::getCarsInit, cars);
  }

  Server::Session& _session;
  std::function<Vec3()> _centre;
  std::vector<Circler> _walkers, _drivers;
  double _nextReport = 0;
};

JourneyOptions Preset(GraphicType preset) {
  return {.windowed = true, .prepare = [preset] {
            GameSettings& settings = GameSettings::Instance();
            settings.SetGraphic(preset);
            settings.SetFPSLimit(FPSLimit::Unlimited);
            settings.SetDayNightMode(DayNightCycleMode::Day);
          }};
}

// Follows the lanes towards the village for that long. The drive is cut off by its time limit, which throws.
void DriveFor(Journey& game, double seconds) {
  try {
    DriveTo(game, WorldSites::Get().Find("village").position, seconds);
  } catch (const std::runtime_error&) {
  }
}

Figures Street(const std::string& name, GraphicType preset) {
  Journey game(Preset(preset));
  StartDriving(game, 1);
  Crowd crowd(
      game, 0, 8, [&game] { return game.Position(); }, 12, 60);
  FrameRecorder recorder;
  DriveFor(game, 2);
  recorder.SetOn(true);
  DriveFor(game, 30);
  return Summarise(name, recorder);
}

Figures Square() {
  Journey game(Preset(GraphicType::Low));
  const Vec3 start = game.Position();
  Crowd crowd(
      game, 50, 20, [start] { return start; }, 6, 45);
  FrameRecorder recorder;
  recorder.SetOn(true);
  game.RunFor(20);
  return Summarise("square", recorder);
}

Figures CrowdOf(const std::string& name, int players, int cars) {
  Journey game;
  Crowd crowd(
      game, players, cars, [] { return Server::Presence::kStartPosition; }, 8, 100);
  FrameRecorder recorder;
  recorder.SetOn(true);
  game.RunFor(10);
  Figures figures = Summarise(name, recorder);
  int shownPlayers = 0, shownCars = 0;
  game.GetPlayer().enemies->ForEachShownPlayer([&](const Enemie&, Vec3) { ++shownPlayers; });
  game.GetPlayer().enemies->ForEachShownCar([&](const Enemie&, Vec3) { ++shownCars; });
  figures.note = fmt::format("{} players and {} cars shown", shownPlayers, shownCars);
  return figures;
}

// A route that can be followed by distance: world positions, metres along it.
class Path {
 public:
  explicit Path(std::vector<Vec3> points) : _points(std::move(points)) {
    _lengths.push_back(0);
    for (size_t i = 1; i < _points.size(); ++i)
      _lengths.push_back(_lengths.back() + Distance(_points[i - 1], _points[i]));
  }

  float Length() const { return _lengths.back(); }
  Vec3 PositionAt(float distance) const {
    const size_t i = SegmentAt(distance);
    return Lerp(_points[i - 1], _points[i], InverseLerp(_lengths[i - 1], _lengths[i], distance));
  }
  Vec3 DirectionAt(float distance) const {
    const size_t i = SegmentAt(distance);
    return Normalized(_points[i] - _points[i - 1]);
  }

 private:
  size_t SegmentAt(float distance) const {
    const auto after = std::ranges::upper_bound(_lengths, distance) - _lengths.begin();
    return std::clamp<size_t>(after, 1, _points.size() - 1);
  }

  std::vector<Vec3> _points;
  std::vector<float> _lengths;
};

// The own car is carried along the lanes at 200 km/h, for 8 km, there and back again as far as it takes. The frames
// keep the game's beat in real time and never wait for the loads, so the ground has to keep up as it would in play.
Figures Stream() {
  constexpr float kSpeed = 200 / 3.6f;  // m/s
  constexpr float kDrive = 8000;        // metres
  // Where the ground must be, in seconds ahead of the car at its speed.
  constexpr float kGroundAhead[] = {0, 1, 2};

  Journey game({.waitsForLoads = false});
  StartDriving(game, 6);
  Player& player = game.GetPlayer();
  Object& car = *player.car;
  for (RigidBody* body : car.GetAllInChildren<RigidBody>()) body->SetKinematic(true);

  const Vec3 start = game.Position(), village = WorldSites::Get().Find("village").position;
  std::vector<Vec3> points = FindRoute(start, village);
  for (const Vec3& back : FindRoute(village, start)) points.push_back(back);
  const Path path(std::move(points));

  int shifts = 0;
  Tracked owner;
  player.OnDifferencePosition.Subscribe(&owner, [&] { ++shifts; });
  int framesOutrun = 0;
  const auto hasGround = [&](float along) {
    const Vec3 above = player.ToLocal(path.PositionAt(along)) + kUp * 20.0f;
    return Physics::Raycast(above, kDown, 60, Layers::kGroundMask).has_value();
  };
  FrameRecorder recorder;
  recorder.SetOn(true);
  const Clock::time_point began = Clock::now();
  const float length = std::min(kDrive, path.Length());
  for (float along = 0; along < length; along += kSpeed * static_cast<float>(Journey::kFrame)) {
    car.SetPose(player.ToLocal(path.PositionAt(along)), LookRotation(Horizontal(path.DirectionAt(along))));
    game.RunFrames();
    const auto isMissing = [&](float seconds) { return !hasGround(along + kSpeed * seconds); };
    if (std::ranges::any_of(kGroundAhead, isMissing)) ++framesOutrun;
  }
  Figures figures = Summarise("stream", recorder);
  figures.note = fmt::format(
      "{:.0f} m at {:.0f} km/h in {:.0f} s real, {} origin shifts; {} frames of {} without the ground under the car or "
      "2 s ahead; the main thread's own work at most {:.2f} ms a frame",
      length, kSpeed * 3.6f, std::chrono::duration<double>(Clock::now() - began).count(), shifts, framesOutrun,
      recorder.frames.size(), std::ranges::max(recorder.work));
  return figures;
}

bool IsLoaded() { return Core::Exists() && Core::Instance()->network && Core::Instance()->network->IsPlayerLoaded(); }

// Launch until the client has counted the player loaded and sent OnPlayerLoad. The milestones are start-up's steps as
// the game reports them to analytics, timed when the frame's log is delivered.
Figures Start() {
  const Clock::time_point launch = Clock::now();
  const auto since = [launch] { return std::chrono::duration<double>(Clock::now() - launch).count(); };
  std::optional<FrameRecorder> recorder;
  std::vector<double> milestones;
  std::optional<double> loaded;
  std::string sceneBuilt = "no game scene built";
  Journey game({.realSockets = true, .prepare = [&] {
                  recorder.emplace();
                  recorder->SetOn(true);
                  Log::OnEntry().Subscribe(&*recorder, [&](const LogEntry& entry) {
                    if (entry.message.find("step_name : ") != std::string::npos) milestones.push_back(since());
                    if (entry.message.starts_with("Built the scene Game Scene ")) sceneBuilt = entry.message;
                  });
                  Loop::On(Phase::Present).Subscribe(&*recorder, [&] {
                    if (!loaded && IsLoaded()) loaded = since();
                  });
                }});
  Figures figures = Summarise("start", *recorder);
  figures.note =
      fmt::format("{:.2f} s from launch to OnPlayerLoad, on real sockets and the real clock; its steps at {:.2f} s; {}",
                  loaded.value_or(since()), fmt::join(milestones, ", "), sceneBuilt);
  return figures;
}

// What the process holds, read from /proc and the allocator. Live memory is what the allocator has handed out; the
// resident figure also holds the pages that it keeps free.
struct Holdings {
  double residentMib = 0, liveMib = 0;
  long threads = 0, openFiles = 0;

  static Holdings Now() {
    const auto count = [](const char* folder) {
      return static_cast<long>(std::distance(std::filesystem::directory_iterator(folder), {}));
    };
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(statm);
    }
    const struct mallinfo2 allocator = mallinfo2();
    return {resident * sysconf(_SC_PAGESIZE) / 1048576.0, (allocator.uordblks + allocator.hblkhd) / 1048576.0,
            count("/proc/self/task"), count("/proc/self/fd")};
  }
};

// An hour of game time in twenty stretches: each looks at the phone, calls a car, drives, and ends with the server
// going down and up again.
Figures Soak() {
  constexpr int kStretches = 20;
  constexpr int kStretchesInTenMinutes = 3;
  constexpr size_t kMostFrames = 150'000;  // about 5000 s at 30 frames a second
  Journey game({.bots = 8});
  FrameRecorder recorder;
  // So that the bench's own record of the hour does not grow the figures it reports.
  recorder.frames.reserve(kMostFrames);
  recorder.work.reserve(kMostFrames);
  recorder.SetOn(true);
  Holdings early;
  const Vec3 start = game.Position();
  for (int stretch = 0; stretch < kStretches; ++stretch) {
    // The server brings the player back where the drive ended; each stretch begins, and both readings are taken,
    // at the start among the same surroundings.
    game.JumpTo(start);
    if (stretch == kStretchesInTenMinutes) early = Holdings::Now();
    game.Tap("Hud/Phone");
    game.RunFor(5);
    game.Tap("Phone/Close");
    StartDriving(game, 1 + stretch % 6);
    DriveFor(game, 150);
    game.SetServerUp(false);
    game.WaitUntil("the lost connection", [] { return !IsLoaded(); });
    game.SetServerUp(true);
    game.WaitUntil("the game to load again", IsLoaded, 120);
    game.WaitForPlayer();
    game.TakeErrors();
    // The journey's own record of the wire, which would grow all hour.
    game.Sent().Clear();
    game.Received().Clear();
  }
  game.JumpTo(start);
  const Holdings last = Holdings::Now();
  Figures figures = Summarise("soak", recorder);
  const auto change = [](double from, double to) { return (to / from - 1) * 100; };
  figures.note = fmt::format(
      "{:.0f} s of game time; after ten minutes and at the end: resident {:.0f} and {:.0f} MiB ({:+.1f} %), live "
      "{:.1f} "
      "and {:.1f} MiB ({:+.1f} %), threads {} and {}, open files {} and {}",
      recorder.frames.size() * Journey::kFrame, early.residentMib, last.residentMib,
      change(early.residentMib, last.residentMib), early.liveMib, last.liveMib, change(early.liveMib, last.liveMib),
      early.threads, last.threads, early.openFiles, last.openFiles);
  return figures;
}

Figures Run(const std::string& scenario) {
  if (scenario == "street") return Street(scenario, GraphicType::Low);
  if (scenario == "street-normal") return Street(scenario, GraphicType::Normal);
  if (scenario == "street-maximum") return Street(scenario, GraphicType::Maximum);
  if (scenario == "square") return Square();
  if (scenario == "crowd") return CrowdOf(scenario, 200, 100);
  if (scenario == "crowd-x10") return CrowdOf(scenario, 2000, 1000);
  if (scenario == "stream") return Stream();
  if (scenario == "start") return Start();
  if (scenario == "soak") return Soak();
  throw std::invalid_argument("no scenario " + scenario);
}

void Print(const Figures& figures, bool isJson) {
  if (isJson) {
    fmt::print(R"({{"scenario": "{}", "median_ms": {:.2f}, "p99_ms": {:.2f}, "worst_ms": {:.2f}, "draw_calls": {}, )"
               R"("triangles": {}, "allocations": {}, "peak_mib": {:.0f}}})"
               "\n",
               figures.scenario, figures.median, figures.p99, figures.worst, figures.drawCalls, figures.triangles,
               figures.allocations, figures.peakMib);
  } else {
    fmt::print(
        "{:<14} median {:6.2f} ms  p99 {:6.2f} ms  worst {:6.2f} ms  {:4} draws  {:7} triangles  {:5} allocations"
        "  peak {:4.0f} MiB{}\n",
        figures.scenario, figures.median, figures.p99, figures.worst, figures.drawCalls, figures.triangles,
        figures.allocations, figures.peakMib, figures.note.empty() ? "" : "  (" + figures.note + ")");
  }
  std::fflush(stdout);
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv) {
  const std::vector<std::string> all = {"street",    "street-normal", "street-maximum", "square", "crowd",
                                        "crowd-x10", "stream",        "start",          "soak"};
  CLI::App app("Plays the client through set scenes and prints what its frames cost.");
  bool isJson = false;
  std::vector<std::string> scenarios;
  app.add_flag("--json", isJson, "One JSON object a line");
  app.add_option("scenario", scenarios, "Which to run; all when none is named")->check(CLI::IsMember(all));
  CLI11_PARSE(app, argc, argv);
  if (scenarios.empty()) scenarios = all;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Velmora::RenderSystem::LeaveCoresForTheGame();

  int failures = 0;
  for (const std::string& scenario : scenarios) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        Velmora::Print(Velmora::Run(scenario), isJson);
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", scenario, error.what());
        std::_Exit(1);
      }
      // The game's teardown is not measured, and a journey's checks are not the bench's business.
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
