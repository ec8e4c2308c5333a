#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Velmora {

class Texture;

// A corner of a flat, textured and coloured triangle.
struct DrawVertex {
  Vec2 position;  // Overlay: screen pixels from the bottom left. In the world: the x and y of the list's own frame.
  Vec2 uv;        // (0, 0) is the top left of the texture.
  Color32 color;  // Premultiplied by its alpha.
};

// A run of triangles that share a texture.
struct DrawBatch {
  std::shared_ptr<Texture> texture;  // None draws the vertex colours alone, which is the cheapest.
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// Flat triangles drawn in order, both faces, blended. Its owner keeps it and rebuilds it when something changes.
struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawBatch> batches;
};

}  // namespace Velmora
