/*
 * Cuts the received bytes into whole packets. Append() adds what was read, then Next() is called
 * until it returns nothing; _start marks how far the buffer has been handed out. A broken length
 * throws without moving _start, so further calls would meet it again.
 */
#include "protocol/wire/packet_framer.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

// The length of the packet that `bytes` begins with, once enough of its header is there to tell.
std::optional<size_t> PacketLength(std::span<const uint8_t> bytes) {
  if (bytes.size() < sizeof(int16_t)) return std::nullopt;
  int length = LoadBigEndian<int16_t>(bytes);
  if (length == kPingAnswerMark) return kPingAnswerSize;
  int shortest = kShortHeaderSize;
  if (length == kLongFormMark) {
    if (bytes.size() < sizeof(int16_t) + sizeof(int32_t)) return std::nullopt;
    length = LoadBigEndian<int32_t>(bytes.subspan(sizeof(int16_t)));
    shortest = kLongHeaderSize;
  }
  // The length includes the header. Refusing shorter values also stops a negative or zero length
  // from reaching _start.
  if (length < shortest || length > PacketFramer::READ_BUFFER_SIZE) {
    throw BrokenFrame(fmt::format("Impossible packet length {}", length));
  }
  return length;
}

}  // namespace

void PacketFramer::Append(std::span<const uint8_t> bytes) {
  _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<ptrdiff_t>(_start));
  _start = 0;
  _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> PacketFramer::Next() {
  const auto waiting = std::span(_buffer).subspan(_start);
  const auto length = PacketLength(waiting);
  // Nothing is consumed until the packet is complete: with 7 of 10 bytes here, all 7 wait for the
  // next Append().
  if (!length || *length > waiting.size()) return std::nullopt;
  _start += *length;
  const auto packet = waiting.first(*length);
  return Bytes(packet.begin(), packet.end());
}

}  // namespace Velmora
