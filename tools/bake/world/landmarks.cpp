/*
 * Builds the one-off landmarks, one function to a landmark; each fills a Sketch, in metres, and
 * returns what Finish makes of it. Small helpers in the unnamed namespace draw the parts that
 * several share. While an OnWall lives, the meshes are drawn in the frame of one wall, x along it
 * and z out of it, so the order of drawing and the braces round an OnWall matter. Posts and lamps
 * are given in the landmark's own frame even then. Fixed seeds make the random parts come out
 * alike in each bake.
 */
#include "bake/world/landmarks.h"

#include "bake/world/facades.h"
#include "bake/world/lettering.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr float kDoorstep = 1.5f;  // metres from the spot before a door to its wall
constexpr Color32 kSandstone = Rgb(0xEBDDBF);

// The main mass of a building whose front wall is just behind the origin.
struct Hall {
  // The middle of the ground plan. A hall 30 deep has it at z = -1.5 - 15 = -16.5, which puts the
  // front wall at -1.5 and the back wall at -31.5.
  Vec3 base;
  // Width and depth, in the form that OnWall and the roofs take. The height is not kept, so a
  // caller that stacks something on the hall has to repeat it.
  Vec2 size;

  Hall(Sketch& sketch, Vec3 extent, Color32 color) : base(0, 0, -kDoorstep - extent.z / 2), size(extent.x, extent.z) {
    sketch.Block(base, extent, color);
  }
};

void Neon(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color32 color) {
  const auto scope = mesh.Push();
  Letter(mesh.Paint(color).Glow(1), text, centre, height);
}

void LightStrip(MeshBuilder& mesh, Vec3 centre, Vec3 size, Color32 color) {
  const auto scope = mesh.Push();
  mesh.Paint(color).Glow(1).Box(centre, size);
}

void Column(Sketch& sketch, Vec3 base, float radius, float height, Color32 color) {
  // The scope undoes the move to the base; without it, a second column would be placed relative to
  // the first.
  const auto scope = sketch.body.Push();
  sketch.body.Move(base).Paint(color);
  sketch.body.Lathe({{radius * 1.4f, 0},
                     {radius * 1.4f, 0.3f},
                     {radius, 0.5f},
                     {radius * 0.85f, height - 0.5f},
                     {radius * 1.4f, height}},
                    8);
  // The post does not follow the body's move, so it needs the base again. It is a little wider
  // than the plinth, at 1.5 against 1.4 radii.
  sketch.Post(base, radius * 1.5f, height);
}

// A square tower with a clock on every side and a spire.
void ClockTower(Sketch& sketch, Vec3 base, float width, float height, Color32 wall, Color32 spire) {
  sketch.Block(base, {width, height, width}, wall);
  sketch.body.Paint(kWhite).Box(base + kUp * height, {width + 0.8f, 0.6f, width + 0.8f});
  // The spire starts at the top of the cornice and is narrower than it, so that a ledge shows. A
  // tower 6 wide and 20 high has its spire from 20.3 to 29.
  sketch.body.Paint(spire).Taper(base + kUp * (height + 0.3f), Vec2(width + 0.3f), base + kUp * (height + 1.5f * width),
                                 Vec2(0.1f));
  for (const Side side : kSides) {
    const OnWall on(sketch, base, Vec2(width), side);
    const Vec3 dial(0, height - 2.6f, 0.1f);
    Pane(sketch.body, {0, height - 7, 0.06f}, {1.2f, 2.8f}, false);
    // This dark disc lies 5 cm behind the dial and is 0.25 wider in radius, so what shows of it is
    // a rim.
    sketch.body.Paint(kCharcoal).Disc(dial - kForward * 0.05f, kForward, 1.75f, 14);
    // The hands use the charcoal still set from the rim, so they have to come before the dial's
    // paint. Their thickness lets them stand out in front of the dial, and at about 0.9 and 1.3
    // long they stay within its radius of 1.5.
    sketch.body.Beam(dial, dial + Vec3(0.75f, 0.5f, 0), 0.16f).Beam(dial, dial + Vec3(-0.95f, 0.9f, 0), 0.13f);
    sketch.body.Paint(kLamplight).Glow(1).Disc(dial, kForward, 1.5f, 14);
  }
}

}  // namespace

ShapePtr BuildCasino() {
  Sketch sketch;
  const Hall hall(sketch, {52, 13, 30}, kWine);
  FlatRoof(sketch.body, hall.base + kUp * 13.0f, hall.size, kGold);
  const Vec3 drum = hall.base + kUp * 13.0f;
  // The sphere's centre is at the top of the drum, so its lower half is hidden and the upper half
  // is the dome.
  sketch.body.Paint(kCream)
      .Cylinder(drum, drum + kUp * 5.0f, 10, 12)
      .Paint(kGold)
      .Sphere(drum + kUp * 5.0f, {9.5f, 8, 9.5f}, 12, 6);
  for (const Side side : kSides) {
    const OnWall on(sketch, hall.base, hall.size, side);
    LightStrip(sketch.body, {0, 12.4f, 0.1f}, {on.width, 0.25f, 0.2f}, kPink);
    // Bays are fitted to the wall: 52 / 5.8 rounds to 9 across the front, and 30 / 5.8 to 5 on a
    // side.
    const int bays = RoundToInt(on.width / 5.8f);
    for (int i = 0; i <= bays; ++i) {
      // Pilasters are 1 wide, so their middles span the width less 1 and the outer ones end flush
      // with the corners. On the front they run from -25.5 to 25.5.
      const float x = (static_cast<float>(i) / static_cast<float>(bays) - 0.5f) * (on.width - 1);
      Stand(sketch.body.Paint(kCream), {x, 0, 0.15f}, {1, 12.2f, 0.3f});
      // There is one more pilaster than there are bays; the last has no window after it.
      if (i == bays) continue;
      const float middle = x + (on.width - 1) / static_cast<float>(2 * bays);
      Glazing(sketch, {middle, 5.2f}, {2.6f, 7.5f}, 1.3f, kGold);
      sketch.body.Paint(kGold).Disc({middle, 10.6f, 0.05f}, kForward, 0.7f, 4);
    }
  }
  // This frame stays in force to the end of the function, for the canopy, the sign and the doors.
  const OnWall front(sketch, hall.base, hall.size, Side::Front);
  sketch.body.Paint(kCream).Box({0, 5.2f, 4}, {16, 0.9f, 8});
  // The strip is 0.2 larger than the canopy both ways and lies at half its height, so just a
  // glowing edge 0.1 deep comes out of it.
  LightStrip(sketch.body, {0, 5.2f, 4}, {16.2f, 0.25f, 8.2f}, kYellow);
  Stand(sketch.body.Paint(kGold), {0, 0, 0.2f}, {7, 4.7f, 0.4f});
  sketch.body.Paint(kBlack).Box({0, 13, 0.7f}, {25, 6.4f, 0.8f});
  for (const float y : {9.8f, 16.2f}) LightStrip(sketch.body, {0, y, 0.8f}, {25.4f, 0.35f, 0.9f}, kPink);
  Neon(sketch.body, "CASINO", {0, 13, 1.2f}, 3.7f, kYellow);
  // The gold surround is 0.4 deep. Moving the three meshes out by as much sets the doors on its
  // face instead of inside it, and shifts what is drawn after them too.
  for (MeshBuilder* mesh : {&sketch.body, &sketch.trim, &sketch.detail}) mesh->Move({0, 0, 0.4f});
  for (const float x : {-1.1f, 1.1f}) Door(sketch, x, kWine, {2, 3.4f});
  for (const float x : {-7.0f, 7.0f}) {
    sketch.body.Paint(kGold).Cylinder({x, 0, 6.6f}, {x, 4.8f, 6.6f}, 0.3f, 8);
    // The same spot as the pillar, in the landmark's own frame: 6.6 + 0.4 = 7 from the wall, and
    // the wall is at -kDoorstep, which gives z = 5.5.
    sketch.Post({x, 0, 7 - kDoorstep}, 0.45f, 4.8f);
  }
  sketch.lamps = {{-5, 4.4f, 4}, {5, 4.4f, 4}, {-18, 4, 3}, {18, 4, 3}};
  return sketch.Finish();
}

ShapePtr BuildBank() {
  constexpr float kHeight = 12;
  // The window rows share this generator, so a call put in between can change the windows that
  // come after it.
  Rng rng(1);
  Sketch sketch;
  const Hall hall(sketch, {36, kHeight, 21}, kSandstone);
  sketch.body.Paint(kWhite).Box(hall.base + kUp * kHeight, {37, 0.8f, 22});
  HippedRoof(sketch.body, hall.base + kUp * (kHeight + 0.4f), hall.size - 1.0f, 4, Mix(kTeal, kSilver, 0.45f));
  const WindowStyle windows{.size = {1.7f, 3}, .bay = 4, .shutters = {}};
  for (const Side side : kSides) {
    const OnWall on(sketch, hall.base, hall.size, side);
    WindowRows(sketch, rng, windows, on.width, 0.8f, 1);
    WindowRows(sketch, rng, windows, on.width, 6.2f, 1);
    if (side == Side::Front) Door(sketch, 0, kBark, {3, 4.4f});
  }
  // The middle gap is 4.8 against 3.8 for the others, which leaves room for the door, 3 wide,
  // between the plinths.
  for (const float x : {-10.0f, -6.2f, -2.4f, 2.4f, 6.2f, 10.0f}) Column(sketch, {x, 0, 2.6f}, 0.6f, 10, kWhite);
  // The beam's underside is at 11.1 - 1.1 = 10, the height of the columns, and its back meets the
  // front wall at z = -1.5. The gable sits on its top, at 12.2.
  sketch.body.Paint(kSandstone)
      .Box({0, 11.1f, 1}, {22.4f, 2.2f, 5})
      .Paint(kWhite)
      .Gable({0, 12.2f, 0}, {23.6f, 3.8f, 7.6f});
  sketch.body.Paint(kGold).Disc({0, 13.6f, 3.85f}, kForward, 0.9f, 12);
  Neon(sketch.body, "BANK", {0, 11.1f, 3.56f}, 1.4f, Shade(kGold, 0.8f));
  sketch.lamps = {{-7, 3, 5}, {7, 3, 5}};
  return sketch.Finish();
}

ShapePtr BuildMall() {
  constexpr float kHeight = 12.5f;
  Sketch sketch;
  const Hall hall(sketch, {76, kHeight, 40}, kWhite);
  FlatRoof(sketch.body, hall.base + kUp * kHeight, hall.size, kTeal);
  constexpr Color32 kFins[] = {kCoral, kYellow, kTeal, kOrange, kSky};
  for (const Side side : kSides) {
    const OnWall on(sketch, hall.base, hall.size, side);
    Glazing(sketch, {0, 2.2f}, {on.width - 4, 3.6f}, 3, kWhite);
    sketch.body.Paint(kTeal).Box({0, 4.6f, 0.9f}, {on.width - 1, 0.5f, 1.8f});
    // Fins stand 2.4 apart from 1.8 inside one corner, and the bound keeps the last one on the
    // wall: 31 of them on a wall of 76, at x from -36.2 to 35.8. Their colours repeat after five.
    for (int fin = 0; static_cast<float>(fin) * 2.4f < on.width - 3; ++fin) {
      const float x = 1.8f - on.width / 2 + static_cast<float>(fin) * 2.4f;
      Stand(sketch.body.Paint(kFins[fin % std::size(kFins)]), {x, 5.6f, 0.2f}, {1.1f, 6, 0.4f});
    }
  }
  // The entrance is a glazed porch that stands proud of the front.
  const Vec3 porch(0, 0, -kDoorstep - 2.4f);
  const Vec2 porchSize(22, 7);
  // With its middle at z = -3.9 and a depth of 7, the porch ends at -0.4, which is 1.1 before the
  // hall's front, and its back is sunk into the hall. It rises 5 above the hall, and the sign is
  // on that upper part.
  sketch.Block(porch, {porchSize.x, 17.5f, porchSize.y}, kCoral);
  const OnWall on(sketch, porch, porchSize, Side::Front);
  Glazing(sketch, {0, 5.7f}, {18, 11.4f}, 3, kWhite);
  for (const float x : {-1.1f, 1.1f}) Door(sketch, x, kTeal, {2, 3});
  sketch.body.Paint(kWhite).Box({0, 4.2f, 1.6f}, {10, 0.35f, 3.2f});
  Neon(sketch.body, "MALL", {0, 14.4f, 0.08f}, 3.4f, kWhite);
  sketch.lamps = {{0, 3.8f, 3}, {-24, 4, 2}, {24, 4, 2}};
  return sketch.Finish();
}

ShapePtr BuildDealer() {
  Sketch sketch;
  const Hall hall(sketch, {44, 6.5f, 20}, kWhite);
  // The roof slab is shifted forward by 1.5, so it overhangs the front by 4 but the back by 1. The
  // sign's z of 4.06 below follows from that overhang.
  sketch.body.Paint(kNavy).Box(hall.base + Vec3(0, 7.7f, 1.5f), {47, 2.4f, 25});
  LightStrip(sketch.body, hall.base + Vec3(0, 6.5f, 1.5f), {47.2f, 0.2f, 25.2f}, Rgb(0x30B0FF));
  for (const Side side : {Side::Front, Side::Right, Side::Left}) {
    const OnWall on(sketch, hall.base, hall.size, side);
    Glazing(sketch, {0, 3.1f}, {on.width - 1.5f, 5.8f}, 3.5f, kWhite);
    if (side != Side::Front) continue;
    Door(sketch, 0, kNavy, {2.6f, 3});
    Neon(sketch.body, "VELMORA MOTORS", {0, 7.8f, 4.06f}, 1.4f, kWhite);
  }
  sketch.lamps = {{-14, 6, 3}, {0, 6, 3}, {14, 6, 3}};
  return sketch.Finish();
}

ShapePtr BuildTuningGarage() {
  Rng rng(2);
  Sketch sketch;
  const Hall hall(sketch, {34, 9, 19}, kSlate);
  FlatRoof(sketch.body, hall.base + kUp * 9.0f, hall.size, kOrange);
  for (const Side side : kSides) {
    const OnWall on(sketch, hall.base, hall.size, side);
    // Half-metre squares step along the wall, alternately in a lower and an upper row, which makes
    // a chequered band two squares high. A wall of 34 takes 68 of them.
    for (int square = 0; static_cast<float>(square) < on.width * 2; ++square) {
      const Vec3 at((static_cast<float>(square) + 0.5f) / 2 - on.width / 2, square % 2 ? 5.3f : 5.8f, 0.04f);
      Panel(sketch.body.Paint(kWhite), at, Vec2(0.5f));
    }
    if (side != Side::Front) {
      PaneRows(sketch.body, rng, {.size = {3, 1.6f}, .bay = 4.5f, .shutters = {}}, on.width, 1.4f, 1);
      continue;
    }
    Neon(sketch.body, "TUNING", {0, 7.5f, 0.08f}, 1.9f, kOrange);
    for (const float x : {-10.5f, 0.0f, 10.5f}) {
      // Frame, shutter, slats and pane lie at 0.04, 0.08, 0.1 and 0.12 from the wall, because
      // faces in one plane would flicker through each other.
      Panel(sketch.body.Paint(kOrange), {x, 2.3f, 0.04f}, {7.6f, 4.6f});
      Panel(sketch.body.Paint(kSilver), {x, 2.15f, 0.08f}, {7, 4.3f});
      Pane(sketch.body, {x, 3, 0.12f}, {6.2f, 0.7f}, true);
      for (float y = 0.6f; y < 2.5f; y += 0.6f) Panel(sketch.detail.Paint(kGrey), {x, y, 0.1f}, {7, 0.06f});
    }
  }
  for (const float x : {-15.8f, -5.2f, 5.2f, 15.8f}) {
    // The tyres are 0.28 thick but stacked 0.27 apart, so that no gap shows between them.
    for (int tyre = 0; tyre < 3; ++tyre)
      sketch.detail.Paint(kRubber).Torus({x, 0.14f + 0.27f * static_cast<float>(tyre), -0.8f}, 0.3f, 0.14f, 7, 4);
  }
  sketch.lamps = {{-9, 5, 2}, {9, 5, 2}};
  return sketch.Finish();
}

ShapePtr BuildChurch() {
  Sketch sketch;
  const Vec3 nave(0, 0, -17);
  const Vec2 size(13, 22);
  sketch.Block(nave, {size.x, 8, size.y}, kWhite);
  // The tower reaches from z = -7.5 to -1.5 and the nave begins at -6, so the two overlap by 1.5
  // and leave no slit.
  ClockTower(sketch, {0, 0, -kDoorstep - 3}, 6, 20, kWhite, kTerracotta);
  for (const Side side : {Side::Right, Side::Left}) {
    const OnWall on(sketch, nave, size, side);
    for (const float x : {-7.5f, -2.5f, 2.5f, 7.5f}) Glazing(sketch, {x, 4.2f}, {1.5f, 4}, 0.75f, kSandstone);
  }
  {
    // The braces end this wall's frame before the roof is drawn; otherwise the roof would be
    // placed from the tower's front.
    const OnWall on(sketch, {0, 0, -kDoorstep - 3}, Vec2(6), Side::Front);
    Door(sketch, 0, kBark, {2.2f, 3.6f});
  }
  // After the quarter turn the roof's own x runs along the nave, hence the swapped size. The move
  // and the turn stay on the body, so this has to be the last thing drawn on it.
  GabledRoof(sketch.body.Move(nave).Turn({0, 90, 0}), kUp * 8.0f, {size.y, size.x}, 5.5f, kTerracotta, kWhite);
  return sketch.Finish();
}

ShapePtr BuildTownHall() {
  constexpr Vec2 kSize(50, 16);
  constexpr float kHeight = 11.5f;
  const Color32 wall = Mix(kYellow, kCream, 0.6f);
  Rng rng(3);
  Sketch sketch;
  sketch.Block({}, {kSize.x, kHeight, kSize.y}, wall);
  for (const float y : {4.4f, kHeight}) sketch.body.Paint(kWhite).Box(kUp * y, {kSize.x + 0.6f, 0.45f, kSize.y + 0.6f});
  HippedRoof(sketch.body, kUp * (kHeight + 0.2f), kSize, 5, kTerracotta);
  const WindowStyle windows{.size = {1.5f, 2}, .bay = 3.6f, .shutters = {}, .flowers = true};
  for (const Side side : kSides) {
    const OnWall on(sketch, {}, kSize, side);
    WindowRows(sketch, rng, windows, on.width, 0.6f, 1);
    WindowRows(sketch, rng, windows, on.width, 4.5f, 2);
  }
  // Its middle is 2 behind the front wall and its half width 3.75, so the tower stands 1.75 proud.
  const Vec3 tower(0, 0, kSize.y / 2 - 2);
  ClockTower(sketch, tower, 7.5f, 26, kSandstone, Mix(kTeal, kSilver, 0.35f));
  const OnWall on(sketch, tower, Vec2(7.5f), Side::Front);
  Door(sketch, 0, kWine, {2.8f, 3.8f});
  Letter(sketch.body.Paint(kWine), "VELMORA", {0, 5.4f, 0.06f}, 0.8f);
  WindowRows(sketch, rng, windows, on.width, 7, 2);
  sketch.lamps = {{-14, 4, 12}, {0, 4, 14}, {14, 4, 12}};
  return sketch.Finish();
}

ShapePtr BuildLighthouse() {
  constexpr int kBands = 5;
  constexpr float kBand = 4.4f;
  constexpr float kTop = kBands * kBand;
  Sketch sketch;
  MeshBuilder& mesh = sketch.body;
  sketch.Block({0, 0, -2.6f}, {2.4f, 3, 2.2f}, kWhite);
  {
    const OnWall on(sketch, {0, 0, -2.6f}, {2.4f, 2.2f}, Side::Front);
    Door(sketch, 0, kNavy);
  }
  mesh.Move({0, 0, -6});
  // Each band starts at the radius where the one below ends, 3.6 at the foot down to 2.1 at the
  // top, which is where the gallery's profile begins.
  for (int band = 0; band < kBands; ++band) {
    const float t = static_cast<float>(band);
    mesh.Paint(band % 2 ? kRed : kWhite).Lathe({{3.6f - 0.3f * t, kBand * t}, {3.3f - 0.3f * t, kBand * (t + 1)}}, 12);
  }
  mesh.Paint(kCharcoal).Lathe({{2.1f, kTop - 0.6f}, {3.1f, kTop}, {3.1f, kTop + 0.7f}, {0, kTop + 0.7f}}, 12);
  mesh.Paint(kRed).Lathe({{0, kTop + 3.2f}, {2.3f, kTop + 3.2f}, {0, kTop + 5.4f}}, 12);
  mesh.Paint(kLamplight).Glow(1).Lathe({{1.6f, kTop}, {1.6f, kTop + 3.2f}}, 8);
  // The body's move does not reach the solid, so z = -6 is given again. It is a straight cylinder
  // as wide as the foot, without the taper.
  sketch.solid.Cylinder({0, 0, -6}, {0, kTop, -6}, 3.6f, 12);
  return sketch.Finish();
}

ShapePtr BuildCrane() {
  Sketch sketch;
  MeshBuilder& mesh = sketch.body;
  for (const Vec3& foot : {Vec3(-4, 0, -4), {4, 0, -4}, {4, 0, 4}, {-4, 0, 4}}) {
    // The legs lean in to half their spread at 13 up. At 6 up a leg is at 1 - 0.5 * 6 / 13 = 0.77
    // of its foot, where the brace starts. Swapping x and z with one sign changed gives the next
    // foot round, so four braces close the ring.
    mesh.Paint(kYellow)
        .Beam(foot, foot * 0.5f + kUp * 13.0f, 0.7f)
        .Beam(foot * 0.77f + kUp * 6.0f, Vec3(-foot.z, 0, foot.x) * 0.5f + kUp * 12.5f, 0.3f);
    sketch.Block(foot, {1.4f, 1, 1.8f}, kCharcoal);
  }
  mesh.Paint(kRed).Box({0, 14.8f, -1}, {5, 3.6f, 8});
  Pane(mesh, {0, 15.2f, 3.05f}, {4, 1.6f}, true);
  mesh.Paint(kYellow).Beam({0, 16, 1}, {0, 29, 22}, 1).Beam({0, 16, -2}, {0, 25, -2}, 0.6f);
  mesh.Paint(kCharcoal)
      .Beam({0, 25, -2}, {0, 29, 22}, 0.14f)
      .Beam({0, 29, 21.8f}, {0, 14, 21.8f}, 0.12f)
      .Box({0, 13.6f, 21.8f}, Vec3(0.9f));
  return sketch.Finish();
}

ShapePtr BuildWindTurbine() {
  constexpr float kHub = 42;
  Sketch sketch;
  // The mast starts 3 below the origin, so that its foot stays in the ground on a slope.
  sketch.body.Paint(kWhite).Lathe({{1.7f, -3}, {0.8f, kHub}}, 8).Box({0, kHub, -0.5f}, {2, 2, 5.5f});
  sketch.Post(kDown * 3.0f, 2.2f, kHub);
  // The hub and its tilt of 17 degrees remain the frame for the blades, so the rotor comes last.
  sketch.body.Move({0, kHub, 2.7f}).Cone(kForward * -0.5f, kForward * 1.6f, 1, 0, 6).Turn({0, 0, 17});
  // The turns add up, which puts the blades at 17 + 120, 17 + 240 and 17 + 360 degrees.
  for (int blade = 0; blade < 3; ++blade)
    sketch.body.Turn({0, 0, 120}).Taper(kUp * 0.5f, {2, 0.5f}, kUp * 21.0f, {0.35f, 0.1f});
  return sketch.Finish();
}

}  // namespace Velmora::Bake
