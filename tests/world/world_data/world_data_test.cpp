/*
 * Checks how world objects are written to and read from the binary record format of .NET. One test
 * builds the expected bytes by hand and compares them with ToBytes; the others give Deserialize
 * the writer's own output, a legal stream laid out differently, and damaged ones that must throw.
 * Stream appends in call order, so a chain of calls reads as the layout of the file.
 */
#include "world/world_data/world_data.h"

#include <gtest/gtest.h>

#include "world/world_data/nrbf.h"

namespace Velmora {
namespace {

// A record stream written by hand, the way some other program might.
struct Stream {
  std::vector<uint8_t> bytes;

  Stream& Bytes(std::initializer_list<uint8_t> values) {
    bytes.insert(bytes.end(), values);
    return *this;
  }
  template <class T>
  Stream& Raw(T value) {
    // Writes the value's bytes in machine order, which is the format's order on little-endian
    // machines. The argument's type sets the width: an int gives 4 bytes, an int64_t 8.
    for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof value>>(value)) bytes.push_back(byte);
    return *this;
  }
  Stream& Text(std::string_view text) {
    // The format puts 7 bits of the length in each byte, so a single byte serves only for text
    // shorter than 128 characters.
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }

  // Everything before the first element of the array.
  Stream& Preamble(int root, int library, std::string_view libraryName, int array, int count) {
    Bytes({0}).Raw(root).Raw(-1).Raw(1).Raw(0).Bytes({12}).Raw(library).Text(libraryName);
    Bytes({5}).Raw(root).Text("Velmora.WorldData").Raw(1).Text("Objects");
    Bytes({4}).Text("Velmora.WorldObjectData[]").Raw(library).Raw(library).Bytes({9}).Raw(array);
    return Bytes({7}).Raw(array).Bytes({0}).Raw(1).Raw(count).Bytes({4}).Text("Velmora.WorldObjectData").Raw(library);
  }
};

// Covers a plain object, an address of 200 characters, whose length takes two bytes (0xC8 0x01),
// an address used a second time, and an object left at its defaults.
const WorldData kTown{{{"House", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, false},
                       {.Address = std::string(200, 'x'), .IsTerrain = true},
                       {.Address = "House"},
                       {}}};

TEST(WorldData, IsWrittenAsThePublishedRecordFormat) {
  Stream expected;
  expected.Preamble(1, 2, "Velmora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", 3, 1);
  expected.Bytes({5}).Raw(-4).Text("Velmora.WorldObjectData").Raw(15);
  for (const char* name : {"Address", "X", "Y", "Z", "BoundsX", "BoundsY", "BoundsZ", "BoundsSize", "RotationX",
                           "RotationY", "RotationZ", "ScaleX", "ScaleY", "ScaleZ", "IsTerrain"}) {
    expected.Text(name);
  }
  // One type code for each member: 1 for the string, then 0 for the fourteen primitives, which the
  // next line details as thirteen floats (11) and a bool (1).
  expected.Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  expected.Bytes({11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1}).Raw(2).Bytes({6}).Raw(5).Text("House");
  for (float value = 1; value <= 13; ++value) expected.Raw(value);
  expected.Bytes({0, 11});

  EXPECT_EQ(WorldData{{kTown.Objects[0]}}.ToBytes(), expected.bytes);
}

TEST(WorldData, SharedLongAndNullAddressesSurviveARoundTrip) {
  EXPECT_EQ(WorldData::Deserialize(kTown.ToBytes()).Objects, kTown.Objects);
  EXPECT_TRUE(WorldData::Deserialize(WorldData().ToBytes()).Objects.empty());
}

TEST(WorldData, AnotherWritersIdsOrderAndExtraMembersAreAccepted) {
  Stream stream;
  // Legal, but unlike the project's own writer: other ids, a second library, the members in
  // reverse and a Stamp that the object has no field for. The reader must therefore match members
  // by name, not by position.
  stream.Preamble(70, 900, "Tools", -3, 2);
  stream.Bytes({12}).Raw(901).Text("More").Bytes({5}).Raw(41).Text("Velmora.WorldObjectData").Raw(16);
  stream.Text("IsTerrain").Text("Stamp");
  for (int i = 12; i >= 0; --i) stream.Text(Nrbf::kFloatMembers[i].name);
  stream.Text("Address").Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  stream.Bytes({1, 9, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}).Raw(901);
  const auto values = [&] {
    stream.Bytes({0}).Raw(int64_t{7});
    for (float value = 13; value >= 1; --value) stream.Raw(value);
    stream.Bytes({9}).Raw(5);  // a string that comes last of all
  };
  values();
  // Record type 1 reuses the class layout given under id 41, so the second object carries values
  // only.
  stream.Bytes({1}).Raw(42).Raw(41);
  values();
  stream.Bytes({6}).Raw(5).Text("House").Bytes({11});

  EXPECT_EQ(WorldData::Deserialize(stream.bytes).Objects, std::vector(2, kTown.Objects[0]));
}

TEST(WorldData, MalformedStreamsAreRefused) {
  // The return type is deduced as Stream, so the result is a copy; returning the reference that
  // Preamble gives would leave it pointing at a dead temporary.
  const auto withElement = [](int count) { return Stream().Preamble(1, 2, "L", 3, count); };
  const std::map<std::string, std::vector<uint8_t>> cases{
      {"huge count", withElement(INT32_MAX).Bytes({11}).bytes},
      {"negative count", withElement(-1).Bytes({11}).bytes},
      {"unknown class", withElement(1).Bytes({5}).Raw(4).Text("System.Process").Raw(0).Raw(2).Bytes({11}).bytes},
      {"no members", withElement(1).Bytes({5}).Raw(4).Text("Velmora.WorldObjectData").Raw(0).Raw(2).Bytes({11}).bytes},
      {"holds itself", withElement(1).Bytes({9}).Raw(3).Bytes({11}).bytes},
      {"dangling", withElement(1).Bytes({9}).Raw(99).Bytes({11}).bytes},
      {"not finite", WorldData{{{.X = kInfinity}}}.ToBytes()},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(WorldData::Deserialize(bytes), std::runtime_error) << name;

  const std::vector<uint8_t> whole = kTown.ToBytes();
  // Tries each shorter length, from the empty stream up to one that lacks just the last byte, the
  // end record.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(WorldData::Deserialize(std::span(whole).first(length)), std::runtime_error) << length;
  }
}

}  // namespace
}  // namespace Velmora
