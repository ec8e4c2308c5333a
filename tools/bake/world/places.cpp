/*
 * Dresses the places of the plan by adding pieces for their ground, buildings and furniture.
 * AddPlace sets up a Site at the place's position and heading, then picks by kind the helper or
 * landmark to put there, so the helpers work in the place's own frame, with +z toward its front. A
 * generator seeded from the position is handed to the helpers that vary their pieces. AddWreck
 * stands apart: it works in world coordinates and follows the terrain.
 */
#include "bake/world/buildings.h"
#include "bake/world/facades.h"
#include "bake/world/furniture.h"
#include "bake/world/grounds.h"
#include "bake/world/landmarks.h"
#include "bake/world/plants.h"
#include "bake/world/scenery.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;
using Plan::Place;

constexpr float kAboveBlock = 0.01f;  // metres by which a place's ground lies on the block's
constexpr Color32 kYardTarmac = Rgb(0x77767A);

// The origin need not be the middle of a place, as front and back are measured from it separately.
// With 20 in front and 40 behind, the pad is 60 deep and its centre is at z = -10.
void Pave(const Site& site, const Place& place, Color32 color, float lift = kAboveBlock) {
  const Vec3 centre(0, lift, (place.front - place.back) / 2);
  const Vec2 size(place.width, place.front + place.back);
  LayGround(site, centre, size, Surface::Paving, color);
  // The rim hides the ground beneath the pad's edge. A centimetre of it stands above the ground around, which would
  // be lit as a wall, and drawn as a broken dark line round the pad: it is the pad's colour and lit as the pad is.
  MeshBuilder skirt;
  // The walls reach from half a metre down up to the pad's level, as the rim is put at the pad's
  // own centre.
  Walls(skirt.Paint(color), kDown * 0.5f, {size.x, 0.5f, size.y});
  MeshData rimMesh = skirt.Take();
  std::ranges::fill(rimMesh.normals, kUp);
  Sketch rim;
  rim.body.Append(rimMesh);
  site.Put(rim.Finish(), centre);
}

// Puts a pair of things to either side of the door.
void Flank(const Site& site, const ShapePtr& shape, float x, float z, float scale = 1) {
  // Both copies keep heading 0. Things that have to be turned according to their side, like the
  // garden's benches, are put by loops of their own.
  for (const float side : {-x, x}) site.Put(shape, {side, kAboveBlock, z}, 0, scale);
}

void Forecourt(const Site& site, const Place& place, const ShapePtr& tree) {
  const Furniture& furniture = Furniture::Get();
  // Trees and benches are measured from the sides and the front, so they follow the size of the
  // place, while the planters and lanterns keep a fixed distance from the way to the door.
  const float edge = place.width / 2;
  Pave(site, place, Mix(kPavingStone, kWhite, 0.3f));
  Flank(site, furniture.treePit, edge - 4, place.front - 5);
  Flank(site, tree, edge - 4, place.front - 5);
  Flank(site, furniture.bench, edge - 8, place.front - 5);
  Flank(site, furniture.planters[0], 9, place.front - 2);
  Flank(site, furniture.lantern, 6.5f, place.front - 2);
}

// A small square among the houses, with lawns round a fountain.
void AddGarden(const Site& site, const Place& place) {
  const Furniture& furniture = Furniture::Get();
  const float edge = place.width / 2;
  // The path takes half the width, which leaves a quarter on either side for the lawns.
  LayPath(site, {0, 0, (place.front - place.back) / 2}, {edge, place.front + place.back},
          Mix(kPavingStone, kTerracotta, 0.2f));
  site.Put(furniture.fountain, {0, 0, -4.6f}, 0, 0.7f);
  Flank(site, furniture.lantern, edge / 2 - 1, place.front - 1);
  // The two spots are 2.5 and 7 in from the side; the test gives the outer one planter 2 and the
  // inner one planter 0.
  for (const float x : {edge - 2.5f, edge - 7})
    Flank(site, furniture.planters[x < edge - 5 ? 0 : 2], x, place.front - 0.6f);
  for (const float z : {5.0f, -3.0f}) {
    for (const float side : {-1.0f, 1.0f}) site.Put(furniture.bench, {side * (edge / 2 - 1), 0, z}, -90 * side);
  }
  Flank(site, Plants::Get().townTrees[3], edge - 5, 4);
  Flank(site, Plants::Get().townTrees[0], edge - 6, -7, 1.15f);
  Flank(site, Plants::Get().bush, edge - 2, 8.5f, 0.8f);
  Flank(site, furniture.stalls[0], 7, 2 - place.back);
}

void Flags(const Site& site, const Place& place) {
  // The first flag stands 2 in from the side and the others follow inward, 3.5 apart.
  for (size_t i = 0; i < Furniture::Get().flags.size(); ++i) {
    Flank(site, Furniture::Get().flags[i], place.width / 2 - 2 - 3.5f * static_cast<float>(i), place.front - 1.5f);
  }
}

void AddMarket(const Site& site, const Place& place, Rng& rng) {
  // Twice the usual lift, so this pad lies a centimetre above one laid at kAboveBlock.
  Pave(site, place, kYardTarmac, 2 * kAboveBlock);
  Flags(site, place);
  for (const float z : {-10.0f, 14.0f}) {
    for (const float x : {-18.0f, 18.0f}) PaintBays(site, {x, 0, z}, 7);
    for (const float side : {-1.0f, 1.0f})
      site.Put(Furniture::Get().streetLamp, {side * (place.width / 2 - 1), 0, z}, -90 * side);
  }
  Flank(site, Furniture::Get().lantern, 7.5f, 12 - place.back);
  site.Put(Signboard("CAR MARKET", kRed, 1.3f, 5.5f), {0, 0, place.front - 2});
  site.Put(BuildCottage(rng, {12, 7}), {0, 0, 5 - place.back});
}

void AddQuay(const Site& site, const Place& place, Rng& rng, float seaLevel) {
  constexpr float kWallDepth = 10;
  constexpr float kBay = 24;
  constexpr float kPierLane = 90;  // the way from the street to the pier stays open
  const Furniture& furniture = Furniture::Get();
  // The ground ends at z = 0, the edge of the quay; the water is on the +z side.
  LayGround(site, {0, 0, -place.back / 2}, {place.width, place.back}, Surface::Paving, kPavingStone);
  // Steps through the middles of the bays, beginning half a bay in from the end. A quay 240 wide
  // has ten, from -108 to 108.
  for (float x = (kBay - place.width) / 2; x < place.width / 2; x += kBay) {
    const Site bay = site.Inner({x, 0, 0});
    Sketch wall;
    // The top stays 5 cm below the paving, so that the two do not share a plane, and the face
    // stands 0.1 out over the water.
    wall.Block({0, -kWallDepth, -4}, {kBay, kWallDepth - 0.05f, 8.2f}, Shade(kRock, 0.9f));
    Floor(wall.body.Paint(kWhite), {0, 0.02f, -0.3f}, {kBay, 1});
    for (const float offset : {-8.0f, 8.0f}) {
      wall.detail.Paint(kCharcoal).Cone({offset, 0, -0.6f}, {offset, 0.6f, -0.6f}, 0.18f, 0.28f, 6);
    }
    bay.Put(wall.Finish());
    bay.Put(furniture.lantern, {5, 0, -7});
    // The bay's x decides what it gets: cranes and containers below -50, then the promenade, and
    // from 40 on houses as well. The last two bays of the promenade's side get no more than the
    // wall, its bollards and a lantern.
    if (x < -50) {
      // The working end of the harbour.
      if (RoundToInt(x / kBay + 0.5f) % 2 == 0) bay.Put(BuildCrane(), {0, 0, -14}, rng.Range(-20.0f, 20.0f));
      for (const float z : {-38.0f, -58.0f, -84.0f}) bay.Put(BuildContainerStack(rng), {rng.Range(-6.0f, 6.0f), 0, z});
    } else if (x < place.width / 2 - 2 * kBay) {
      bay.Put(furniture.bench, {-3, 0, -7});
      bay.Put(furniture.treePit, {-7, 0, -12});
      bay.Put(Plants::Get().palm, {-7, 0, -12}, rng.Range(0.0f, 360.0f));
      // Boats keep more than a whole bay away from the lane to the pier, so none lies between x =
      // 66 and 114. They float at sea level, which is converted to a height relative to the quay.
      if (std::abs(x - kPierLane) > kBay)
        bay.Put(rng.Pick(furniture.sailingBoats), {rng.Range(-4.0f, 4.0f), seaLevel - place.position.y, 6.5f},
                rng.Range(-8.0f, 8.0f));
      if (x < 40) continue;
      for (const float z : {-22.0f, -48.0f, -76.0f}) bay.Put(furniture.lantern, {0, 0, z});
      // Houses keep half a bay from the lane. The test comes after the lanterns, so that the lane
      // itself is still lit.
      if (std::abs(x - kPierLane) < kBay / 2) continue;
      // Two houses, each half a bay wide, fill the bay from side to side.
      for (const float offset : {-kBay / 4, kBay / 4}) {
        bay.Put(BuildRowHouse(rng, {{kBay / 2, 13}, rng.Range(2, 4), true, offset > 0, offset < 0}), {offset, 0, -30});
        bay.Put(rng.Pick(furniture.cafeTables), {offset, 0, -19});
        // The back row is turned by 180 degrees, which swaps a house's left and right, so the last
        // two flags change places too.
        bay.Put(BuildRowHouse(rng, {{kBay / 2, 13}, rng.Range(1, 4), true, offset<0, offset> 0}),
                {offset, 0, 6.5f - place.back}, 180);
      }
      bay.Put(rng.Pick(furniture.stalls), {0, 0, -56}, 180);
      bay.Put(furniture.treePit, {8, 0, -68});
      bay.Put(rng.Pick(Plants::Get().townTrees), {8, 0, -68});
    }
  }
}

void AddPier(const Site& site, const Place& place) {
  constexpr float kBay = 6;
  Sketch deck;
  for (int plank = 0; plank < 8; ++plank) {
    Floor(deck.body.Paint(Shade(kWood, plank % 2 ? 1 : 0.93f)), {0, 0, (static_cast<float>(plank) + 0.5f) * kBay / 8},
          {place.width, kBay / 8});
  }
  Walls(deck.body.Paint(kBark), {0, -0.35f, kBay / 2}, {place.width, 0.35f, kBay});
  // The posts stand at the far end of the bay alone, as the bay before it brings those at the near
  // end.
  deck.body.Mirrored([&] { deck.body.Cylinder({place.width / 2, -9, kBay}, {place.width / 2, 0.7f, kBay}, 0.22f, 6); });
  Floor(deck.paving, {0, 0, kBay / 2}, {place.width, kBay});
  const ShapePtr bay = deck.Finish();
  // One shared shape is repeated until the front is reached, so the last bay may run past it: a
  // front of 40 takes 7 bays and ends at 42.
  for (int i = 0; static_cast<float>(i) * kBay < place.front; ++i) {
    site.Put(bay, {0, 0, static_cast<float>(i) * kBay});
    if (i % 3 == 0)
      site.Put(Furniture::Get().lantern, {place.width / 2 - 0.4f, 0, (static_cast<float>(i) + 0.5f) * kBay});
  }
}

void AddBeach(const Site& site, const Place& place, Rng& rng) {
  for (float x = 6 - place.width / 2; x < place.width / 2; x += 12) {
    site.Put(rng.Pick(Furniture::Get().cafeTables), {x, 0, rng.Range(3.0f, place.front)}, rng.Range(0.0f, 180.0f));
    site.Put(Plants::Get().palm, {x + 5, 0, rng.Range(-place.back, -2.0f)}, rng.Range(0.0f, 360.0f),
             rng.Range(0.9f, 1.3f));
    // The middle of the beach stays open: there a table and a palm are put, but no lantern or hut.
    if (std::abs(x) < 10) continue;
    site.Put(Furniture::Get().lantern, {x + 3, 0, 7 - place.back});
    Sketch hut;
    const Color32 paint = Mix(PickAccentColor(rng), kWhite, 0.3f);
    // The hut is sunk by 0.3 so that no gap shows on uneven sand. Its top is at 2.9 - 0.3 = 2.6,
    // where the roof begins.
    hut.Block(kDown * 0.3f, {3, 2.9f, 3}, paint);
    Panel(hut.body.Paint(kWhite), {0, 1.05f, 1.54f}, {1.1f, 2.1f});
    GabledRoof(hut.body.Turn({0, 90, 0}), kUp * 2.6f, {3, 3}, 1.1f, kWhite, paint);
    site.Put(hut.Finish(), {x, 0, 3 - place.back});
  }
}

// Along the back and both sides; the front stays open to the road.
void FenceBack(const Site& site, const Place& place) {
  const ShapePtr& fence = Furniture::Get().fence;
  for (float x = 2 - place.width / 2; x < place.width / 2; x += 4) site.Put(fence, {x, 0, -place.back});
  // Pieces follow every 4 metres, with the first one's middle 2 from the back corner. Stopping 6
  // short of the front leaves the sides open there.
  for (float z = 2 - place.back; z < place.front - 6; z += 4) {
    for (const float side : {-1.0f, 1.0f}) site.Put(fence, {side * place.width / 2, 0, z}, 90);
  }
}

// These points are fixed and do not follow the size of the place, so a farm needs room for
// cypresses at 20 to either side and 20 in front.
void AddFarm(const Site& site, Rng& rng) {
  const Plants& plants = Plants::Get();
  site.Put(BuildCottage(rng, {12, 9}), {-11, 0, 4});
  site.Put(BuildBarn(), {9, 0, -8});
  site.Put(rng.Pick(plants.townTrees), {-16, 0, -12}, 0, 1.4f);
  site.Put(Furniture::Get().lantern, {-2, 0, 10});
  for (const float x : {-20.0f, -6.0f, 6.0f, 20.0f}) site.Put(plants.cypress, {x, 0, 20});
  for (const float x : {12.0f, 14.0f, 17.0f}) site.Put(plants.hayBale, {x, 0, rng.Range(6.0f, 9.0f)}, 90);
}

}  // namespace

void AddWreck(Pieces& pieces, const Plan::WorldPlan& plan, const Place& place) {
  // The offsets run along the world's axes, whatever the heading, and each point takes the
  // terrain's height at its own spot, as the boat and the sign stand at different levels on a
  // slope.
  const auto ground = [&](Vec2 offset) {
    const Vec2 point = Plan::Flat(place.position) + offset;
    return Plan::AtHeight(point, plan.Height(point));
  };
  pieces.push_back({Furniture::Get().sailingBoats[1], ground({9, 3}) + kUp * 0.4f, FromEuler(0, 40, 28)});
  // A Site without a position leaves coordinates as they are, which suits the world point from
  // ground.
  Site(pieces).Put(Signboard("SOS", kWood, 0.5f, 1), ground({4, -3}), 90);
}

void AddPlace(Pieces& pieces, const Plan::WorldPlan& plan, const Place& place) {
  using enum Plan::PlaceKind;
  const Plants& plants = Plants::Get();
  // Seeding from the position gives a place the same look in each bake, whatever other places the
  // plan has or in which order they come. Moving it to another whole metre changes its look.
  Rng rng(Plan::Hash(RoundToInt(place.position.x), RoundToInt(place.position.z), 36));
  const Site site(pieces, place.position, place.heading);
  switch (place.kind) {
    case Spot: return;
    case Plot:
      // A job site's yard that takes the plot has a fence of its own.
      if (std::ranges::none_of(plan.places, [&](const Place& yard) {
            // Looks through the whole plan for a yard on this ground, because a second fence would
            // run through that yard.
            return yard.kind == Yard && yard.ground.Overlaps(place.ground);
          })) {
        FenceBack(site, place);
      }
      return;
    case Yard: return;  // dressed from the table of works
    case Casino:
      Forecourt(site, place, plants.palm);
      Flank(site, plants.palm, 13, 9, 1.15f);
      // The carpet runs from z = -1.5, where the casino's front wall is, to the front of the
      // place. For a front of 20 that is a length of 21.5 about z = 9.25. The church's path is
      // worked out in the same way.
      LayPath(site, {0, kAboveBlock, place.front / 2 - 0.75f}, {4, place.front + 1.5f}, kRed);
      return site.Put(BuildCasino());
    case Bank: Forecourt(site, place, plants.cypress); return site.Put(BuildBank());
    case Mall:
      Forecourt(site, place, plants.palm);
      Flank(site, Furniture::Get().cafeTables[1], 17, 4);
      Flank(site, Furniture::Get().cafeTables[2], 23, 5);
      return site.Put(BuildMall());
    case Dealer:
      Pave(site, place, kYardTarmac);
      Flags(site, place);
      for (const float x : {-16.0f, 16.0f}) PaintBays(site, {x, 0, 20}, 6);
      return site.Put(BuildDealer());
    case Tuning: Pave(site, place, kYardTarmac); return site.Put(BuildTuningGarage());
    case Apartments:
      // The plan puts its door a little below the pavements. Its buildings stand in the game scene, which hides a
      // building's shell while its player is in one of its flats.
      return Forecourt(site.Inner(kUp * 0.03f), place, plants.townTrees[3]);
    case Church:
      LayPath(site, {0, 0, place.front / 2 - 0.75f}, {6, place.front + 1.5f}, kPavingStone);
      for (const float z : {8.0f, -4.0f, -16.0f}) Flank(site, plants.cypress, 12, z);
      Flank(site, Furniture::Get().lantern, 4, 4);
      return site.Put(BuildChurch());
    case Garden: return AddGarden(site, place);
    // Its point is on the quay before the door, with room behind for the camera of someone standing there.
    case Lighthouse: return site.Put(BuildLighthouse(), {0, 0, -4});
    case Market: return AddMarket(site, place, rng);
    // The quay needs the sea's level for its boats, as its own frame starts at the height of the
    // paving.
    case Quay: return AddQuay(site, place, rng, plan.relief.SeaLevel());
    case Pier: return AddPier(site, place);
    case Beach: return AddBeach(site, place, rng);
    case Farm: FenceBack(site, place); return AddFarm(site, rng);
  }
}

}  // namespace Velmora::Bake
