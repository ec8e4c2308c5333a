/*
 * Turns a ModelData into the bytes of a GLB file. The Writer's constructor walks the model and
 * fills two stores side by side: _json with the description and _binary with the raw data, which
 * AddView appends and the JSON refers to by offset. Finish then wraps both as chunks behind the
 * file header. Positions, rotations and matrices are mirrored on the way to glTF's handedness, and
 * the triangles are rewound to match. Images, materials and nodes keep their indices from the
 * model; meshes may be left out, so their references go through MeshOf.
 */
#include "bake/kit/gltf_writer.h"

#include <nlohmann/json.hpp>
#include <span>

#include "engine/assets/gltf_conventions.h"
#include "engine/assets/image_codec.h"

namespace Velmora::Bake {
namespace {

using namespace Gltf;
using Json = nlohmann::json;

// The values that glTF prescribes for a view's target. kNoTarget is left out of the file and
// serves data that is neither vertices nor indices.
enum ViewTarget { kNoTarget = 0, kVertices = 34962, kIndices = 34963 };

template <int N>
Json ToJson(glm::vec<N, float> vector) {
  return std::vector<float>(&vector[0], &vector[0] + N);
}

// Returns the item's index.
int Push(Json& list, Json item) {
  // A missing key starts as null, and push_back turns null into an array. A list therefore appears
  // in the file only once it has an item.
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

// The element type follows from what convert returns. An empty range gives an empty vector, as the
// dereference in decltype is not evaluated.
template <class Range, class Convert>
auto Mapped(const Range& range, Convert convert) {
  std::vector<decltype(convert(*range.begin()))> mapped(range.size());
  std::ranges::transform(range, mapped.begin(), convert);
  return mapped;
}

// Sixteen bits of linear light hold every displayed byte.
std::array<uint16_t, 4> LinearColor(Color32 color) {
  // Adding a half rounds to the nearest step: 0.5 becomes 32768, and 1 becomes 65535.
  const auto word = [](float channel) { return static_cast<uint16_t>(channel * UINT16_MAX + 0.5f); };
  // The colour channels become linear, but alpha is a share of coverage and stays as it is.
  const Color shown = color.ToColor();
  return {word(ToLinear(shown.r)), word(ToLinear(shown.g)), word(ToLinear(shown.b)), word(shown.a)};
}

// Writes the low 32 bits with the lowest byte first, as GLB requires: 0x0102 becomes 02 01 00 00.
void AppendWord(std::vector<uint8_t>& file, size_t word) {
  for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(word >> shift));
}

// The type must have four characters, and the data must already be padded to a multiple of four,
// since the length written here includes the padding.
void AppendChunk(std::vector<uint8_t>& file, std::string_view type, std::string_view data) {
  AppendWord(file, data.size());
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
}

// Rounds the length up to a multiple of four: 5 becomes 8, while 8 and 0 stay.
void PadToWords(std::string& data, char fill) { data.resize((data.size() + 3) / 4 * 4, fill); }

// Builds the description and the binary chunk side by side.
class Writer {
 public:
  explicit Writer(const ModelData& model) {
    _json["asset"] = {{"version", "2.0"}, {"generator", "velmora-bake"}};
    for (const ImageData& image : model.images) AddImage(image);
    for (const MaterialData& material : model.materials) AddMaterial(material);
    // Meshes must be added before the nodes, whose mesh and collider references are looked up in
    // _meshOf. The entry of -1 keeps the list in step with the model when a mesh is left out.
    for (const MeshData& mesh : model.meshes) _meshOf.push_back(mesh.positions.empty() ? -1 : AddMesh(mesh));
    for (const NodeData& node : model.nodes) AddNode(node);
    for (const SkinData& skin : model.skins) AddSkin(skin);
    for (const ClipData& clip : model.clips) AddClip(clip);
  }

  std::vector<uint8_t> Finish() {
    // The buffer is described last because its length is known only now. It has no URI, which
    // makes it refer to the binary chunk.
    if (!_binary.empty()) Push(_json["buffers"], {{"byteLength", _binary.size()}});
    // The text is padded with spaces, which JSON ignores. dump throws if a name is not valid
    // UTF-8.
    std::string text = _json.dump();
    PadToWords(text, ' ');
    std::vector<uint8_t> chunks;
    AppendChunk(chunks, "JSON", text);
    // The length is given because a plain literal would end at its zero and lose the fourth
    // character.
    if (!_binary.empty()) AppendChunk(chunks, {"BIN\0", 4}, _binary);

    constexpr size_t kVersion = 2, kHeaderBytes = 12;
    std::vector<uint8_t> file = {'g', 'l', 'T', 'F'};
    AppendWord(file, kVersion);
    // The total counts the header itself: a lone JSON chunk of 100 bytes makes 12 + 8 + 100 = 120.
    AppendWord(file, kHeaderBytes + chunks.size());
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
  }

 private:
  // Copies the elements as they lie in memory, so T must be packed the way the accessor describes
  // it. The offset is read before the data is appended. The padding keeps the next view aligned
  // but is not part of byteLength: three 16-bit indices count 6 bytes and are followed by 2 zeros.
  template <class T>
  int AddView(const std::vector<T>& data, ViewTarget target) {
    Json view = {{"buffer", 0}, {"byteOffset", _binary.size()}, {"byteLength", data.size() * sizeof(T)}};
    if (target != kNoTarget) view["target"] = target;
    _binary.append(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(T));
    PadToWords(_binary, 0);
    return Push(_json["bufferViews"], view);
  }

  template <class T>
  int AddAccessor(const std::vector<T>& data, const char* type, ComponentType component, ViewTarget target,
                  Json accessor = Json::object()) {
    accessor.update(
        {{"bufferView", AddView(data, target)}, {"count", data.size()}, {"type", type}, {"componentType", component}});
    return Push(_json["accessors"], accessor);
  }

  void AddImage(const ImageData& image) {
    const Json source = {{"bufferView", AddView(EncodePng(image), kNoTarget)}, {"mimeType", "image/png"}};
    const int index = Push(_json["images"], source);
    // Each image gets exactly one texture, so both share an index, and AddMaterial can use the
    // image number as a texture number.
    Push(_json["textures"], {{"source", index}});
  }

  void AddMaterial(const MaterialData& material) {
    const Color color = material.color;
    Json surface = {{"baseColorFactor", ToJson(Vec4(ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a))},
                    {"metallicFactor", 0}};
    if (material.image >= 0) surface["baseColorTexture"]["index"] = material.image;
    // These values are for the engine's own shaders. Unlike baseColorFactor, the colours here are
    // written without the step to linear light.
    Json extras = {{"shader", material.shader}};
    for (const auto& [name, value] : material.floats) extras["floats"][name] = value;
    for (const auto& [name, value] : material.colors) extras["colors"][name] = ToJson(value.Rgba());
    Push(_json["materials"], {{"name", material.name},
                              {"pbrMetallicRoughness", surface},
                              {"alphaMode", material.transparent ? "BLEND" : "OPAQUE"},
                              {"doubleSided", material.doubleSided},
                              {"extras", extras}});
  }

  Json AddVertices(const MeshData& mesh) {
    // The bounds are taken after mirroring, because mirroring an axis swaps its smallest and
    // largest value. glTF demands both for positions.
    const std::vector<Vec3> positions = Mapped(mesh.positions, MirrorVector);
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Add(position);
    Json attributes;
    const auto add = [&](const char* name, const auto& stream, const char* type, ComponentType component,
                         const Json& more = Json::object()) {
      // An empty stream gets no attribute.
      if (!stream.empty()) attributes[name] = AddAccessor(stream, type, component, kVertices, more);
    };
    add("POSITION", positions, "VEC3", kFloat, Json{{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}});
    add("NORMAL", Mapped(mesh.normals, MirrorVector), "VEC3", kFloat);
    add("TEXCOORD_0", mesh.uvs, "VEC2", kFloat);
    add("COLOR_0", Mapped(mesh.colors, LinearColor), "VEC4", kUnsignedShort, Json{{"normalized", true}});
    add("JOINTS_0", mesh.joints, "VEC4", kUnsignedByte);
    add("WEIGHTS_0", mesh.weights, "VEC4", kFloat);
    return attributes;
  }

  int AddTriangles(const MeshData& mesh, const MeshData::Part& part) {
    const auto run = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
    std::vector<uint32_t> indices(run.begin(), run.end());
    // Mirroring turns triangles inside out; swapping two corners, 0 1 2 into 0 2 1, turns them
    // back.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    // With 65535 vertices the highest index is 65534, which fits 16 bits and avoids 65535, a value
    // glTF forbids there. From 65536 vertices on the indices take 32 bits.
    if (mesh.positions.size() > UINT16_MAX) return AddAccessor(indices, "SCALAR", kUnsignedInt, kIndices);
    return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), "SCALAR", kUnsignedShort, kIndices);
  }

  int AddMesh(const MeshData& mesh) {
    // The vertices are stored once, and the primitives of the mesh share their accessors.
    const Json attributes = AddVertices(mesh);
    const std::vector<MeshData::Part> whole = {{0, static_cast<uint32_t>(mesh.indices.size())}};
    Json primitives;
    for (const MeshData::Part& part : mesh.parts.empty() ? whole : mesh.parts) {
      if (part.indexCount == 0) continue;
      Push(primitives, {{"attributes", attributes}, {"indices", AddTriangles(mesh, part)}});
      if (part.material >= 0) primitives.back()["material"] = part.material;
    }
    // A glTF mesh needs a primitive, so vertices without triangles are written as points.
    if (primitives.empty()) Push(primitives, {{"attributes", attributes}, {"mode", kPoints}});
    return Push(_json["meshes"], {{"primitives", primitives}});
  }

  // Gives -1 both for no mesh and for one that was left out; an index beyond the model's meshes
  // throws.
  int MeshOf(int mesh) const { return mesh < 0 ? -1 : _meshOf.at(mesh); }

  void AddCollider(const ColliderData& collider, Json& extras) const {
    Json json = {{"shape", kColliderShapes[static_cast<size_t>(collider.shape)]}};
    if (collider.shape == ColliderData::Shape::Mesh) {
      if (MeshOf(collider.mesh) < 0) return;
      json["mesh"] = MeshOf(collider.mesh);
    }
    // The centre is a position and is mirrored. The size is an extent without direction and is
    // not.
    if (collider.center != Vec3(0)) json["center"] = ToJson(MirrorVector(collider.center));
    if (collider.size != Vec3(1)) json["size"] = ToJson(collider.size);
    if (collider.radius != 0) json["radius"] = collider.radius;
    if (collider.height != 0) json["height"] = collider.height;
    if (collider.trigger) json["trigger"] = true;
    if (!collider.material.empty()) json["material"] = collider.material;
    Push(extras["colliders"], json);
  }

  // Writes just what differs from the defaults. If nothing does, the result stays null, and
  // AddNode leaves the extras out.
  Json NodeExtras(const NodeData& node) const {
    Json extras;
    if (!node.active) extras["active"] = false;
    if (node.layer != 0) extras["layer"] = node.layer;
    if (!node.tag.empty()) extras["tag"] = node.tag;
    if (!node.castsShadow) extras["castsShadow"] = false;
    if (node.mergesChildren) extras["mergesChildren"] = true;
    if (node.nearDistance != 0) extras["nearDistance"] = node.nearDistance;
    // JSON has no infinity, so an unlimited distance is expressed by leaving the key out.
    if (node.farDistance != kInfinity) extras["farDistance"] = node.farDistance;
    for (const ColliderData& collider : node.colliders) AddCollider(collider, extras);
    if (const auto& terrain = node.terrain) {
      extras["terrain"] = {
          {"resolution", terrain->resolution}, {"size", ToJson(terrain->size)}, {"material", terrain->material}};
      if (!terrain->otherMarks.empty()) {
        extras["terrain"].update({{"otherMaterial", terrain->otherMaterial}, {"otherMarks", terrain->otherMarks}});
      }
    }
    return extras;
  }

  void AddNode(const NodeData& node) {
    // Spelled out in the order x, y, z, w that glTF uses, so the quaternion's layout in memory
    // does not matter.
    const Vec4 rotation(node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w);
    Json json = {{"name", node.name}};
    if (node.position != Vec3(0)) json["translation"] = ToJson(MirrorVector(node.position));
    if (rotation != Vec4(0, 0, 0, 1)) json["rotation"] = ToJson(MirrorRotation(rotation));
    if (node.scale != Vec3(1)) json["scale"] = ToJson(node.scale);
    if (MeshOf(node.mesh) >= 0) json["mesh"] = MeshOf(node.mesh);
    if (node.skin >= 0) json["skin"] = node.skin;
    if (Json extras = NodeExtras(node); !extras.empty()) json["extras"] = std::move(extras);

    const int index = Push(_json["nodes"], std::move(json));
    // The parent's entry must already exist, so parents come before their children in the model;
    // otherwise at throws. Nodes without a parent become roots of the one scene.
    Push(node.parent < 0 ? _json["scenes"][0]["nodes"] : _json["nodes"].at(node.parent)["children"], index);
    _json["scene"] = 0;
  }

  void AddSkin(const SkinData& skin) {
    const int matrices = AddAccessor(Mapped(skin.inverseBindMatrices, MirrorMatrix), "MAT4", kFloat, kNoTarget);
    Push(_json["skins"], {{"joints", skin.joints}, {"inverseBindMatrices", matrices}});
  }

  // Channels with equal times share one accessor, so ten nodes keyed at the same moments store
  // them once. The times must ascend, as the first and last are written as the range. An empty
  // list throws.
  int AddTimes(const std::vector<float>& times) {
    const auto [known, isNew] = _timesAccessors.try_emplace(times);
    if (isNew) {
      const Json range = {{"min", Json::array({times.at(0)})}, {"max", Json::array({times.back()})}};
      known->second = AddAccessor(times, "SCALAR", kFloat, kNoTarget, range);
    }
    return known->second;
  }

  // Keys arrive as four components whatever they animate. Rotations keep them all; the other
  // targets drop the last.
  int AddValues(const ClipData::Channel& channel) {
    const auto values = Mapped(channel.values, [&](Vec4 value) { return MirrorKey(channel.target, value); });
    if (channel.target == ClipData::Channel::Target::Rotation) return AddAccessor(values, "VEC4", kFloat, kNoTarget);
    return AddAccessor(Mapped(values, [](Vec4 value) { return Vec3(value); }), "VEC3", kFloat, kNoTarget);
  }

  void AddClip(const ClipData& clip) {
    Json json = {{"name", clip.name}};
    for (const ClipData::Channel& channel : clip.channels) {
      // Sampler numbers count within the clip, so they start at 0 for each animation.
      const int sampler = Push(json["samplers"], {{"input", AddTimes(channel.times)}, {"output", AddValues(channel)}});
      const Json target = {{"node", channel.node}, {"path", kTargetPaths[static_cast<size_t>(channel.target)]}};
      Push(json["channels"], {{"sampler", sampler}, {"target", target}});
    }
    Push(_json["animations"], json);
  }

  Json _json;
  std::string _binary;
  std::vector<int> _meshOf;  // for each mesh of the model, its place in the file or -1
  std::map<std::vector<float>, int> _timesAccessors;
};

}  // namespace

std::vector<uint8_t> WriteGlb(const ModelData& model) { return Writer(model).Finish(); }

}  // namespace Velmora::Bake
