/*
 * Fills one block of the town plan with ground, buildings, furniture and plants, according to the
 * block's kind. Kinds that line the streets go through AlongStreets, which finds free stretches on
 * each side, claims them and hands them to a callback that builds there. Claimed ground is kept in
 * one list, which starts with the grounds of the plan's places. Trees come last because they take
 * whatever is still free. All chance comes from one generator seeded by the block's corner, so
 * adding or moving a draw changes everything after it in that block.
 */
#include "bake/world/buildings.h"
#include "bake/world/furniture.h"
#include "bake/world/grounds.h"
#include "bake/world/landmarks.h"
#include "bake/world/plants.h"
#include "bake/world/scenery.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;
using Plan::Area;
using Plan::BlockKind;

constexpr float kRowDepth = 13;
constexpr float kGardenDepth = 26;
// A target only: Houses divides a stretch evenly, so real gardens come out narrower or wider.
constexpr float kGardenWidth = 23;
constexpr Color32 kGravelPath = Rgb(0xE2D2AE);

// One side of a block. Its site is at the middle of the pavement's back edge, facing the street.
struct Frontage {
  Site site;
  float length;
  // True for sides 0 and 2, which build along their full length. The other two lose the depth of a
  // row at each end.
  bool ownsCorners;
  bool onAvenue;
};

// Fills one block, keeping off the grounds of the plan's places.
class BlockBuilder {
 public:
  BlockBuilder(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Block& block)
      : _plan(plan),
        _block(block),
        _size(block.max - block.min),
        _site(pieces, Plan::AtHeight(block.Ground().centre, block.level)),
        _rng(Plan::Hash(RoundToInt(block.min.x), RoundToInt(block.min.y), 34)) {
    // A place without width has no ground to keep clear.
    for (const Plan::Place& place : plan.places) {
      if (place.width > 0) _taken.push_back(place.ground);
    }
  }

  void Build() {
    const bool paved = _block.kind == BlockKind::Industry || _block.kind == BlockKind::Square;
    LayGround(_site, {}, _size, paved ? Surface::Paving : Surface::Lawn,
              !paved                             ? kLawnGreen
              : _block.kind == BlockKind::Square ? kPavingStone
                                                 : Shade(kConcrete, 0.85f));
    switch (_block.kind) {
      // The storeys passed here are those above the ground floor, which BuildRowHouse adds itself.
      case BlockKind::Downtown: return Rows(3, 6, 0.8f);
      case BlockKind::Rows: return Rows(2, 4, 0.2f);
      case BlockKind::Village: return Rows(1, 3, 0.45f);
      case BlockKind::Houses: return Houses();
      case BlockKind::Towers: return Towers();
      case BlockKind::Industry: return Industry();
      case BlockKind::Park: return Park();
      case BlockKind::Square: return Square();
    }
  }

 private:
  std::vector<Frontage> Frontages() const {
    std::vector<Frontage> frontages;
    for (int side = 0; side < 4; ++side) {
      const bool alongX = side % 2 == 0;
      // Turns about the block's middle, then moves out to the edge, so that +z points at the
      // street and buildings go at negative z. In a block of 100 by 60 m, sides 0 and 2 are 100 m
      // long and 30 m out; sides 1 and 3 are 60 m long and 50 m out.
      const Site site = _site.Inner({}, 90 * static_cast<float>(side)).Inner({0, 0, (alongX ? _size.y : _size.x) / 2});
      // Only the road nearest to the side's middle counts, and a side with no road found is not on
      // an avenue.
      const auto street = _plan.roads.Nearest(Plan::Flat(site.ToWorld({})));
      frontages.push_back({site, alongX ? _size.x : _size.y, alongX,
                           street && _plan.roads.Roads()[street->road].kind == Plan::RoadKind::Avenue});
    }
    return frontages;
  }

  static Area AreaAt(const Site& site, Vec3 centre, Vec2 size) {
    // Subtracting two world points cancels the site's position and leaves its direction. The area
    // is also shrunk by 5 cm on every side, so that neighbours which merely touch do not count as
    // overlapping.
    const Vec3 forward = site.ToWorld(kForward * 100.0f) - site.ToWorld({});
    return {Plan::Flat(site.ToWorld(centre)), size * 0.5f - 0.05f, glm::normalize(Plan::Flat(forward))};
  }

  bool IsFree(const Area& area) const {
    return std::ranges::none_of(_taken, [&](const Area& taken) { return taken.Overlaps(area); });
  }

  // Takes the ground if nothing else has.
  bool Claim(const Site& site, Vec3 centre, Vec2 size) {
    const Area area = AreaAt(site, centre, size);
    if (!IsFree(area)) return false;
    _taken.push_back(area);
    return true;
  }

  // The stretches (from, to) along a frontage that are free to that depth.
  std::vector<Vec2> FreeStretches(const Frontage& frontage, float depth) const {
    constexpr float kStep = 0.5f;
    std::vector<Vec2> stretches;
    bool open = false;
    // The half step in the limit rounds the length to whole steps. A side of 10.2 m gets 20 steps
    // and ends 0.2 m short; one of 10.3 m gets 21 and runs 0.2 m over.
    for (float x = -frontage.length / 2; x < frontage.length / 2 - kStep / 2; x += kStep) {
      const bool free = IsFree(AreaAt(frontage.site, {x + kStep / 2, 0, -depth / 2}, {kStep, depth}));
      // A free step after a taken one opens a stretch, and each further free step moves its end.
      // back() is valid here because a stretch is already open or has just been added.
      if (free && !open) stretches.emplace_back(x, x);
      if (free) stretches.back().y = x + kStep;
      open = free;
    }
    return stretches;
  }

  // Builds along the sides that own the corners first, so that the others fit in between.
  template <class BuildStretch>
  void AlongStreets(float depth, float shortest, BuildStretch build) {
    const std::vector<Frontage> frontages = Frontages();
    // Free stretches are looked up side by side, after the earlier sides have made their claims.
    // With a depth of 13 m, a 60 m cross side finds only -17 to 17 free.
    for (const int side : {0, 2, 1, 3}) {
      const Frontage& frontage = frontages[side];
      for (const Vec2& stretch : FreeStretches(frontage, depth)) {
        // Stretches that are too short stay unclaimed, so trees can still grow there.
        if (stretch.y - stretch.x < shortest) continue;
        Claim(frontage.site, {(stretch.x + stretch.y) / 2, 0, -depth / 2}, {stretch.y - stretch.x, depth});
        build(frontage, stretch.x, stretch.y);
      }
    }
  }

  void Rows(int fewestStoreys, int tooManyStoreys, float shopShare) {
    const Furniture& furniture = Furniture::Get();
    AlongStreets(kRowDepth, 9, [&](const Frontage& frontage, float from, float to) {
      // Tells a stretch that ends against a corner house from one that ends at a gap. On a 60 m
      // cross side this is 16: a stretch up to 17 abuts the corner house and hides its end wall,
      // while one that stops at 10 shows it. The spare metre absorbs the half-metre steps.
      const float corner = frontage.length / 2 - kRowDepth - 1;
      for (float x = from; x < to;) {
        // Less than 21 m becomes one last house; otherwise at least 10 m is left over. With 21 m
        // to go the cut falls between 10 and 11, so the range cannot turn round. The last house
        // takes the value of "to" itself, which makes the equality test below exact.
        const float next = to - x < 21 ? to : x + _rng.Range(10.0f, std::min(19.0f, to - x - 10));
        const RowHouse house{{next - x, kRowDepth},
                             _rng.Range(fewestStoreys, tooManyStoreys),
                             frontage.onAvenue || _rng.Chance(shopShare),
                             next == to && (frontage.ownsCorners || to < corner),
                             x == from && (frontage.ownsCorners || from > -corner)};
        const Site lot = frontage.site.Inner({(x + next) / 2, 0, 0});
        lot.Put(BuildRowHouse(_rng, house), {0, 0, -kRowDepth / 2});
        if (frontage.onAvenue && _rng.Chance(0.25f)) {
          const ShapePtr& table = _rng.Pick(furniture.cafeTables);
          for (const float offset : {-3.0f, 3.0f}) lot.Put(table, {offset, 0, 3.5f});
        }
        x = next;
      }
    });
    Trees(8, Plants::Get().broadleaves);
  }

  void Garden(const Site& lot, float width) {
    constexpr float kGate = 2.4f;
    constexpr float kSetback = 7;
    const Vec2 size(_rng.Range(9.5f, 13.5f), _rng.Range(8.0f, 10.0f));
    lot.Put(BuildCottage(_rng, size), {0, 0, -kSetback - size.y / 2});
    LayPath(lot, {0, 0, -kSetback / 2}, {1.6f, kSetback}, kGravelPath);

    Sketch boundary;
    // The fence stops 0.3 m inside the lot's edge. For a 23 m lot each run is 10 m, from 1.2 m to
    // 11.2 m off the middle, and the gateposts stand on its inner ends.
    const float run = (width - kGate) / 2 - 0.3f;
    const bool hedge = _rng.Chance(0.6f);
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 base(side * (kGate + run) / 2, 0, -0.6f);
      boundary.Block(base, hedge ? Vec3(run, 1.05f, 0.8f) : Vec3(run, 0.7f, 0.3f), hedge ? Shade(kLeaf, 0.9f) : kCream);
      Stand(boundary.detail.Paint(kWhite), {side * kGate / 2, 0, -0.6f}, {0.45f, 1.25f, 0.9f});
    }
    lot.Put(boundary.Finish());

    const Plants& plants = Plants::Get();
    // The big tree goes to one side of the path, the bush and the fruit tree to the other.
    const float side = _rng.Chance(0.5f) ? 1 : -1;
    lot.Put(_rng.Chance(0.3f) ? plants.cypress : _rng.Pick(plants.broadleaves), {side * (width / 2 - 2.5f), 0, -4},
            _rng.Range(0.0f, 360.0f), _rng.Range(0.65f, 0.9f));
    lot.Put(plants.bush, {-side * 4, 0, -5.4f}, _rng.Range(0.0f, 360.0f), 0.8f);
    lot.Put(plants.fruitTree, {-side * 5, 0, 3 - kGardenDepth}, _rng.Range(0.0f, 360.0f));
  }

  void Houses() {
    AlongStreets(kGardenDepth, 18, [&](const Frontage& frontage, float from, float to) {
      // The 0.2 lets lots be somewhat narrow before one is dropped: 42 m gives two of 21 m, while
      // 41 m stays a single lot. Stretches under 23 m can round to none, hence the minimum of one.
      const int count = std::max(1, FloorToInt((to - from) / kGardenWidth + 0.2f));
      const float width = (to - from) / static_cast<float>(count);
      for (int i = 0; i < count; ++i)
        Garden(frontage.site.Inner({from + (static_cast<float>(i) + 0.5f) * width, 0, 0}), width);
    });
    Trees(10, Plants::Get().broadleaves);
  }

  void Towers() {
    constexpr float kSetback = 7;
    AlongStreets(32, 40, [&](const Frontage& frontage, float from, float to) {
      // A stretch is at least 40 m long here, so the count is never zero. A 100 m stretch gets two
      // towers, 25 m in from either end.
      const int count = FloorToInt((to - from) / 40);
      for (int i = 0; i < count; ++i) {
        const Site lot =
            frontage.site.Inner({Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)), 0, 0});
        const Vec2 size(_rng.Range(24.0f, 32.0f), _rng.Range(17.0f, 21.0f));
        lot.Put(BuildTower(_rng, size, _rng.Range(6, 13)), {0, 0, -kSetback - size.y / 2});
        LayPath(lot, {0, 0, -kSetback / 2}, {8, kSetback}, kPavingStone);
        for (const float x : {-20.0f, -8.0f, 8.0f, 20.0f})
          lot.Put(std::abs(x) < 10 ? Plants::Get().bush : Plants::Get().cypress, {x, 0, -3.5f});
      }
    });
    Trees(14, Plants::Get().broadleaves);
  }

  void Industry() {
    AlongStreets(44, 34, [&](const Frontage& frontage, float from, float to) {
      // Slots are 38 m apart and need over 15 m beyond their middle, enough for half of a 28 m
      // warehouse. A 71 m stretch takes two, at 17 and 55 m.
      for (float x = from + 17; x < to - 15; x += 38) {
        if (_rng.Chance(0.7f)) {
          frontage.site.Put(BuildWarehouse(_rng, {28, 30}), {x, 0, -27});
        } else {
          for (const Vec3& at : {Vec3(-6, 0, -14), {6, 0, -16}, {-5, 0, -32}, {7, 0, -33}}) {
            frontage.site.Put(BuildContainerStack(_rng), at + kRight * x);
          }
        }
      }
    });
  }

  // Two walks that cross at a fountain.
  void Park() {
    constexpr float kWalk = 4.5f;
    constexpr float kPlaza = 26;
    const Furniture& furniture = Furniture::Get();
    LayPath(_site, {}, {kPlaza, kPlaza}, kGravelPath);
    // The plaza and the walks must be claimed before Trees runs, or trunks would stand in them.
    Claim(_site, {}, Vec2(kPlaza));
    _site.Put(furniture.fountain);
    for (int arm = 0; arm < 4; ++arm) {
      const Site walk = _site.Inner({}, 90 * static_cast<float>(arm));
      // Each arm runs from the plaza's edge to the block's edge. In a park 60 m deep that is from
      // 13 to 30 m, a path 17 m long with its middle at 21.5 m.
      const float end = (arm % 2 ? _size.x : _size.y) / 2;
      const Vec3 middle(0, 0, (end + kPlaza / 2) / 2);
      LayPath(walk, middle, {kWalk, end - kPlaza / 2}, kGravelPath);
      // Taken without a test, since the walk is laid in any case. The extra 4 m keeps trees off
      // the benches and lanterns beside it.
      _taken.push_back(AreaAt(walk, middle, {kWalk + 4, end - kPlaza / 2}));
      walk.Put(furniture.lantern, {11, 0, 11});
      walk.Put(furniture.bench, {7, 0, 12}, 180);
      walk.Put(_rng.Pick(furniture.planters), {-7, 0, 12});
      walk.Put(furniture.bench, {kWalk / 2 + 0.5f, 0, middle.z}, 270);
      walk.Put(furniture.lantern, {-kWalk / 2 - 0.5f, 0, middle.z});
      for (const float side : {-1.0f, 1.0f}) walk.Put(Plants::Get().cypress, {side * 4, 0, end - 2}, 0, 0.8f);
    }
    Trees(44, Plants::Get().townTrees);
    // Bushes come after the trees and fill the gaps that those leave.
    Trees(24, {Plants::Get().bush});
  }

  // The middle is left open for festivities.
  void Square() {
    const Furniture& furniture = Furniture::Get();
    const Vec2 half = _size * 0.5f;
    LayPath(_site, {}, _size - 26.0f, Mix(kPavingStone, kTerracotta, 0.4f));
    // The upper sheet is 4 m smaller each way, which leaves a 2 m border of the lower one. Both
    // sizes stay positive only in a square of more than 30 m each way.
    LayPath(_site, {}, _size - 30.0f, Mix(kPavingStone, kWhite, 0.3f), 2);
    _site.Put(BuildTownHall(), {0, 0, half.y - 10}, 180);
    _site.Put(furniture.fountain, {0, 0, 24 - half.y});
    for (const float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < 5; ++i) {
        const float z = 6 - half.y + 13 * static_cast<float>(i);
        _site.Put(furniture.treePit, {side * (half.x - 4), 0, z});
        // Needs at least four kinds in townTrees.
        _site.Put(Plants::Get().townTrees[3], {side * (half.x - 4), 0, z}, _rng.Range(0.0f, 360.0f));
        _site.Put(i % 2 ? furniture.bench : furniture.lantern, {side * (half.x - 12), 0, z}, -90 * side);
        // Stalls stand beside the three middle trees only, 6 m further along than each.
        if (i > 0 && i < 4) _site.Put(_rng.Pick(furniture.stalls), {side * (half.x - 19), 0, z + 6}, -90 * side);
      }
      _site.Put(_rng.Pick(furniture.flags), {side * 12, 0, half.y - 24});
      _site.Put(furniture.lantern, {side * 9, 0, 12 - half.y});
    }
  }

  void Trees(int tries, const std::vector<ShapePtr>& kinds) {
    // These are tries, not trees: one that lands on taken ground is skipped, so a full block gets
    // few. The points keep 4 m from the edge and a tree claims 3 m around it, so its claim stays
    // inside the block.
    for (int i = 0; i < tries; ++i) {
      const Vec2 at = Vec2{_rng.Range(-1.0f, 1.0f), _rng.Range(-1.0f, 1.0f)} * (_size * 0.5f - 4.0f);
      if (!Claim(_site, Plan::AtHeight(at, 0), Vec2(6))) continue;
      const ShapePtr& kind = _rng.Pick(kinds);
      const float heading = _rng.Range(0.0f, 360.0f);
      _site.Put(kind, Plan::AtHeight(at, 0), heading, _rng.Range(0.9f, 1.35f));
    }
  }

  const Plan::WorldPlan& _plan;
  const Plan::Block& _block;
  Vec2 _size;
  Site _site;
  Rng _rng;
  // Held in world coordinates, so that claims made from differently turned sites can be compared.
  std::vector<Area> _taken;
};

}  // namespace

void AddBlock(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Block& block) {
  BlockBuilder(pieces, plan, block).Build();
}

}  // namespace Velmora::Bake
