/*
 * Draws a mesh posed by bones: it writes one matrix per bone into the queue's shared rows, then
 * queues the mesh's parts with the range of rows they use.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/detail/render_queue.h"

namespace Velmora {
namespace {

// How far a pose may reach out of the bounds at rest, over their longest side.
constexpr float kPoseReach = 0.5f;

}  // namespace

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
  const Bounds& rest = mesh->LocalBounds();
  const Vec3 size = rest.Size();
  // Taken from the longest side for all directions: a figure 2 m tall and 0.5 m wide gains 1 m on
  // every side.
  const float margin = std::max({size.x, size.y, size.z}) * kPoseReach;
  return Bounds{rest.min - margin, rest.max + margin}.Transformed(GetObject().WorldMatrix());
}

void SkinnedMeshRenderer::Collect(RenderQueue& queue, float distance) {
  if (!inverseBindMatrices || bones.size() != inverseBindMatrices->size() || bones.size() > kMaxBones) return;
  if (animator) animator->NoteSeen(distance);

  // Must be read before the rows are appended, since it tells the parts where this mesh's bones
  // begin.
  const int firstRow = static_cast<int>(queue.boneRows.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    Mat4 bone = (bones[i] ? *bones[i] : GetObject()).WorldMatrix();
    // Makes the pose relative to the camera, which keeps the numbers small far from the origin.
    bone[3] -= Vec4(queue.view.position, 0);
    // After transposing, the columns are the matrix's rows. The fourth row of an affine matrix is
    // (0, 0, 0, 1), so three rows a bone are enough.
    const Mat4 rows = glm::transpose(bone * (*inverseBindMatrices)[i]);
    queue.boneRows.insert(queue.boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  queue.AddParts(*this, {.mesh = mesh.get(),
                         .bounds = WorldBounds(),
                         .distance = distance,
                         .features = Feature::kSkinned,
                         .firstBoneRow = firstRow,
                         .boneRowCount = static_cast<int>(bones.size()) * 3});
}

}  // namespace Velmora
