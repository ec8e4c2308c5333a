/*
 * Fills both sides of the hall with open shops on the ground and closed fronts on the gallery.
 * `DrawShops` places each unit, and the other functions draw it in local coordinates without
 * knowing where it stands. One random generator is handed through all the ground shops, so the
 * goods depend on the order of the calls.
 */
#include "bake/mall/mall_plan.h"
#include "bake/world/furniture.h"
#include "bake/world/lettering.h"
#include "engine/core/random.h"

// A shop is drawn with the middle of its front at the origin, facing +z.
namespace Velmora::Bake::Mall {
namespace {

using namespace Palette;

constexpr float kPier = 0.9f;
constexpr float kOpening = kShopWidth - kPier;
constexpr float kOpeningHeight = 3.2f;
// The clear height under the gallery slab, 5 - 0.6 = 4.4 m.
constexpr float kStorey = kGalleryHeight - kSlab;

enum class Wares { Boxes, Clothes, Round };

struct Shop {
  std::string_view name;
  Color32 color;
  Wares wares;
};

constexpr std::array<Shop, 2 * kShopsPerSide> kShops = {{
    {"FASHION", kCoral, Wares::Clothes},
    {"FLOWERS", kGreen, Wares::Round},
    {"BOOKS", kNavy, Wares::Boxes},
    {"TOYS", kOrange, Wares::Boxes},
    {"SPORT", kBlue, Wares::Round},
    {"JEANS", kTeal, Wares::Clothes},
    {"MARKET", kRed, Wares::Round},
    {"MUSIC", kPurple, Wares::Boxes},
    {"BAKERY", kGold, Wares::Round},
    {"CAFE", kWine, Wares::Boxes},
}};
// Matched to `kShops` by index: each name belongs above the shop with the same number.
constexpr std::array<std::string_view, 2 * kShopsPerSide> kUpstairs = {"CINEMA",  "SALON",  "GAMES", "PHOTO", "TRAVEL",
                                                                       "FITNESS", "OPTICS", "GIFTS", "SUSHI", "PIZZA"};
constexpr Color32 kGoods[] = {kRed, kYellow, kTeal, kOrange, kSky, kPink, kLime, kPurple, kWhite, kBlue};

// Along x, standing on `middle`.
void DrawGoods(MeshBuilder& mesh, Wares wares, Vec3 middle, float width, Rng& rng) {
  // Keeps the goods inside the ends: a width of 2.4 gives four, at -0.9, -0.35, 0.2 and 0.75.
  for (float x = 0.3f - width / 2; x < width / 2 - 0.2f; x += 0.55f) {
    const Vec3 at = middle + kRight * x;
    mesh.Paint(rng.Pick(kGoods));
    if (wares == Wares::Round) {
      // The centre is lower than the radius, so the coarse ball sinks 3 cm into the surface
      // instead of seeming to float.
      mesh.Sphere(at + kUp * 0.16f, 0.19f, 5, 3);
    } else {
      // Clothes become low folded stacks, boxes stand taller and uneven.
      Stand(mesh, at, {0.42f, wares == Wares::Clothes ? rng.Range(0.1f, 0.22f) : rng.Range(0.26f, 0.46f), 0.3f});
    }
  }
}

void DrawRack(Sketch& sketch, Vec3 at, Rng& rng) {
  sketch.body.Paint(kSlate).Beam(at + Vec3(-1.2f, 1.6f, 0), at + Vec3(1.2f, 1.6f, 0), 0.05f);
  for (const float x : {-1.2f, 1.2f}) Walls(sketch.body, at + kRight * x, {0.05f, 1.6f, 0.05f});
  // The bound is a little over 1 so that the garment at x = 1 is included, nine in all.
  for (float x = -1; x < 1.05f; x += 0.25f) {
    const float hem = rng.Range(0.5f, 0.85f);
    sketch.body.Paint(rng.Pick(kGoods))
        .Taper(at + Vec3(x, hem, 0), {0.14f, 0.58f}, at + Vec3(x, 1.52f, 0), {0.1f, 0.42f});
  }
  // One box stands for the whole rack, so nobody gets caught between the garments.
  Stand(sketch.solid, at, {2.4f, 1.6f, 0.6f});
}

void DrawSign(Drawing& drawing, std::string_view name, Color32 color) {
  // Fills the band from the top of the opening to the slab, 3.2 to 4.4 m. Upstairs the same
  // numbers count from the gallery floor.
  const float middle = (kOpeningHeight + kStorey) / 2;
  drawing.sketch.body.Paint(color).Box({0, middle, 0}, {kOpening, kStorey - kOpeningHeight, 0.3f});
  Letter(drawing.lights.Paint(kWhite), name, {0, middle, 0.18f}, 0.62f);
}

void DrawGroundShop(Drawing& drawing, const Shop& shop, Rng& rng) {
  Sketch& sketch = drawing.sketch;
  const Color32 wall = Mix(shop.color, kWhite, 0.62f);
  Floor(sketch.body.Paint(Mix(kWood, kCream, 0.3f)), {0, 0, -kShopDepth / 2}, {kShopWidth, kShopDepth});
  sketch.Block({0, 0, -kShopDepth}, {kShopWidth, kStorey, 0.2f}, wall);
  sketch.body.Paint(kWhite).Box({0, kStorey, -kShopDepth / 2 - 0.1f}, {kShopWidth, 0.2f, kShopDepth});
  DrawSign(drawing, shop.name, shop.color);

  for (const float side : {-1.0f, 1.0f}) {
    sketch.Block({side * (kShopWidth / 2 - 0.1f), 0, -kShopDepth / 2}, {0.2f, kStorey, kShopDepth}, wall);
    drawing.lights.Paint(Rgb(0xFFF8E4)).Box({side * 2.6f, kStorey - 0.14f, -3.5f}, {2.6f, 0.06f, 0.5f});

    // A display window on each side of the open doorway.
    const Vec3 display(side * 3.5f, 0, -0.55f);
    sketch.body.Paint(kWhite).Box(display + kUp * 0.3f, {3.1f, 0.6f, 1});
    DrawGoods(sketch.body, shop.wares, display + kUp * 0.6f, 2.8f, rng);
    // As high as the opening, not just the plinth, so the glass above it blocks the way as well.
    // The two displays leave 3.9 m free between them.
    Stand(sketch.solid, display, {3.1f, kOpeningHeight, 1.1f});
    // Reaches from the top of the plinth, 0.6 m, to the top of the opening, 3.2 m.
    Panel(drawing.glass, {display.x, 1.9f, -0.04f}, {3.1f, 2.6f});
    Walls(sketch.body.Paint(shop.color), {side * 1.93f, 0, -0.04f}, {0.1f, kOpeningHeight, 0.1f});

    const Vec3 stand(side * 2.7f, 0, -3.6f);
    if (shop.wares == Wares::Clothes) {
      DrawRack(sketch, stand, rng);
    } else {
      sketch.Block(stand, {2.4f, 0.85f, 1}, shop.color);
      DrawGoods(sketch.body, shop.wares, stand + kUp * 0.85f, 2.4f, rng);
    }
  }

  const Vec3 shelves(0, 0, 0.4f - kShopDepth);
  for (const float y : {0.6f, 1.3f, 2.0f}) {
    sketch.body.Paint(kWhite).Box(shelves + kUp * y, {9.4f, 0.06f, 0.55f});
    // 3 cm is half the thickness of the board, which puts the goods on its upper face.
    DrawGoods(sketch.body, shop.wares, shelves + kUp * (y + 0.03f), 9.4f, rng);
  }
  Stand(sketch.solid, shelves, {9.4f, 2.4f, 0.55f});
}

// Closed, behind lit frosted glass.
void DrawUpperShop(Drawing& drawing, std::string_view name, Color32 color) {
  // Starts below the gallery floor, at the top of the ground storey, and rises 6 m to the ceiling,
  // so the edge of the slab leaves no gap in the front.
  drawing.sketch.Block({0, -kSlab, -0.3f}, {kShopWidth, kCeiling - kStorey, 0.4f}, kCream);
  DrawSign(drawing, name, color);
  for (int pane = -2; pane <= 2; ++pane) {
    const bool isDoor = pane == 0;
    drawing.lights.Paint(Mix(color, kLamplight, isDoor ? 0.45f : 0.8f));
    // The door reaches the floor and the windows start at 0.6 m, but all of them end at 3 m.
    Panel(drawing.lights, {pane * 2.0f, isDoor ? 1.5f : 1.8f, -0.08f}, {1.8f, isDoor ? 3.0f : 2.4f});
  }
}

}  // namespace

void DrawShops(Drawing& drawing) {
  // A fixed seed gives the same goods in each bake. An extra draw in one shop changes the goods in
  // those after it.
  Rng rng(1);
  for (size_t i = 0; i < kShops.size(); ++i) {
    const float side = i % 2 ? 1 : -1;
    // Even indices go left and odd ones right. The whole-number `i / 2` gives both of a pair the
    // same z: shops 0 and 1 stand at -5.5, 8 and 9 at -49.5. The turn points each front at the
    // middle of the hall.
    const Placed shop(drawing, {side * kHalfWidth, 0, -kShopWidth * (i / 2 + 0.5f)}, -90 * side);
    for (const float end : {-1.0f, 1.0f}) {
      // Half a pier at each end, from 5.05 to 5.5 m; the neighbour's half completes it to 0.9 m.
      drawing.sketch.Block({end * (kShopWidth - kPier / 2) / 2, 0, 0}, {kPier / 2, kCeiling, 0.5f}, kWhite);
    }
    DrawGroundShop(drawing, kShops[i], rng);
    // Made while `shop` still lives, so it only has to add the height.
    const Placed upstairs(drawing, kUp * kGalleryHeight, 0);
    // Borrows the colour of the shop three further on, so the two storeys differ; the remainder
    // wraps it, and shop 8 takes the colour of shop 1.
    DrawUpperShop(drawing, kUpstairs[i], kShops[(i + 3) % kShops.size()].color);
  }
}

}  // namespace Velmora::Bake::Mall
