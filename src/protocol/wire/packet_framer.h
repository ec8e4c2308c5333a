#pragma once

#include <optional>
#include <stdexcept>

#include "protocol/wire/wire_format.h"

namespace Velmora {

// A header states a length that no packet can have. Nothing after it can be framed.
class BrokenFrame : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cuts a byte stream into packets, wherever its reads happen to split them.
class PacketFramer {
 public:
  // The longest packet that can be received, in bytes.
  static constexpr int READ_BUFFER_SIZE = 819'200;

  void Append(std::span<const uint8_t> bytes);
  // The next packet, header included, if all of it has arrived. Throws BrokenFrame.
  std::optional<Bytes> Next();

 private:
  Bytes _buffer;
  size_t _start = 0;  // The first byte not yet framed.
};

}  // namespace Velmora
