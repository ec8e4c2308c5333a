#pragma once

#include <optional>
#include <string>

#include "engine/app/application.h"

namespace Velmora {

struct ClientOptions {
  ApplicationOptions application;
  // In place of the addresses in the settings file.
  std::optional<std::string> apiUrl;
  std::optional<std::string> contentUrl;
};

// The whole game: the engine, with the scenes registered and the start scene on its way. The program and the journeys
// both start exactly this.
class Client : public Application {
 public:
  explicit Client(const ClientOptions& options);
};

}  // namespace Velmora
