#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// An absolute address of the form scheme://host[:port][/path][?query].
struct Uri {
  std::string scheme;      // Lower case.
  std::string host;        // Lower case; an IPv6 address is kept without its brackets.
  int port = 0;            // The scheme's usual port when the text names none; 0 when the scheme has none either.
  std::string path = "/";  // Still escaped.
  std::string query;       // Without the question mark, still escaped.

  // Empty for a malformed text, and for one with a user name. A text without a scheme is an HTTP address.
  static std::optional<Uri> Parse(std::string_view text);

  bool IsHttp() const { return scheme == "http" || scheme == "https"; }
  bool IsWebSocket() const { return scheme == "ws" || scheme == "wss"; }
  bool IsLoopback() const;

  std::string HostAndPort() const;
  std::string PathAndQuery() const;
  std::string ToString() const;

  bool operator==(const Uri&) const = default;
};

}  // namespace Velmora
