#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

enum class ServerPort { Port1 = 1, Port2 = 2 };
enum class ConnectionType { Socket = 1, WebSocket = 2 };

// Each TryCreate reads a reply's text, or says in `error` which member it lacks.

// The game server to join.
struct AvailableServer {
  static std::optional<AvailableServer> TryCreate(std::string_view json, std::string& error);

  int serverId = 0;
  ServerPort port{};
  ConnectionType connectionType{};
  std::string address;
};

// Leave to connect to a game server.
struct ConnectionRequest {
  static std::optional<ConnectionRequest> TryCreate(std::string_view json, std::string& error);

  int requestId = 0;
  std::string encryptedConnectionKey;  // for the game server; the client only passes it on
  std::string address;
  ConnectionType connectionType{};
};

// The ad that the API itself serves.
struct CurrentAdvertisement {
  static std::optional<CurrentAdvertisement> TryCreate(std::string_view json, std::string& error);

  std::string redirectUrl;
  std::vector<std::string> slideUrls;
};

}  // namespace Velmora
