/*
 * Builds one outgoing packet. The add methods append big-endian fields to a body without a header,
 * and getBytesF then puts the header in front, choosing its short or long form from the final
 * length. Encoding leaves the body untouched, so the same request can be encoded again.
 */
#include "protocol/wire/packet_write_request.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "protocol/wire/alt_server.h"

namespace Velmora {
namespace {

constexpr size_t kLongStringFrom = 32'700;
constexpr size_t kRefusedStringFrom = 10'485'700;
constexpr int64_t kLargestShortPacket = 32'700;
constexpr int64_t kLargestPacket = 10'485'760;

}  // namespace

PacketWriteRequest& PacketWriteRequest::addBool(bool value) { return addByte(value ? 1 : 0); }

PacketWriteRequest& PacketWriteRequest::addByte(uint8_t value) {
  _body.push_back(value);
  return *this;
}

PacketWriteRequest& PacketWriteRequest::addShort(int16_t value) {
  AppendBigEndian(_body, value);
  return *this;
}

PacketWriteRequest& PacketWriteRequest::addInt(int32_t value) {
  AppendBigEndian(_body, value);
  return *this;
}

PacketWriteRequest& PacketWriteRequest::addLong(int64_t value) {
  AppendBigEndian(_body, value);
  return *this;
}

PacketWriteRequest& PacketWriteRequest::addFloat(float value) { return addInt(std::bit_cast<int32_t>(value)); }

PacketWriteRequest& PacketWriteRequest::addDouble(double value) { return addLong(std::bit_cast<int64_t>(value)); }

PacketWriteRequest& PacketWriteRequest::addString(std::string_view utf8) {
  if (utf8.size() >= kRefusedStringFrom) {
    Log::Error("Much long string!");
    // The chain goes on as usual, and getBytesF later gives nothing for the whole packet.
    _isRefused = true;
    return *this;
  }
  // From 32,700 bytes on, the text has a six-byte prefix: the int16 mark, then an int32 length.
  if (utf8.size() >= kLongStringFrom) {
    addShort(kLongFormMark).addInt(static_cast<int32_t>(utf8.size()));
  } else {
    addShort(static_cast<int16_t>(utf8.size()));
  }
  _body.insert(_body.end(), utf8.begin(), utf8.end());
  return *this;
}

PacketWriteRequest& PacketWriteRequest::addVec3(const Vec3& value) {
  return addFloat(value.x).addFloat(value.y).addFloat(value.z);
}

std::optional<Bytes> PacketWriteRequest::getBytes(uint8_t action) const {
  return getBytesF(action, AltServer::minSizePacket);
}

std::optional<Bytes> PacketWriteRequest::getBytesF(uint8_t action, int minSize) const {
  if (_isRefused) return std::nullopt;
  if (size() > kLargestPacket) {
    Log::Error("Much long packet! {}", size());
    return std::nullopt;
  }
  // Padding counts towards the choice of header. A body of 40,000 bytes has a short-form size of
  // 40,003; that is above 32,700, so the long header adds 4 and the stated total is 40,007.
  int64_t total = std::max<int64_t>(size(), minSize);
  const bool isLong = total > kLargestShortPacket;
  if (isLong) total += kLongHeaderSize - kShortHeaderSize;

  Bytes bytes;
  bytes.reserve(total);
  AppendBigEndian(bytes, isLong ? kLongFormMark : static_cast<int16_t>(total));
  if (isLong) AppendBigEndian(bytes, static_cast<int32_t>(total));
  bytes.push_back(action);
  bytes.insert(bytes.end(), _body.begin(), _body.end());
  // Fills up with zeros to the stated total. With a body of 4 bytes and a `minSize` of 16, 7 bytes
  // are written and 9 zeros follow.
  bytes.resize(total);
  return bytes;
}

}  // namespace Velmora
