/*
 * Turns decoded model data into resources that copies of the model share. The constructor makes
 * clips, meshes, materials and skins before the nodes, because PrepareNode looks up meshes by
 * index. PairDetailLevels comes last, since it compares the bounds of all nodes. No scene objects
 * are made here.
 */
#include "engine/models/model.h"

#include "engine/animation/animation_set.h"
#include "engine/assets/asset_error.h"
#include "engine/physics/collision_shape.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/services/built_in.h"

namespace Velmora {
namespace {

// Takes one height from each grid vertex, in the grid's order. With a second material, each mark
// becomes an index into the two: "101" gives 1, 0, 1.
std::shared_ptr<const CollisionShape> MakeGround(const MeshData& grid, const TerrainData& terrain) {
  HeightField field{.resolution = terrain.resolution, .size = terrain.size};
  for (const Vec3& position : grid.positions) field.heights.push_back(position.y);
  if (!terrain.otherMarks.empty()) {
    field.materials = {PhysicsMaterial::Named(terrain.material), PhysicsMaterial::Named(terrain.otherMaterial)};
    for (const char mark : terrain.otherMarks) field.surfaces.push_back(mark == '1');
  }
  return CollisionShape::FromHeights(std::move(field));
}

}  // namespace

std::shared_ptr<Model> Model::BuiltIn(const std::string& path) { return Velmora::BuiltIn::Load<Model>(path); }

Model::Model(std::string name, ModelData data) : _name(std::move(name)), _shapes(data.meshes.size()) {
  // Reads the data while it is still whole; the steps below move meshes, skins and nodes out of
  // it.
  if (!data.clips.empty()) _clips = AnimationSet::From(data);
  for (MeshData& mesh : data.meshes) _meshes.push_back(Mesh::Create(std::move(mesh)));

  std::vector<std::shared_ptr<Texture>> pictures;
  for (const ImageData& image : data.images) pictures.push_back(Texture::Create(image, {.repeat = true}));
  for (const MaterialData& material : data.materials) {
    // A negative index means no picture, and one past the end throws.
    _materials.push_back(Material::From(material, material.image < 0 ? nullptr : pictures.at(material.image)));
  }

  for (SkinData& skin : data.skins) {
    if (skin.joints.size() > SkinnedMeshRenderer::kMaxBones) throw AssetError("A skin has too many joints");
    _skins.push_back(
        {std::move(skin.joints), std::make_shared<std::vector<Mat4>>(std::move(skin.inverseBindMatrices))});
  }
  for (NodeData& node : data.nodes) PrepareNode(std::move(node));
  PairDetailLevels();
}

void Model::PrepareNode(NodeData data) {
  Node node{std::move(data)};
  if (const auto& terrain = node.data.terrain) {
    const MeshData& grid = _meshes.at(node.data.mesh)->Data();
    node.terrain = std::make_shared<TerrainGeometry>(grid, *terrain);
    node.ground = MakeGround(grid, *terrain);
  }
  for (const ColliderData& collider : node.data.colliders) {
    // Each mesh gets its shape once, however many colliders use it. The checked lookup here also
    // covers the plain indexing below.
    if (collider.shape != ColliderData::Shape::Mesh || _shapes.at(collider.mesh)) continue;
    _shapes[collider.mesh] = CollisionShape::FromMesh(_meshes[collider.mesh]->Data());
  }
  if (node.data.mesh >= 0) node.detailBounds = _meshes.at(node.data.mesh)->LocalBounds();
  _nodes.push_back(std::move(node));
}

// A far level measures its distance as the level that it takes over from does, so that there is neither a gap nor an
// overlap between them. That level is the nearest sibling, placed alike, whose range ends where this one's begins.
void Model::PairDetailLevels() {
  // The pointers stay valid because no node is added from here on.
  std::vector<Node*> farLevels;
  for (Node& node : _nodes) {
    if (node.data.mesh >= 0 && node.data.nearDistance > 0) farLevels.push_back(&node);
  }
  // Nearest first, so that bounds pass along a chain: with ranges 0 to 20, 20 to 50 and 50 onward,
  // the second takes the first's bounds before the third takes them from the second.
  std::ranges::sort(farLevels, {}, [](const Node* node) { return node->data.nearDistance; });

  for (Node* far : farLevels) {
    // A copy, because the loop may replace detailBounds while it is still comparing.
    const Bounds own = far->detailBounds;
    // A sibling must differ by less than this level's own diagonal, or the level keeps its own
    // bounds.
    float leastDifference = Length(own.Size());
    for (const Node& near : _nodes) {
      const bool precedes = near.data.mesh >= 0 && near.data.farDistance == far->data.nearDistance &&
                            near.data.parent == far->data.parent && near.data.position == far->data.position;
      const float difference = Distance(near.detailBounds.min, own.min) + Distance(near.detailBounds.max, own.max);
      if (precedes && difference < leastDifference) {
        leastDifference = difference;
        far->detailBounds = near.detailBounds;
      }
    }
  }
}

}  // namespace Velmora
