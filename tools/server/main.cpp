/*
 * Turns the command line into GameServer options, starts the game and web hosts, and loops until a
 * signal asks it to stop. main parses and checks the options, installs the signal handlers and
 * calls Run. Run builds the server, then the game host on it, then the web host, which needs the
 * game host's ports; after that it alternates between polling the game host and ticking the
 * server. A standard exception from Run is printed and becomes a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/hosts/game_host.h"
#include "server/modules/cars.h"
#include "server/modules/vip_levels.h"
#include "server/web_site.h"

namespace {

using namespace Velmora;
using namespace Velmora::Server;

constexpr Milliseconds kTick{10};
constexpr int kMostBots = 2000;

// Set by the signal handler and read by the loop in Run; volatile sig_atomic_t is a type that a
// handler may write.
volatile std::sig_atomic_t isStopping = 0;

// "ID=LEVEL": an account's user id and a VIP level.
std::optional<std::pair<int, int>> ParseVipGrant(const std::string& grant) {
  // from_chars stops at the first character it cannot use, so the end positions are checked as
  // well as the errors: "12=3" gives (12, 3), while "12", "12=" and "12=3x" give nothing.
  int id = 0;
  int level = 0;
  const char* const end = grant.data() + grant.size();
  const auto [afterId, idError] = std::from_chars(grant.data(), end, id);
  if (idError != std::errc() || afterId == end || *afterId != '=') return std::nullopt;
  const auto [afterLevel, levelError] = std::from_chars(afterId + 1, end, level);
  if (levelError != std::errc() || afterLevel != end || level < 0 || level >= VipLevels::kLevels) return std::nullopt;
  return std::pair(id, level);
}

void Run(int port, const GameServer::Options& options, const std::map<int, int>& vipLevels) {
  GameServer server(options);
  // Set before the hosts exist, so that no login can arrive ahead of these settings.
  server.Get<Cars>().parksFirstCar = true;
  server.Get<VipLevels>().grants = vipLevels;
  GameHost gameHost(server);
  const WebHost webHost(port, WebSite{BuiltContentFolder(), gameHost.TcpPort(), gameHost.WebSocketPort()});

  fmt::print(
      "{0}\nVelmora's stand-in server, for play and tests on this machine. It is not a live server.\n"
      "Join it with: velmora --api {0} --content {0}/content/\n",
      webHost.Address());
  // Output to a pipe is usually held back until the buffer fills, and the loop below runs on, so a
  // parent process waiting for the address would otherwise see nothing.
  std::fflush(stdout);
  // A signal is noticed between two rounds. Leaving then destroys the web host, the game host and
  // the server, in that order.
  while (!isStopping) {
    gameHost.Poll(kTick);
    server.Tick();
  }
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  GameServer::Options options{.dailyTasks = true};
  CLI::App app("A local stand-in for Velmora's game server, HTTP API and content host.");
  // The range keeps the listener's cast of the port to uint16_t free of loss.
  app.add_option("--port", port, "Loopback port of the API and the content; a free one by default")
      ->check(CLI::Range(0, UINT16_MAX));
  app.add_option("--state", options.stateFile, "JSON file that keeps the accounts")->type_name("FILE");
  app.add_option("--bots", options.bots,
                 "Number of walking and driving bots, each with an account kept in the state file; the first found a "
                 "clan each, some join them, and a player's clan draws a few")
      ->check(CLI::Range(0, kMostBots));
  app.add_option(
         "--admin", options.admins,
         "Account id of an administrator, who gets the phone's administrator panel; may be given more than once")
      ->type_name("ID");
  app.add_flag("--all-admin", options.admin, "Make every player an administrator and a moderator");
  app.add_option("--moderator", options.moderators,
                 "Account id of a moderator, who sees the chat's reports; may be given more than once")
      ->type_name("ID");
  std::vector<std::string> vipGrants;
  app.add_option("--vip", vipGrants,
                 "Give an account a VIP level at its next login, for the level's days: the player id that the phone "
                 "shows, '=' and 0 (none) to 3 (platinum); may be repeated")
      ->type_name("ID=LEVEL")
      ->check(CLI::Validator(
          [](std::string& grant) { return ParseVipGrant(grant) ? std::string() : std::string("expected ID=0..3"); },
          ""));
  app.add_option("--bank-transfer-seconds", options.bankTransferSeconds, "Seconds that a bank transfer takes")
      ->check(CLI::Range(0.0, 1e7));
  app.add_option("--bank-day-seconds", options.bankDaySeconds, "Seconds that a day of a bank deposit lasts")
      ->check(CLI::Range(1.0, 1e7));
  app.add_option("--diamond-lot-seconds", options.diamondLotSeconds, "Seconds that a lot of the diamond auction runs")
      ->check(CLI::Range(10.0, 1e7));
  app.add_option("--festive", options.festive,
                 "The festive event at start: off, on (the New Year and a hunt in a few minutes) or hunt (a hunt now); "
                 "by default as the state file keeps it")
      ->check(CLI::IsMember({"off", "on", "hunt"}));
  // Put in before parsing, so it stands unless the option replaces it.
  options.airDropMinutes = GameServer::kAirDropMinutes;
  app.add_option("--air-drop-minutes", options.airDropMinutes, "Minutes between two air drops; 0 for none")
      ->check(CLI::Range(0, 24 * 60));
  app.add_flag("--air-drop-now", options.airDropNow, "Drop a supply crate at start");
  // Returns from main for --help as well as for a bad option, so no server starts then.
  CLI11_PARSE(app, argc, argv);

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
  // Writing to a connection that the peer has closed then fails with an error and does not kill
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    std::map<int, int> vipLevels;
    // The option's validator has already accepted these texts, so the optional holds a value.
    // insert keeps the first grant of an id: 5=1 and then 5=3 leaves level 1.
    for (const std::string& grant : vipGrants) vipLevels.insert(*ParseVipGrant(grant));
    Run(port, options, vipLevels);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
