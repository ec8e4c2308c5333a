#include "bake/world/furniture.h"
#include "bake/world/plants.h"
#include "bake/world/scenery.h"
#include "engine/core/random.h"
#include "plan/land_cover.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;
using Plan::Road;
using Plan::RoadSection;

constexpr float kStationSpacing = 12;  // metres between things on a pavement
constexpr float kMarkerSpacing = 42;
constexpr float kLitApproach = 150;   // metres of highway with lamps, next to a junction
constexpr float kBarrierDrop = 3.5f;  // metres that the ground must fall away for a road to get a barrier
constexpr float kBarrierLookout = 34;

// One side of a road, walked in the direction of its traffic.
struct Roadside {
  const Road& road;
  bool reversed;

  RoadSection At(float metres) const {
    return reversed ? road.SectionAt(road.Length() - metres).Reversed() : road.SectionAt(metres);
  }

  // A site so far behind the kerb, facing the road, with +x pointing the way of the traffic.
  Site SiteAt(Pieces& pieces, float metres, float behindKerb) const {
    const Plan::RoadProfile& profile = ProfileOf(road.kind);
    const RoadSection section = At(metres);
    return Site(pieces, section.At(profile.halfWidth + behindKerb, profile.paved ? Plan::kKerbHeight : 0),
                Plan::HeadingOf(-Plan::RightOf(section.forward)));
  }
};

// Forecourts that cars drive onto, the fronts of landmarks and the spots where players arrive stay clear.
bool MustStayClear(const Plan::WorldPlan& plan, Vec3 point) {
  using enum Plan::PlaceKind;
  return std::ranges::any_of(plan.places, [&](const Plan::Place& place) {
    const float distance = place.ground.Distance(Plan::Flat(point));
    if (place.kind == Spot) return place.teleport && distance < 9;
    const Vec2 offset = Plan::Flat(point - place.position);
    const bool beforeDoor = std::abs(glm::dot(offset, Plan::RightOf(place.ground.forward))) < 15;
    return distance < 9 && (beforeDoor || place.kind == Dealer || place.kind == Tuning || place.kind == Market);
  });
}

void FurnishAvenue(const Site& site, Rng& rng, int station) {
  const Furniture& furniture = Furniture::Get();
  if (station % 2 == 0) {
    if (rng.Chance(0.5f)) site.Put(rng.Pick(furniture.planters), {4, 0, -0.3f});
    site.Put(rng.Chance(0.7f) ? furniture.bin : furniture.hydrant, {-1.6f, 0, 0});
    return;
  }
  site.Put(furniture.treePit, {0, 0, -0.5f});
  site.Put(rng.Pick(Plants::Get().townTrees), {0, 0, -0.5f}, rng.Range(0.0f, 360.0f), rng.Range(0.85f, 1.0f));
  if (station == 3 && rng.Chance(0.35f)) {
    site.Put(furniture.busStop, {5.5f, 0, -0.6f});
  } else if (station % 4 == 1) {
    site.Put(furniture.bench, {3.4f, 0, -0.3f}, 180);
  }
}

void FurnishPavement(Pieces& pieces, const Plan::WorldPlan& plan, const Roadside& side, Rng& rng) {
  const Furniture& furniture = Furniture::Get();
  const bool avenue = side.road.kind == Plan::RoadKind::Avenue;
  const float length = side.road.Length();
  const int stations = RoundToInt(length / kStationSpacing);
  const ShapePtr& streetTree = rng.Pick(Plants::Get().townTrees);
  for (int station = 0; station < stations; ++station) {
    const Site site =
        side.SiteAt(pieces, (static_cast<float>(station) + 0.5f) * length / static_cast<float>(stations), 0.9f);
    if (station % (avenue ? 2 : 3) == 0) site.Put(furniture.streetLamp);
    if (MustStayClear(plan, site.ToWorld({}))) continue;
    if (avenue) {
      FurnishAvenue(site, rng, station);
    } else if (station % 3 == 1) {
      site.Put(furniture.treePit, {0, 0, -0.2f}, 0, 0.7f);
      site.Put(streetTree, {0, 0, -0.2f}, rng.Range(0.0f, 360.0f), rng.Range(0.7f, 0.82f));
    }
  }
  if (avenue && !side.reversed) {
    for (const float share : {0.12f, 0.88f}) {
      const Site site = side.SiteAt(pieces, length * share, 0.9f);
      if (!MustStayClear(plan, site.ToWorld({}))) site.Put(furniture.bunting);
    }
  }
  side.SiteAt(pieces, length - 3.8f, 0.6f).Put(furniture.crossingSign, {}, 90);
}

void AddBarriers(Pieces& pieces, const Plan::WorldPlan& plan, const Roadside& side) {
  constexpr float kClearOfJunction = 30;
  const float offset = ProfileOf(side.road.kind).Outer() - 0.2f;
  const float step = side.road.spacing;
  for (float metres = kClearOfJunction; metres < side.road.Length() - kClearOfJunction; metres += step) {
    const RoadSection section = side.At(metres);
    if (section.centre.y - plan.Height(Plan::Flat(section.At(kBarrierLookout))) < kBarrierDrop) continue;
    const Vec3 origin = section.At(offset);
    const Vec3 end = side.At(metres + step).At(offset) - origin;
    const Vec3 outward = Plan::AtHeight(Plan::RightOf(section.forward), 0);
    // The beam's face to the road stands on the line, and the rest lies behind it, over the drop. Its collider is
    // thicker than the beam, so that a car that hits it hard is pushed back out on the road's side and not through.
    const auto along = [&](float behind, float height) {
      const Vec3 centre = outward * behind + kUp * height;
      return std::pair(centre, end + centre);
    };
    Sketch rail;
    const auto [beamFrom, beamTo] = along(0.05f, 0.625f);
    rail.body.Paint(kSilver).Beam(beamFrom, beamTo, 0.1f, 0.35f);
    Walls(rail.detail.Paint(kGrey), outward * 0.16f + kDown * 0.2f, {0.12f, 0.95f, 0.12f});
    const auto [solidFrom, solidTo] = along(0.25f, 0.35f);
    rail.solid.Beam(solidFrom, solidTo, 0.5f, 1.1f);
    Site(pieces).Put(rail.Finish(), origin);
  }
}

// A fence wherever a field comes up to the road.
void AddFences(Pieces& pieces, const Plan::WorldPlan& plan, const Roadside& side) {
  constexpr float kFenceLength = 4;
  const float offset = ProfileOf(side.road.kind).Outer() + 4.5f;
  for (float metres = kLitApproach / 2; metres < side.road.Length() - kLitApproach / 2; metres += kFenceLength) {
    const Vec3 from = side.At(metres).At(offset, -0.15f);
    const Vec3 to = side.At(metres + kFenceLength).At(offset, -0.15f);
    if (!Plan::FieldAt(plan, Plan::Flat(from)) || plan.DistanceToSettlement(Plan::Flat(from)) < 25) continue;
    pieces.push_back(
        {Furniture::Get().fence, (from + to) * 0.5f, LookRotation(to - from) * FromEuler(0, 90, 0), 1, true});
  }
}

// What a junction is called on signposts: "east_fork" is "EAST FORK", and "town/5/0" is "TOWN".
std::string SignName(const Plan::Junction& junction) {
  std::string name = junction.id.substr(0, junction.id.find('/'));
  for (char& letter : name) letter = letter == '_' ? ' ' : static_cast<char>(std::toupper(letter));
  return name;
}

void FurnishHighway(Pieces& pieces, const Plan::WorldPlan& plan, const Roadside& side) {
  const Furniture& furniture = Furniture::Get();
  const float length = side.road.Length();
  for (float metres = 6; metres < length; metres += kMarkerSpacing) {
    const Site site = side.SiteAt(pieces, metres, 2);
    if (metres < kLitApproach) {
      site.Put(furniture.streetLamp);
    } else {
      pieces.push_back({furniture.markerPost, site.ToWorld({}), {}, 1, true});
    }
  }
  const Plan::Junction& destination = plan.roads.Junctions()[side.reversed ? side.road.from : side.road.to];
  side.SiteAt(pieces, 26, 6).Put(Signboard(SignName(destination), kBlue, 0.55f, 2.2f), {}, 90);
  AddBarriers(pieces, plan, side);
  AddFences(pieces, plan, side);
}

}  // namespace

void AddRoadside(Pieces& pieces, const Plan::WorldPlan& plan, const Road& road) {
  Rng rng(Plan::Hash(road.from, road.to, 33));
  for (const bool reversed : {false, true}) {
    if (ProfileOf(road.kind).paved) {
      FurnishPavement(pieces, plan, {road, reversed}, rng);
    } else {
      FurnishHighway(pieces, plan, {road, reversed});
    }
  }
}

}  // namespace Velmora::Bake
