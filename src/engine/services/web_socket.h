#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/uri.h"

namespace Velmora {

// A client for ws and wss addresses that carries binary messages. It works on a thread of its own and is polled; no
// call blocks, and destroying it drops the connection at once.
class WebSocket {
 public:
  // Starts connecting. A wss server must show a certificate that the system trusts for its host name.
  explicit WebSocket(const Uri& uri);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // True until the connection is open or Error tells why it is not.
  bool IsConnecting() const;
  bool IsOpen() const;

  // Why the connection failed or ended, a close by the peer included; empty while all is well.
  std::string Error() const;

  // Queues one binary message. Messages queued while connecting go out once the connection is open.
  void Send(std::span<const uint8_t> message);

  // The oldest binary message not yet taken. What arrived before an error can still be taken.
  std::optional<std::vector<uint8_t>> Receive();

 private:
  class Connection;
  std::shared_ptr<Connection> _connection;
};

}  // namespace Velmora
