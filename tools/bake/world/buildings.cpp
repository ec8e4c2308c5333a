/*
 * Draws the town's and farm's buildings as shapes, with sizes, colours and details picked by the
 * caller's generator. A builder fills the layers of a Sketch around the middle of the footprint,
 * its front towards +z, and hands back what Finish makes of it. Facade work happens while an
 * OnWall object lives: until it goes out of scope, x runs along that wall, y up and z outwards.
 * Roofs are drawn outside such a scope, in the building's own frame.
 */
#include "bake/world/buildings.h"

#include "bake/world/facades.h"
#include "bake/world/lettering.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr std::string_view kShopNames[] = {
    "CAFE",   "BAKERY", "BOOKS",   "PIZZA", "FLOWERS", "HOTEL", "MUSIC", "TOYS",   "BARBER", "DELI",   "GELATO",
    "TAILOR", "BISTRO", "CHEMIST", "SHOES", "FRUIT",   "PHOTO", "WINE",  "TRAVEL", "GIFTS",  "CYCLES", "NOODLES"};
constexpr std::string_view kFirmNames[] = {"CARGO", "FISH", "TIMBER", "FREIGHT", "MARINE", "DEPOT"};

Vec3 WithHeight(Vec2 size, float height) { return {size.x, height, size.y}; }

void MansardRoof(Sketch& sketch, Rng& rng, float eaves, Vec2 size) {
  // The taper draws in by 1.7 m at front and back but only 0.6 m at the ends. Each dormer's pane
  // sits 5 cm in front of its box, so that it is not buried.
  constexpr float kHeight = 2.8f;
  sketch.body.Paint(Shade(kSlate, rng.Range(0.95f, 1.25f)))
      .Taper(kUp * eaves, size, kUp * (eaves + kHeight), size - Vec2(1.2f, 3.4f));
  for (const float x : {-size.x / 4, size.x / 4}) {
    Stand(sketch.trim.Paint(kWhite), {x, eaves + 0.4f, size.y / 2 - 1}, {1.4f, 1.7f, 1.5f});
    Pane(sketch.trim, {x, eaves + 1.3f, size.y / 2 - 0.2f}, {1, 1.2f}, rng.Chance(0.5f));
  }
}

void RowHouseRoof(Sketch& sketch, Rng& rng, const RowHouse& house, float eaves, Color32 wall) {
  const Vec2 size = house.size;
  // One draw decides the roof: 20% flat, 22% mansard, 18% gable to the street, and a plain ridge
  // roof for the rest. Houses of 15 m or more skip the street gable, whose height grows with
  // width, and fall through to the ridge roofs.
  const float choice = rng.Value();
  if (choice < 0.2f) {
    FlatRoof(sketch.body, kUp * eaves, size, kWhite);
    Stand(sketch.body.Paint(wall), {size.x / 5, eaves, -1}, {3, 2.8f, 4});
    return;
  }
  sketch.trim.Paint(kWhite).Box(kUp * (eaves - 0.25f), {size.x + 0.1f, 0.5f, size.y + 0.5f});
  if (choice < 0.42f) {
    MansardRoof(sketch, rng, eaves, size);
  } else if (choice < 0.6f && size.x < 15) {
    // The scope undoes the quarter turn when the branch ends. Inside it the width and depth swap
    // places and the street front lies towards -x, which is where the round window goes.
    const auto scope = sketch.body.Push();
    GabledRoof(sketch.body.Turn({0, 90, 0}), kUp * eaves, {size.y, size.x - 0.6f}, size.x * 0.36f, PickRoofColor(rng),
               wall);
    sketch.body.Paint(kGlass).Disc({-size.y / 2 - 0.05f, eaves + 1.7f, 0}, -kRight, 0.6f, 8);
  } else if (house.leftIsBare || house.rightIsBare) {
    HippedRoof(sketch.body, kUp * eaves, size, 3.4f, PickRoofColor(rng));
  } else {
    GabledRoof(sketch.body, kUp * eaves, size, 3.6f, PickRoofColor(rng), wall);
  }
  Chimney(sketch.trim, {size.x * rng.Range(-0.3f, 0.3f), eaves, 1.5f}, 4.6f);
}

// A front door with a window to either side of it.
void HomeFront(Sketch& sketch, Rng& rng, const WindowStyle& windows, float width, float sill) {
  Door(sketch, 0, PickAccentColor(rng));
  // Windows come in pairs from 2.9 m out, clear of the door, and stop 1.3 m before the wall's end.
  // A front of 8.4 m or less gets none. The bay must be above zero, or the loop would not end.
  for (float x = 2.9f; x < width / 2 - 1.3f; x += windows.bay) {
    for (const float side : {-x, x}) Window(sketch, rng, windows, {side, sill + windows.size.y / 2});
  }
}

}  // namespace

ShapePtr BuildRowHouse(Rng& rng, const RowHouse& house) {
  Sketch sketch;
  const Color32 wall = PickWallColor(rng);
  const WindowStyle windows = PickWindowStyle(rng);
  const float groundFloor = house.shop ? kShopHeight : kStoreyHeight + 0.4f;
  const float eaves = groundFloor + static_cast<float>(house.upperStoreys) * kStoreyHeight + 0.5f;
  Walls(sketch.body.Paint(Mix(wall, kConcrete, 0.55f)), {}, WithHeight(house.size, groundFloor));
  Walls(sketch.body.Paint(wall), kUp * groundFloor, WithHeight(house.size, eaves - groundFloor));
  // This moulding covers the seam where the two wall colours meet.
  sketch.detail.Paint(kWhite).Box(kUp * groundFloor, {house.size.x + 0.06f, 0.22f, house.size.y + 0.24f});
  Stand(sketch.solid, {}, WithHeight(house.size, eaves));

  for (const Side side : kSides) {
    // An end wall that is not bare stands against a neighbour, so no windows are drawn on it.
    if ((side == Side::Right && !house.rightIsBare) || (side == Side::Left && !house.leftIsBare)) continue;
    const OnWall on(sketch, {}, house.size, side);
    if (side == Side::Back) {
      PaneRows(sketch.body, rng, {.size = windows.size, .bay = 4.4f, .shutters = {}}, on.width, groundFloor,
               house.upperStoreys);
      continue;
    }
    WindowRows(sketch, rng, windows, on.width, groundFloor, house.upperStoreys);
    if (side != Side::Front) {
      // A bare end also gets windows on its ground floor; at the front, the shop or the front door
      // takes that place.
      WindowRows(sketch, rng, windows, on.width, 0.3f, 1);
    } else if (house.shop) {
      ShopFront(sketch, rng, on.width, rng.Pick(kShopNames));
    } else {
      HomeFront(sketch, rng, windows, on.width, 1.1f);
    }
  }
  RowHouseRoof(sketch, rng, house, eaves, wall);
  return sketch.Finish();
}

ShapePtr BuildCottage(Rng& rng, Vec2 size) {
  Sketch sketch;
  const Color32 wall = Mix(PickWallColor(rng), kWhite, 0.25f);
  const Color32 tiles = PickRoofColor(rng);
  WindowStyle windows = PickWindowStyle(rng);
  windows.size.y = 1.4f;
  windows.balconies = false;
  const int storeys = rng.Range(1, 3);
  const float eaves = static_cast<float>(storeys) * kStoreyHeight + 0.2f;
  sketch.Block({}, WithHeight(size, eaves), wall);
  // The plinth goes from 0.5 m below the ground to 0.45 m above it, so that no gap shows under the
  // walls where the land falls away.
  Stand(sketch.trim.Paint(kRock), kDown * 0.5f, {size.x + 0.12f, 0.95f, size.y + 0.12f});
  for (const Side side : kSides) {
    const OnWall on(sketch, {}, size, side);
    if (side == Side::Front) {
      HomeFront(sketch, rng, windows, on.width, 1);
      // The door and its windows take the ground floor, so a cottage of one storey asks for zero
      // rows here.
      WindowRows(sketch, rng, windows, on.width, kStoreyHeight, storeys - 1);
      sketch.detail.Paint(tiles).Gable({0, 2.55f, 0.5f}, {2.4f, 0.6f, 1.2f});
    } else {
      WindowRows(sketch, rng, {.size = windows.size, .bay = 3.9f, .shutters = windows.shutters}, on.width, 0.1f,
                 storeys);
    }
  }
  if (rng.Chance(0.4f)) {
    HippedRoof(sketch.body, kUp * eaves, size, 3, tiles);
  } else {
    GabledRoof(sketch.body, kUp * eaves, size, rng.Range(2.6f, 3.8f), tiles, wall);
  }
  Chimney(sketch.trim, {size.x / 4, eaves, -1}, 4.1f);
  return sketch.Finish();
}

ShapePtr BuildTower(Rng& rng, Vec2 size, int storeys) {
  Sketch sketch;
  const Color32 wall = Mix(PickWallColor(rng), kWhite, 0.45f);
  const Color32 accent = Mix(PickAccentColor(rng), kCream, 0.3f);
  // The storeys are counted above a ground floor of shop height, so a tower has one floor more
  // than the number passed in.
  const float top = kShopHeight + static_cast<float>(storeys) * kStoreyHeight;
  sketch.Block({}, WithHeight(size, top), wall);
  FlatRoof(sketch.body, kUp * top, size, accent);
  Stand(sketch.body.Paint(wall), kUp * top, {size.x * 0.4f, 3.6f, size.y * 0.4f});
  const WindowStyle windows{.size = {3, 1.7f}, .bay = 4.2f, .shutters = {}};
  for (const Side side : kSides) {
    const OnWall on(sketch, {}, size, side);
    PaneRows(sketch.body, rng, windows, on.width, kShopHeight, storeys);
    Glazing(sketch, {0, 1.9f}, {on.width - 3, 2.8f}, 3, kWhite);
    sketch.body.Paint(accent).Box({0, 3.9f, 0.4f}, {on.width - 1, 0.4f, 0.8f});
    if (side == Side::Front) Door(sketch, 0, accent, {2.2f, 2.6f});
    for (int storey = 0; storey < storeys; ++storey) {
      const float floor = kShopHeight + static_cast<float>(storey) * kStoreyHeight;
      // Balconies hang on the long faces over the middle 45% of the wall, in the accent colour on
      // even storeys and white on odd ones. The ends get only a thin band at each floor.
      if (side == Side::Front || side == Side::Back) {
        sketch.body.Paint(storey % 2 ? kWhite : accent).Box({0, floor + 0.45f, 0.6f}, {on.width * 0.45f, 1.1f, 1.2f});
      } else {
        Panel(sketch.body.Paint(Shade(wall, 0.88f)), {0, floor, 0.04f}, {on.width, 0.35f});
      }
    }
  }
  return sketch.Finish();
}

ShapePtr BuildWarehouse(Rng& rng, Vec2 size) {
  constexpr float kHeight = 8;
  Sketch sketch;
  const Color32 wall = rng.Chance(0.4f) ? kBrick : Mix(PickAccentColor(rng), kSilver, 0.5f);
  sketch.Block({}, WithHeight(size, kHeight), wall);
  Walls(sketch.body.Paint(kConcrete), {}, {size.x + 0.06f, 1.2f, size.y + 0.06f});
  {
    // The turn sets a gable end to the front. It has to be undone before the walls below, which
    // draw on the same body.
    const auto scope = sketch.body.Push();
    GabledRoof(sketch.body.Turn({0, 90, 0}), kUp * kHeight, {size.y, size.x}, 4, Shade(kSlate, 1.3f), wall);
  }
  for (const Side side : kSides) {
    const OnWall on(sketch, {}, size, side);
    if (side != Side::Front) {
      PaneRows(sketch.body, rng, {.size = {3, 1.3f}, .bay = 4.5f, .shutters = {}}, on.width, 4.6f, 1);
      continue;
    }
    Letter(sketch.body.Paint(kWhite), rng.Pick(kFirmNames), {0, 7.3f, 0.06f}, 1.5f);
    for (const float x : {-on.width / 4, on.width / 4}) {
      // The doors stand 8 cm out, in front of the concrete skirting, which is 3 cm proud. At a
      // quarter of the width from the middle they stay apart only if the front is wider than 12 m.
      Panel(sketch.body.Paint(kSilver), {x, 2.5f, 0.08f}, {6, 5});
      for (float y = 0.8f; y < 5; y += 0.8f) Panel(sketch.detail.Paint(kGrey), {x, y, 0.1f}, {6, 0.07f});
    }
  }
  sketch.lamps = {{0, 5.5f, size.y / 2 + 2}};
  return sketch.Finish();
}

ShapePtr BuildBarn() {
  constexpr Vec2 kSize(11, 17);
  const Color32 boards = Mix(kRed, kWine, 0.4f);
  Sketch sketch;
  // The block starts 1 m under the ground, so its 6 m end at 5 m, where the roof begins. The silo
  // is sunk in the same way and its wall ends at 11 m.
  sketch.Block(kDown, WithHeight(kSize, 6), boards);
  {
    // The braces end the wall's frame before the silo, which is placed in the barn's own.
    const OnWall on(sketch, {}, kSize, Side::Front);
    Panel(sketch.body.Paint(kWhite), {0, 2, 0.03f}, {5, 4});
    Panel(sketch.body.Paint(Shade(boards, 0.85f)), {0, 1.9f, 0.06f}, {4.5f, 3.7f});
    sketch.detail.Paint(kWhite).Mirrored([&] {
      sketch.detail.Beam({-2.2f, 0.1f, 0.06f}, {2.2f, 3.7f, 0.06f}, 0.1f, 0.22f);
    });
    Pane(sketch.body, {0, 6.2f, 0.06f}, {1.3f, 1.3f}, true);
  }
  const Vec3 silo(kSize.x / 2 + 3.2f, -1, -3);
  sketch.body.Paint(kSilver)
      .Cylinder(silo, silo + kUp * 12.0f, 2.4f, 10)
      .Paint(kSlate)
      .Cone(silo + kUp * 12.0f, silo + kUp * 14.0f, 2.6f, 0, 10);
  sketch.solid.Cylinder(silo, silo + kUp * 12.0f, 2.4f, 6);
  // This turn is not undone, so anything else for the body must be drawn before it.
  GabledRoof(sketch.body.Turn({0, 90, 0}), kUp * 5.0f, {kSize.y, kSize.x}, 4, kSlate, boards);
  return sketch.Finish();
}

ShapePtr BuildContainerStack(Rng& rng) {
  constexpr Vec3 kSize(2.5f, 2.6f, 12);
  Sketch sketch;
  for (int column = -1; column <= 1; ++column) {
    // Each column has its own height, and each container its own colour and a shift of up to 0.3 m
    // along its length.
    const int height = rng.Range(1, 4);
    for (int level = 0; level < height; ++level) {
      const Color32 paint = PickAccentColor(rng);
      const Vec3 base(static_cast<float>(column) * (kSize.x + 0.15f), static_cast<float>(level) * kSize.y,
                      rng.Range(-0.3f, 0.3f));
      sketch.Block(base, kSize, paint);
      // Ribs go on the outward walls of the two outer columns only. Passing the base to OnWall
      // makes them follow the container's height and shift.
      if (column == 0) continue;
      const OnWall on(sketch, base, {kSize.x, kSize.z}, column > 0 ? Side::Right : Side::Left);
      for (int rib = -5; rib <= 5; ++rib)
        Panel(sketch.detail.Paint(Shade(paint, 0.82f)), {rib, kSize.y / 2, 0.02f}, {0.3f, kSize.y - 0.4f});
    }
  }
  return sketch.Finish();
}

}  // namespace Velmora::Bake
