/*
 * Draws the fronts and roofs of buildings. Wall pieces are flat layers at increasing distances
 * from the wall plane at z = 0, and their order in depth is what makes a frame, a pane and its
 * bars appear on top of one another. Both kinds of window rows take their layout from one helper,
 * and a shop front is put together from glazing, wares, a door, a fascia and sometimes an awning.
 * Large parts go to a sketch's body and trim, small ones to its detail, which is drawn for a
 * shorter distance. Colours and styles come from the caller's random generator, so the order of
 * draws matters.
 */
#include "bake/world/facades.h"

#include "bake/world/furniture.h"
#include "bake/world/lettering.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

// How far each layer stands off the wall, in metres: enough for the depth buffer at the longest draw distance.
constexpr float kFrameDepth = 0.03f;
// In front of the frame, which is a full panel that the pane covers except for its rim.
constexpr float kPaneDepth = 0.06f;
constexpr float kBarDepth = 0.08f;
constexpr float kLitShare = 0.5f;
constexpr float kEaves = 0.55f;

constexpr Color32 kWallColors[] = {Rgb(0xF3E3C3), Rgb(0xF2C98A), Rgb(0xEDA883), Rgb(0xE58C73),
                                   Rgb(0xF6EEE0), Rgb(0xB9D3C2), Rgb(0xA9C6DC), Rgb(0xEFC1B8),
                                   Rgb(0xC4715A), Rgb(0xF1D98B), Rgb(0xE3CDB0)};
constexpr Color32 kAccentColors[] = {kWine, kTeal, kNavy, kPine, kRed, kBlue, kOrange, kGreen};
constexpr Color32 kRoofColors[] = {kTerracotta, Rgb(0xBB5A3C), Rgb(0xD9834F), Rgb(0xA8523E), Rgb(0x66707E)};

// Calls `draw` with the centre of each window and its number of bays from the nearer end of the
// wall, which runs 0, 1, 2, 1, 0 for five bays.
template <class Draw>
void ForEachWindow(const WindowStyle& style, float wallWidth, float floor, int storeys, Draw draw) {
  // Leaves 0.3 m free at each end and then stretches the bays to fill the rest. A wall of 10 m
  // with bays of 3 m has 9.4 m to share: three windows, 3.13 m apart. A narrow wall still gets
  // one.
  const int bays = std::max(1, FloorToInt((wallWidth - 0.6f) / style.bay));
  const float pitch = (wallWidth - 0.6f) / static_cast<float>(bays);
  for (int storey = 0; storey < storeys; ++storey) {
    for (int bay = 0; bay < bays; ++bay) {
      // Centred on the wall's middle, with the window's lower edge 0.8 m above the floor of its
      // storey.
      const Vec2 centre((static_cast<float>(bay) - static_cast<float>(bays - 1) / 2) * pitch,
                        floor + static_cast<float>(storey) * kStoreyHeight + 0.8f + style.size.y / 2);
      draw(centre, std::min(bay, bays - 1 - bay));
    }
  }
}

void Balcony(MeshBuilder& mesh, Vec2 foot, float width, Color32 slab) {
  constexpr float kReach = 0.8f;
  constexpr float kRail = 1;
  mesh.Paint(slab).Box({foot.x, foot.y, kReach / 2}, {width, 0.14f, kReach});
  mesh.Paint(kCharcoal);
  Panel(mesh, {foot.x, foot.y + kRail, kReach}, {width, 0.07f});
  for (int bar = -2; bar <= 2; ++bar) {
    // Taking the bar's own width off the spacing keeps the outer two flush with the ends of the
    // rail.
    Panel(mesh, {foot.x + static_cast<float>(bar) * (width - 0.05f) / 4, foot.y + kRail / 2, kReach}, {0.05f, kRail});
  }
  for (const float x : {foot.x - width / 2, foot.x + width / 2}) {
    const float y = foot.y + kRail;
    Sheet(mesh, {{x, y + 0.035f, 0}, {x, y + 0.035f, kReach}, {x, y - 0.035f, kReach}, {x, y - 0.035f, 0}});
  }
}

// Things for sale, as bright shapes behind a display window.
void Wares(MeshBuilder& mesh, Rng& rng, float from, float to) {
  constexpr Color32 kWareColors[] = {kCoral, kCream, kYellow, kPink, kOrange, kLime};
  // Keeps the glow from reaching what is drawn into this mesh later.
  const auto scope = mesh.Push();
  mesh.Glow(0.5f);
  for (const float shelf : {0.62f, 1.55f}) {
    // Only the upper row gets a board. The lower one stands just above the bottom of the shop's
    // glass, which is at 0.6 m.
    if (shelf > 1) Panel(mesh.Paint(kWood), {(from + to) / 2, shelf - 0.03f, kBarDepth}, {to - from - 0.6f, 0.06f});
    // The smallest step, 0.5 m, exceeds the greatest width, 0.4 m, so wares never overlap.
    for (float x = from + 0.6f; x < to - 0.5f; x += rng.Range(0.5f, 1.3f)) {
      const float height = rng.Range(0.2f, 0.55f);
      const float width = rng.Range(0.16f, 0.4f);
      mesh.Paint(Mix(rng.Pick(kWareColors), kGlass, 0.12f));
      Panel(mesh, {x, shelf + height / 2, kBarDepth}, {width, height});
    }
  }
}

}  // namespace

Color32 PickWallColor(Rng& rng) { return rng.Pick(kWallColors); }
Color32 PickAccentColor(Rng& rng) { return rng.Pick(kAccentColors); }
Color32 PickRoofColor(Rng& rng) { return rng.Pick(kRoofColors); }

WindowStyle PickWindowStyle(Rng& rng) {
  WindowStyle style;
  style.size = {rng.Range(1.1f, 1.45f), rng.Range(1.6f, 1.9f)};
  // The widest window with its shutters takes 1.45 + 2 * 0.65 = 2.75 m, less than the smallest
  // bay, so shutters of neighbouring windows don't meet.
  style.bay = rng.Range(2.9f, 3.5f);
  if (rng.Chance(0.4f)) style.shutters = Mix(PickAccentColor(rng), kCream, 0.25f);
  // Shutters rule balconies out; altogether a third of the styles have them.
  style.balconies = !style.shutters && rng.Chance(0.55f);
  style.flowers = rng.Chance(0.5f);
  return style;
}

void Pane(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit) {
  // The sky shows in its upper part. A lit pane stays dark enough for the renderer to take it for a window.
  const uint8_t alpha = lit ? 0 : 255;
  const Color32 low{0x3A, 0x55, 0x6B, alpha};
  const Color32 high = lit ? Color32{0x69, 0x8A, 0x98, alpha} : Color32{0x74, 0xA0, 0xBE, alpha};
  const Vec3 x(size.x / 2, 0, 0);
  const Vec3 y(0, size.y / 2, 0);
  // The corners run from bottom left round to top left. The last one is only partly blended
  // towards the light colour, which slants the reflection. Colours are given directly, so the
  // builder's current paint plays no part.
  mesh.Append({.positions = {centre - x - y, centre + x - y, centre + x + y, centre - x + y},
               .normals = std::vector(4, kForward),
               .colors = {low, low, high, Mix(low, high, 0.6f)},
               .indices = {0, 1, 2, 0, 2, 3}});
}

void Window(Sketch& sketch, Rng& rng, const WindowStyle& style, Vec2 centre) {
  MeshBuilder& detail = sketch.detail;
  // Shows 0.15 m on every side of the pane.
  Panel(sketch.trim.Paint(style.trim), {centre, kFrameDepth}, style.size + 0.3f);
  Pane(sketch.body, {centre, kPaneDepth}, style.size, rng.Chance(kLitShare));
  Panel(detail.Paint(style.trim), {centre, kBarDepth}, {0.07f, style.size.y});
  Panel(detail, {centre.x, centre.y + style.size.y * 0.22f, kBarDepth}, {style.size.x, 0.06f});
  if (style.shutters) {
    for (const float side : {-1.0f, 1.0f}) {
      Panel(detail.Paint(*style.shutters), {centre.x + side * (style.size.x / 2 + 0.4f), centre.y, kPaneDepth},
            {0.5f, style.size.y + 0.1f});
    }
  }
  if (style.flowers && rng.Chance(0.25f)) {
    // The box reaches from 0.01 to 0.31 m off the wall, and the blossoms are a panel at 0.32, just
    // in front of it.
    const Vec3 sill(centre.x, centre.y - style.size.y / 2 - 0.1f, 0.16f);
    detail.Paint(kLeaf).Box(sill, {style.size.x, 0.26f, 0.3f});
    Panel(detail.Paint(rng.Chance(0.5f) ? kRed : kPink), sill + Vec3(0, 0.16f, 0.16f), {style.size.x - 0.15f, 0.16f});
  }
}

void WindowRows(Sketch& sketch, Rng& rng, const WindowStyle& style, float wallWidth, float floor, int storeys) {
  ForEachWindow(style, wallWidth, floor, storeys, [&](Vec2 centre, int baysFromEdge) {
    Window(sketch, rng, style, centre);
    // Second bay from either end, above the shop and below 12.8 m. With the lowest floor at 4.4 m
    // and windows 1.7 m high, the centres are at 6.05, 9.25, 12.45 and 15.65 m, so the first three
    // rows qualify. Walls with one or two bays have no such bay.
    if (style.balconies && baysFromEdge == 1 && centre.y > kShopHeight && centre.y < 4 * kStoreyHeight) {
      Balcony(sketch.detail, {centre.x, centre.y - style.size.y / 2 - 0.3f}, style.size.x + 0.9f, style.trim);
    }
  });
}

void PaneRows(MeshBuilder& mesh, Rng& rng, const WindowStyle& style, float wallWidth, float floor, int storeys) {
  ForEachWindow(style, wallWidth, floor, storeys, [&](Vec2 centre, int) {
    Pane(mesh, {centre, kPaneDepth}, style.size, rng.Chance(kLitShare));
  });
}

void Glazing(Sketch& sketch, Vec2 centre, Vec2 size, float bay, Color32 posts) {
  // A centimetre further out than ordinary panes.
  Pane(sketch.body, {centre, kPaneDepth + 0.01f}, size, true);
  const int bays = std::max(1, RoundToInt(size.x / bay));

  // One more post than bays, to close both ends: 9 m with bays of 2.6 m makes three bays and four
  // posts.
  for (int i = 0; i <= bays; ++i) {
    const float x = centre.x + (static_cast<float>(i) / static_cast<float>(bays) - 0.5f) * size.x;
    Panel(sketch.trim.Paint(posts), {x, centre.y, kBarDepth + 0.02f}, {0.14f, size.y});
  }
  Panel(sketch.detail.Paint(posts), {centre.x, centre.y + size.y * 0.28f, kBarDepth + 0.01f}, {size.x, 0.09f});
}

void Door(Sketch& sketch, float x, Color32 color, Vec2 size) {
  constexpr float kDoorDepth = 0.13f;
  Panel(sketch.trim.Paint(color), {x, size.y / 2, kDoorDepth + 0.02f}, size);
  // The surround is centred on the wall plane, so half its depth lies inside the wall and its
  // front is at 0.13 m, 2 cm behind the leaf.
  Stand(sketch.detail.Paint(kWhite), {x, 0, 0}, {size.x + 0.3f, size.y + 0.15f, 2 * kDoorDepth});
  Pane(sketch.detail, {x, size.y * 0.68f, kDoorDepth + 0.04f}, size * Vec2(0.62f, 0.4f), true);
  Panel(sketch.detail.Paint(kGold), {x + size.x * 0.36f, 1, kDoorDepth + 0.04f}, {0.06f, 0.2f});
}

void ShopFront(Sketch& sketch, Rng& rng, float wallWidth, std::string_view name) {
  constexpr float kFasciaMiddle = 3.75f;
  const Color32 accent = PickAccentColor(rng);
  const Color32 joinery = rng.Chance(0.5f) ? accent : kWhite;
  const float width = wallWidth - 1.2f;
  Panel(sketch.body.Paint(joinery), {0, 1.65f, kFrameDepth}, {width, 3.3f});
  Glazing(sketch, {0, 1.85f}, {width - 0.5f, 2.5f}, 2.6f, joinery);
  Wares(sketch.detail, rng, -width / 2, width / 2);
  Door(sketch, rng.Chance(0.5f) ? 0 : width / 2 - 1.6f, accent);
  // The name board is a panel in the body, visible from afar; the box behind it gives it sides
  // when seen from close by. The panel sits 2 cm in front of the box and the letters another 2 cm
  // in front of that.
  Panel(sketch.body.Paint(accent), {0, kFasciaMiddle, 0.2f}, {width, 0.9f});
  sketch.detail.Paint(accent).Box({0, kFasciaMiddle, 0.09f}, {width, 0.9f, 0.18f});
  // Hangs from the lower edge of the fascia, 3.75 - 0.45 = 3.3 m.
  if (rng.Chance(0.65f)) Awning(sketch.trim, {0, 3.3f, 0.1f}, width - 0.4f, 1.5f, accent);

  const auto scope = sketch.detail.Push();
  Letter(sketch.detail.Paint(kWhite).Glow(1), name, {0, kFasciaMiddle, 0.22f}, 0.5f);
}

void GabledRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float height, Color32 tiles, Color32 wall) {
  const auto scope = mesh.Push();
  mesh.Move(base);
  const float x = size.x / 2;
  const float z = size.y / 2;
  const float verge = x + kEaves / 2;
  // Carries the slope on past the wall, so the eave ends below `base`. With a depth of 8 m and a
  // height of 3 m it drops 3 * 0.55 / 4, about 0.41 m.
  const Vec3 eave(0, -height * kEaves / z, z + kEaves);
  const Vec3 ridge(0, height, 0);
  const Vec3 end(verge, 0, 0);

  for (int half = 0; half < 2; ++half) {
    mesh.Paint(wall).Triangle({x, 0, z}, {x, 0, -z}, {x, height, 0});
    mesh.Paint(tiles).Quad(eave - end, eave + end, ridge + end, ridge - end);
    // The same quad with its corners reversed, a little darker: the underside that shows beneath
    // the eaves.
    mesh.Paint(Shade(tiles, 0.8f)).Quad(ridge - end, ridge + end, eave + end, eave - end);

    // The second pass draws the opposite slope and gable with the same coordinates.
    mesh.Turn({0, 180, 0});
  }
}

void HippedRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float height, Color32 tiles) {
  // Shortens both sides by nearly the whole of the smaller one. A roof of 10 by 6 m ends in a
  // ridge of 4.3 by 0.3 m, a square one almost in a point.
  const Vec2 ridge = size - std::min(size.x, size.y) * 0.95f;
  mesh.Paint(tiles).Taper(base, size + 2 * kEaves, base + kUp * height, ridge);
}

void FlatRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, Color32 parapet) {
  constexpr float kParapet = 0.7f;
  mesh.Paint(parapet).Box(base + kUp * (kParapet / 2), {size.x + 0.6f, kParapet, size.y + 0.6f});
  // Raised 3 cm so that it doesn't coincide with the top of the box, and 0.5 m smaller on each
  // side to leave the parapet's rim in view.
  Floor(mesh.Paint(kGrey), base + kUp * (kParapet + 0.03f), size - 0.4f);
}

void Chimney(MeshBuilder& mesh, Vec3 base, float height) { Stand(mesh.Paint(kBrick), base, {0.8f, height, 0.8f}); }

}  // namespace Velmora::Bake
