#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/game_server.h"
#include "server/hosts/game_host.h"
#include "server/modules/cars.h"
#include "server/web_site.h"

namespace {

using namespace Velmora;
using namespace Velmora::Server;

constexpr Milliseconds kTick{10};
constexpr int kMostBots = 2000;

volatile std::sig_atomic_t isStopping = 0;

void Run(int port, const GameServer::Options& options) {
  GameServer server(options);
  server.Get<Cars>().parksFirstCar = true;
  GameHost gameHost(server);
  const WebHost webHost(port, WebSite{BuiltContentFolder(), gameHost.TcpPort(), gameHost.WebSocketPort()});

  fmt::print(
      "{0}\nVelmora's stand-in server, for play and tests on this machine. It is not a live server.\n"
      "Join it with: velmora --api {0} --content {0}/content/\n",
      webHost.Address());
  std::fflush(stdout);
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
  app.add_option("--port", port, "Loopback port of the API and the content; a free one by default")
      ->check(CLI::Range(0, UINT16_MAX));
  app.add_option("--state", options.stateFile, "JSON file that keeps the accounts")->type_name("FILE");
  app.add_option("--bots", options.bots, "Number of walking and driving bots")->check(CLI::Range(0, kMostBots));
  app.add_flag("--admin", options.admin, "Make every player an administrator and a moderator");
  app.add_option("--bank-transfer-seconds", options.bankTransferSeconds, "Seconds that a bank transfer takes")
      ->check(CLI::Range(0.0, 1e7));
  app.add_option("--bank-day-seconds", options.bankDaySeconds, "Seconds that a day of a bank deposit lasts")
      ->check(CLI::Range(1.0, 1e7));
  CLI11_PARSE(app, argc, argv);

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
  std::signal(SIGPIPE, SIG_IGN);
  try {
    Run(port, options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
