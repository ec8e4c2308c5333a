#include "bake/world/buildings.h"
#include "bake/world/facades.h"
#include "bake/world/furniture.h"
#include "bake/world/grounds.h"
#include "bake/world/job_yards.h"
#include "bake/world/landmarks.h"
#include "bake/world/lettering.h"
#include "bake/world/scenery.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr float kLift = 0.02f;       // metres by which a yard's ground lies over the ground around
constexpr float kRimDepth = 1.2f;    // metres that the rim reaches down, for a yard over uneven ground
constexpr float kRingWidth = 0.3f;   // of the painted edge of a zone
constexpr float kPaintLift = 0.05f;  // of paint over the ground that it is painted on
constexpr Color32 kZonePaint = Rgb(0xF2C230);

struct Look {
  Color32 ground;
  Color32 sign;
};

Look LookOf(int professionId) {
  switch (professionId) {
    case 0: return {Mix(kEarth, kSand, 0.45f), kGreen};
    case 1: return {Mix(kRock, kSand, 0.3f), kSlate};
    case 3: return {Shade(kAsphalt, 1.1f), Mix(kYellow, kOrange, 0.3f)};
    case 4: return {Shade(kConcrete, 0.8f), kRed};
    case 6:
    case 7:
    case 8:
    case 9: return {Shade(kConcrete, 0.85f), kNavy};
    case 10: return {Mix(kPavingStone, kWhite, 0.3f), kTeal};
    case 11: return {Mix(kPavingStone, kWhite, 0.4f), kTeal};
    case 13: return {Shade(kConcrete, 0.8f), kBlue};
    case 15: return {Mix(kPavingStone, kWhite, 0.3f), kPink};
    case 16: return {Shade(kConcrete, 0.9f), kOrange};
    case 9999: return {Mix(kPavingStone, kWhite, 0.3f), kPurple};
    default: return {Shade(kAsphalt, 1.15f), kBlue};
  }
}

// A roof on posts over a back wall, open to the front.
ShapePtr OpenShed(Vec2 size, Color32 roof) {
  Sketch shed;
  const float height = 4.2f;
  shed.Block({0, 0, -size.y / 2 + 0.15f}, {size.x, height, 0.3f}, Shade(kWood, 0.8f));
  for (const float x : {-size.x / 2 + 0.3f, 0.0f, size.x / 2 - 0.3f}) {
    Walls(shed.body.Paint(kBark), {x, 0, size.y / 2 - 0.3f}, {0.3f, height - 0.5f, 0.3f});
    shed.Post({x, 0, size.y / 2 - 0.3f}, 0.25f, height - 0.5f);
  }
  shed.body.Paint(roof).Quad(
      {-size.x / 2 - 0.3f, height + 0.3f, -size.y / 2 - 0.3f}, {-size.x / 2 - 0.3f, height - 0.6f, size.y / 2 + 0.5f},
      {size.x / 2 + 0.3f, height - 0.6f, size.y / 2 + 0.5f}, {size.x / 2 + 0.3f, height + 0.3f, -size.y / 2 - 0.3f});
  shed.body.Paint(Shade(roof, 0.7f))
      .Quad({size.x / 2 + 0.3f, height + 0.15f, -size.y / 2 - 0.3f},
            {size.x / 2 + 0.3f, height - 0.75f, size.y / 2 + 0.5f},
            {-size.x / 2 - 0.3f, height - 0.75f, size.y / 2 + 0.5f},
            {-size.x / 2 - 0.3f, height + 0.15f, -size.y / 2 - 0.3f});
  shed.lamps = {{0, height - 1, 0}};
  return shed.Finish();
}

// Logs stacked three, two, one, lying along x.
const ShapePtr& LogPile() {
  static const ShapePtr kPile = [] {
    Sketch pile;
    constexpr float kRadius = 0.32f;
    constexpr float kLength = 5;
    for (int row = 0; row < 3; ++row) {
      for (int log = 0; log < 3 - row; ++log) {
        const float z = (static_cast<float>(log) - static_cast<float>(2 - row) / 2) * 2 * kRadius;
        const float y = kRadius + static_cast<float>(row) * kRadius * 1.7f;
        pile.body.Paint(kBark).Cylinder({-kLength / 2, y, z}, {kLength / 2, y, z}, kRadius, 7);
        for (const float x : {-kLength / 2 - 0.01f, kLength / 2 + 0.01f})
          pile.detail.Paint(Mix(kWood, kSand, 0.4f)).Disc({x, y, z}, {x > 0 ? 1 : -1, 0, 0}, kRadius * 0.9f, 7);
      }
    }
    Stand(pile.solid, {}, {kLength, 1.6f, 2});
    return pile.Finish();
  }();
  return kPile;
}

// Broken stone heaped up.
const ShapePtr& StonePile() {
  static const ShapePtr kPile = [] {
    Sketch pile;
    pile.body.Paint(Shade(kRock, 0.95f)).Cone({0, 0, 0}, {0, 2.2f, 0}, 3, 0.4f, 7);
    Rng rng(7);
    for (int i = 0; i < 6; ++i) {
      const float angle = static_cast<float>(i) * 1.05f;
      pile.body.Paint(Shade(kRock, rng.Range(0.8f, 1.1f)))
          .Sphere({std::cos(angle) * 2.8f, 0.25f, std::sin(angle) * 2.8f}, rng.Range(0.35f, 0.6f), 6, 3);
    }
    pile.solid.Cylinder({}, {0, 1.6f, 0}, 2.4f, 6);
    return pile.Finish();
  }();
  return kPile;
}

// Crates and sacks on a pallet.
const ShapePtr& Pallet() {
  static const ShapePtr kPallet = [] {
    Sketch pallet;
    Stand(pallet.body.Paint(Shade(kWood, 0.8f)), {}, {1.2f, 0.15f, 1.2f});
    pallet.body.Paint(kWood).BevelBox({-0.28f, 0.5f, 0}, {0.55f, 0.7f, 1.1f}, 0.04f);
    pallet.body.Paint(Shade(kWood, 1.1f)).BevelBox({0.3f, 0.45f, -0.25f}, {0.55f, 0.6f, 0.55f}, 0.04f);
    pallet.body.Paint(kStraw).BevelBox({0.3f, 0.38f, 0.3f}, {0.5f, 0.45f, 0.5f}, 0.1f);
    pallet.Block({}, {1.2f, 0.85f, 1.2f}, kWood);
    return pallet.Finish();
  }();
  return kPallet;
}

// Two tanks lying on cradles, along z.
const ShapePtr& FuelTanks() {
  static const ShapePtr kTanks = [] {
    Sketch tanks;
    for (const float x : {-3.0f, 3.0f}) {
      tanks.body.Paint(kWhite).Cylinder({x, 2, -3.5f}, {x, 2, 3.5f}, 1.7f, 12);
      for (const float z : {-3.52f, 3.52f}) tanks.detail.Paint(kSilver).Disc({x, 2, z}, {0, 0, z}, 1.6f, 12);
      tanks.body.Paint(kRed).Cylinder({x, 2, -1.2f}, {x, 2, -0.8f}, 1.72f, 12);
      for (const float z : {-2.5f, 2.5f}) Stand(tanks.body.Paint(kGrey), {x, 0, z}, {2.6f, 0.9f, 0.4f});
      tanks.solid.Cylinder({x, 0.3f, -3.5f}, {x, 0.3f, 3.5f}, 1.7f, 6);
      Stand(tanks.solid, {x, 0, 0}, {3.2f, 3.6f, 7});
    }
    return tanks.Finish();
  }();
  return kTanks;
}

// A kiosk with a counter and an awning toward +z.
ShapePtr Booth(Color32 paint) {
  Sketch booth;
  booth.Block({}, {3, 2.7f, 2.2f}, paint);
  booth.body.Paint(kWhite).Box({0, 2.8f, 0}, {3.3f, 0.2f, 2.5f});
  Pane(booth.body, {0, 1.5f, 1.11f}, {2.2f, 0.9f}, true);
  Stand(booth.body.Paint(kWhite), {0, 0.95f, 1.1f}, {2.4f, 0.08f, 0.35f});
  Awning(booth.body, {0, 2.6f, 1.12f}, 3, 0.9f, paint);
  booth.lamps = {{0, 2.4f, 1.6f}};
  return booth.Finish();
}

ShapePtr NoticeBoard() {
  Sketch board;
  board.body.Paint(kBark).Box({0, 1.6f, 0}, {3.4f, 1.6f, 0.12f});
  board.body.Paint(kCream).Box({0, 1.6f, 0.07f}, {3.1f, 1.35f, 0.02f});
  Rng rng(3);
  for (int i = 0; i < 7; ++i) {
    const Vec3 at(rng.Range(-1.3f, 1.3f), rng.Range(1.1f, 2.1f), 0.09f);
    Panel(board.detail.Paint(Mix(kWhite, PickAccentColor(rng), 0.25f)), at, {0.42f, 0.55f});
  }
  board.body.Paint(kWood).Gable({0, 2.45f, 0}, {3.8f, 0.5f, 0.6f});
  for (const float x : {-1.6f, 1.6f}) {
    Walls(board.body.Paint(kBark), {x, 0, 0}, {0.14f, 2.5f, 0.14f});
    board.Post({x, 0, 0}, 0.12f, 2.4f);
  }
  return board.Finish();
}

// A glass hall with a gilded roof and a diamond over its door.
ShapePtr AuctionHall(Vec2 size) {
  Sketch hall;
  const float height = 7;
  hall.Block({}, {size.x, height, size.y}, kCream);
  FlatRoof(hall.body, kUp * height, size, kGold);
  {
    const OnWall front(hall, {}, size, Side::Front);
    Glazing(hall, {0, 2.6f}, {size.x - 4, 4.4f}, 1.6f, kGold);
    Door(hall, 0, kNavy, {2.2f, 3});
    hall.body.Paint(kSky).Glow(0.6f).Move({0, 5.8f, 0.4f}).Lathe({{0, -0.9f}, {0.9f, 0}, {0.6f, 0.35f}, {0, 0.35f}}, 8);
  }
  hall.lamps = {{0, 4, size.y / 2 + 1.5f}};
  return hall.Finish();
}

// A low round stage that turns a prize car, with lamps round its rim.
ShapePtr Turntable(float radius) {
  Sketch stage;
  stage.body.Paint(kCharcoal).Cylinder({}, {0, 0.35f, 0}, radius, 20);
  stage.body.Paint(kSilver).Disc({0, 0.36f, 0}, kUp, radius - 0.3f, 20);
  stage.body.Paint(kPink).Glow(1).Cylinder({0, 0.36f, 0}, {0, 0.42f, 0}, radius - 0.05f, 20);
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * glm::two_pi<float>() / 8;
    const Vec3 foot(std::cos(angle) * (radius + 0.8f), 0, std::sin(angle) * (radius + 0.8f));
    stage.body.Paint(kWhite).Cylinder(foot, foot + kUp * 4.0f, 0.07f, 5);
    stage.body.Paint(i % 2 ? kPink : kYellow).Glow(0.8f).Sphere(foot + kUp * 4.1f, 0.22f, 6, 3);
    stage.Post(foot, 0.1f, 4);
  }
  stage.lamps = {{0, 3, 0}};
  return stage.Finish();
}

// A scale model of the project on a plinth, beside its board.
ShapePtr ProjectModel() {
  Sketch model;
  model.Block({}, {2.4f, 1, 1.6f}, kWhite);
  model.body.Paint(kSilver).Box({-0.4f, 1.6f, 0}, {0.8f, 1.2f, 0.8f}).Box({0.5f, 1.35f, 0.1f}, {0.6f, 0.7f, 0.6f});
  model.body.Paint(kYellow)
      .Beam({0.9f, 1, -0.5f}, {0.9f, 2.6f, -0.5f}, 0.06f)
      .Beam({0.9f, 2.6f, -0.5f}, {-0.6f, 2.6f, -0.5f}, 0.05f);
  model.body.Paint(kOrange).Box({0, 2.4f, -0.9f}, {2.4f, 1.3f, 0.08f});
  for (const float x : {-1.1f, 1.1f}) Walls(model.body.Paint(kGrey), {x, 0, -0.9f}, {0.08f, 1.8f, 0.08f});
  for (float y = 2.1f; y < 2.9f; y += 0.3f) Panel(model.detail.Paint(kWhite), {0, y, -0.85f}, {2, 0.1f});
  return model.Finish();
}

// What stands at the back of a yard, with its front toward the zone.
void PutBuilding(const Site& back, int professionId, Vec2 size, Rng& rng) {
  const Furniture& furniture = Furniture::Get();
  switch (professionId) {
    case 0:
      back.Put(OpenShed(size, kSlate));
      for (const float x : {-3.0f, 3.0f}) back.Put(LogPile(), {x, 0, size.y / 2 + 2.5f}, rng.Range(-6.0f, 6.0f));
      return;
    case 1:
      back.Put(OpenShed(size, kTerracotta));
      for (const float x : {-size.x / 2 - 1, size.x / 2 + 1}) back.Put(StonePile(), {x, 0, size.y / 2 + 1});
      return;
    case 2:
    case 5:
    case 17:
      back.Put(BuildWarehouse(rng, size));
      for (const float x : {-size.x / 2 + 1, size.x / 2 - 1}) back.Put(Pallet(), {x, 0, size.y / 2 + 1.5f}, 10);
      return;
    case 3: return back.Put(OpenShed(size, kYellow));
    case 4: back.Put(FuelTanks(), {-2, 0, 0}, 90); return back.Put(Booth(kRed), {size.x / 2 - 2, 0, 1});
    case 6:
    case 7:
    case 8: {
      back.Put(BuildWarehouse(rng, size));
      const Site chimney = back.Inner({size.x / 2 - 2, 0, -size.y / 2 + 2});
      Sketch stack;
      stack.body.Paint(kBrick).Cone({}, {0, 18, 0}, 1.3f, 0.9f, 10);
      stack.body.Paint(kWhite).Cylinder({0, 15, 0}, {0, 16, 0}, 1.02f, 10);
      stack.solid.Cylinder({}, {0, 18, 0}, 1.3f, 6);
      chimney.Put(stack.Finish());
      const ShapePtr& stock = professionId == 6 ? LogPile() : professionId == 7 ? Pallet() : StonePile();
      return back.Put(stock, {-size.x / 2 - 2, 0, size.y / 2}, 90);
    }
    case 9:
      back.Put(BuildCrane(), {-size.x / 4, 0, 0}, 30);
      return back.Put(Booth(kOrange), {size.x / 3, 0, size.y / 2 - 1.5f});
    case 10: return back.Put(NoticeBoard());
    case 11:
      back.Put(AuctionHall(size));
      for (const float x : {-size.x / 2 + 1, size.x / 2 - 1})
        back.Put(furniture.planters[1], {x, 0, size.y / 2 + 1.2f});
      return;
    case 13: back.Put(BuildCottage(rng, size)); return back.Put(BuildContainerStack(rng), {size.x / 2 + 4, 0, 0});
    case 15:
      back.Put(Turntable(size.x / 2 - 1));
      return back.Put(Booth(kPink), {size.x / 2 + 1, 0, size.y / 2 - 1}, -90);
    default: return back.Put(OpenShed(size, kTeal));
  }
}

// Heights of a yard's ground, in the frame of its site.
struct YardGround {
  const Plan::WorldPlan& plan;
  const Site& site;
  float level;  // world y of the frame

  float At(float x, float z) const { return YardGroundAt(plan, Plan::Flat(site.ToWorld({x, 0, z}))) - level; }
  Vec3 On(float x, float z, float lift = kLift) const { return {x, At(x, z) + lift, z}; }
};

// A painted ring round the zone in which the site's action is offered.
ShapePtr ZoneRing(float radius, const YardGround* ground, float lift) {
  Sketch ring;
  constexpr int kSides = 40;
  MeshBuilder& paint = ring.body.Paint(kZonePaint).Glow(0.35f);
  const auto at = [&](int step, float r) {
    const float angle = static_cast<float>(step) * glm::two_pi<float>() / kSides;
    const float x = std::sin(angle) * r;
    const float z = std::cos(angle) * r;
    return ground ? ground->On(x, z, lift) : Vec3(x, lift, z);
  };
  for (int i = 0; i < kSides; ++i) {
    paint.Quad(at(i, radius), at(i + 1, radius), at(i + 1, radius - kRingWidth), at(i, radius - kRingWidth));
  }
  return ring.Finish();
}

// Ground a little above the land, following it, with a rim that hides its edge. In pieces no larger than a cell of
// the scenery, each put at its own middle.
void LayYardGround(const Site& site, const Plan::Place& place, const YardGround& ground, Color32 color) {
  constexpr float kCell = 4;
  constexpr float kPiece = 20;
  const Vec2 low(-place.width / 2, -place.back);
  const Vec2 size(place.width, place.front + place.back);
  const Int2 cells(glm::ceil(size / kCell));
  const Vec2 cell = size / Vec2(cells);
  const int perPiece = static_cast<int>(kPiece / kCell);
  for (int pz = 0; pz < cells.y; pz += perPiece) {
    for (int px = 0; px < cells.x; px += perPiece) {
      const Int2 last = glm::min(Int2(px, pz) + perPiece, cells);
      const Vec2 middle = low + (Vec2(px, pz) + Vec2(last)) * 0.5f * cell;
      const Vec3 origin(middle.x, 0, middle.y);
      Sketch piece;
      MeshBuilder rim;
      for (int z = pz; z < last.y; ++z) {
        for (int x = px; x < last.x; ++x) {
          const Vec2 a = low + Vec2(x, z) * cell;
          const Vec2 b = a + cell;
          const Vec3 corners[] = {ground.On(a.x, a.y), ground.On(a.x, b.y), ground.On(b.x, b.y), ground.On(b.x, a.y)};
          const Vec3 world = site.ToWorld(corners[0]);
          const Color32 paint =
              Shade(color, 0.975f + 0.05f * Plan::Hash01(RoundToInt(world.x), RoundToInt(world.z), 30));
          piece.body.Paint(paint).Quad(corners[0] - origin, corners[1] - origin, corners[2] - origin,
                                       corners[3] - origin);
          piece.paving.Quad(corners[0] - origin, corners[1] - origin, corners[2] - origin, corners[3] - origin);
          // The rim on the yard's outer edges, facing out.
          const auto edge = [&](Vec3 from, Vec3 to) {
            rim.Paint(color).Quad(to - origin - kUp * kRimDepth, from - origin - kUp * kRimDepth, from - origin,
                                  to - origin);
          };
          if (x == 0) edge(corners[1], corners[0]);
          if (x == cells.x - 1) edge(corners[3], corners[2]);
          if (z == 0) edge(corners[0], corners[3]);
          if (z == cells.y - 1) edge(corners[2], corners[1]);
        }
      }
      // Lit as the ground is, so that its top edge does not draw a dark line.
      MeshData rimMesh = rim.Take();
      std::ranges::fill(rimMesh.normals, kUp);
      piece.body.Append(rimMesh);
      site.Put(piece.Finish(), origin);
    }
  }
}

// A wooden fence in the country and a low kerb in town, along the back and both sides; the front stays open.
void Enclose(const Site& site, const Plan::Place& place, const YardGround& ground, bool inTown) {
  const float half = place.width / 2;
  if (!inTown) {
    const ShapePtr& fence = Furniture::Get().fence;
    for (float x = 2 - half; x < half; x += 4) site.Put(fence, ground.On(x, -place.back));
    for (float z = 2 - place.back; z < place.front - 2; z += 4) {
      for (const float side : {-1.0f, 1.0f}) site.Put(fence, ground.On(side * half, z), 90);
    }
    return;
  }
  Sketch kerb;
  const Color32 stone = Shade(kConcrete, 1.05f);
  const float depth = place.front + place.back;
  kerb.Block({0, 0, -place.back}, {place.width, 0.35f, 0.3f}, stone);
  for (const float side : {-1.0f, 1.0f})
    kerb.Block({side * half, 0, (place.front - place.back) / 2}, {0.3f, 0.35f, depth}, stone);
  site.Put(kerb.Finish(), {0, kLift, 0});
}

}  // namespace

void AddJobYard(Pieces& pieces, const Plan::WorldPlan& plan, const JobYard& yard) {
  const WorkSite& work = *yard.site;
  const Plan::Place& place = yard.place;
  const Look look = LookOf(work.professionId);
  Rng rng(Plan::Hash(work.id, work.professionId, 37));
  const Site site(pieces, place.position, place.heading);
  const float zone = work.zoneRadius;
  if (yard.kerbside) {
    // A pole with the stand's name across the pavement, so that it reads from along the street, over the painted
    // zone.
    site.Put(ZoneRing(zone, nullptr, kPaintLift));
    return site.Put(Signboard(yard.sign, look.sign, 0.32f, 2.3f), {0, 0, -1}, 90);
  }
  if (yard.hosted) {
    // On someone else's ground: the painted zone, a sign behind it and a kiosk beside it.
    site.Put(ZoneRing(zone, nullptr, kPaintLift));
    site.Put(Signboard(yard.sign, look.sign, 0.38f, 1.7f), {0, 0, -zone - 0.8f});
    const ShapePtr prop = work.professionId == 16 ? ProjectModel() : Booth(look.sign);
    site.Put(prop, {-zone - 2.2f, 0, -0.5f}, work.professionId == 16 ? 0.0f : 90.0f);
    return;
  }
  const bool inTown = std::ranges::any_of(plan.districts, [&](const Plan::District& district) {
    return district.area.Contains(Plan::Flat(place.position));
  });
  const YardGround ground{plan, site, place.position.y};
  LayYardGround(site, place, ground, look.ground);
  Enclose(site, place, ground, inTown);
  site.Put(ZoneRing(zone, &ground, kLift + kPaintLift));
  // On the lowest ground under it, so that none of it floats.
  const Vec2 building = YardBuildingSize(work.professionId);
  const float middle = -place.back + kBuildingToBack + building.y / 2;
  float base = ground.At(0, middle);
  for (const float x : {-building.x / 2, building.x / 2}) {
    for (const float z : {middle - building.y / 2, middle + building.y / 2}) base = std::min(base, ground.At(x, z));
  }
  // A site that is built in play gets its building from the game, scaffolding first.
  if (!work.isBuild) PutBuilding(site.Inner({0, base + kLift, middle}), work.professionId, building, rng);
  const float letters = 0.55f;
  if (inTown) {
    // Over the way in, facing the street, since the houses on either side would hide it from along the street.
    site.Put(Signboard(yard.sign, look.sign, letters, 3), ground.On(0, place.front - 0.6f));
  } else {
    // Across the front corner, so that it reads from the road both ways.
    const float length = LetteringWidth(yard.sign, letters) + 1.6f * letters;
    const float along = std::min(place.front - 1 - length / 2, place.front - 1.5f);
    site.Put(Signboard(yard.sign, look.sign, letters, 2.2f), ground.On(place.width / 2 - 0.9f, along), 90);
  }
  site.Put(Furniture::Get().lantern, ground.On(0.9f - place.width / 2, place.front - 1.2f));
}

}  // namespace Velmora::Bake
