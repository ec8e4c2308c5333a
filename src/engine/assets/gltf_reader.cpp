/*
 * Turns a glTF binary into a ModelData, checking that what refers to something refers to a thing
 * that exists. Read works in an order that the checks depend on: materials look up images, skins
 * and clips need the new places of the nodes, and nodes look up meshes and skins. Nodes are
 * renumbered so that parents come first, so a node index from the file must go through _nodeOf,
 * while mesh, material, image and skin indices stay as they are. A ModelReader reads once, since
 * the model is moved out at the end.
 */
#include "engine/assets/gltf_reader.h"

#include <bit>
#include <utility>

#include "engine/assets/gltf_conventions.h"
#include "engine/assets/gltf_document.h"
#include "engine/assets/image_codec.h"
#include "engine/assets/merge_children.h"

namespace Velmora {
namespace Gltf {
namespace {

constexpr int kMaxTreeDepth = 128;  // the scene walks its tree by recursion
constexpr int kLayerCount = 32;

template <int N>
glm::vec<N, float> ToVector(std::span<const double> numbers, glm::vec<N, float> vector) {
  // An absent vector arrives empty and leaves the default in place; any other length than N is
  // refused.
  CheckAsset(numbers.empty() || numbers.size() == N, "A vector of the model has the wrong length");
  for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = Finite(numbers[i]);
  return vector;
}

Color ToColor(Vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }

// The place of a name in the list becomes the enum's value, so both must keep the same order:
// "sphere" is second among the collider shapes and gives the value 1.
template <class Enum>
std::optional<Enum> Named(std::span<const char* const> names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

void ReadPose(const tinygltf::Node& source, NodeData& node) {
  Vec3 position = ToVector(source.translation, Vec3(0));
  Vec4 rotation = ToVector(source.rotation, Vec4(0, 0, 0, 1));
  node.scale = ToVector(source.scale, Vec3(1));
  // A matrix, when there is one, replaces the separate translation, rotation and scale.
  if (source.matrix.size() == 16) {
    // The matrix is stored column by column, four numbers each, and the fourth of each is dropped:
    // column 3, the position, is numbers 12 to 14.
    const auto column = [&](size_t i) { return ToVector(std::span(source.matrix).subspan(4 * i, 3), Vec3(0)); };
    const Mat3 axes(column(0), column(1), column(2));
    const Quat turn = LookRotation(axes[2], axes[1]);
    position = column(3);
    rotation = {turn.x, turn.y, turn.z, turn.w};
    // A rotation cannot hold a reflection, so a negative determinant goes into the x scale. Axes
    // (-2, 0, 0), (0, 3, 0) and (0, 0, 1) have the determinant -6 and give the scale (-2, 3, 1).
    node.scale = {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
  }
  // Mirrored only here, so that both ways of giving a pose are converted alike. Scale has no side
  // and stays.
  rotation = MirrorRotation(rotation);
  node.position = MirrorVector(position);
  node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

// Turns a document into a model, whatever is referred to before what refers to it.
class ModelReader {
 public:
  explicit ModelReader(std::span<const uint8_t> file) : _document(file) {}

  ModelData Read() {
    for (const auto& image : _document.images) {
      // An image without a buffer view has index -1, which Bytes refuses, so pictures have to be
      // inside the file.
      _model.images.push_back(DecodeImage(_document.Bytes(image.bufferView)));
      // Pixels count at their decoded size, which a small compressed picture can exceed many times
      // over.
      _document.Spend(std::span(_model.images.back().pixels).size_bytes());
    }
    for (const auto& material : _document.materials) _model.materials.push_back(ReadMaterial(material));
    for (const auto& mesh : _document.meshes) _model.meshes.push_back(ReadMesh(_document, mesh));
    OrderNodes();
    for (const auto& skin : _document.skins) _model.skins.push_back(ReadSkin(skin));
    // Goes through the nodes in the file's order but writes each to its new place.
    for (size_t i = 0; i < _nodeOf.size(); ++i) ReadNode(_document.nodes[i], _model.nodes[_nodeOf[i]]);
    for (const auto& animation : _document.animations) _model.clips.push_back(ReadClip(animation));
    MergeChildren(_model);
    return std::move(_model);
  }

 private:
  MaterialData ReadMaterial(const tinygltf::Material& source) const {
    const Extras extras(source.extras);
    const Vec4 linear = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
    MaterialData material{.name = source.name,
                          .color = {ToShown(linear.r), ToShown(linear.g), ToShown(linear.b), linear.a},
                          .transparent = source.alphaMode != "OPAQUE",
                          .doubleSided = source.doubleSided};
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture != -1) {
      material.image = At(_document.textures, texture).source;
      // Called only for its check; a texture without an image has the source -1 and is refused.
      At(_model.images, material.image);
    }
    material.shader = extras["shader"].Or(material.shader);
    // A key whose value is not a number is still entered, as 0.
    for (const auto& name : extras["floats"].Keys()) material.floats[name] = extras["floats"][name].Or(0.0f);
    for (const auto& name : extras["colors"].Keys())
      material.colors[name] = ToColor(extras["colors"][name].Or(Vec4(1)));
    return material;
  }

  // Parents come first; otherwise the file's order is kept.
  void OrderNodes() {
    const int count = static_cast<int>(_document.nodes.size());
    std::vector<int> parentOf(count, -1);
    for (int node = 0; node < count; ++node) {
      for (const int child : _document.nodes[node].children) {
        // The exchange stores the new parent and returns the old one, so a child listed twice,
        // even by the same parent, is caught.
        CheckAsset(std::exchange(At(parentOf, child), node) == -1, "A node of the model has two parents");
      }
    }
    _nodeOf.assign(count, -1);
    for (int node = 0; node < count; ++node) {
      std::vector<int> line;
      // Climbs from the node to its root. In a loop the climb would never end, so the depth limit
      // is what stops it.
      for (int ancestor = node; ancestor != -1; ancestor = parentOf[ancestor]) {
        line.push_back(ancestor);
        CheckAsset(line.size() <= kMaxTreeDepth, "The model's nodes form a loop or too deep a tree");
      }
      // Goes back down from the root, placing what has no place yet. If file node 0 is the child
      // of node 1, the line is 0, 1: node 1 gets place 0, then node 0 gets place 1 with parent 0,
      // and _nodeOf becomes 1, 0.
      for (int parent = -1; !line.empty(); line.pop_back()) {
        int& placed = _nodeOf[line.back()];
        if (placed == -1) {
          placed = static_cast<int>(_model.nodes.size());
          _model.nodes.push_back({.parent = parent});
        }
        parent = placed;
      }
    }
  }

  SkinData ReadSkin(const tinygltf::Skin& source) {
    SkinData skin;
    for (const int joint : source.joints) skin.joints.push_back(At(_nodeOf, joint));
    if (source.inverseBindMatrices != -1) {
      skin.inverseBindMatrices = _document.Read<Mat4>(source.inverseBindMatrices);
      // There may be more matrices than joints; the resize below drops the surplus. A skin without
      // matrices gets identities instead.
      CheckAsset(skin.inverseBindMatrices.size() >= skin.joints.size(), "A joint of the model has no bind pose");
      for (Mat4& matrix : skin.inverseBindMatrices) matrix = MirrorMatrix(matrix);
    }
    skin.inverseBindMatrices.resize(skin.joints.size(), Mat4(1));
    return skin;
  }

  void ReadNode(const tinygltf::Node& source, NodeData& node) {
    const Extras extras(source.extras);
    ReadPose(source, node);
    node.name = source.name;
    node.mesh = source.mesh;
    node.skin = source.skin;
    node.active = extras["active"].Or(node.active);
    node.layer = extras["layer"].Or(node.layer);
    node.tag = extras["tag"].Or(node.tag);
    node.castsShadow = extras["castsShadow"].Or(node.castsShadow);
    node.mergesChildren = extras["mergesChildren"].Or(node.mergesChildren);
    node.nearDistance = extras["nearDistance"].Or(node.nearDistance);
    node.farDistance = extras["farDistance"].Or(node.farDistance);
    for (const Extras& collider : extras["colliders"].Items()) node.colliders.push_back(ReadCollider(collider));
    // Terrain needs a mesh: an index of -1 is refused by At, as it is for a skin below.
    if (extras["terrain"].Exists()) node.terrain = ReadTerrain(extras["terrain"], At(_model.meshes, node.mesh));

    CheckAsset(node.layer >= 0 && node.layer < kLayerCount, "A node of the model is on an unknown layer");
    if (node.mesh != -1) At(_model.meshes, node.mesh);
    if (node.skin != -1) CheckSkinning(At(_model.meshes, node.mesh), At(_model.skins, node.skin));
  }

  void CheckSkinning(const MeshData& mesh, const SkinData& skin) {
    CheckAsset(!mesh.joints.empty(), "A skinned mesh of the model has no joints");
    // Nodes can share one mesh, and each makes the loop below run again, so the work is charged as
    // if it were data.
    _document.Spend(mesh.joints.size());
    // Checking the largest of a vertex's four joints covers the others. Joints of weight 0 are
    // checked as well.
    for (const auto& joints : mesh.joints) At(skin.joints, std::ranges::max(joints));
  }

  ColliderData ReadCollider(const Extras& extras) const {
    const auto shape = Named<ColliderData::Shape>(kColliderShapes, extras["shape"].Or(std::string()));
    CheckAsset(shape.has_value(), "A collider of the model has an unknown shape");
    const ColliderData collider{.shape = *shape,
                                .center = MirrorVector(extras["center"].Or(Vec3(0))),
                                .size = extras["size"].Or(Vec3(1)),
                                .radius = extras["radius"].Or(0.0f),
                                .height = extras["height"].Or(0.0f),
                                .mesh = extras["mesh"].Or(-1),
                                .trigger = extras["trigger"].Or(false),
                                .material = extras["material"].Or(std::string())};
    CheckAsset(std::min({collider.size.x, collider.size.y, collider.size.z, collider.radius, collider.height}) >= 0,
               "A collider of the model has a negative size");
    // A mesh collider must name a mesh. Other shapes may leave it at -1, but one that they do name
    // is checked too.
    if (collider.shape == ColliderData::Shape::Mesh || collider.mesh != -1) {
      CheckAsset(!At(_model.meshes, collider.mesh).indices.empty(), "A collider of the model has no triangles");
    }
    return collider;
  }

  static TerrainData ReadTerrain(const Extras& extras, const MeshData& mesh) {
    const TerrainData terrain{extras["resolution"].Or(0), extras["size"].Or(Vec2(0)),
                              extras["material"].Or(std::string()), extras["otherMaterial"].Or(std::string()),
                              extras["otherMarks"].Or(std::string())};
    const auto side = static_cast<size_t>(std::max(terrain.resolution, 0));
    // A side must be a power of two plus one: 65 passes, since 64 has a single bit, and then needs
    // 65 * 65 = 4225 vertices. A side of 0 wraps to a number with all bits set and a side of 1
    // gives 0, so both fail. Marks, if there are any, hold one character for each vertex.
    CheckAsset(std::has_single_bit(side - 1) && side * side == mesh.positions.size() && terrain.size.x > 0 &&
                   terrain.size.y > 0 && (terrain.otherMarks.empty() || terrain.otherMarks.size() == side * side),
               "A terrain tile of the model does not match its mesh");
    return terrain;
  }

  ClipData ReadClip(const tinygltf::Animation& source) {
    ClipData clip{source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      const auto target = Named<ClipData::Channel::Target>(kTargetPaths, channel.target_path);
      if (!target) continue;  // morph weights
      // Added before its keys are read, because ReadKeys fills the channel in place.
      clip.channels.push_back({At(_nodeOf, channel.target_node), *target});
      ReadKeys(At(source.samplers, channel.sampler), clip.channels.back());
    }
    return clip;
  }

  // Steps and splines are read as straight lines between their keys.
  void ReadKeys(const tinygltf::AnimationSampler& sampler, ClipData::Channel& channel) {
    channel.times = _document.Read<float>(sampler.input);
    // Reading the first time needs no check for emptiness, as an accessor has at least one
    // element. Equal neighbours count as sorted, so two keys may share a time.
    CheckAsset(channel.times[0] >= 0 && std::ranges::is_sorted(channel.times), "A clip's times do not rise");
    std::vector<Vec4> values;
    if (channel.target == ClipData::Channel::Target::Rotation) {
      values = _document.Read<Vec4>(sampler.output);
    } else {
      // Positions and scales are widened with a 0, so that all channels hold the same type.
      for (const Vec3& value : _document.Read<Vec3>(sampler.output)) values.emplace_back(value, 0);
    }
    const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;  // the value lies between two tangents
    CheckAsset(values.size() == channel.times.size() * perKey, "A clip's times and values differ in number");
    // Starts at the middle of the first group: two spline keys have 6 entries, of which 1 and 4
    // are taken. Otherwise perKey / 2 is 0 and each entry is a value.
    for (size_t i = perKey / 2; i < values.size(); i += perKey) {
      channel.values.push_back(MirrorKey(channel.target, values[i]));
    }
  }

  Document _document;
  ModelData _model;
  std::vector<int> _nodeOf;  // for each node of the file, its place in the model
};

}  // namespace
}  // namespace Gltf

ModelData ReadGlb(std::span<const uint8_t> file) { return Gltf::ModelReader(file).Read(); }

}  // namespace Velmora
