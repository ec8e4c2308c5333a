#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/detail/shader_library.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

// The six planes of a projection.
class Frustum {
 public:
  Frustum() = default;
  // The matrix takes points relative to `origin` to clip space.
  Frustum(const Mat4& viewProjection, Vec3 origin);

  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
  Vec3 _origin;
};

float DistanceToBounds(Vec3 point, const Bounds& bounds);

// What a pass looks at. A shadow pass has the sun's frustum and the camera's everything else.
struct View {
  Vec3 position;
  Quat rotation;
  Frustum frustum;
  float range = 0;            // metres beyond which nothing shows
  float pixelsPerRadian = 0;  // at the middle of the picture
  float shadowDistance = 0;   // metres that the shadow map covers; 0 without one
  Vec3 brightness{1};         // the light on a white, upward face
  LayerMask mask = kAllLayers;
  bool isShadowPass = false;
};

// One draw call. Whatever it points to outlives the pass.
struct DrawItem {
  Mesh* mesh = nullptr;
  MeshData::Part part;
  const Material* material = nullptr;
  const PropertyBlock* overrides = nullptr;
  Mat4 matrix;  // to scene space
  Bounds bounds;
  float distance = 0;
  Color tint;
  Features features = 0;  // beyond those that follow from the material and the place
  int firstBoneRow = 0;   // in RenderQueue::boneRows
  int boneRowCount = 0;
};

// The draws of one pass.
class RenderQueue {
 public:
  struct Sea {
    float level;
    Color deep;
    Features features;
  };

  // Culls the running renderers and collects those that are left.
  void Fill(const View& newView);
  // Collects every running renderer on the view's layers, each at its distance and at every level of detail.
  void FillUnculled(const View& newView);

  // Takes the material and its overrides from the renderer's slot, unless the item has a material.
  void Add(const Renderer& renderer, int slot, DrawItem item);
  // One draw for each part of the item's mesh.
  void AddParts(const Renderer& renderer, DrawItem item);

  View view;
  std::vector<DrawItem> opaque;  // near to far, and the ground last: most of it is covered by then
  std::vector<DrawItem> backdrop;
  std::vector<DrawItem> blended;  // decals, then far to near
  std::vector<Vec4> boneRows;     // three for each bone, from bind space to relative to the camera
  std::optional<Sea> sea;

 private:
  void Clear(const View& newView);
};

}  // namespace Velmora
