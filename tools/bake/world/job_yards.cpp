/*
 * Turns the work sites of a catalogue into yards with a place, a heading and a sign, and then
 * checks them against the plan. A site becomes a hosted spot on another place's ground, a stand at
 * the kerb, or a full yard sized to hold its zone, its nearby task points and its building. The
 * yards are laid out first; the fault check and the search for free plots both read the finished
 * list. Yards point at their sites and free plots at the plan's places, so the catalogue and the
 * plan must outlive the results.
 */
#include "bake/world/job_yards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "bake/world/lettering.h"

namespace Velmora::Bake {
namespace {

using Plan::Area;
using Plan::Flat;

constexpr float kNearPoint = 40;  // metres from the zone within which a task's points lie in the yard
constexpr float kPointMargin = 2.5f;
constexpr float kRoadReach = 60;  // a yard turns its front to a road this near
constexpr float kPlaceGap = 3;    // metres kept from other places and yards
constexpr float kSlope = 1;       // metres that the ground of a yard may rise across it
constexpr float kLevel = 0.3f;    // and under its building
constexpr float kSampleStep = 4;
// Added to the zone's radius on all four sides, for stands at the kerb as well as hosted spots.
constexpr float kHostedMargin = 1.5f;
constexpr int kTaxi = 3;

// Takes the translated title if there is one, and otherwise splits the site's own title before its
// capitals. Characters that cannot be lettered are dropped and runs of spaces shrink to one, so
// "FuelDepot" with number 12 gives "FUEL DEPOT #12".
std::string SignText(const WorkSite& site, const SiteTitles& titles) {
  std::string title;
  if (const auto found = titles.find("Work/" + site.title); found != titles.end()) {
    title = found->second;
  } else {
    for (const char c : site.title) {
      // The cast matters: the character functions are undefined for a negative char, which a byte
      // of a non-ASCII letter can be.
      if (std::isupper(static_cast<unsigned char>(c)) && !title.empty()) title += ' ';
      title += c;
    }
  }
  std::string text;
  for (const char c : title) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (CanLetter(upper) && !(upper == ' ' && (text.empty() || text.back() == ' '))) text += upper;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The windows of these show the title alone.
  if (site.professionId == 16 || site.professionId == 17) return text;
  return fmt::format("{} #{}", text, site.idNumber);
}

// The site's heading turned by quarter turns so that its front looks most toward the nearest road.
float FrontTowardRoad(const Plan::WorldPlan& plan, const WorkSite& site) {
  const Vec2 at = Flat(site.position);
  const auto nearest = plan.roads.Nearest(at);
  if (!nearest || nearest->clearance > kRoadReach) return site.heading;
  const Plan::Road& road = plan.roads.Roads()[nearest->road];
  // Aims at the centre of the nearest section, which gives a direction even when the road bends.
  const auto closest = std::ranges::min_element(
      road.sections, {}, [&](const Plan::RoadSection& section) { return glm::distance(Flat(section.centre), at); });
  const Vec2 toRoad = Flat(closest->centre) - at;
  float best = site.heading;
  for (int turn = 1; turn < 4; ++turn) {
    const float heading = site.heading + 90.0f * static_cast<float>(turn);
    // Strictly greater, so that on a tie the site's own heading, or the smaller turn, is kept.
    if (glm::dot(Plan::DirectionOf(heading), toRoad) > glm::dot(Plan::DirectionOf(best), toRoad)) best = heading;
  }
  // Brings a turned heading back under a full circle: 300 turned by 90 is 390, which becomes 30.
  return std::fmod(best, 360.0f);
}

// Every point of the site's tasks that lies near its zone, in the frame of the yard.
std::vector<Vec2> NearPoints(const WorkSite& site, Vec2 origin, float heading) {
  const Vec2 forward = Plan::DirectionOf(heading);
  const Vec2 right = Plan::RightOf(forward);
  std::vector<Vec2> points;
  const auto add = [&](const MyTransform& point) {
    const Vec2 offset = Flat(point.position) - origin;
    // A position of exactly zero counts as unset and is skipped; otherwise it could stretch a yard
    // that lies near the world's origin.
    if (point.position != Vec3(0) && glm::length(offset) < kNearPoint)
      points.emplace_back(glm::dot(offset, right), glm::dot(offset, forward));
  };
  for (const WorkTask& task : site.tasks) {
    for (const auto* list : {&task.positions, &task.positions_Warehouse_Delivery, &task.WarehousePositions}) {
      std::ranges::for_each(*list, add);
    }
    add(task.position_Warehouse);
    add(task.position_Booster);
  }
  return points;
}

// The position is the middle of the zone, not of the ground. With 10 m in front and 30 m behind,
// the ground's centre lies 10 m behind the position and its half depth is 20 m.
Plan::Place YardPlace(const WorkSite& site, Vec3 position, float heading, float halfWidth, float front, float back) {
  Plan::Place place{.id = fmt::format("work_{}", site.id),
                    .kind = Plan::PlaceKind::Yard,
                    .position = position,
                    .heading = heading,
                    .width = 2 * halfWidth,
                    .front = front,
                    .back = back};
  const Vec2 forward = Plan::DirectionOf(heading);
  place.ground = {Flat(position) + forward * ((front - back) / 2), Vec2(halfWidth, (front + back) / 2), forward};
  return place;
}

// The order of the cases matters: a site that names a place is hosted even if it is a taxi stand
// or lies on a pavement. The first two cases keep the site's own position and heading and a square
// just larger than the zone; only a full yard is turned, widened and set on the ground.
JobYard LayOut(const Plan::WorldPlan& plan, const WorkSite& site, const SiteTitles& titles) {
  const float zone = site.zoneRadius;
  const float reach = zone + kHostedMargin;
  if (!site.place.empty()) {
    return {&site, YardPlace(site, site.position, site.heading, reach, reach, reach), true, SignText(site, titles)};
  }
  // A taxi stand, or a site whose zone is on a pavement, is a stand at the kerb.
  if (site.professionId == kTaxi || plan.roads.Clearance(Flat(site.position)) <= 0) {
    return {&site, YardPlace(site, site.position, site.heading, reach, reach, reach), false, SignText(site, titles),
            true};
  }
  // What the game puts on a site that is built in play stands in the site's own frame.
  const float heading = site.isBuild ? site.heading : FrontTowardRoad(plan, site);
  // Starts from the zone alone and grows to take in each near point with its margin. A zone of
  // radius 4 starts at 6.5 m each way; a point 10 m right and 8 m behind moves high.x to 12.5 and
  // low.y to -10.5.
  Vec2 low(-zone - kPointMargin);
  Vec2 high(zone + kPointMargin);
  for (const Vec2& point : NearPoints(site, Flat(site.position), heading)) {
    low = glm::min(low, point - kPointMargin);
    high = glm::max(high, point + kPointMargin);
  }
  const Vec2 building = YardBuildingSize(site.professionId);
  // Low.y is negative behind the zone, so the depth at the back adds up as the points' reach, a
  // gap, the building and a strip behind it.
  const float back = -low.y + kZoneToBuilding + building.y + kBuildingToBack;
  // The yard is symmetrical about its forward axis, so the farther side sets the width of both.
  const float halfWidth = std::max({-low.x, high.x, building.x / 2 + kBuildingToBack});
  Vec3 position = site.position;
  // The yard's height comes from the ground, not from the site, because the heights of its mesh
  // are measured from this level.
  position.y = YardGroundAt(plan, Flat(position));
  return {&site, YardPlace(site, position, heading, halfWidth, high.y, back), false, SignText(site, titles)};
}

std::string Named(const JobYard& yard) { return fmt::format("site {} ({})", yard.site->id, yard.site->title); }

}  // namespace

// Inside a district the ground is flat at the district's level, whatever the land's own height;
// the first district that contains the point decides.
float YardGroundAt(const Plan::WorldPlan& plan, Vec2 point) {
  for (const Plan::District& district : plan.districts) {
    if (district.area.Contains(point)) return district.level;
  }
  return plan.Height(point);
}

// Measures from the back edge of the yard, as the code that puts up the building does. The two
// must agree, or the slope check would look at the wrong ground.
Area BuildingArea(const JobYard& yard) {
  const Vec2 size = YardBuildingSize(yard.site->professionId);
  const Vec2 forward = Plan::DirectionOf(yard.place.heading);
  return {Flat(yard.place.position) + forward * (kBuildingToBack + size.y / 2 - yard.place.back), size * 0.5f, forward};
}

// Width and depth in the yard's frame. The layout reserves this room, the slope check samples it
// and the building is made to fit it, so a change here moves all three.
Vec2 YardBuildingSize(int professionId) {
  switch (professionId) {
    case 0: return {14, 8};  // an open shed beside stacked logs
    case 1: return {12, 8};
    case 2: return {20, 14};  // a truck garage
    case 3: return {8, 3};    // a taxi shelter
    case 4: return {14, 8};   // fuel tanks
    case 5:
    case 17: return {24, 16};  // warehouses
    case 6:
    case 7:
    case 8: return {22, 18};  // factories
    case 9: return {16, 12};
    case 10: return {4, 1};  // a noticeboard
    case 11: return {16, 11};
    case 13: return {14, 10};
    case 15: return {13, 13};  // the turntable
    default: return {10, 6};
  }
}

// Sites with a negative id get no yard, so an index into the result need not match one into the
// catalogue.
std::vector<JobYard> LayOutYards(const Plan::WorldPlan& plan, const WorkCatalogue& works, const SiteTitles& titles) {
  std::vector<JobYard> yards;
  for (const WorkSite& site : works.sites) {
    if (site.id >= 0) yards.push_back(LayOut(plan, site, titles));
  }
  return yards;
}

// Collects faults as text and goes on, so one run lists them for all yards. Kerbside stands and
// hosted spots leave the loop early, after the few checks that apply to them.
std::vector<std::string> YardFaults(const Plan::WorldPlan& plan, const std::vector<JobYard>& yards) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < yards.size(); ++i) {
    const JobYard& yard = yards[i];
    const Area& ground = yard.place.ground;
    const auto fault = [&](std::string_view why) { faults.push_back(fmt::format("{} {}", Named(yard), why)); };
    if (yard.kerbside) {
      const Vec2 at = Flat(yard.site->position);
      const auto road = plan.roads.Nearest(at);
      // Clearance is zero at the outer edge of the pavement and negative inside it, so a stand may
      // lie as deep as the pavement is wide before it is on the carriageway.
      if (road && road->clearance < -ProfileOf(plan.roads.Roads()[road->road].kind).side)
        fault("stands on the carriageway");
      if (plan.relief.Inland(at) < 2) fault("stands in the sea");
      continue;
    }
    if (yard.hosted) {
      const auto host = std::ranges::find(plan.places, yard.site->place, &Plan::Place::id);
      if (host == plan.places.end()) {
        fault(fmt::format("names the place \"{}\", which the plan lacks", yard.site->place));
        continue;
      }
      if (host->ground.Distance(Flat(yard.site->position)) > 0) fault("lies outside the place that it names");
    }
    bool onRoad = false;
    bool atSea = false;
    // Samples the ground on a grid and returns the highest less the lowest height. With
    // checkGround it also sets onRoad and atSea, so those may be read only after the call for the
    // whole yard.
    const auto rise = [&](const Area& area, bool checkGround) {
      float lowest = 1e9f;
      float highest = -1e9f;
      for (float x = -area.halfSize.x; x <= area.halfSize.x + 0.01f; x += kSampleStep) {
        for (float z = -area.halfSize.y; z <= area.halfSize.y + 0.01f; z += kSampleStep) {
          // The loops allow a centimetre for rounding, and min pulls such a step back onto the
          // edge.
          const Vec2 point = area.At(std::min(x, area.halfSize.x), std::min(z, area.halfSize.y));
          const float height = YardGroundAt(plan, point);
          lowest = std::min(lowest, height);
          highest = std::max(highest, height);
          if (!checkGround) continue;
          onRoad = onRoad || plan.roads.Clearance(point) <= 0;
          atSea = atSea || plan.relief.Inland(point) < 2;
        }
      }
      return highest - lowest;
    };
    const float yardRise = rise(ground, true);
    if (atSea) fault("reaches the sea");
    if (yard.hosted) {
      // Its spot is small, and may reach the kerb; its zone may not.
      if (plan.roads.Clearance(Flat(yard.site->position)) <= 0) fault("lies on a road or its pavement");
      // Slope, squares and the gap to neighbours are not checked for a hosted spot, which lies
      // within another place by design.
      continue;
    }
    if (onRoad) fault("lies on a road or its pavement");
    if (yardRise > kSlope) fault(fmt::format("lies on ground that rises {:.1f} m", yardRise));
    if (const float under = rise(BuildingArea(yard), false); under > kLevel)
      fault(fmt::format("has its building on ground that rises {:.1f} m", under));
    for (const Plan::Block& block : plan.blocks) {
      const bool fixed = block.kind == Plan::BlockKind::Square || block.kind == Plan::BlockKind::Park;
      if (fixed && block.Ground().Overlaps(ground)) fault("lies on a square or a park");
    }
    const Area kept = ground.Grown(kPlaceGap);
    for (const Plan::Place& place : plan.places) {
      // Plots are left out because they give way to yards: a plot that a yard overlaps is not
      // offered as free.
      if (place.width > 0 && place.kind != Plan::PlaceKind::Plot && place.kind != Plan::PlaceKind::Yard &&
          place.ground.Overlaps(kept)) {
        fault(fmt::format("is nearer than {} m to the place \"{}\"", kPlaceGap, place.id));
      }
    }
    for (size_t j = 0; j < yards.size(); ++j) {
      // Two full yards would each find the other, so only the earlier one reports the pair. Hosted
      // spots and kerbside stands never get this far, so a full yard tests them whatever their
      // index. If yard 0 is hosted and 1 and 2 are full, yard 1 tests 0 and 2, and yard 2 tests
      // only 0.
      const bool checksItself = !yards[j].hosted && !yards[j].kerbside;
      if (j != i && (!checksItself || j > i) && yards[j].place.ground.Overlaps(kept)) {
        fault(fmt::format("is nearer than {} m to {}", kPlaceGap, Named(yards[j])));
      }
    }
  }
  return faults;
}

// Returns pointers into the plan's places, which hold only while that vector is unchanged. Yards
// of all three kinds take a plot, by overlap alone, without the gap kept between yards.
std::vector<const Plan::Place*> FreePlots(const Plan::WorldPlan& plan, const std::vector<JobYard>& yards) {
  std::vector<const Plan::Place*> plots;
  for (const Plan::Place& place : plan.places) {
    if (place.kind != Plan::PlaceKind::Plot || !place.id.starts_with("plot_")) continue;
    const bool taken =
        std::ranges::any_of(yards, [&](const JobYard& yard) { return yard.place.ground.Overlaps(place.ground); });
    if (!taken) plots.push_back(&place);
  }
  return plots;
}

}  // namespace Velmora::Bake
