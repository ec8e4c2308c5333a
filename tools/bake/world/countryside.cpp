/*
 * Fills one tile with plants in three passes: a jittered grid of spots for trees, rocks and
 * bushes, a regular grid of crop patches, and a single try for a wind turbine in the middle. What
 * stands at a point follows from the ground cover, the distance to roads and settlements, and
 * noise. The passes share one random generator seeded from the tile's index, so a tile can be
 * baked again with the same result, but an added or removed draw changes what comes after it.
 * Results are appended to the caller's pieces.
 */
#include "bake/world/landmarks.h"
#include "bake/world/plants.h"
#include "bake/world/scenery.h"
#include "bake/world/shadows.h"
#include "bake/world/terrain_tile.h"
#include "engine/core/random.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using Plan::Cover;

constexpr int kSpotsAcross = 22;     // of a tile; each spot may hold a tree
constexpr float kTreeClearance = 5;  // metres from a road's shoulder
constexpr float kSettlementClearance = 14;
constexpr float kVergeWidth = 30;
constexpr float kPatchClearance = 7;
constexpr float kPineLine = 215;  // world y around which pines take over

// Scatters plants over one tile.
class Planter {
 public:
  Planter(Pieces& pieces, const Plan::WorldPlan& plan, const TerrainTile& tile)
      : _pieces(pieces), _plan(plan), _tile(tile), _rng(Plan::Hash(tile.Index().x, tile.Index().y, 42)) {}

  void Plant() {
    for (int i = 0; i < kSpotsAcross * kSpotsAcross; ++i) {
      // Staying 0.1 away from the borders of its square keeps a spot at least a fifth of a square
      // from its neighbours.
      const Vec2 jitter{_rng.Range(0.1f, 0.9f), _rng.Range(0.1f, 0.9f)};
      // Index 45 is column 1 of row 2, as 45 = 2 * 22 + 1.
      Spot(_tile.Origin() + (Vec2(i % kSpotsAcross, i / kSpotsAcross) + jitter) * (kTileSize / kSpotsAcross));
    }
    constexpr int kPatchesAcross = static_cast<int>(kTileSize / kCropPatchSize);
    for (int i = 0; i < kPatchesAcross * kPatchesAcross; ++i) {
      // No jitter here: patches lie edge to edge, so that the rows of a field run on.
      Crop(_tile.Origin() + (Vec2(i % kPatchesAcross, i / kPatchesAcross) + 0.5f) * kCropPatchSize);
    }
    Turbine(_tile.Origin() + kTileSize / 2);
  }

 private:
  void Stand(const ShapePtr& shape, Vec2 point, float smallest, float largest) {
    const float heading = _rng.Range(0.0f, 360.0f);
    // The closing `true` marks the piece as scattered, so the chunk draws it from a shared mesh.
    _pieces.push_back({shape, _tile.GroundAt(point), FromEuler(0, heading, 0), _rng.Range(smallest, largest), true});
  }

  // The shadow is sized by the scale that Stand has just drawn, read back from the last piece, so
  // nothing may be pushed in between. A tree of scale 1.5 gets a crown height of 5.4 and a radius
  // of 4.05.
  void StandTree(const ShapePtr& shape, Vec2 point, float smallest, float largest) {
    constexpr float kCrownHeight = 3.6f;
    constexpr float kCrownRadius = 2.7f;
    Stand(shape, point, smallest, largest);
    const float size = _pieces.back().scale;
    _pieces.push_back(SoftShadow(_plan, _tile, point, kCrownHeight * size, kCrownRadius * size));
  }

  void Lay(const ShapePtr& shape, Vec2 point, float heading) {
    // Follows the slope, unlike Stand, which keeps things upright. The heading turns the shape
    // about its own axis before the tilt is applied.
    const Quat tilt = FromToRotation(kUp, _tile.NormalAt(point));
    _pieces.push_back({shape, _tile.GroundAt(point), tilt * FromEuler(0, heading, 0), 1, true});
  }

  // Pines on the heights and in stands of their own; here and there the broadleaves have turned.
  const ShapePtr& Tree(Vec3 ground) {
    const Vec2 point = Plan::Flat(ground);
    // At a height of 200 with a noise of 0.5 the sum is 235 plus the draw, so a pine stands there
    // unless the draw is -20 or less. The draw blurs the line between the two kinds.
    if (ground.y + 70 * Plan::Noise(point, 200, 43) + _rng.Range(-25.0f, 25.0f) > kPineLine)
      return _rng.Pick(_plants.pines);
    // Where the noise is below 0.35 the comparison can't choose entry 2; at 0.6 it does so in
    // about 29% of cases.
    return _plants.broadleaves[Plan::Noise(point, 120, 44) > _rng.Range(0.35f, 1.2f) ? 2 : _rng.Range(0, 2)];
  }

  void Spot(Vec2 point) {
    const Cover cover = _tile.CoverAt(point);
    // Fields are left to Crop.
    if (cover == Cover::Sea || cover == Cover::Field || cover == Cover::Gravel) return;
    const float clearance = _plan.roads.Clearance(point);
    if (clearance < kTreeClearance || _plan.DistanceToSettlement(point) < kSettlementClearance) return;

    const Vec3 ground = _tile.GroundAt(point);
    // Drawn once and compared with rising limits further down, so the gap between two limits is
    // the share of that plant.
    const float dice = _rng.Value();
    if (cover == Cover::Forest) {
      // The floor of a wood is dark already, so only the trees by a road throw shadows.
      if (clearance < kVergeWidth) return StandTree(Tree(ground), point, 1, 1.7f);
      if (dice < 0.54f) Stand(Tree(ground), point, 1.1f, 1.8f);
    } else if (cover == Cover::Meadow) {
      Meadow(ground, clearance, dice);
    } else if (cover == Cover::Sand) {
      if (dice < 0.04f) Stand(_plants.rock, point, 0.5f, 1.6f);
      // Palms keep 0.9 above sea level, off the wet edge of the sand.
      if (dice > 0.9f && ground.y > _plan.relief.SeaLevel() + 0.9f) Stand(_plants.palm, point, 0.9f, 1.4f);
    } else if (dice < 0.22f) {
      Stand(_plants.rock, point, 1, 3.2f);
    }
  }

  // Trees gather in copses and along the edges of fields; most of the rest is put where it is seen from, by the roads.
  void Meadow(Vec3 ground, float clearance, float dice) {
    const Vec2 point = Plan::Flat(ground);
    // The cover here is meadow, so a field at this point means the strip along its edge.
    const bool hedgerow = Plan::FieldAt(_plan, point).has_value();
    // A lower threshold within reach of a road makes copses larger there.
    const bool copse = Plan::Noise(point, 55, 45) > (clearance < Plan::RoadNetwork::kReach ? 0.25f : 0.7f);
    const float rarity = clearance < kVergeWidth ? 1 : clearance < 2.5f * kVergeWidth ? 2.5f : 13;
    // Scaling the dice shifts all shares at once. Times 0.3 it stays below 0.3, so half the spots
    // get a tree and none stays empty; times 13 a tree is left in about 1.2% and nothing at all in
    // about 92%.
    dice *= hedgerow || copse ? 0.3f : rarity;
    if (dice < 0.15f) {
      StandTree(Tree(ground), point, 0.9f, 1.7f);
    } else if (dice < 0.18f) {
      Stand(ground.y < kPineLine ? _plants.cypress : _plants.rock, point, 1, 1.5f);
    } else if (dice < 0.3f) {
      Stand(_plants.bush, point, 0.9f, 2);
    } else if (dice < 0.32f) {
      Stand(_plants.stone, point, 0.5f, 1);
    } else if (dice < 0.34f) {
      Stand(_plants.rock, point, 0.8f, 1.3f);
    } else if (dice < 1 && clearance > kPatchClearance) {
      const ShapePtr& tufts = _rng.Pick(_plants.tufts);
      Lay(tufts, point, _rng.Range(0.0f, 360.0f));
    }
  }

  void Crop(Vec2 point) {
    // Half the diagonal of a patch is 0.71 of its side, so 0.85 keeps its corners off the road
    // whichever way it is turned.
    if (_tile.CoverAt(point) != Cover::Field || _plan.roads.Clearance(point) < kCropPatchSize * 0.85f) return;
    const auto field = Plan::FieldAt(_plan, point);
    // Taken from the field's seed, so that all patches of a field run the same way.
    const float heading = field->seed & 1 ? 90 : 0;
    switch (field->crop) {
      case Plan::Crop::Lavender: return Lay(_plants.lavenderRows, point, heading);
      case Plan::Crop::Rapeseed: return Lay(_plants.rapeseedRows, point, heading);
      case Plan::Crop::Ploughed: return Lay(_plants.seedlingRows, point, heading);
      case Plan::Crop::Orchard: return Stand(_plants.fruitTree, point, 1.1f, 1.5f);
      case Plan::Crop::Wheat:
        if (_rng.Chance(0.25f)) Lay(_plants.hayBale, point + _rng.Range(-4.0f, 4.0f), heading);
    }
  }

  void Turbine(Vec2 point) {
    // Built on the first call and shared by all tiles.
    static const ShapePtr kTurbine = BuildWindTurbine();
    const float clearance = _plan.roads.Clearance(point);
    // Wants open meadow at a middling distance from a road. The chance comes last, so a number is
    // drawn only where the place is suitable.
    if (_tile.CoverAt(point) != Cover::Meadow || clearance < 30 || clearance >= Plan::RoadNetwork::kReach ||
        _plan.DistanceToSettlement(point) < 80 || !_rng.Chance(0.4f)) {
      return;
    }
    Site(_pieces).Put(kTurbine, _tile.GroundAt(point), 250);
  }

  const Plants& _plants = Plants::Get();
  Pieces& _pieces;
  const Plan::WorldPlan& _plan;
  const TerrainTile& _tile;
  Rng _rng;
};

}  // namespace

void AddCountryside(Pieces& pieces, const Plan::WorldPlan& plan, const TerrainTile& tile) {
  Planter(pieces, plan, tile).Plant();
}

}  // namespace Velmora::Bake
