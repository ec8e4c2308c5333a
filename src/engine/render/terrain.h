#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

// A terrain tile's grid, cut into patches that each have several levels of detail. May be made on any thread.
struct TerrainGeometry {
  struct Level {
    MeshData::Part part;
    float error = 0;  // metres that it strays from the full grid
  };
  struct Patch {
    Bounds bounds;
    std::vector<Level> levels;  // finest first
  };

  // `grid` holds resolution x resolution vertices, x running fastest. Throws when it does not.
  TerrainGeometry(const MeshData& grid, const TerrainData& data);

  Vec3 size;
  std::shared_ptr<Mesh> mesh;
  std::vector<Patch> patches;
};

// Draws a terrain tile, each patch as coarsely as RenderQuality::terrainPixelError allows. Skirts hide the seams
// between patches and between tiles, so a tile needs to know nothing of its neighbours.
class Terrain : public Renderer {
 public:
  explicit Terrain(std::shared_ptr<const TerrainGeometry> geometry);

  // Metres from the object along x and z; y is the span of its heights.
  Vec3 Size() const { return _geometry->size; }

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;

 private:
  std::shared_ptr<const TerrainGeometry> _geometry;
};

}  // namespace Velmora
