#pragma once

#include "bake/world/shape.h"

// The mall's interior: a two-storey arcade under a skylight. The door is at the origin and the hall runs along -z,
// the way that the player walks in.
namespace Velmora::Bake::Mall {

// Metres.
inline constexpr float kHalfWidth = 10;  // to the shop fronts
inline constexpr float kShopWidth = 11;
inline constexpr float kShopDepth = 7;
inline constexpr int kShopsPerSide = 5;
inline constexpr float kLength = kShopWidth * kShopsPerSide;
inline constexpr float kGalleryHeight = 5;  // of its floor
inline constexpr float kSlab = 0.6f;
inline constexpr float kGalleryWidth = 3.4f;
inline constexpr float kCeiling = 10.4f;

// Everything being drawn.
struct Drawing {
  Sketch sketch;
  MeshBuilder lights;  // shown at full brightness
  MeshBuilder glass;
  std::vector<NodeData> nodes;  // without meshes: benches and their seats

  // Copies a shape into the sketch, turned about the vertical.
  void Put(const Shape& shape, Vec3 at, float yaw = 0, float scale = 1);
};

// While it lives, everything is drawn about a point and turned about the vertical.
class Placed {
 public:
  Placed(Drawing& drawing, Vec3 at, float yaw);

 private:
  std::array<MeshBuilder::Scope, 7> _scopes;
};

void DrawHall(Drawing& drawing);
void DrawShops(Drawing& drawing);

}  // namespace Velmora::Bake::Mall
