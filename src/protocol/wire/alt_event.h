#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/wire/packet_read_request.h"

namespace Velmora {

// The ids of the transport's own events. They share one table with the message ids, which are never negative.
struct AltEvents {
  static constexpr int CONNECTION = -1;
  static constexpr int DISCONNECTION = -2;
  static constexpr int RECONNECTION = -3;
  static constexpr int TESTINTERNETREADY = -4;
};

// What a listener of the transport receives.
struct AltEventReply {
  struct Values {
    bool success = false;                     // Of a connect attempt.
    std::string errorMessage;                 // Of a failed connect attempt.
    std::optional<PacketReadRequest> params;  // Of a server message.
  };
  Values Params;
};

using EventListenerDelegate = std::function<void(AltEventReply&)>;

}  // namespace Velmora
