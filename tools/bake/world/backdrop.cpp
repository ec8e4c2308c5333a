/*
 * Samples the plan's terrain on a coarse grid over the whole sea rectangle and turns it into one
 * coloured mesh. Each sample gives a position, a normal and a colour; the grid is then joined into
 * triangles, less those wholly under water. The result is a model of one node that casts no
 * shadow.
 */
#include "bake/world/backdrop.h"

#include "bake/kit/palette.h"
#include "bake/world/terrain_tile.h"

namespace Velmora::Bake {
namespace {

constexpr float kCell = 128;  // metres
constexpr float kSink = 1;    // metres below the true ground, so that it does not stand up behind level land

// Forests and towns are darker and greyer from afar than the ground that they stand on.
Color32 ColorFromAfar(const Plan::WorldPlan& plan, Vec3 ground, float slope) {
  const Plan::Cover cover = Plan::CoverAt(plan, ground, slope);
  if (cover == Plan::Cover::Forest) return Palette::kPine;
  if (cover != Plan::Cover::Sea && plan.DistanceToSettlement(Plan::Flat(ground)) == 0) return Palette::kRock;
  return GroundColor(plan, ground, cover);
}

}  // namespace

ModelData BuildBackdrop(const Plan::WorldPlan& plan) {
  const Vec2 corner = plan.sea.centre - plan.sea.halfSize;
  // The cast drops the fraction and the 2 makes up for it: 1000 m gives 7 + 2 = 9 samples, whose 8
  // cells span 1024 m.
  const Int2 samples = Int2(plan.sea.halfSize * 2.0f / kCell) + 2;
  MeshData mesh;
  for (int i = 0; i < samples.x * samples.y; ++i) {
    const Vec2 point = corner + Vec2(i % samples.x, i / samples.x) * kCell;
    // The two heights are taken half a cell either way, so they lie kCell apart: 12 m and 4 m give
    // 8 / 128 = 0.0625.
    const auto rise = [&](Vec2 way) { return (plan.Height(point + way) - plan.Height(point - way)) / kCell; };
    const Vec2 slope(rise({kCell / 2, 0}), rise({0, kCell / 2}));
    const Vec3 ground = Plan::AtHeight(point, plan.Height(point));
    mesh.positions.push_back(ground + kDown * kSink);
    mesh.normals.push_back(glm::normalize(Vec3(-slope.x, 1, -slope.y)));
    mesh.colors.push_back(ColorFromAfar(plan, ground, glm::length(slope)));
  }

  // One dry corner keeps a triangle, so the shore dips under the water without a gap.
  const auto addIfDry = [&](std::array<uint32_t, 3> corners) {
    if (std::ranges::any_of(corners, [&](uint32_t i) { return mesh.positions[i].y > plan.relief.SeaLevel(); })) {
      mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    }
  };
  const auto row = static_cast<uint32_t>(samples.x);
  for (uint32_t i = 0; i + row < mesh.positions.size(); ++i) {
    // The last sample of a row has no right-hand neighbour; without this, triangles would stretch
    // across to the next row.
    if (i % row + 1 == row) continue;
    addIfDry({i, i + row, i + 1});
    addIfDry({i + 1, i + row, i + row + 1});
  }
  mesh.parts = {{0, static_cast<uint32_t>(mesh.indices.size()), 0}};
  return {.nodes = {{.name = "Backdrop", .mesh = 0, .castsShadow = false}},
          .meshes = {std::move(mesh)},
          .materials = {{.name = "Backdrop", .shader = "backdrop"}}};
}

}  // namespace Velmora::Bake
