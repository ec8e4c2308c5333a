/*
 * Folds the meshes of marked nodes' children into one mesh per marked node, in a single pass over
 * the nodes. The pass relies on parents coming before their children: each node is either moved to
 * a new list or appended to its parent's mesh and dropped. Meshes are added but not removed, so
 * the mesh indices held elsewhere stay valid.
 */
#include "engine/assets/merge_children.h"

#include "engine/assets/asset_error.h"

namespace Velmora {
namespace {

constexpr size_t kMaxMergedElements = 8'000'000;  // vertices and indices in one model

}  // namespace

void AppendMesh(MeshData& target, const MeshData& source, Vec3 position, Quat rotation, float scale) {
  // Taken before any vertex is added: if the target holds 100 vertices, the source's index 2
  // becomes 102.
  const auto first = static_cast<uint32_t>(target.positions.size());
  const Mat3 turn = glm::mat3_cast(rotation);
  for (const Vec3& point : source.positions) target.positions.push_back(position + turn * point * scale);
  // An even scale leaves directions alone, so normals are only turned.
  for (const Vec3& normal : source.normals) target.normals.push_back(turn * normal);
  target.colors.insert(target.colors.end(), source.colors.begin(), source.colors.end());
  for (const uint32_t index : source.indices) target.indices.push_back(first + index);
}

void MergeChildren(ModelData& model) {
  if (std::ranges::none_of(model.nodes, &NodeData::mergesChildren)) return;
  CheckAsset(model.skins.empty() && model.clips.empty(), "An animated model cannot merge its nodes");

  std::vector<NodeData> kept;
  // Maps old node indices to new ones; -1 means merged away. If node 0 merges its children 1 and
  // 2, node 3 becomes 1.
  std::vector<int> keptIndex(model.nodes.size(), -1);
  size_t elements = 0;
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    NodeData& node = model.nodes[i];
    if (node.parent >= 0) {
      node.parent = keptIndex[node.parent];
      CheckAsset(node.parent >= 0, "A merged node of the model has children");
    }
    if (node.parent < 0 || !kept[node.parent].mergesChildren) {
      if (node.mergesChildren) {
        CheckAsset(node.mesh < 0, "A node of the model that merges its children has a mesh of its own");
      }
      keptIndex[i] = static_cast<int>(kept.size());
      kept.push_back(std::move(node));
      continue;
    }

    CheckAsset(node.mesh >= 0, "A merged node of the model has no mesh");
    NodeData& parent = kept[node.parent];
    if (parent.mesh < 0) {
      // The new mesh is added before the references below are taken, since growing the vector may
      // move its elements.
      parent.mesh = static_cast<int>(model.meshes.size());
      model.meshes.emplace_back();
    }
    const MeshData& source = model.meshes[node.mesh];
    MeshData& merged = model.meshes[parent.mesh];
    // Counted over the whole model, and checked before the copy is made.
    elements += source.positions.size() + source.indices.size();
    CheckAsset(elements <= kMaxMergedElements, "The model's merged meshes are too large");
    CheckAsset(!source.normals.empty() && !source.colors.empty(),
               "A merged mesh of the model lacks normals or colours");
    AppendMesh(merged, source, node.position, node.rotation, node.scale.x);
    // One part spans all indices so far, so it is rewritten after each child.
    merged.parts = {
        {0, static_cast<uint32_t>(merged.indices.size()), source.parts.empty() ? -1 : source.parts[0].material}};
  }
  for (NodeData& node : kept) node.mergesChildren = false;
  model.nodes = std::move(kept);
}

}  // namespace Velmora
