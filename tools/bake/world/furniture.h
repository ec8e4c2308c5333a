#pragma once

#include <string_view>

#include "bake/world/shape.h"

namespace Velmora::Bake {

// The small things that stand in streets, parks and yards. What belongs at a kerb has the road on its +z side.
struct Furniture {
  static const Furniture& Get();

  ShapePtr streetLamp;
  ShapePtr lantern;
  ShapePtr bench;
  ShapePtr bin;
  ShapePtr hydrant;
  ShapePtr treePit;
  ShapePtr busStop;
  ShapePtr crossingSign;
  ShapePtr markerPost;
  ShapePtr fountain;
  ShapePtr bunting;
  ShapePtr fence;  // four metres along x
  std::vector<ShapePtr> planters;
  std::vector<ShapePtr> cafeTables;
  std::vector<ShapePtr> stalls;
  std::vector<ShapePtr> flags;
  std::vector<ShapePtr> sailingBoats;  // the origin is at the waterline
};

// A board on two posts, written on both sides.
ShapePtr Signboard(std::string_view text, Color32 color, float letterHeight, float clearance);

// A sloping, striped canopy with a valance, from the line `top` out toward +z.
void Awning(MeshBuilder& mesh, Vec3 top, float width, float reach, Color32 color);

}  // namespace Velmora::Bake
