#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Velmora {

// A connection that carries bytes both ways. One thread may read while another writes and a third closes.
class ByteStream {
 public:
  virtual ~ByteStream() = default;

  // Takes what has arrived, without waiting: the number of bytes, or nothing once the stream has been closed.
  // Throws std::system_error.
  virtual std::optional<size_t> Read(std::span<uint8_t> into) = 0;
  // Writes all of `bytes`, waiting as long as that takes. False if the stream has been closed. Throws
  // std::system_error.
  virtual bool Write(std::span<const uint8_t> bytes) = 0;
  // Also ends a write that is waiting.
  virtual void Close() = 0;
};

}  // namespace Velmora
