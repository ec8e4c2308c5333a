#pragma once

#include <array>

#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// The side from which a patch is drawn. Its points are (x, y) from the front and rear, (z, y) from the side and
// (x, z) from the top.
enum class View { Front, Rear, Side, Top };

// The right half of a body's skin, onto which lamps, grilles and stripes are projected so that they follow its curves.
class Surface {
 public:
  void Add(const MeshData& mesh);
  // Draws the part of the skin that a convex outline covers, `lift` metres proud of it.
  void Project(MeshBuilder& onto, View view, Outline outline, float lift) const;

 private:
  std::vector<std::array<Vec3, 3>> _triangles;
  Bounds _bounds;
};

Outline Rect(float left, float bottom, float right, float top);
Outline Oval(Vec2 centre, Vec2 radii, int sides = 10);
Outline Stroke(Vec2 from, Vec2 to, float width);

}  // namespace Velmora::Bake
