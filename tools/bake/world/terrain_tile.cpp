/*
 * Turns one square of the plan into a coloured ground mesh. The constructor samples heights on a
 * grid of 8-metre cells and then derives a cover for each sample from its position and slope, so
 * the heights must come first. Queries about a point read these stored samples, and ToModel builds
 * its mesh from the same ones, so what is placed with GroundAt sits on the drawn surface.
 */
#include "bake/world/terrain_tile.h"

#include "bake/kit/palette.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;
using Plan::Cover;

constexpr int kCells = 32;
constexpr int kSamples = kCells + 1;
constexpr int kBorderedSamples = kSamples + 2;
constexpr float kCellSize = kTileSize / kCells;
constexpr float kShelfWidth = 110;  // metres from the shore at which the sea bed is level

Color32 CropColor(Plan::Crop crop) {
  switch (crop) {
    case Plan::Crop::Wheat: return kStraw;
    case Plan::Crop::Orchard: return Mix(kGrass, kLime, 0.3f);
    case Plan::Crop::Ploughed: return kEarth;
    default: return Mix(kEarth, kSand, 0.45f);
  }
}

// Expects the vertices in rows along x. Each cell is split along the diagonal between its +x and
// +z corners, and GroundAt relies on the same split.
ModelData GridModel(MeshData mesh, TerrainData terrain) {
  const auto side = static_cast<uint32_t>(terrain.resolution);
  for (uint32_t z = 0; z + 1 < side; ++z) {
    for (uint32_t x = 0; x + 1 < side; ++x) {
      const uint32_t corner = z * side + x;
      mesh.indices.insert(mesh.indices.end(),
                          {corner, corner + side, corner + 1, corner + 1, corner + side, corner + side + 1});
    }
  }
  return {
      .nodes =
          {{.name = "Terrain", .mesh = 0, .layer = kGroundLayer, .castsShadow = false, .terrain = std::move(terrain)}},
      .meshes = {std::move(mesh)}};
}

}  // namespace

Color32 GroundColor(const Plan::WorldPlan& plan, Vec3 ground, Cover cover) {
  const Vec2 point = Plan::Flat(ground);
  const float dryness = 0.5f + 0.9f * Plan::Noise(point, 60, 40, 3);
  const Color32 meadow = Mix(Mix(kGrass, kLeaf, 0.6f), Mix(kGrass, kStraw, 0.35f), Clamp01(dryness));
  switch (cover) {
    case Cover::Sea:
      // Sand gives way to teal with depth: half at 4 metres, fully at 8.
      return Mix(Shade(kSand, 0.88f), Shade(kTeal, 0.7f), SmoothStep(0, 8, plan.relief.SeaLevel() - ground.y));
    case Cover::Sand: return Mix(kSand, kConcrete, 0.25f);
    case Cover::Meadow: return Mix(meadow, kOlive, 0.6f * SmoothStep(300, 380, ground.y));
    case Cover::Forest:
      return Mix(meadow, Mix(kPine, kOlive, 0.45f), 0.3f + 0.5f * SmoothStep(0, 0.15f, Plan::Woodedness(ground)));
    // Cover::Field may be passed only for a point inside a field, since FieldAt has to find one
    // here.
    case Cover::Field: return CropColor(Plan::FieldAt(plan, point)->crop);
    case Cover::Rock: return Mix(kRock, kEarth, 0.3f * Clamp01(dryness));
    case Cover::Snow: return kSnow;
    case Cover::Gravel: return Mix(kSand, kRock, 0.5f);
  }
  return meadow;
}

bool TerrainTile::IsOpenSea(const Plan::WorldPlan& plan, Int2 index) {
  const Vec2 centre = (Vec2(index) + 0.5f) * kTileSize;
  // The 0.75 adds 192 metres, more than the 181 from a tile's centre to its corner, so the corner
  // nearest the shore is past the shelf too.
  return plan.relief.Inland(centre) < -kShelfWidth - kTileSize * 0.75f;
}

ModelData TerrainTile::SeaBed(float size) {
  constexpr int kSide = 17;
  MeshData mesh;
  for (int i = 0; i < kSide * kSide; ++i)
    mesh.positions.push_back(Vec3(i % kSide, 0, i / kSide) * (size / (kSide - 1)));
  mesh.normals.assign(mesh.positions.size(), kUp);
  mesh.colors.assign(mesh.positions.size(), Shade(kTeal, 0.7f));
  return GridModel(std::move(mesh), {kSide, Vec2(size), kSandPhysics});
}

TerrainTile::TerrainTile(const Plan::WorldPlan& plan, Int2 index) : _plan(plan), _index(index) {
  // From -1 to 33 makes 35 samples a side, stored row by row as Height() expects.
  for (int z = -1; z <= kSamples; ++z) {
    for (int x = -1; x <= kSamples; ++x) _heights.push_back(plan.Height(Origin() + Vec2(x, z) * kCellSize));
  }
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Int2 sample(i % kSamples, i / kSamples);
    const Vec3 normal = Normal(sample);
    // The level part of the normal over its upright part is the steepness: 1 on a slope of 45
    // degrees.
    _covers.push_back(Plan::CoverAt(plan, Position(sample), Length(Horizontal(normal)) / normal.y));
  }
}

// Both axes accept -1 to 33; sample (0, 0) is at 1 * 35 + 1 = 36.
float TerrainTile::Height(Int2 sample) const { return _heights[(sample.y + 1) * kBorderedSamples + sample.x + 1]; }

Vec3 TerrainTile::Position(Int2 sample) const {
  return Plan::AtHeight(Origin() + Vec2(sample) * kCellSize, Height(sample));
}

Vec3 TerrainTile::Normal(Int2 sample) const {
  // Central differences across two cells, or 16 metres: ground that rises 8 metres towards +x
  // gives (-8, 16, 0) before normalising.
  return glm::normalize(Vec3(Height(sample - Int2(1, 0)) - Height(sample + Int2(1, 0)), 2 * kCellSize,
                             Height(sample - Int2(0, 1)) - Height(sample + Int2(0, 1))));
}

Int2 TerrainTile::Nearest(Vec2 point) const {
  return glm::clamp(Int2(glm::round((point - Origin()) / kCellSize)), 0, kCells);
}

Cover TerrainTile::CoverAt(Vec2 point) const {
  const Int2 sample = Nearest(point);
  return _covers[sample.y * kSamples + sample.x];
}

Vec3 TerrainTile::GroundAt(Vec2 point) const {
  const Vec2 place = (point - Origin()) / kCellSize;
  // A point on the far edge belongs to the last cell, with t reaching 1. Beyond the tile, the
  // plane of a triangle at the edge is continued.
  const Int2 cell = glm::clamp(Int2(place), 0, kCells - 1);
  const Vec2 t = place - Vec2(cell);
  const float east = Height(cell + Int2(1, 0));
  const float north = Height(cell + Int2(0, 1));
  // The sum of t picks the triangle. With 10 at the corner, 14 east, 12 north and t = (0.5, 0.25),
  // the height is 2.5 + 7 + 3 = 12.5.
  const float height = t.x + t.y <= 1 ? Height(cell) * (1 - t.x - t.y) + east * t.x + north * t.y
                                      : Height(cell + 1) * (t.x + t.y - 1) + east * (1 - t.y) + north * (1 - t.x);
  return Plan::AtHeight(point, height);
}

ModelData TerrainTile::ToModel() const {
  MeshData mesh;
  TerrainData terrain{kSamples, Vec2(kTileSize), kGrassPhysics, kSandPhysics};
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Int2 sample(i % kSamples, i / kSamples);
    const Vec3 ground = Position(sample);
    const Cover cover = _covers[i];
    // Hashed from the world position, so that vertices on the border of two tiles get the same
    // speckle in both.
    const float speckle = 0.97f + 0.06f * Plan::Hash01(RoundToInt(ground.x), RoundToInt(ground.z), 41);
    mesh.positions.push_back(ground - Plan::AtHeight(Origin(), 0));
    mesh.normals.push_back(Normal(sample));
    mesh.colors.push_back(Shade(GroundColor(_plan, ground, cover), speckle));
    // One mark per vertex, in the order of the positions.
    terrain.otherMarks += cover == Cover::Sea || cover == Cover::Sand || cover == Cover::Gravel ? '1' : '0';
  }
  return GridModel(std::move(mesh), std::move(terrain));
}

}  // namespace Velmora::Bake
