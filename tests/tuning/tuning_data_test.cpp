/*
 * Checks how a TuningData record is built from its two sources, the binary packet and the text
 * form, and how colour strings are read. For the packet, a request is written by hand and turned
 * into a readable one by Received. Parse and ParseCollectibles then share its read position, so
 * they must run in that order.
 */
#include "vehicles/catalogue/tuning_data.h"

#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

using TuningDataTest = SceneTest;

PacketReadRequest Received(const PacketWriteRequest& packet) { return PacketReadRequest(*packet.getBytesF(0, 0)); }

TEST_F(TuningDataTest, PaintAccumulatesLevelsOverwriteAndUnknownTypesAreSkipped) {
  PacketWriteRequest sent;
  // Seven entries of type and value, then one collectible. Type 0 is paint and adds up over two
  // entries, losing "junk" and the colour with 300, which no byte holds. Type 2 is power, where 4
  // replaces 1. Types 25 and 7 leave no trace, but their values must still be read or the next
  // type would be misread.
  sent.addInt(7).addInt(0).addString("1:1:255:0:0*junk*1:1:300:0:0").addInt(2).addInt(1).addInt(25).addInt(9);
  sent.addInt(16).addString("1:1:2:3").addInt(7).addInt(9).addInt(0).addString("2:3:0:0:255").addInt(2).addInt(4);
  sent.addInt(1).addInt(15).addInt(6).addString("x");
  auto packet = Received(sent);

  TuningData record = TuningData::Parse(packet);
  TuningData::ParseCollectibles(packet, record);

  TuningData expected;
  expected.Colors = {{1, 1, {255, 0, 0}}, {2, 3, {0, 0, 255}}};
  expected.Power = 4;
  expected.RimsColor = {1, 2, 3};
  expected.PurchasedCollectibles = {{TuningType::Wheels, 6, "x"}};
  EXPECT_EQ(record, expected);
  EXPECT_TRUE(packet.isEnd());
}

TEST_F(TuningDataTest, ColourStrings) {
  // Alpha is optional and becomes 255 when absent or unreadable, whereas a missing blue or an
  // unreadable first field rejects the whole string. That first field is not part of the colour.
  const std::pair<const char*, std::optional<Color32>> tints[] = {{"1:10:20:30", Color32{10, 20, 30, 255}},
                                                                  {"1:10:20:30:128", Color32{10, 20, 30, 128}},
                                                                  {"1:10:20:30:x", Color32{10, 20, 30, 255}},
                                                                  {"1:10:20", std::nullopt},
                                                                  {"k:10:20:30", std::nullopt}};
  for (const auto& [text, tint] : tints) {
    TuningData record;
    TuningData::ParseWindowsColor(text, record);
    EXPECT_EQ(record.WindowsColor, tint) << text;
  }
  EXPECT_EQ(TuningData::ParseColor(""), (Color32{0, 0, 0, 0}));
}

TEST_F(TuningDataTest, TheTextFormLogsWhatDoesNotParseAndGoesOn) {
  // Entries are split at '+', type from value at '?'. "a?1" fails on its type and "3?x" on its
  // value, and each logs an error; "19" has no value and is passed over silently. Parsing still
  // reaches "4?5", which sets the tires to 5.
  const TuningData record = TuningData::Parse("2?3+a?1+3?2+3?x+19+4?5");
  EXPECT_EQ(std::tuple(record.Power, record.Brakes, record.Tires, record.Suspension), std::tuple(3, -1, 5, -1));
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"!int.TryParse strs2[0] = a", "!int.TryParse = 3"}));
}

}  // namespace
}  // namespace Velmora
