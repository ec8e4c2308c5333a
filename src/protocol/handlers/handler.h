#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/server_event.h"

namespace Velmora {

// What must hold before a message reaches its handler. "Named" guards first log the handler's name while the debug
// log is on.
enum class Guard {
  None,   // nothing; the handler must cope without a player
  Bound,  // dropped silently until there is a player, loaded or not
  NamedBound,
  Silent,  // dropped silently until the player has loaded
  Loaded,  // dropped with an error line until the player has loaded
  NamedLoaded,
};

// The handler of one incoming message. `packet` is positioned at the body.
struct Handler {
  ServerEvent id;
  std::string_view name;
  Guard guard;
  void (*handle)(Network& network, PacketReadRequest& packet);

  // Runs `handle` if the guard lets the message through.
  void operator()(Network& network, PacketReadRequest& packet) const;
};

// A row for the function that has its message's name: VELMORA_HANDLER(getSpawnCar, NamedBound).
#define VELMORA_HANDLER(name, guard) \
  Handler { ServerEvent::name, #name, Guard::guard, name }

}  // namespace Velmora
