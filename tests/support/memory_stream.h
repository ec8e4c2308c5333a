#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <system_error>

#include "protocol/wire/byte_stream.h"
#include "protocol/wire/wire_format.h"

namespace Velmora {

// The far end of a MemoryStream, which a test works by hand. One thread only.
struct MemoryPeer {
  void Send(std::span<const uint8_t> bytes) { toClient.insert(toClient.end(), bytes.begin(), bytes.end()); }

  std::deque<uint8_t> toClient;
  std::vector<Bytes> writes;  // what the client wrote, an entry a call
  bool isClosed = false;      // by either end
  bool failsWrites = false;
};

// Stands in for a socket.
class MemoryStream final : public ByteStream {
 public:
  explicit MemoryStream(std::shared_ptr<MemoryPeer> peer) : _peer(std::move(peer)) {}

  std::optional<size_t> Read(std::span<uint8_t> into) override {
    auto& waiting = _peer->toClient;
    if (waiting.empty() && _peer->isClosed) return std::nullopt;
    const auto count = static_cast<ptrdiff_t>(std::min(into.size(), waiting.size()));
    std::copy_n(waiting.begin(), count, into.begin());
    waiting.erase(waiting.begin(), waiting.begin() + count);
    return count;
  }

  bool Write(std::span<const uint8_t> bytes) override {
    if (_peer->failsWrites) throw std::system_error(std::make_error_code(std::errc::connection_reset));
    if (!_peer->isClosed) _peer->writes.emplace_back(bytes.begin(), bytes.end());
    return !_peer->isClosed;
  }

  void Close() override { _peer->isClosed = true; }

 private:
  std::shared_ptr<MemoryPeer> _peer;
};

}  // namespace Velmora
