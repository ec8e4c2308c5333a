/*
 * Gathers the primitives of a glTF mesh into one set of vertex streams and one index list, with a
 * part for each primitive made of triangles. ReadMesh calls Add for each primitive in turn and
 * then Finish once, which evens out the streams, computes normals if some are lacking and moves
 * the mesh out. Positions and normals are mirrored on the way in, so the corners of each triangle
 * are reordered to match.
 */
#include <numeric>

#include "engine/assets/gltf_conventions.h"
#include "engine/assets/gltf_document.h"

namespace Velmora::Gltf {
namespace {

using Attributes = std::map<std::string, int>;

// Looks the byte up in a table built on the first call, which spares a power for each channel of
// each vertex. Clamping keeps the index in range: 1 gives 16384.5, cut to 16384, the last entry.
uint8_t ShownByte(float linear) {
  constexpr int kSteps = 16384;  // fine enough to tell the darkest bytes apart
  static const auto kTable = [] {
    std::array<uint8_t, kSteps + 1> table{};
    for (int i = 0; i <= kSteps; ++i) table[i] = Color32::From({ToShown(static_cast<float>(i) / kSteps)}).r;
    return table;
  }();
  return kTable[static_cast<size_t>(Clamp01(linear) * kSteps + 0.5f)];
}

// Alpha is not a light level, so it skips the conversion that the colours need.
Color32 ShownColor(Vec4 linear) {
  return {ShownByte(linear.r), ShownByte(linear.g), ShownByte(linear.b), Color32::From({linear.a}).r};
}

std::array<uint8_t, 4> JointBytes(Vec4 joints) {
  // Must come before the cast, since 256 does not fit in a byte.
  CheckAsset(glm::clamp(joints, 0.0f, 255.0f) == joints, "A skin of the model has too many joints");
  const glm::u8vec4 bytes(joints);
  return {bytes.x, bytes.y, bytes.z, bytes.w};
}

// Gathers the primitives of one mesh into one set of streams.
class MeshReader {
 public:
  explicit MeshReader(Document& document) : _document(document) {}

  void Add(const tinygltf::Primitive& primitive) {
    CheckAsset(primitive.mode == kTriangles || primitive.mode == kPoints,
               "A mesh of the model is not made of triangles");
    // Vertices are shared only with the batch added last: attribute sets A, A, B, A store those of
    // A twice.
    if (_mesh.positions.empty() || primitive.attributes != _attributes) AddVertices(primitive.attributes);
    // Points leave their vertices in the mesh but add neither indices nor a part.
    if (primitive.mode == kPoints) return;

    const size_t vertexCount = _mesh.positions.size() - _firstVertex;
    std::vector<uint32_t> indices;
    if (primitive.indices >= 0) {
      indices = _document.Indices(primitive.indices);
    } else {
      _document.Spend(vertexCount * sizeof(uint32_t));
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0u);
    }
    // Indices count from the start of this batch, not of the whole mesh. The list is never empty
    // here, as ranges::max requires, because an accessor has at least one element.
    CheckAsset(indices.size() % 3 == 0 && std::ranges::max(indices) < vertexCount,
               "A triangle of the model lacks a vertex");
    if (primitive.material != -1) At(_document.materials, primitive.material);

    _mesh.parts.push_back(
        {static_cast<uint32_t>(_mesh.indices.size()), static_cast<uint32_t>(indices.size()), primitive.material});
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Swapping the last two corners undoes the reversal that mirroring causes. With a first
      // vertex of 100, the triangle 0, 1, 2 is stored as 100, 102, 101.
      for (const size_t corner : {i, i + 2, i + 1}) _mesh.indices.push_back(_firstVertex + indices[corner]);
    }
  }

  MeshData Finish() {
    // A stream that no primitive had stays empty; one that only some had is filled up to one
    // element for each position.
    const auto pad = [this](auto& stream) { stream.resize(stream.empty() ? 0 : _mesh.positions.size()); };
    pad(_mesh.normals);
    pad(_mesh.uvs);
    pad(_mesh.colors);
    pad(_mesh.joints);
    pad(_mesh.weights);
    CheckAsset(_mesh.joints.size() == _mesh.weights.size(), "A mesh of the model has only half of its skinning");
    // One primitive without normals is enough to have those of the whole mesh computed afresh,
    // replacing any that were read.
    if (_lacksNormals && !_mesh.indices.empty()) ComputeNormals();
    return std::move(_mesh);
  }

 private:
  void AddVertices(const Attributes& attributes) {
    _attributes = attributes;
    _firstVertex = static_cast<uint32_t>(_mesh.positions.size());
    _lacksNormals |= !attributes.contains("NORMAL");
    CheckAsset(attributes.contains("POSITION"), "A mesh of the model has no positions");
    // Positions go first, because Append measures every other stream against them.
    Append<Vec3>("POSITION", _mesh.positions, MirrorVector);
    Append<Vec3>("NORMAL", _mesh.normals, MirrorVector);
    Append<Vec2>("TEXCOORD_0", _mesh.uvs, std::identity());
    Append<Vec4>("JOINTS_0", _mesh.joints, JointBytes);
    Append<Vec4>("WEIGHTS_0", _mesh.weights, std::identity());
    const auto colors = attributes.find("COLOR_0");
    if (colors != attributes.end() && At(_document.accessors, colors->second).type == TINYGLTF_TYPE_VEC3) {
      Append<Vec3>("COLOR_0", _mesh.colors, [](Vec3 linear) { return ShownColor({linear, 1}); });
    } else {
      Append<Vec4>("COLOR_0", _mesh.colors, ShownColor);
    }
  }

  template <class Stored, class Element, class Convert>
  void Append(const char* attribute, std::vector<Element>& stream, Convert convert) {
    const auto accessor = _attributes.find(attribute);
    if (accessor == _attributes.end()) return;
    const std::vector<Stored> stored = _document.Read<Stored>(accessor->second);
    // Also fills the gap left by earlier batches that lacked this attribute: after 10 vertices
    // without it, a batch of 5 makes the stream 15 long and starts at 10.
    stream.resize(_firstVertex + stored.size());
    std::ranges::transform(stored, stream.begin() + _firstVertex, convert);
    CheckAsset(stream.size() == _mesh.positions.size(), "The vertex streams of a mesh differ in length");
  }

  void ComputeNormals() {
    _mesh.normals.assign(_mesh.positions.size(), Vec3(0));
    for (size_t i = 0; i < _mesh.indices.size(); i += 3) {
      const uint32_t a = _mesh.indices[i], b = _mesh.indices[i + 1], c = _mesh.indices[i + 2];
      // The cross product is twice as long as the triangle's area, so larger triangles weigh more
      // in the sum.
      const Vec3 area = glm::cross(_mesh.positions[b] - _mesh.positions[a], _mesh.positions[c] - _mesh.positions[a]);
      for (const uint32_t corner : {a, b, c}) _mesh.normals[corner] += area;
    }
    // A vertex without a triangle, or with only flat ones, has no direction to normalize.
    for (Vec3& normal : _mesh.normals) normal = SquareLength(normal) > 0 ? glm::normalize(normal) : kUp;
  }

  Document& _document;
  MeshData _mesh;
  Attributes _attributes;  // of the vertices added last, which the next primitive may share
  uint32_t _firstVertex = 0;
  bool _lacksNormals = false;
};

}  // namespace

MeshData ReadMesh(Document& document, const tinygltf::Mesh& source) {
  CheckAsset(!source.primitives.empty(), "A mesh of the model is empty");
  MeshReader reader(document);
  for (const tinygltf::Primitive& primitive : source.primitives) reader.Add(primitive);
  return reader.Finish();
}

}  // namespace Velmora::Gltf
