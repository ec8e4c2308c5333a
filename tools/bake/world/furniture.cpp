/*
 * Builds small things for streets, squares, the roadside and the harbour. Each maker fills a
 * Sketch with meshes for drawing, simpler solids or posts for collision, and lamps or seats where
 * there are some, and Finish turns it into a shape. The makers are run once, on the first call of
 * Get, and callers share the results; signboards are built on demand because their text varies.
 * Builders keep their paint, glow and movement from one call to the next, so the order of drawing
 * within a maker matters.
 */
#include "bake/world/furniture.h"

#include "bake/world/lettering.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr Color32 kIron = Rgb(0x2F3D42);

// Starts 0.4 m below the base, so that no gap opens on sloping ground, and narrows to 60% at the
// top. The scope undoes the move before the caller goes on drawing. The collider is somewhat
// thicker than the pole.
void Pole(Sketch& sketch, Color32 color, float radius, float height, Vec3 base = {}) {
  const auto scope = sketch.body.Push();
  sketch.body.Move(base).Paint(color).Lathe({{radius, -0.4f}, {radius * 0.6f, height}}, 4);
  sketch.Post(base, radius * 1.3f, height);
}

ShapePtr StreetLamp() {
  Sketch lamp;
  Pole(lamp, kIron, 0.11f, 6.2f);
  lamp.detail.Paint(kIron).Lathe({{0.2f, 0}, {0.16f, 0.9f}, {0.08f, 1.05f}}, 6);
  lamp.trim.Paint(kIron).Beam({0, 6.1f, 0}, {0, 6.6f, 1.5f}, 0.09f);
  // The move stays in force for this mesh, so the shade comes after the arm, whose points are
  // measured from the foot of the pole. The body below works the same way, with its pole drawn
  // first.
  lamp.trim.Move({0, 6.45f, 1.7f}).Lathe({{0.42f, 0}, {0, 0.3f}}, 5);
  lamp.body.Move({0, 6.45f, 1.7f}).Paint(kLamplight).Glow(1).Lathe({{0, -0.3f}, {0.38f, 0}}, 5);
  // Just under the glowing bulb, whose tip is at 6.45 - 0.3 = 6.15 m.
  lamp.lamps = {{0, 6, 1.7f}};
  return lamp.Finish();
}

ShapePtr Lantern() {
  Sketch lamp;
  Pole(lamp, kIron, 0.09f, 3.3f);
  lamp.detail.Paint(kIron).Lathe({{0.17f, 0}, {0.13f, 0.7f}, {0.06f, 0.85f}}, 6);
  lamp.trim.Paint(kIron).Lathe({{0, 3.8f}, {0.36f, 3.8f}, {0, 4.1f}}, 4);
  lamp.body.Paint(kLamplight).Glow(1).Lathe({{0.05f, 3.25f}, {0.28f, 3.8f}}, 4);
  // Inside the glass, which spans 3.25 to 3.8 m.
  lamp.lamps = {{0, 3.6f, 0}};
  return lamp.Finish();
}

ShapePtr Bench() {
  constexpr float kSeatHeight = 0.45f;
  Sketch bench;
  MeshBuilder& mesh = bench.detail;
  Stand(mesh.Paint(kWood), {0, kSeatHeight - 0.06f, 0.02f}, {1.9f, 0.06f, 0.48f});
  // The upper board sits further back, 0.04 m for its 0.18 m of height, to follow the leaning
  // supports.
  for (const float y : {0.58f, 0.76f}) Stand(mesh, {0, y, -0.24f - (y - 0.58f) * 0.2f}, {1.9f, 0.13f, 0.04f});
  mesh.Paint(kIron).Mirrored([&] {
    Walls(mesh, {0.8f, 0, 0}, {0.06f, kSeatHeight - 0.06f, 0.42f});
    mesh.Beam({0.8f, 0, -0.22f}, {0.8f, 0.86f, -0.33f}, 0.06f);
  });
  // Only the backrest collides; the space over the seat, where the two sitting places are, stays
  // open.
  Stand(bench.solid, {0, 0, -0.2f}, {1.9f, 0.85f, 0.25f});
  bench.seats = {{-0.45f, kSeatHeight, 0}, {0.45f, kSeatHeight, 0}};
  return bench.Finish();
}

ShapePtr Bin() {
  Sketch bin;
  bin.detail.Paint(kPine).Lathe({{0.22f, 0}, {0.28f, 0.8f}}, 6).Paint(kCharcoal).Lathe({{0.3f, 0.8f}, {0, 0.92f}}, 6);
  bin.Post({}, 0.3f, 0.92f);
  return bin.Finish();
}

ShapePtr Hydrant() {
  Sketch hydrant;
  hydrant.detail.Paint(kRed)
      .Lathe({{0.13f, 0}, {0.13f, 0.6f}, {0, 0.76f}}, 6)
      .Beam({-0.22f, 0.48f, 0}, {0.22f, 0.48f, 0}, 0.11f);
  hydrant.Post({}, 0.2f, 0.76f);
  return hydrant.Finish();
}

ShapePtr TreePit() {
  Sketch pit;
  Stand(pit.detail.Paint(Shade(kConcrete, 0.9f)), {}, {1.8f, 0.08f, 1.8f});
  // A centimetre above the slab's top, so that the two surfaces don't flicker.
  Floor(pit.detail.Paint(Shade(kLeaf, 0.85f)), kUp * 0.09f, {1.5f, 1.5f});
  return pit.Finish();
}

ShapePtr BusStop() {
  Sketch stop;
  stop.body.Paint(kTeal).Box({0, 2.6f, 0}, {4.4f, 0.14f, 1.8f});
  stop.Block({0, 0, -0.7f}, {4, 2.55f, 0.06f}, Mix(kSky, kWhite, 0.35f));
  for (const float x : {-2.0f, -0.66f, 0.66f, 2.0f})
    Walls(stop.detail.Paint(kIron), {x, 0, -0.7f}, {0.1f, 2.55f, 0.12f});
  Stand(stop.detail.Paint(kWood), {0, 0.4f, -0.42f}, {2.6f, 0.06f, 0.42f});
  stop.Block({2, 0, 0}, {0.14f, 2.55f, 1.3f}, kIron);
  for (const Side side : {Side::Right, Side::Left}) {
    // The wall is taken as 0.16 m thick while the panel measures 0.14, which puts the poster 1 cm
    // off either face.
    const OnWall wall(stop, {2, 0, 0}, {0.16f, 1.3f}, side);
    Panel(stop.body.Paint(kCoral).Glow(0.9f), {0, 1.4f, 0}, {1.1f, 1.9f});
    stop.detail.Paint(kYellow).Glow(1).Disc({0, 1.7f, 0.01f}, kForward, 0.34f, 10);
    Letter(stop.detail.Paint(kWhite), "BUS", {0, 0.9f, 0.01f}, 0.28f);
  }
  return stop.Finish();
}

ShapePtr CrossingSign() {
  Sketch sign;
  sign.detail.Paint(kSilver)
      .Lathe({{0.04f, 0}, {0.04f, 2.3f}}, 4)
      .Paint(kBlue)
      .Box({0, 2.6f, 0}, {0.62f, 0.62f, 0.04f});
  for (const Side side : {Side::Front, Side::Back}) {
    // Here too the extra 0.02 m of thickness lifts the triangle 1 cm off the plate.
    const OnWall wall(sign, kUp * 2.6f, {0.62f, 0.06f}, side);
    sign.detail.Paint(kWhite).Triangle({-0.24f, -0.2f, 0}, {0.24f, -0.2f, 0}, {0, 0.23f, 0});
  }
  // The collider ends below the plate, which has none.
  sign.Post({}, 0.08f, 2.3f);
  return sign.Finish();
}

ShapePtr MarkerPost() {
  Sketch post;
  // From 0.4 m below the ground up to 0.8 m, where the red cap begins. The collider covers both,
  // up to 1 m.
  Walls(post.body.Paint(kWhite), kDown * 0.4f, {0.13f, 1.2f, 0.13f});
  Stand(post.body.Paint(kRed).Glow(0.9f), kUp * 0.8f, {0.13f, 0.2f, 0.13f});
  post.Post(kDown * 0.4f, 0.13f, 1.4f);
  return post.Finish();
}

ShapePtr Fountain() {
  constexpr int kSides = 12;
  const Color32 water = Mix(kSky, kTeal, 0.35f);
  Sketch fountain;
  MeshBuilder& mesh = fountain.body;
  // The profile climbs the outside of the basin, crosses its rim and goes down the inside to 0.4
  // m, slightly below the water.
  mesh.Paint(kCream).Lathe({{5, 0}, {5, 0.65f}, {4.5f, 0.65f}, {4.5f, 0.4f}}, kSides);
  mesh.Lathe({{0.9f, 0.4f}, {0.45f, 1.6f}, {2.3f, 2.2f}, {2.1f, 2.25f}}, kSides);
  mesh.Lathe({{0.4f, 2.2f}, {0.22f, 3.2f}, {1.1f, 3.6f}, {0, 3.6f}}, 8);
  // Both discs are a little wider than the bowls that hold them, so the edge of the water
  // disappears into the stone.
  mesh.Paint(water).Disc(kUp * 0.45f, kUp, 4.55f, kSides).Disc(kUp * 2.24f, kUp, 2.12f, kSides);
  mesh.Paint(Mix(water, kWhite, 0.65f)).Lathe({{0.06f, 3.6f}, {0.3f, 4.6f}, {0, 4.9f}}, 5);
  for (int i = 0; i < 6; ++i) {
    // Turns add up: six of 60 degrees carry the jets once round the bowl.
    fountain.detail.Turn({0, 60, 0}).Paint(Mix(water, kWhite, 0.65f));
    fountain.detail.Beam({0, 2.2f, 2.2f}, {0, 1.9f, 2.7f}, 0.08f).Beam({0, 1.9f, 2.7f}, {0, 0.45f, 3.1f}, 0.08f);
  }
  fountain.solid.Lathe({{5, 0}, {5, 0.65f}, {0.6f, 0.65f}, {0, 4}}, kSides);
  fountain.lamps = {{0, 5, 0}};
  return fountain.Finish();
}

ShapePtr Planter(Color32 flowers) {
  // Seeded from the colour, so a planter of a given colour has the same shades in every bake.
  Rng rng(flowers.r);
  Sketch planter;
  Walls(planter.detail.Paint(kTerracotta), {}, {2.2f, 0.45f, 0.8f});
  planter.detail.Paint(kLeaf).Taper(kUp * 0.45f, {2.2f, 0.8f}, kUp * 0.65f, {1.9f, 0.5f});
  for (int i = 0; i < 7; ++i) {
    // Seven flowers from -0.84 to 0.84 m, alternating between the front and the back row.
    const Vec3 at(static_cast<float>(i - 3) * 0.28f, 0.62f, i % 2 ? 0.14f : -0.14f);
    planter.detail.Paint(Shade(flowers, rng.Range(0.9f, 1.15f))).Cone(at, at + kUp * 0.2f, 0.17f, 0, 3);
  }
  Stand(planter.solid, {}, {2.2f, 0.6f, 0.8f});
  return planter.Finish();
}

ShapePtr CafeTable(Color32 cloth) {
  constexpr int kPanels = 8;
  Sketch table;
  const Ring rim = Circle(kUp * 2.25f, kUp, 1.35f, kPanels);
  // The parasol's panels run from the tip down to the rim. The remainder joins the last one to the
  // first, and an even number keeps white and cloth alternating all the way round.
  for (int i = 0; i < kPanels; ++i)
    Sheet(table.body.Paint(i % 2 ? kWhite : cloth), {kUp * 2.8f, rim[i], rim[(i + 1) % kPanels]});
  MeshBuilder& mesh = table.detail;
  mesh.Paint(kIron)
      .Lathe({{0.035f, 0}, {0.035f, 2.7f}}, 3)
      .Paint(kWhite)
      .Lathe({{0.1f, 0.66f}, {0.48f, 0.74f}, {0, 0.74f}}, 7);
  mesh.Paint(kWood).Mirrored([&] {
    Stand(mesh, {0.85f, 0.4f, 0}, {0.4f, 0.05f, 0.4f});
    Stand(mesh, {1.05f, 0, 0}, {0.04f, 0.88f, 0.4f});
    Walls(mesh, {0.68f, 0, 0}, {0.04f, 0.4f, 0.36f});
  });
  // Covers the table but not the chairs, which begin 0.65 m from the middle.
  table.Post({}, 0.6f, 1);
  return table.Finish();
}

ShapePtr Stall(Color32 cloth) {
  Sketch stall;
  stall.Block({}, {3.4f, 0.9f, 1.4f}, kWood);
  // Starts behind the counter at 3 m and falls by 0.36 of its reach, to about 2.17 m at the front.
  Awning(stall.body, {0, 3, -1}, 3.8f, 2.3f, cloth);
  for (const float x : {-1.65f, 1.65f}) Walls(stall.body.Paint(kBark), {x, 0, -0.7f}, {0.1f, 2.85f, 0.1f});
  float x = -1.2f;
  for (const Color32 fruit : {kRed, kLime, kOrange, kYellow}) {
    stall.detail.Paint(fruit).Taper({x, 0.9f, 0.1f}, {0.7f, 1}, {x, 1.12f, 0}, {0.4f, 0.6f});
    x += 0.8f;
  }
  return stall.Finish();
}

ShapePtr SailingBoat(Color32 paint) {
  Sketch boat;
  // A ring at one height: the bow, the widest part on both sides, and a stern a fifth narrower.
  // Every ring has the same five points in the same order, so that Loft can join them.
  const auto outline = [](float y, float halfBeam, float bow) {
    return Ring{
        {0, y, bow}, {halfBeam, y, 1}, {halfBeam * 0.8f, y, -3.6f}, {-halfBeam * 0.8f, y, -3.6f}, {-halfBeam, y, 1}};
  };
  const std::vector<Ring> hull{outline(-0.5f, 0.7f, 3.2f), outline(0.6f, 1.35f, 4.4f)};
  boat.body.Paint(paint).Loft(hull).Paint(kWhite).Loft({hull[1], outline(0.8f, 1.4f, 4.5f)});
  // Mast, sails and cabin have no collider.
  boat.solid.Loft(hull);
  boat.body.Paint(kWood).Taper({0, 0.8f, -0.2f}, {1.7f, 3}, {0, 1.35f, -0.4f}, {1.4f, 2.2f});
  boat.body.Paint(kSilver).Lathe({{0.07f, 0.8f}, {0.05f, 9.5f}}, 4);
  // The free corner of the sail is swung 0.5 m sideways, so it isn't a flat sheet along the keel.
  Sheet(boat.body.Paint(kWhite), {{0, 2, -0.1f}, {0, 9.2f, -0.1f}, {0.5f, 2, -3.4f}});
  Sheet(boat.body.Paint(Mix(paint, kWhite, 0.4f)), {{0, 1.1f, 4.2f}, {0, 8.2f, 0.1f}, {0.5f, 1.7f, 0.6f}});
  return boat.Finish();
}

// A string of pennants and bulbs across the avenue, from the pole at the origin to one on the far pavement.
ShapePtr Bunting() {
  constexpr int kPennants = 16;
  constexpr float kSpan = 15.8f;
  constexpr Color32 kColors[] = {kRed, kYellow, kTeal, kOrange, kBlue};
  // A parabola stands in for the hanging string: 7.2 m at both poles and 6.1 m halfway, where 4.4
  // * 0.5 * 0.5 = 1.1 is taken off.
  const auto along = [](float step) {
    const float t = step / kPennants;
    return Vec3(0, 7.2f - 4.4f * t * (1 - t), t * kSpan);
  };
  Sketch bunting;
  for (const float z : {0.0f, kSpan}) Pole(bunting, kIron, 0.08f, 7.3f, {0, 0, z});
  for (int i = 0; i < kPennants; ++i) {
    const float step = static_cast<float>(i);
    bunting.trim.Paint(kColors[i % std::size(kColors)]).Glow(0.8f);
    // Each pennant ends where the next begins, which makes the string itself. Its tip hangs 0.75 m
    // below.
    Sheet(bunting.trim, {along(step), along(step + 1), along(step + 0.5f) + kDown * 0.75f});
  }
  return bunting.Finish();
}

ShapePtr Fence() {
  Sketch fence;
  // There is no post at the +x end; a section set 4 m further on brings its own. The posts go 0.5
  // m into the ground to cope with slopes.
  for (const float x : {-2.0f, 0.0f}) Walls(fence.trim.Paint(Shade(kWood, 0.85f)), {x, -0.5f, 0}, {0.14f, 1.7f, 0.14f});
  for (const float y : {0.45f, 0.9f}) {
    Sheet(fence.body.Paint(kWood), {{-2, y, 0}, {-2, y + 0.14f, 0}, {2, y + 0.14f, 0}, {2, y, 0}});
  }
  // Thick enough that nothing passes through between two steps of the physics.
  Stand(fence.solid, kDown * 0.5f, {4, 1.7f, 0.3f});
  return fence.Finish();
}

ShapePtr Flag(Color32 cloth) {
  Sketch flag;
  Pole(flag, kWhite, 0.08f, 8);
  Sheet(flag.body.Paint(cloth), {{0, 7.9f, 0}, {1, 7.8f, 0.25f}, {1, 6.6f, 0.25f}, {0, 6.7f, 0}});
  // Shares its edge at x = 1 with the first half, but bends back the other way, which gives a
  // ripple.
  Sheet(flag.body, {{1, 7.8f, 0.25f}, {2, 7.75f, -0.1f}, {2, 6.55f, -0.1f}, {1, 6.6f, 0.25f}});
  return flag.Finish();
}

// Keeps the order of the colours, so an index into the result matches the list given below.
std::vector<ShapePtr> InColours(ShapePtr (*make)(Color32), std::initializer_list<Color32> colors) {
  std::vector<ShapePtr> shapes;
  for (const Color32 color : colors) shapes.push_back(make(color));
  return shapes;
}

}  // namespace

const Furniture& Furniture::Get() {
  // Initialised once even if several threads ask at the same time. The shapes live until the
  // program ends, so pieces on different tiles can point at the same meshes.
  static const Furniture kFurniture{
      .streetLamp = StreetLamp(),
      .lantern = Lantern(),
      .bench = Bench(),
      .bin = Bin(),
      .hydrant = Hydrant(),
      .treePit = TreePit(),
      .busStop = BusStop(),
      .crossingSign = CrossingSign(),
      .markerPost = MarkerPost(),
      .fountain = Fountain(),
      .bunting = Bunting(),
      .fence = Fence(),
      .planters = InColours(Planter, {kRed, kYellow, kPink}),
      .cafeTables = InColours(CafeTable, {kRed, kTeal, kOrange}),
      .stalls = InColours(Stall, {kRed, kGreen, kBlue, kOrange}),
      .flags = InColours(Flag, {kRed, kYellow, kTeal}),
      .sailingBoats = InColours(SailingBoat, {kNavy, kRed, kTeal}),
  };
  return kFurniture;
}

ShapePtr Signboard(std::string_view text, Color32 color, float letterHeight, float clearance) {
  // Adds a margin of 0.8 of the letter height at each end; letters of 1 m make a board 2.2 m high.
  const Vec3 size(LetteringWidth(text, letterHeight) + 1.6f * letterHeight, 2.2f * letterHeight, 0.2f);
  const Vec3 centre = kUp * (clearance + size.y / 2);
  Sketch sign;
  sign.body.Paint(color).Box(centre, size);
  // The poles stop at the board's lower edge, which lies at `clearance`.
  for (const float side : {-0.4f, 0.4f}) Pole(sign, kGrey, 0.12f, clearance, {side * size.x, 0, 0});
  for (const Side side : {Side::Front, Side::Back}) {
    const OnWall wall(sign, centre, {size.x, size.z}, side);
    Letter(sign.body.Paint(kWhite).Glow(0.9f), text, {0, 0, 0.03f}, letterHeight);
  }
  return sign.Finish();
}

void Awning(MeshBuilder& mesh, Vec3 top, float width, float reach, Color32 color) {
  constexpr float kStripeWidth = 0.95f;
  // Setting the lowest bit makes the number odd, so both outer stripes get the colour. A width of
  // 3.8 m gives 4, then 5 stripes of 0.76 m.
  const int stripes = RoundToInt(width / kStripeWidth) | 1;
  const Vec3 across(width / static_cast<float>(stripes), 0, 0);
  const Vec3 out(0, -reach * 0.36f, reach);
  const Vec3 valance = kDown * 0.22f;
  const Vec3 start = top - kRight * (width / 2);
  for (int i = 0; i < stripes; ++i) {
    const Vec3 a = start + across * static_cast<float>(i);
    const Vec3 b = a + across;
    mesh.Paint(i % 2 ? kWhite : color)
        .Quad(a, a + out, b + out, b)
        .Quad(a + out, a + out + valance, b + out + valance, b + out);
  }
  const Vec3 end = start + kRight * width;
  // The underside, as one plain quad with its corners in the opposite order. The mesh is left
  // painted in this colour.
  mesh.Paint(color).Quad(start, end, end + out, start + out);
}

}  // namespace Velmora::Bake
