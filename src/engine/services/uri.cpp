/*
 * Splits an address into its parts and puts them together again. Parse cuts from the outside in:
 * fragment, scheme, query, path, and what remains goes to ReadHostAndPort, which needs the scheme
 * to choose the usual port.
 */
#include "engine/services/uri.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Velmora {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::string_view kSchemeEnd = "://";

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// False for an empty text, which is how a missing host or scheme is refused.
bool IsMadeOf(std::string_view text, std::string_view marks) {
  const auto allowed = [marks](char c) { return IsLetterOrDigit(c) || marks.find(c) != std::string_view::npos; };
  return !text.empty() && std::ranges::all_of(text, allowed);
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

int UsualPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return 0;
}

bool ReadHostAndPort(std::string_view text, Uri& uri) {
  const bool bracketed = text.starts_with('[');
  const size_t hostEnd = text.find(bracketed ? ']' : ':');
  if (bracketed && hostEnd == std::string_view::npos) return false;
  const std::string_view host = bracketed ? text.substr(1, hostEnd - 1) : text.substr(0, hostEnd);
  if (!IsMadeOf(host, bracketed ? ":." : "-._")) return false;
  uri.host = LowerAscii(host);

  // The 2 counts the brackets: "[::1]:8080" has a host of 3 characters, so 5 are removed and
  // ":8080" is left.
  text.remove_prefix(host.size() + (bracketed ? 2 : 0));
  uri.port = UsualPort(uri.scheme);
  if (text.empty()) return true;
  if (!text.starts_with(':')) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 1, end, uri.port);
  // Parsing must reach the end, so "80a" fails, as does a colon with nothing behind it. The range
  // refuses 0, negative numbers and 65536.
  return error == std::errc() && stop == end && uri.port > 0 && uri.port <= kHighestPort;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;
  text = text.substr(0, text.find('#'));

  Uri uri;
  uri.scheme = "http";
  if (const size_t end = text.find(kSchemeEnd); end < text.find_first_of("/?")) {
    if (!IsMadeOf(text.substr(0, end), "+-.")) return std::nullopt;
    uri.scheme = LowerAscii(text.substr(0, end));
    text.remove_prefix(end + kSchemeEnd.size());
  }
  // The query goes first, so that a slash inside it is not taken for the start of the path.
  if (const size_t mark = text.find('?'); mark != std::string_view::npos) {
    uri.query = text.substr(mark + 1);
    text = text.substr(0, mark);
  }
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    uri.path = text.substr(slash);
    text = text.substr(0, slash);
  }
  if (!ReadHostAndPort(text, uri)) return std::nullopt;
  return uri;
}

bool Uri::IsLoopback() const {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "::1";
}

std::string Uri::HostAndPort() const {
  // Only an IPv6 host contains a colon; it gets back the brackets that Parse took off.
  const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
  return port == UsualPort(scheme) ? name : fmt::format("{}:{}", name, port);
}

std::string Uri::PathAndQuery() const { return query.empty() ? path : path + "?" + query; }

std::string Uri::ToString() const { return fmt::format("{}://{}{}", scheme, HostAndPort(), PathAndQuery()); }

}  // namespace Velmora
