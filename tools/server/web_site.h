#pragma once

#include <filesystem>

#include "server/hosts/web_host.h"

namespace Velmora::Server {

// What the stand-in says over HTTP: the API, and the files of the content host under /content/.
struct WebSite {
  // Any thread.
  WebResponse operator()(const WebRequest& request) const;

  std::filesystem::path contentFolder;
  int tcpPort = 0;  // of the game server, on loopback
  int webSocketPort = 0;
};

// build/content, found from the running program.
std::filesystem::path BuiltContentFolder();

}  // namespace Velmora::Server
