#pragma once

#include "engine/assets/model_data.h"
#include "plan/land_cover.h"

namespace Velmora::Bake {

// Metres; the client's chunks have the same size and lie on the same grid.
inline constexpr float kTileSize = 256;

// The layers and physics materials by which the client knows ground and posts (player/layers.h).
inline constexpr int kPostLayer = 14;
inline constexpr int kRoadLayer = 19;
inline constexpr int kGroundLayer = 22;
inline constexpr const char* kAsphaltPhysics = "KorvelAsphaltPhysics";
inline constexpr const char* kGrassPhysics = "KorvelGrassPhysics";
inline constexpr const char* kSandPhysics = "KorvelSandPhysics";

Color32 GroundColor(const Plan::WorldPlan& plan, Vec3 ground, Plan::Cover cover);

// One square of the plan's terrain, sampled on a grid. Points are world positions (x, z) within it.
class TerrainTile {
 public:
  // Whether there is nothing but level sea bed in the tile.
  static bool IsOpenSea(const Plan::WorldPlan& plan, Int2 index);
  // A level square of sea bed.
  static ModelData SeaBed(float size);

  TerrainTile(const Plan::WorldPlan& plan, Int2 index);

  Int2 Index() const { return _index; }
  Vec2 Origin() const { return Vec2(_index) * kTileSize; }
  // On the triangles that are drawn.
  Vec3 GroundAt(Vec2 point) const;
  Vec3 NormalAt(Vec2 point) const { return Normal(Nearest(point)); }
  Plan::Cover CoverAt(Vec2 point) const;

  // Its origin is the tile's south-west corner, at y 0.
  ModelData ToModel() const;

 private:
  Int2 Nearest(Vec2 point) const;
  float Height(Int2 sample) const;
  Vec3 Normal(Int2 sample) const;
  Vec3 Position(Int2 sample) const;

  const Plan::WorldPlan& _plan;
  Int2 _index;
  std::vector<float> _heights;  // with a border of one sample, so that normals agree across tiles
  std::vector<Plan::Cover> _covers;
};

}  // namespace Velmora::Bake
