/*
 * Pins the wire format from both sides: what the writer builds is compared with hand-written hex
 * or read back by the reader, and the framer cuts a byte stream into whole packets. Further tests
 * fix where short lengths give way to long ones and what becomes of sizes that are too large or
 * run past the end. The packet tests collect logged errors through their fixture with TakeErrors;
 * the framer tests use none.
 */
#include <gmock/gmock.h>

#include "protocol/wire/packet_framer.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/hex.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

using PacketTest = SceneTest;
using testing::ElementsAre;

// A refused packet holds no value, so value() throws and the test fails here.
Bytes Encoded(const PacketWriteRequest& packet, uint8_t action = 9, int minSize = 2) {
  return packet.getBytesF(action, minSize).value();
}

Bytes Head(const Bytes& bytes, int count) { return {bytes.begin(), bytes.begin() + count}; }

// A packet of that counted size: a header, then one string.
PacketWriteRequest OfSize(size_t size) {
  // Around a short text stand five bytes: two of packet length, one of action, two of string
  // length. From 32'700 characters the string's own length takes six, which makes nine.
  const size_t text = size - 5 < 32'700 ? size - 5 : size - 9;
  return PacketWriteRequest().addString(std::string(text, 'x'));
}

TEST_F(PacketTest, EveryFieldIsWrittenAndReadBigEndian) {
  const Bytes wire =
      Hex("00 25 09 01 FE FF FD 00 00 01 02 FF FF FF FF FF FF FF FC 3F C0 00 00 3F F8 00 00 00 00 00 00 "
          "00 00 00 02 D1 8F");
  PacketWriteRequest written;
  written.addBool(true).addByte(254).addShort(-3).addInt(258).addLong(-4).addFloat(1.5f).addDouble(1.5);
  EXPECT_EQ(Encoded(written.addString("").addString("я")), wire);

  PacketReadRequest read(wire);
  EXPECT_EQ(std::pair(read.size(), read.getActionID()), std::pair(37, 9));
  // Braces evaluate their elements left to right, so the fields are read in wire order; the
  // arguments of a call would have no fixed order.
  const std::tuple fields{read.getBool(),  read.getByte(),   read.getShort(),  read.getInt(),   read.getLong(),
                          read.getFloat(), read.getDouble(), read.getString(), read.getString()};
  EXPECT_EQ(fields, std::tuple(true, 254, -3, 258, -4, 1.5f, 1.5, "", "я"));
  EXPECT_TRUE(read.isEnd());
}

TEST_F(PacketTest, PaddingIsCountedInTheLength) {
  EXPECT_EQ(Encoded({}, 130), Hex("00 03 82"));
  EXPECT_EQ(Encoded({}, 130, 4), Hex("00 04 82 00"));
}

TEST_F(PacketTest, LongFormsBeginAtTheirLimits) {
  EXPECT_EQ(Head(Encoded(OfSize(32'700)), 3), Hex("7F BC 09"));
  // The counted size 32'701 brings in the long header, whose four extra bytes are then counted
  // too: 32'705 is 7F C1.
  EXPECT_EQ(Head(Encoded(OfSize(32'701)), 7), Hex("FF FE 00 00 7F C1 09"));
  EXPECT_EQ(Head(Encoded(PacketWriteRequest().addString(std::string(32'699, 'x'))), 9),
            Hex("FF FE 00 00 7F C4 09 7F BB"));

  const std::string text(32'700, 'x');
  const Bytes wire = Encoded(PacketWriteRequest().addString(text));
  EXPECT_EQ(Head(wire, 13), Hex("FF FE 00 00 7F C9 09 FF FE 00 00 7F BC"));
  EXPECT_EQ(PacketReadRequest(wire).getString(), text);
}

TEST_F(PacketTest, WhatIsTooLongIsRefusedWhole) {
  // A two-byte length and 58 characters bring 10'485'700 to 10'485'760, the most that is accepted.
  // The long header adds four, and one more bool gives the 10'485'761 of the error.
  PacketWriteRequest largest = OfSize(10'485'700).addString(std::string(58, 'x'));
  EXPECT_EQ(Encoded(largest).size(), 10'485'764u);
  EXPECT_FALSE(largest.addBool(true).getBytes(1));
  EXPECT_FALSE(PacketWriteRequest().addString(std::string(10'485'700, 'x')).addInt(1).getBytes(1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Much long packet! 10485761", "Much long string!"));
}

TEST_F(PacketTest, NothingIsReadPastTheEnd) {
  PacketReadRequest threeBytes(Hex("00 06 01 00 00 00"));
  EXPECT_THROW(threeBytes.getInt(), PacketOverrun);
  EXPECT_TRUE(threeBytes.HasOverrun());
  // A count of 2 at 4 bytes each needs 8 bytes, but 4 are left, so the count itself is refused.
  EXPECT_THROW(PacketReadRequest(Hex("00 0B 01 00 00 00 02 00 00 00 00")).getCount(4), PacketOverrun);
  EXPECT_EQ(PacketReadRequest(Hex("00 05 01 FF F0")).getShortCount(4), 0);
  EXPECT_THROW(PacketReadRequest(Hex("00 06 01 00 02 61")).getString(), PacketOverrun);

  // A length of -3 reads as an empty string and consumes just its two bytes, so the 02 after it is
  // still there for getBool().
  PacketReadRequest negative(Hex("00 06 01 FF FD 02"));
  EXPECT_EQ(negative.getString(), "");
  EXPECT_TRUE(negative.getBool());
  EXPECT_THAT(TakeErrors(), ElementsAre("Error! getString(), sizeStr<=0. sizeStr=2. offset=5. bytes.Length=6",
                                        "Error! getString(), sizeStr<=0. sizeStr=-3. offset=5. bytes.Length=6"));
}

TEST(PacketFramer, FindsTheSamePacketsWhereverTheStreamIsSplit) {
  const std::vector packets = {Hex("00 05 2A 01 02"), Hex("FF FF 00 00 00 07"), Hex("FF FE 00 00 00 08 05 09"),
                               Hex("00 03 82")};
  Bytes stream;
  for (const Bytes& packet : packets) stream.insert(stream.end(), packet.begin(), packet.end());

  // Tries each pair of cuts, empty pieces included, so a length header is also split in its
  // middle.
  for (size_t first = 0; first <= stream.size(); ++first) {
    for (size_t second = first; second <= stream.size(); ++second) {
      PacketFramer framer;
      std::vector<Bytes> found;
      const std::span<const uint8_t> all = stream;
      for (const auto piece : {all.first(first), all.subspan(first, second - first), all.subspan(second)}) {
        framer.Append(piece);
        while (auto packet = framer.Next()) found.push_back(*packet);
      }
      ASSERT_EQ(found, packets) << "split at " << first << " and " << second;
    }
  }
}

// The header alone must be enough to throw, with no wait for a body. The last length is 819'201,
// far below what the writer accepts.
TEST(PacketFramer, RejectsImpossibleLengths) {
  for (const char* header :
       {"00 00", "00 02", "FF FD", "FF FE 00 00 00 06", "FF FE FF FF FF FF", "FF FE 00 0C 80 01"}) {
    PacketFramer framer;
    framer.Append(Hex(header));
    EXPECT_THROW(framer.Next(), BrokenFrame) << header;
  }
}

}  // namespace
}  // namespace Velmora
