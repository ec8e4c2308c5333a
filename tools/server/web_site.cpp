/*
 * Answers HTTP requests by their path: content files, one advertisement with its slides, and the
 * address of the game server. The call operator strips the query, picks the handler and returns
 * its response, and whatever matches nothing gets the same 404. Files are read from disk at each
 * request, and nothing is kept between requests.
 */
#include "server/web_site.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/services/files.h"

namespace Velmora::Server {
namespace {

constexpr std::string_view kContentPrefix = "/content/";
constexpr int kSocketConnection = 1;
constexpr int kWebSocketConnection = 2;

WebResponse NotFound() { return {.status = 404, .body = "Not found"}; }

// Turns "%2F" into "/" and leaves other characters, "+" included, as they are. No value is
// returned for an escape that is cut short ("%2") or not hexadecimal ("%4g"), nor for a zero byte,
// written plainly or as "%00".
std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = text[i];
    if (byte == '%') {
      const std::string_view digits = text.substr(i + 1, 2);
      if (digits.size() < 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) return {};
      // Skips the two digits; the loop's own step passes the "%".
      i += digits.size();
    }
    if (byte == 0) return {};
    plain += static_cast<char>(byte);
  }
  return plain;
}

WebResponse ContentFile(const std::filesystem::path& folder, std::string_view escapedPath) {
  const auto relative = Unescape(escapedPath);
  // Tested after decoding, since "%2E%2E" shows itself as ".." only then.
  if (!relative || !StaysInside(*relative)) return NotFound();
  // Resolved, so that a link inside the folder cannot lead out of it either.
  std::error_code error;
  const auto root = std::filesystem::canonical(folder, error);
  const auto file = std::filesystem::canonical(root / *relative, error);
  // canonical gives an empty path when it fails. The second call overwrites `error`, so a missing
  // root is told by its empty path, and a missing file by not being a regular file.
  if (root.empty() || !std::filesystem::is_regular_file(file, error)) return NotFound();
  if (!StaysInside(file.lexically_relative(root).generic_string())) return NotFound();
  auto bytes = ReadFile(file);
  return bytes ? WebResponse{.contentType = "application/octet-stream", .body = std::move(*bytes)} : NotFound();
}

// The stand-in's one advertiser: a kiosk of ices on the beach, in four slides, which the bake draws into the content
// folder's advertisements/.
constexpr int kAdSlides = 4;
constexpr std::string_view kAdvertisementPath = "/advertisements/current";
constexpr std::string_view kSlidesPrefix = "/advertisements/slides/";
constexpr const char* kAdvertiserLink = "https://velmora.example/ads/sunny-cones";

WebResponse Advertisement(const WebRequest& request) {
  std::string slides;
  for (int slide = 1; slide <= kAdSlides; ++slide) {
    // The request's origin goes in front, so the client gets full URLs that lead back to Slide.
    slides += fmt::format(R"({}"{}{}{}.png")", slide > 1 ? "," : "", request.origin, kSlidesPrefix, slide);
  }
  return {.contentType = "application/json",
          .body = fmt::format(R"({{"redirectUrl":"{}","slideUrls":[{}]}})", kAdvertiserLink, slides)};
}

// "3.png" is read as 3 with ".png" left over, and opens slide_3.png. "0.png", "5.png" and "3.jpg"
// get a 404. The file name is built from the number, not from the request's text.
WebResponse Slide(const std::filesystem::path& contentFolder, std::string_view name) {
  int slide = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slide);
  if (error != std::errc() || std::string_view(end, name.data() + name.size()) != ".png" || slide < 1 ||
      slide > kAdSlides) {
    return NotFound();
  }
  auto bytes = ReadFile(contentFolder / "advertisements" / fmt::format("slide_{}.png", slide));
  return bytes ? WebResponse{.contentType = "image/png", .body = std::move(*bytes)} : NotFound();
}

}  // namespace

WebResponse WebSite::operator()(const WebRequest& request) const {
  const std::string_view target = request.target;
  // Without a "?" find gives npos, and substr then keeps the whole target.
  const std::string_view path = target.substr(0, target.find('?'));
  if (request.method != "GET") return NotFound();
  if (path.starts_with(kContentPrefix)) return ContentFile(contentFolder, path.substr(kContentPrefix.size()));
  if (path == kAdvertisementPath) return Advertisement(request);
  if (path.starts_with(kSlidesPrefix)) return Slide(contentFolder, path.substr(kSlidesPrefix.size()));
  if (path != "/servers/available") return NotFound();

  // Looked for in the full target, as the path has lost its query. Without a match the plain
  // socket and tcpPort are answered.
  const bool isWeb = target.find(fmt::format("ConnectionType={}", kWebSocketConnection)) != target.npos;
  return {.contentType = "application/json",
          .body = fmt::format(R"({{"serverId":1,"port":1,"connectionType":{},"address":"{}127.0.0.1:{}"}})",
                              isWeb ? kWebSocketConnection : kSocketConnection, isWeb ? "ws://" : "",
                              isWeb ? webSocketPort : tcpPort)};
}

// For a program in build/bin this gives build/content.
std::filesystem::path BuiltContentFolder() { return ExecutableFolder().parent_path() / "content"; }

}  // namespace Velmora::Server
