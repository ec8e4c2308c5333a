// Each reader of outside bytes, fed sound inputs spoilt at random. It may refuse one with an exception; it may not
// crash, hang, ask for unbounded memory or trip the sanitizers.

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "allocations/allocations.h"
#include "bake/kit/gltf_writer.h"
#include "engine/assets/gltf_reader.h"
#include "engine/core/log.h"
#include "engine/services/catalogue.h"
#include "engine/services/detail/prefs_store.h"
#include "engine/services/files.h"
#include "engine/ui/text/rich_text.h"
#include "input_watch.h"
#include "mutator.h"
#include "platform/api/api_replies.h"
#include "protocol/wire/packet_framer.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "world/world_data/world_data.h"

namespace Velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestInput = 2;  // seconds
// More than any input of these tests may make a reader ask for at once.
constexpr size_t kLargestAllocation = size_t{256} << 20;  // bytes

// Feeds `read` spoilt copies of the seeds, and now and then bytes at random. Stops at the first input that hangs
// or asks for too much, and prints it.
void Feed(int shortRun, const std::vector<Bytes>& seeds, const std::function<void(const Bytes&)>& read) {
  Mutator mutator(FuzzSeed());
  const int count = FuzzCount(shortRun);
  // A refusal's log line is allowed, and thousands of them say nothing.
  Log::SetPrintedLevel(LogLevel::Exception);
  // Names an input that never comes back, or that a sanitizer stops the process on.
  InputWatch watch(10 * kLongestInput);
  for (int i = 0; i < count; ++i) {
    const Bytes input =
        mutator.Random().Chance(0.1f) ? mutator.RandomBytes(64) : mutator.Mutate(mutator.Random().Pick(seeds));
    watch.Begin(fmt::format("input {}", i), input);
    AllocationWatch::Reset();
    const Clock::time_point start = Clock::now();
    try {
      read(input);
    } catch (const std::exception&) {
      // A refusal is an allowed answer.
    }
    watch.End();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_LT(seconds, kLongestInput) << "input " << i << " hangs: " << Printable(input);
    ASSERT_LT(AllocationWatch::Largest(), kLargestAllocation)
        << "input " << i << " asks for " << AllocationWatch::Largest() << " bytes: " << Printable(input);
  }
}

Bytes FromText(std::string_view text) { return {text.begin(), text.end()}; }
std::string ToText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Bytes Packet(int action, const PacketWriteRequest& body) { return *body.getBytes(static_cast<uint8_t>(action)); }

// Reads fields of every kind, in an order of the input's own choosing, until the packet ends.
void ReadAnyFields(PacketReadRequest& packet) {
  for (int field = 0; field < 64 && !packet.isEnd(); ++field) {
    switch ((packet.getActionID() + field) % 7) {
      case 0: packet.getString(); break;
      case 1: packet.getVec3(); break;
      case 2: packet.getCount(4); break;
      case 3: packet.getShortCount(8); break;
      case 4: packet.getDouble(); break;
      case 5: packet.getLong(); break;
      default: packet.getByte();
    }
  }
}

TEST(HostileInput, TheFramerAndThePacketReader) {
  Bytes stream;
  for (const Bytes& packet : {Packet(3, PacketWriteRequest().addInt(7).addString("hello")),
                              Packet(200, PacketWriteRequest().addString(std::string(300, 'x'))),
                              Packet(17, PacketWriteRequest().addShort(2).addVec3({1, 2, 3}).addDouble(4))}) {
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  Mutator splitter(FuzzSeed() + 1);
  Feed(4000, {stream}, [&](const Bytes& input) {
    PacketFramer framer;
    for (size_t at = 0; at < input.size();) {
      const size_t piece = std::min<size_t>(input.size() - at, splitter.Random().Range(1, 40));
      framer.Append(std::span(input).subspan(at, piece));
      at += piece;
      while (auto bytes = framer.Next()) {
        try {
          PacketReadRequest packet(std::move(*bytes));
          ReadAnyFields(packet);
        } catch (const PacketOverrun&) {
        }
      }
    }
  });
}

TEST(HostileInput, TheWorldDataReader) {
  WorldData data;
  for (int i = 0; i < 3; ++i) {
    data.Objects.push_back({.Address = fmt::format("Props/Thing{}", i), .X = i * 10.0f, .Z = 100, .BoundsSize = 5});
  }
  Feed(3000, {data.ToBytes(), WorldData{}.ToBytes()}, [](const Bytes& input) { WorldData::Deserialize(input); });
}

TEST(HostileInput, TheCatalogue) {
  const Catalogue catalogue{{{"Thing", {"things/thing", {"a", "b"}}}, {"Worlds/Data/Island", {"data", {}}}}};
  Feed(3000, {FromText(catalogue.ToJson())}, [](const Bytes& input) { Catalogue::Parse(ToText(input)); });
}

TEST(HostileInput, TheModelReader) {
  MeshData quad{.positions = {{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 0, 0}},
                .normals = std::vector<Vec3>(4, {0, 1, 0}),
                .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                .indices = {0, 1, 2, 0, 2, 3},
                .parts = {{0, 6, 0}}};
  const ModelData model{.nodes = {{.name = "Root"}, {.name = "Quad", .parent = 0, .mesh = 0}},
                        .meshes = {quad},
                        .materials = {{.name = "Paint"}}};
  Feed(2000, {Bake::WriteGlb(model)}, [](const Bytes& input) { ReadGlb(input); });
}

TEST(HostileInput, TheApiReplies) {
  const std::vector<Bytes> seeds = {
      FromText(R"({"serverId": 3, "port": 1, "connectionType": 2, "address": "ws://127.0.0.1:9000"})"),
      FromText(
          R"({"requestId": 9, "encryptedConnectionKey": "abc", "address": "127.0.0.1:7000", "connectionType": 1})"),
      FromText(R"({"redirectUrl": "https://example.org", "slideUrls": ["a.png", "b.png"]})")};
  Feed(4000, seeds, [](const Bytes& input) {
    std::string error;
    const std::string text = ToText(input);
    AvailableServer::TryCreate(text, error);
    ConnectionRequest::TryCreate(text, error);
    CurrentAdvertisement::TryCreate(text, error);
  });
}

TEST(HostileInput, RichText) {
  const std::vector<Bytes> seeds = {FromText("<b>Bold</b> <i>it</i> <s>gone</s> <size=150%>big</size>"),
                                    FromText("<color=#ff8800aa>orange</color><color=red>red</color><size=12>x</size>"),
                                    FromText("Привет <b><i>мир</b></i> </color> <<size=>> \xF0\x9F\x9A\x97")};
  Feed(5000, seeds, [](const Bytes& input) {
    ui::ParseRichText(ToText(input), 20, false);
    ui::StripTags(ToText(input));
  });
}

TEST(HostileInput, ThePreferencesFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("hostile-prefs-" + Random::UniqueId());
  fs::create_directories(folder);
  const fs::path file = folder / "preferences.json";
  const std::vector<Bytes> seeds = {FromText(R"({"int": -7, "text": "Привет", "f": 0.1, "big": 3000000000})"),
                                    FromText(R"({"Language": 2, "DeviceId": "0123456789abcdef", "Volume": 1e300})")};
  Feed(300, seeds, [&](const Bytes& input) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ReplaceFile(file, ToText(input));
    PrefsStore store(file);
    store.Find("int");
    store.Set("after", 1);
  });
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Velmora
