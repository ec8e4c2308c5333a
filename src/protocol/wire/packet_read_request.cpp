/*
 * Decodes one received packet from front to back. The constructor consumes the header, and the
 * getters then move the same offset forward through Take, which hands out the bytes, so fields
 * must be read in the order they were written. Lengths and counts are compared with the bytes that
 * remain before they are used.
 */
#include "protocol/wire/packet_read_request.h"

#include <fmt/format.h>

#include <bit>

#include "engine/core/log.h"

namespace Velmora {

PacketReadRequest::PacketReadRequest(Bytes bytes) : _bytes(std::move(bytes)) {
  _sizePacket = getShort();
  // The action stays -1 and the offset stays at 2, so the next getInt reads the ping's id.
  if (_sizePacket == kPingAnswerMark) return;
  if (_sizePacket == kLongFormMark) _sizePacket = getInt();
  _actionID = getByte();
}

bool PacketReadRequest::getBool() { return getByte() != 0; }
uint8_t PacketReadRequest::getByte() { return Take(1)[0]; }
int16_t PacketReadRequest::getShort() { return LoadBigEndian<int16_t>(Take(2)); }
int32_t PacketReadRequest::getInt() { return LoadBigEndian<int32_t>(Take(4)); }
int64_t PacketReadRequest::getLong() { return LoadBigEndian<int64_t>(Take(8)); }
float PacketReadRequest::getFloat() { return std::bit_cast<float>(getInt()); }
double PacketReadRequest::getDouble() { return std::bit_cast<double>(getLong()); }
Vec3 PacketReadRequest::getVec3() { return Vec3{getFloat(), getFloat(), getFloat()}; }

std::string PacketReadRequest::getString() {
  int32_t length = getShort();
  if (length == kLongFormMark) length = getInt();
  // A length past the end is only logged here; Take below then throws.
  if (length < 0 || static_cast<size_t>(length) > Remaining()) {
    Log::Error("Error! getString(), sizeStr<=0. sizeStr={}. offset={}. bytes.Length={}", length, _offset,
               _bytes.size());
    if (length < 0) return {};
  }
  const auto text = Take(length);
  return {text.begin(), text.end()};
}

int PacketReadRequest::getCount(int entrySize) { return CheckCount(getInt(), entrySize); }
int PacketReadRequest::getShortCount(int entrySize) { return CheckCount(getShort(), entrySize); }

std::span<const uint8_t> PacketReadRequest::Take(size_t count) {
  if (count > Remaining()) Overrun(count);
  const auto taken = std::span(_bytes).subspan(_offset, count);
  _offset += count;
  return taken;
}

int PacketReadRequest::CheckCount(int count, int entrySize) {
  if (count <= 0) return 0;
  // Widened before multiplying, since the product may not fit an int: 600,000,000 entries of 4
  // bytes want 2,400,000,000.
  const size_t wanted = static_cast<size_t>(count) * entrySize;
  if (wanted > Remaining()) Overrun(wanted);
  return count;
}

void PacketReadRequest::Overrun(size_t wanted) {
  _hasOverrun = true;
  throw PacketOverrun(fmt::format("Read past the end of packet {}: {} bytes wanted at offset {} of {}", _actionID,
                                  wanted, _offset, _bytes.size()));
}

}  // namespace Velmora
