/*
 * Draws the shared space of the mall in hall coordinates: floor, galleries, stairs, roof, end
 * walls and furniture. Each function adds to the same `Drawing`, where visible geometry, collision
 * geometry and walkable paving go to separate builders, so a change to a visible part often needs
 * its collision twin changed too. The stairs, railings and landing slab share the same few
 * constants and meet only while these agree. `DrawHall` runs the parts in turn.
 */
#include "bake/mall/mall_plan.h"
#include "bake/world/furniture.h"
#include "bake/world/lettering.h"
#include "bake/world/plants.h"

namespace Velmora::Bake::Mall {
namespace {

using namespace Palette;

constexpr float kVoid = kHalfWidth - kGalleryWidth;  // half the width that is open to the roof
constexpr float kLanding = 4;                        // the depth of the gallery at the far end
constexpr float kStairWidth = 4;
constexpr float kStairRun = 10;
constexpr float kSkylight = 4;  // half its width
constexpr Vec3 kFountain(0, 0, -23);
constexpr Color32 kFestive[] = {kCoral, kYellow, kTeal, kOrange, kSky};

void DrawFloor(Sketch& sketch) {
  constexpr float kTile = 2.5f;
  // 20 m over 2.5 m gives 8 whole columns; a tile size that does not divide the width would leave
  // a strip bare.
  constexpr int kAcross = static_cast<int>(2 * kHalfWidth / kTile);
  for (int row = 0; static_cast<float>(row) * kTile < kLength; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      // The outermost column on each side is darkened, as if shaded by the gallery above.
      const bool underGallery = column == 0 || column == kAcross - 1;
      const Color32 tile = (row + column) % 2 ? Rgb(0xD8CBB4) : Rgb(0xCBB99C);
      const Vec3 centre((column + 0.5f) * kTile - kHalfWidth, 0, -(row + 0.5f) * kTile);
      Floor(sketch.body.Paint(underGallery ? Shade(tile, 0.86f) : tile), centre, Vec2(kTile));
    }
  }
  // The discs lie 1 and 2 cm above the tiles, since surfaces at the same height would flicker
  // through each other.
  sketch.body.Paint(kTerracotta).Disc(kFountain + kUp * 0.01f, kUp, 5.1f, 24);
  sketch.body.Paint(Shade(kCream, 0.9f)).Disc(kFountain + kUp * 0.02f, kUp, 4.7f, 24);
  Floor(sketch.body.Paint(Shade(kTeal, 0.6f)), {0, 0.01f, -1.8f}, {6, 3.6f});
  // The top of this box is at y = 0, level with the tiles. It reaches under the shops on both
  // sides, 34 m in all, so their floors need no paving of their own.
  sketch.paving.Box({0, -0.5f, -kLength / 2}, {2 * (kHalfWidth + kShopDepth), 1, kLength});
}

void DrawRailing(Drawing& drawing, Vec3 from, Vec3 to) {
  const Vec3 up = kUp * 1.05f;
  drawing.glass.Quad(from, from + up, to + up, to);
  drawing.sketch.body.Paint(kWood).Beam(from + up, to + up, 0.1f, 0.07f);
  // The collision sheet is 2.1 m high, twice the visible glass.
  Sheet(drawing.sketch.solid, {from, from + up * 2.0f, to + up * 2.0f, to});
  // The number of gaps, each near 2.2 m: a 6.6 m run has 3 gaps and 4 posts. The ends must be more
  // than about 1.1 m apart, or the count is 0 and the division below fails.
  const int posts = RoundToInt(Distance(from, to) / 2.2f);
  for (int i = 0; i <= posts; ++i) {
    Walls(drawing.sketch.body.Paint(kSlate), Lerp(from, to, static_cast<float>(i) / posts), {0.05f, up.y, 0.05f});
  }
}

void DrawSlab(Drawing& drawing, Vec2 centre, Vec2 size) {
  // Places the top of the slab at the gallery height: its middle is at 4.7 m and it is 0.6 m
  // thick. `centre.y` and `size.y` run along z.
  const Vec3 middle(centre.x, kGalleryHeight - kSlab / 2, centre.y);
  drawing.sketch.body.Paint(kWhite).Box(middle, {size.x, kSlab, size.y});
  // 2 cm proud of the slab on every side, which makes a coloured band around its edge.
  drawing.sketch.body.Paint(kTeal).Box(middle, {size.x + 0.04f, 0.16f, size.y + 0.04f});
  // Only a visible finish, 1 cm up and 15 cm in from each edge; the paving box below is what
  // carries a walker.
  Floor(drawing.sketch.body.Paint(Rgb(0xCBB99C)), {centre.x, kGalleryHeight + 0.01f, centre.y}, size - 0.3f);
  drawing.sketch.paving.Box(middle, {size.x, kSlab, size.y});
}

void DrawGalleries(Drawing& drawing) {
  // The z of the landing's front edge, 4 - 55 = -51. The slab reaches from there to the far wall
  // and fills the gap between the side galleries.
  const float landing = kLanding - kLength;
  DrawSlab(drawing, {0, landing - kLanding / 2}, {2 * kVoid, kLanding});
  for (const float side : {-1.0f, 1.0f}) {
    DrawSlab(drawing, {side * (kVoid + kGalleryWidth / 2), -kLength / 2}, {kGalleryWidth, kLength});
    // Set 10 cm in from the edge, so that the posts stand on the slab.
    const Vec3 corner(side * (kVoid + 0.1f), kGalleryHeight, landing - 0.1f);
    const Vec3 stairHead(side * kStairWidth / 2, kGalleryHeight, landing);
    DrawRailing(drawing, {corner.x, kGalleryHeight, 0}, corner);
    // Stops at x = 2 on either side, which leaves an opening as wide as the stairs; the next
    // railing follows the flight down to the floor.
    DrawRailing(drawing, corner, stairHead);
    DrawRailing(drawing, stairHead, {stairHead.x, 0, landing + kStairRun});

    // Starts at 1 and stops short of the count, so columns stand only on the borders between
    // shops: z = -11, -22, -33 and -44.
    for (int i = 1; i < kShopsPerSide; ++i) {
      const Vec3 foot(side * (kVoid + 0.45f), 0, -kShopWidth * i);
      drawing.sketch.body.Paint(kWhite).Cylinder(foot, foot + kUp * kCeiling, 0.32f, 10);
      drawing.sketch.body.Paint(kTeal).Cylinder(foot, foot + kUp * 0.9f, 0.36f, 10);
      drawing.sketch.Post(foot, 0.36f, kCeiling);
    }
    // Two lamps to each shop width, the first a quarter of a shop in. Each pair hangs 2 cm under
    // the slab and the ceiling.
    for (float z = -2.75f; z > -kLength; z -= 5.5f) {
      for (const float y : {kGalleryHeight - kSlab, kCeiling}) {
        drawing.lights.Paint(Rgb(0xFFF8E4)).Disc({side * (kVoid + kGalleryWidth / 2), y - 0.02f, z}, kDown, 0.4f, 10);
      }
    }
  }
}

void DrawStairs(Sketch& sketch) {
  constexpr int kSteps = 25;
  const float top = kLanding - kLength;
  for (int i = 0; i < kSteps; ++i) {
    // The height of the slope at the middle of the step, not at its edge: 0.1 m for the first and
    // 4.9 m for the last, rising by 0.2 m.
    const float height = kGalleryHeight * (i + 0.5f) / kSteps;
    const Vec3 base(0, 0, top + kStairRun * (1 - (i + 0.5f) / kSteps));
    Stand(sketch.body.Paint(Shade(kCream, 0.9f)), base, {kStairWidth, height, kStairRun / kSteps});
    // The runner ends 1 cm above the step and 1 cm in front of it, so it covers both tread and
    // riser.
    Stand(sketch.body.Paint(kCoral), base + kUp * (height - 0.19f),
          {kStairWidth - 1.4f, 0.2f, kStairRun / kSteps + 0.02f});
  }
  // Walkers meet a smooth wedge instead of steps. Its slope passes through the middle of each
  // tread, so feet stay within 10 cm of what is seen.
  sketch.paving.ExtrudeAcross({{top, 0}, {top, kGalleryHeight}, {top + kStairRun, 0}}, -kStairWidth / 2,
                              kStairWidth / 2);
}

void DrawRoof(Drawing& drawing) {
  MeshBuilder& mesh = drawing.sketch.body;
  const float ridge = kCeiling + 2.4f;
  mesh.Mirrored([&] {
    mesh.Paint(kWhite).Box({(kHalfWidth + kSkylight) / 2, kCeiling + 0.4f, -kLength / 2},
                           {kHalfWidth - kSkylight, 0.8f, kLength});
    // Every 2.75 m, with both ends included. The step is exact in binary, so the last beam does
    // land on -55.
    for (float z = 0; z >= -kLength; z -= kShopWidth / 4) {
      mesh.Beam({kSkylight, kCeiling + 0.8f, z}, {0, ridge, z}, 0.14f);
    }
  });
  mesh.Beam({0, ridge, 0}, {0, ridge, -kLength}, 0.2f);
  // Spans the full width, the skylight included, so the opening is closed to collision although it
  // looks open.
  drawing.sketch.solid.Box({0, kCeiling + 0.4f, -kLength / 2}, {2 * kHalfWidth, 0.8f, kLength});

  // Bunting, from column to column.
  constexpr int kPennants = 15;
  for (int line = 1; line < kShopsPerSide; ++line) {
    const auto point = [&](float t) {
      // A parabola that is 0 at both ends and sags 1.25 m in the middle, from 9.2 m to 7.95 m.
      return Vec3(Lerp(-kVoid - 0.4f, kVoid + 0.4f, t), 9.2f - 5 * t * (1 - t), -kShopWidth * line);
    };
    for (int i = 0; i < kPennants; ++i) {
      // Each pennant starts where the one before it ended, so the string has no gaps.
      const Vec3 a = point(static_cast<float>(i) / kPennants), b = point((i + 1.0f) / kPennants);
      Sheet(drawing.lights.Paint(kFestive[(i + line) % std::size(kFestive)]), {a, b, (a + b) / 2.0f + kDown * 0.8f});
    }
  }
}

void DrawEndWalls(Drawing& drawing) {
  Sketch& sketch = drawing.sketch;
  const Vec3 size(2 * kHalfWidth, kCeiling + 3, 0.4f);
  {
    // The inner braces end this placement before `front` begins; otherwise the front wall would be
    // placed relative to the far one.
    const Placed far(drawing, {0, 0, -kLength}, 0);
    sketch.Block({0, 0, -0.2f}, size, kCream);
    for (int fin = -4; fin <= 4; ++fin) {
      // `fin` starts at -4, so 4 is added to keep the index from going negative.
      Stand(sketch.body.Paint(kFestive[(fin + 4) % std::size(kFestive)]), {fin * 1.4f, kGalleryHeight, 0.1f},
            {0.8f, 2.4f, 0.2f});
    }
    sketch.body.Paint(kNavy).Box({0, 8.9f, 0.1f}, {12, 2.2f, 0.2f});
    Letter(drawing.lights.Paint(kWhite), "VELMORA", {0, 8.9f, 0.25f}, 1.3f);
  }
  // Half a turn makes local +z point into the hall here too, so both walls are laid out as seen
  // from inside.
  const Placed front(drawing, {}, 180);
  sketch.Block({0, 0, -0.2f}, size, kCream);
  sketch.body.Paint(kCoral).Box({0, 2.2f, 0.05f}, {9, 4.4f, 0.1f});
  for (const float x : {-3.15f, -1.05f, 1.05f, 3.15f}) {
    // The parts of a door are layered outwards by a few centimetres, backing, then leaf, pane and
    // handle, so that none hides the next.
    sketch.body.Paint(kTeal).Box({x, 1.55f, 0.12f}, {2.05f, 3.1f, 0.1f});
    Panel(drawing.lights.Paint(Rgb(0xCFE6EE)), {x, 1.65f, 0.18f}, {1.7f, 2.6f});
    sketch.body.Paint(kSlate).Box({x, 1.1f, 0.22f}, {1.7f, 0.07f, 0.05f});
  }
  sketch.body.Paint(kGreen).Box({0, 3.7f, 0.16f}, {2.2f, 0.75f, 0.12f});
  Letter(drawing.lights.Paint(kWhite), "EXIT", {0, 3.7f, 0.24f}, 0.42f);
  // A clock.
  sketch.body.Paint(kNavy).Cylinder({0, 7.5f, 0}, {0, 7.5f, 0.15f}, 1.5f, 24);
  drawing.lights.Paint(kWhite).Disc({0, 7.5f, 0.17f}, kForward, 1.32f, 24);
  // The shorter, thicker hand and the longer one below together read about ten to two.
  sketch.body.Beam({0, 7.5f, 0.22f}, {0.6f, 7.95f, 0.22f}, 0.05f, 0.12f);
  sketch.body.Beam({0, 7.5f, 0.22f}, {-0.95f, 8.1f, 0.22f}, 0.05f, 0.08f);
}

// A node "Bench" that carries its own collider, with a child "Seat" on the cushion for each place.
void PutBench(Drawing& drawing, Vec3 at, float yaw) {
  const Shape& bench = *Furniture::Get().bench;
  // Only the visible meshes are passed on. The node below has its own collider, so the bench adds
  // nothing to the hall's walls.
  drawing.Put({.body = bench.body, .detail = bench.detail}, at, yaw);
  // Taken before the push, so it is the bench's own index, which the seats need as their parent.
  // Seat positions are relative to the bench.
  const int node = static_cast<int>(drawing.nodes.size());
  drawing.nodes.push_back({.name = "Bench",
                           .position = at,
                           .rotation = AngleAxis(yaw, kUp),
                           .colliders = {{.center = {0, 0.42f, -0.04f}, .size = {1.9f, 0.84f, 0.6f}}}});
  for (const Vec3& seat : bench.seats) drawing.nodes.push_back({.name = "Seat", .parent = node, .position = seat});
}

void Furnish(Drawing& drawing) {
  const Furniture& furniture = Furniture::Get();
  drawing.Put(*furniture.fountain, kFountain, 0, 0.62f);
  // Runs on through both sides and both kinds of furniture, so neighbouring places get different
  // designs.
  size_t variant = 0;
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {-11.0f, -33.0f}) {
      const Vec3 pot(side * 4.6f, 0, z);
      drawing.sketch.body.Paint(kTerracotta).Cone(pot, pot + kUp * 0.7f, 0.65f, 0.85f, 10);
      drawing.sketch.body.Paint(kBark).Disc(pot + kUp * 0.71f, kUp, 0.72f, 10);
      drawing.sketch.Post(pot, 0.85f, 1.2f);
      drawing.Put(*Plants::Get().palm, pot + kUp * 0.9f, side > 0 ? 180 : 0, 0.72f);
      for (const float along : {-2.2f, 2.2f}) PutBench(drawing, pot + kForward * along, -90 * side);
    }
    for (const float z : {-5.0f, -16.5f, -38.5f}) {
      drawing.Put(*furniture.planters[variant++ % furniture.planters.size()], {side * 6.2f, 0, z}, 90);
    }
    for (const float z : {-42.5f, -47.0f}) {
      // The product only varies the angle: -850 and -940 degrees, a quarter turn apart.
      drawing.Put(*furniture.cafeTables[variant++ % furniture.cafeTables.size()], {side * 4.8f, 0, z}, z * 20);
    }
  }
}

}  // namespace

// The floor and the stairs get just the sketch, because they add no lights, glass or nodes.
void DrawHall(Drawing& drawing) {
  DrawFloor(drawing.sketch);
  DrawGalleries(drawing);
  DrawStairs(drawing.sketch);
  DrawRoof(drawing);
  DrawEndWalls(drawing);
  Furnish(drawing);
}

}  // namespace Velmora::Bake::Mall
