/*
 * Writes a sample model to a binary glTF file with WriteGlb and reads it back with ReadGlb,
 * comparing nodes, meshes, materials, images, skins and clips. The sample also feeds the tests of
 * bad input: JsonOf cuts the JSON text out of a file, and Tampered swaps one piece of that text
 * and repairs the lengths around it, so that the reader fails on the content and not on the
 * container. The last test cuts and damages raw bytes instead. In all of these a refusal has to be
 * an AssetError, as another exception type fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "bake/kit/gltf_writer.h"
#include "engine/assets/gltf_reader.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

using Target = ClipData::Channel::Target;
using testing::HasSubstr;

// Uses every field of a model once.
ModelData Sample() {
  // A flat 3 x 2 rectangle in the XZ plane, cut into two triangles of one part each. The second
  // part has material -1, so a part without a material is covered too.
  MeshData quad{.positions = {{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 0, 0}},
                .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                .colors = {{0, 1, 2, 3}, {40, 90, 200, 255}, {254, 255, 128, 0}, {7, 8, 9, 100}},
                .joints = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                .weights = std::vector<Vec4>(4, {0.25f, 0.75f, 0, 0}),
                .indices = {0, 1, 2, 0, 2, 3},
                .parts = {{0, 3, 0}, {3, 3, -1}}};
  // The matrix is built from Root's own position and rotation but with a scale of 1, where Root is
  // scaled by 1, 2, 3.
  const Mat4 bind = ComposeMatrix({1, 2, 3}, FromEuler(10, 20, 30), Vec3(1));
  // Indices tie the lists together: Body has Root as its parent and uses mesh 1 and skin 0, while
  // the skin's joints are nodes 0 and 2. Mesh 0 is empty on purpose and mesh 2 has positions
  // alone. Adding or moving an entry shifts these numbers, and the tampering tests search for some
  // of them as text.
  return {
      .nodes = {{.name = "Root", .position = {1, 2, 3}, .rotation = FromEuler(10, 20, 30), .scale = {1, 2, 3}},
                {.name = "Body",
                 .parent = 0,
                 .mesh = 1,
                 .skin = 0,
                 .active = false,
                 .layer = 19,
                 .tag = "Tag",
                 .castsShadow = false,
                 .nearDistance = 5,
                 .farDistance = 50,
                 .colliders = {{.center = {4, 5, 6}, .size = {7, 8, 9}, .trigger = true, .material = "Grass"},
                               {.shape = ColliderData::Shape::Mesh, .mesh = 1}}},
                {.name = "Tile", .mesh = 2, .terrain = TerrainData{2, {3, 2}, "Sand"}}},
      .meshes = {{}, quad, {.positions = quad.positions}},
      .materials = {{"Paint", "paint", {0.2f, 0.4f, 0.6f, 0.5f}, 0, true, true, {{"_Gloss", 2}}, {{"_Rim", kBlack}}}},
      .images = {{2, 1, {{1, 2, 3, 4}, {5, 6, 7, 255}}}},
      .skins = {{{0, 2}, {bind, Mat4(1)}}},
      .clips = {{"Wave",
                 {{0, Target::Position, {0, 1}, {{1, 2, 3, 0}, {4, 5, 6, 0}}},
                  {2, Target::Rotation, {0.5f}, {{0.5f, 0.5f, 0.5f, 0.5f}}}}}}};
}

// A binary glTF file starts with a 12-byte header, then the JSON chunk's length at byte 12, its
// type at byte 16 and its text from byte 20. The file has to hold at least that much, as nothing
// is checked here.
std::string JsonOf(const std::vector<uint8_t>& file) {
  uint32_t length = 0;
  std::memcpy(&length, &file[12], sizeof length);
  return {file.begin() + 20, file.begin() + 20 + length};
}

// The sample's file with the first `from` of its description replaced.
std::vector<uint8_t> Tampered(const std::string& from, const std::string& to) {
  // If the text to replace is not in the JSON, find gives npos and replace throws
  // std::out_of_range. That is no AssetError, so a stale search text fails the test instead of
  // passing unnoticed.
  std::vector<uint8_t> file = WriteGlb(Sample());
  std::string json = JsonOf(file);
  // The old text goes out before the new one goes in, as the two may differ in length.
  file.erase(file.begin() + 20, file.begin() + 20 + std::ssize(json));
  json.replace(json.find(from), from.size(), to);
  // Chunks have to end on a multiple of four bytes, and JSON is padded with spaces: 101 characters
  // grow to (101 + 3) / 4 * 4 = 104.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  file.insert(file.begin() + 20, json.begin(), json.end());
  // The total file length sits at byte 8 and the JSON length right after it at byte 12, so one
  // copy of two numbers sets both. They are taken after the padding and the insertion.
  const uint32_t lengths[] = {static_cast<uint32_t>(file.size()), static_cast<uint32_t>(json.size())};
  std::memcpy(&file[8], lengths, sizeof lengths);
  return file;
}

TEST(Gltf, AModelSurvivesTheRoundTrip) {
  const ModelData sent = Sample(), got = ReadGlb(WriteGlb(sent));

  ASSERT_EQ(got.nodes.size(), 3u);
  EXPECT_EQ(got.nodes[0].position, sent.nodes[0].position);
  // The rotation is compared as an angle, since its components may be off by a rounding error
  // after the trip.
  EXPECT_LT(Angle(got.nodes[0].rotation, sent.nodes[0].rotation), 0.1f);
  EXPECT_EQ(got.nodes[0].scale, sent.nodes[0].scale);
  // The sample gives Root no far distance, so this checks what a node without one comes back with.
  EXPECT_EQ(got.nodes[0].farDistance, kInfinity);
  const NodeData& body = got.nodes[1];
  EXPECT_EQ(std::tie(body.name, body.parent, body.skin, body.active, body.layer, body.tag, body.castsShadow),
            std::tuple("Body", 0, 0, false, 19, "Tag", false));
  EXPECT_EQ(Vec2(body.nearDistance, body.farDistance), Vec2(5, 50));
  const ColliderData& box = body.colliders.at(0);
  EXPECT_EQ(std::tie(box.center, box.size, box.trigger, box.material),
            std::tuple(Vec3(4, 5, 6), Vec3(7, 8, 9), true, "Grass"));
  // Compared with the mesh index that was read, not with 1: the reader may number the meshes
  // differently, as long as the collider and the node still share one. The quad is looked up
  // through the same index below.
  EXPECT_EQ(body.colliders.at(1).mesh, body.mesh);
  EXPECT_EQ(got.nodes[2].terrain.value().material, "Sand");

  const MeshData &quad = got.meshes.at(body.mesh), &original = sent.meshes[1];
  EXPECT_EQ(
      std::tie(quad.positions, quad.uvs, quad.colors, quad.joints, quad.weights, quad.indices),
      std::tie(original.positions, original.uvs, original.colors, original.joints, original.weights, original.indices));
  // The sample has no normals, so these are worked out on the way. For the first triangle the
  // edges (0, 0, 2) and (3, 0, 2) have the cross product (0, 6, 0), which points up.
  EXPECT_EQ(quad.normals, std::vector(4, kUp));
  EXPECT_EQ(std::tie(quad.parts.at(0).material, quad.parts.at(1).material, quad.parts[1].firstIndex),
            std::tuple(0, -1, 3u));

  const MaterialData& paint = got.materials.at(0);
  // Rounding to bytes hides small float errors in the color. Alpha is set to 1 on both sides, so
  // it plays no part in this comparison.
  EXPECT_EQ(Color32::From(paint.color.WithAlpha(1)), Color32::From(sent.materials[0].color.WithAlpha(1)));
  EXPECT_EQ(std::tie(paint.shader, paint.image, paint.transparent, paint.doubleSided),
            std::tuple("paint", 0, true, true));
  EXPECT_EQ(std::tie(paint.floats, paint.colors), std::tie(sent.materials[0].floats, sent.materials[0].colors));
  EXPECT_EQ(got.images.at(0).pixels, sent.images[0].pixels);
  EXPECT_EQ(got.skins.at(0).inverseBindMatrices, sent.skins[0].inverseBindMatrices);
  for (size_t i = 0; i < 2; ++i) {
    const ClipData::Channel &a = got.clips.at(0).channels.at(i), &b = sent.clips[0].channels[i];
    EXPECT_EQ(std::tie(a.node, a.target, a.times, a.values), std::tie(b.node, b.target, b.times, b.values));
  }
}

TEST(Gltf, TheFileIsRightHanded) {
  // Root stands at x = 1 in the model and at -1 in the file: the change of handedness mirrors the
  // X axis.
  EXPECT_THAT(JsonOf(WriteGlb(Sample())), HasSubstr(R"("translation":[-1.0,2.0,3.0])"));
}

TEST(Gltf, ChildrenListedBeforeTheirParentsAreReordered) {
  // Root, node 0 of the file, becomes a child of Tile, node 2. Parents have to come first in a
  // model, so the order turns into Tile, Root, Body.
  const ModelData model = ReadGlb(Tampered(R"("name":"Tile")", R"("name":"Tile","children":[0])"));
  EXPECT_EQ(model.nodes[0].name, "Tile");
  EXPECT_EQ(model.nodes[1].parent, 0);
  // The joints were 0 and 2 in the file. Root is now node 1 and Tile node 0, so the skin has to
  // follow the new numbers.
  EXPECT_EQ(model.skins[0].joints, (std::vector{1, 0}));
}

TEST(Gltf, UnsoundFilesAreRefused) {
  // Pairs of a text and its replacement. Among them are counts and offsets beyond the data, a node
  // that is its own child, a child that does not exist, a skin with fewer joints than matrices, a
  // number too large for a float, a buffer in an outside file, and brackets nested 200,000 deep,
  // which could exhaust the stack of a recursive parser.
  const std::pair<std::string, std::string> faults[] = {
      {R"("count":4)", R"("count":4000000000)"},
      {R"("count":4)", R"("count":2)"},
      {R"("byteOffset":0)", R"("byteOffset":99999999)"},
      {R"("children":[1])", R"("children":[0])"},
      {R"("children":[1])", R"("children":[9])"},
      {R"("joints":[0,2])", R"("joints":[0])"},
      {R"("layer":19)", R"("layer":32)"},
      {R"("resolution":2)", R"("resolution":3)"},
      {R"("material":0)", R"("material":5)"},
      {R"("translation":[-1.0)", R"("translation":[1e300)"},
      {R"("buffers":[{)", R"("buffers":[{"uri":"/dev/zero",)"},
      {R"("tag":"Tag")", R"("tag":)" + std::string(200'000, '[') + std::string(200'000, ']')},
  };
  // The message is cut to 40 characters because the nested brackets alone are 400,000 long.
  for (const auto& [from, to] : faults) EXPECT_THROW(ReadGlb(Tampered(from, to)), AssetError) << to.substr(0, 40);
}

TEST(Gltf, DamagedFilesLoadOrAreRefused) {
  const std::vector<uint8_t> sound = WriteGlb(Sample());
  // Starts at length 0, so an empty file is tried as well as cuts inside the header, the JSON and
  // the binary data.
  for (size_t length = 0; length < sound.size(); length += 7) {
    EXPECT_THROW(ReadGlb(std::span(sound).first(length)), AssetError) << length;
  }
  Rng rng(1);
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> file = sound;
    uint8_t& byte = file[rng.Next() % file.size()];
    // A digit is replaced by a digit, which often leaves the JSON readable and lets the damage
    // reach the checks behind the parser. Other bytes may become anything, even what they were
    // before.
    byte = static_cast<uint8_t>(std::isdigit(byte) ? rng.Range('0', '9' + 1) : rng.Range(0, 256));
    try {
      ReadGlb(file);
    } catch (const AssetError&) {
      ++refused;
    }
  }
  // A damaged file may still load, for instance when a color changed, so no single round has to be
  // refused. This floor of a quarter of the rounds shows that the damage is noticed at all.
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace Velmora::Bake
