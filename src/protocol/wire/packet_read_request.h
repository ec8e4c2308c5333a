#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "protocol/wire/wire_format.h"

namespace Velmora {

// A packet ended before the field that was asked of it.
class PacketOverrun : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One whole received packet, read field by field in wire order. A getter that would pass the end throws
// PacketOverrun, and the transport then counts the connection as broken.
///
// The order in which a call's arguments are evaluated is unspecified: read each field in a statement of its own, or
// inside braces.
class PacketReadRequest {
 public:
  // `bytes` includes the header. Throws PacketOverrun when it is too short to hold one.
  explicit PacketReadRequest(Bytes bytes);

  bool getBool();
  uint8_t getByte();
  int16_t getShort();
  int32_t getInt();
  int64_t getLong();
  float getFloat();
  double getDouble();
  // A negative length is logged and gives the empty text.
  std::string getString();
  // Three floats: x, y, z. They may be infinite or not numbers.
  Vec3 getVec3();

  // An int32 count of entries of at least `entrySize` bytes each, checked against the bytes that remain so that it
  // is safe to size something by it. A negative count reads as 0.
  int getCount(int entrySize);
  // The same for an int16 count.
  int getShortCount(int entrySize);

  bool isEnd() const { return _offset >= _bytes.size(); }
  // The total length that the header states; -1 for a ping answer.
  int size() const { return _sizePacket; }
  // The action byte; -1 for a ping answer.
  int getActionID() const { return _actionID; }

  bool IsPingAnswer() const { return _actionID < 0; }
  // True once a getter has thrown, whoever caught it.
  bool HasOverrun() const { return _hasOverrun; }

 private:
  std::span<const uint8_t> Take(size_t count);
  int CheckCount(int count, int entrySize);
  [[noreturn]] void Overrun(size_t wanted);
  size_t Remaining() const { return _bytes.size() - _offset; }

  Bytes _bytes;
  size_t _offset = 0;
  int _sizePacket = 0;
  int _actionID = -1;
  bool _hasOverrun = false;
};

}  // namespace Velmora
