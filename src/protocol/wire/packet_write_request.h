#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "protocol/wire/wire_format.h"

namespace Velmora {

// One outgoing packet under construction. Fields are appended in wire order, and the appends chain:
// `network.Send(ServerAction::SendFPS, PacketWriteRequest().addInt(30))`.
class PacketWriteRequest {
 public:
  PacketWriteRequest& addBool(bool value);
  PacketWriteRequest& addByte(uint8_t value);
  PacketWriteRequest& addShort(int16_t value);
  PacketWriteRequest& addInt(int32_t value);
  PacketWriteRequest& addLong(int64_t value);
  PacketWriteRequest& addFloat(float value);
  PacketWriteRequest& addDouble(double value);
  // A text too long for the wire refuses the whole packet: leaving it out would shift every later field.
  PacketWriteRequest& addString(std::string_view utf8);
  // Three floats: x, y, z.
  PacketWriteRequest& addVec3(const Vec3& value);

  // The packet's length so far in its short form, header included.
  int64_t size() const { return kShortHeaderSize + static_cast<int64_t>(_body.size()); }

  // The encoded packet, padded to the transport's minimum size; nothing, after a log line, if it is too long.
  std::optional<Bytes> getBytes(uint8_t action) const;
  // The same, padded with zeros to `minSize` bytes.
  std::optional<Bytes> getBytesF(uint8_t action, int minSize) const;

 private:
  Bytes _body;
  bool _isRefused = false;
};

}  // namespace Velmora
