#pragma once

#include <memory>

#include "engine/assets/model_data.h"

namespace Velmora {

struct GpuMesh;

// Triangles that can be drawn, shared between renderers. It may be made on any thread and reaches the GPU when it is
// first drawn. Part i is drawn with a renderer's material i; a mesh without parts is one part.
class Mesh {
 public:
  static std::shared_ptr<Mesh> Create(MeshData data = {});
  // One metre square in the x-y plane about the origin, facing -z: towards a camera that has the same rotation.
  static std::shared_ptr<Mesh> Quad();

  explicit Mesh(MeshData data);
  ~Mesh();

  const MeshData& Data() const { return _data; }
  // For a mesh that changes: edit the result at once, and ask again for the next change.
  MeshData& Edit();
  const Bounds& LocalBounds() const;

 private:
  friend struct GpuMesh;

  MeshData _data;
  mutable Bounds _bounds;
  mutable bool _boundsStale = true;
  bool _changed = true;  // since the GPU saw it
  std::unique_ptr<GpuMesh> _gpu;
};

}  // namespace Velmora
