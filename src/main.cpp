// velmora: the client.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/render_system.h"
#include "engine/services/uri.h"
#include "platform/api/velmora_api_client.h"
#include "scenes/client.h"

namespace Velmora {
namespace {

// Both limits are themselves allowed, and they hold for width and height alike.
constexpr int kSmallestSide = 64;  // pixels
constexpr int kLargestSide = 8192;

// The keys are the exact words that --device accepts, and the same map turns the chosen word into
// its value.
const std::map<std::string, DeviceKind> kDevices = {{"desktop", DeviceKind::Desktop},
                                                    {"android", DeviceKind::Android},
                                                    {"iphone", DeviceKind::IPhone},
                                                    {"web", DeviceKind::WebPlayer}};

// Turns "1280x720" into {1280, 720}. Throwing CLI11's own error type makes a bad size end like
// other bad options, with a message and an exit code from the parser.
Int2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Text::Split(text, 'x');
  const auto side = [&sides](size_t index) {
    // The count is tested before indexing, so "1280" or "1x2x3" never reads a missing side. These,
    // and a side that is not a number, become 0, which is below the smallest side and so gives the
    // same error as a size out of range.
    const int pixels = sides.size() == 2 ? Text::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw CLI::ValidationError("--size", fmt::format("must be WxH, each from {} to {}", kSmallestSide, kLargestSide));
  };
  return {side(0), side(1)};
}

// A CLI11 check returns an empty string to accept the value, and otherwise the text of the error.
std::string CheckApiUrl(const std::string& url) {
  return VelmoraApiClient::IsSafeBaseUrl(url) ? "" : "must be an https address, or an http one on this machine";
}

std::string CheckContentUrl(const std::string& url) {
  const std::optional<Uri> uri = Uri::Parse(url);
  return uri && uri->IsHttp() ? "" : "must be an http or https address";
}

// The parser stores references into `options` and writes to them later, while it parses, so
// `options` must outlive the parse and must not be moved between the two.
void Describe(CLI::App& command, ClientOptions& options) {
  ApplicationOptions& application = options.application;
  // The lookup cannot miss: CLI11 runs the IsMember check on the option before it calls this.
  const auto setDevice = [&application](const std::string& name) { application.services.device = kDevices.at(name); };
  const auto setSize = [&application](const std::string& size) { application.render.size = ParseSize(size); };
  const auto setHeadless = [&application] {
    application.render.display = Display::Headless;
    application.audio = AudioOutput::None;
  };

  command.set_version_flag("--version", "Velmora " + Device::ApplicationVersion());
  command.add_option("--api", options.apiUrl, "Base address of the HTTP API")->type_name("URL")->check(CheckApiUrl);
  command.add_option("--content", options.contentUrl, "Base address of the content host, ending in a slash")
      ->type_name("URL")
      ->check(CheckContentUrl);
  command.add_option("--data-dir", application.services.dataFolder, "Where preferences and the device id are kept")
      ->type_name("DIR");
  command.add_option_function<std::string>("--device", setDevice, "The kind of device to behave as")
      ->type_name("KIND")
      ->check(CLI::IsMember(kDevices));
  command.add_option_function<std::string>("--size", setSize, "Size of the window in pixels")->type_name("WxH");
  command.add_flag_callback("--headless", setHeadless, "Run with no window or sound");
}

void HandleSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Loop::Quit(); });
  // Writing to a connection that the other end has closed would otherwise kill the process;
  // ignored, the signal gives way to an error from the write itself.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv) {
  using namespace Velmora;

  HandleSignals();
  // The sound library would print its own complaint when there is no sound card, beside ours. The environment is set
  // here, before any thread runs, and a value that the user has set is kept.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  RenderSystem::LeaveCoresForTheGame();
  ClientOptions options{.application = {.render = {.title = "Velmora"}}};
  CLI::App command("Velmora, an online life and driving game.", "velmora");
  Describe(command, options);
  // On a parse error, and also after --help or --version, this macro returns from main with the
  // parser's exit code, so no client is made.
  CLI11_PARSE(command, argc, argv);

  try {
    // The client is a temporary: it is destroyed at the end of this statement, or during unwinding
    // before the handler logs the error.
    Client(options).Run();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
