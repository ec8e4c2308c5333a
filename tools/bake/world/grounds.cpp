/*
 * Builds flat ground and painted markings as meshes and puts them on a site. Ground and paths
 * share one routine, which cuts a rectangle into pieces, each put at its own middle, and each
 * piece into tinted slabs. Ground also gets a collider; paths and bay lines are thin layers drawn
 * above it.
 */
#include "bake/world/grounds.h"

#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

constexpr float kPieceSize = 40;
constexpr float kLayerThickness = 0.012f;

// Cuts a rectangle into equal parts of at most `limit` a side.
template <class Visit>
void ForEachPart(Vec3 centre, Vec2 size, float limit, Visit visit) {
  // Rounding up keeps each part within the limit: 100 m at a limit of 40 gives 3 parts of 33.3 m.
  const Int2 count(glm::ceil(size / limit));
  const Vec2 part = size / Vec2(count);
  for (int z = 0; z < count.y; ++z) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 offset = (Vec2(x, z) + 0.5f) * part - size * 0.5f;
      visit(centre + Vec3(offset.x, 0, offset.y), part);
    }
  }
}

void Lay(const Site& site, Vec3 centre, Vec2 size, Color32 color, float slabSize, MeshBuilder Sketch::*collider) {
  ForEachPart(centre, size, kPieceSize, [&](Vec3 middle, Vec2 pieceSize) {
    Sketch sketch;
    ForEachPart({}, pieceSize, slabSize, [&](Vec3 slab, Vec2 part) {
      // Hashed from the world position, so a slab's tint does not depend on how the rectangle was
      // cut.
      const Vec3 world = site.ToWorld(middle + slab);
      Floor(
          sketch.body.Paint(Shade(color, 0.975f + 0.05f * Plan::Hash01(RoundToInt(world.x), RoundToInt(world.z), 30))),
          slab, part);
    });
    if (collider) Floor(sketch.*collider, {}, pieceSize);
    site.Put(sketch.Finish(), middle);
  });
}

}  // namespace

void LayGround(const Site& site, Vec3 centre, Vec2 size, Surface surface, Color32 color) {
  const bool paved = surface == Surface::Paving;
  Lay(site, centre, size, color, paved ? 8 : 20, paved ? &Sketch::paving : &Sketch::lawn);
}

void LayPath(const Site& site, Vec3 centre, Vec2 size, Color32 color, int layer) {
  Lay(site, centre + kUp * (kLayerThickness * static_cast<float>(layer)), size, color, 6, nullptr);
}

void PaintBays(const Site& site, Vec3 centre, int bays) {
  constexpr Vec2 kBay(3, 5.5f);
  Sketch sketch;
  // One line more than there are bays: 4 bays give 5 lines, from x = -6 to 6.
  for (int line = 0; line <= bays; ++line) {
    const float x = (static_cast<float>(line) - static_cast<float>(bays) / 2) * kBay.x;
    Floor(sketch.body.Paint(Palette::kWhite), {x, 3 * kLayerThickness, 0}, {0.14f, kBay.y});
  }
  site.Put(sketch.Finish(), centre);
}

}  // namespace Velmora::Bake
