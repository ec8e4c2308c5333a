/*
 * Works out ground height, finds places by id and measures the distance to settlements. Height
 * starts from the natural relief and bends it toward the roads that ContactsAt reports; the two
 * others are linear searches through the plan's lists.
 */
#include "plan/world_plan.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Velmora::Plan {
namespace {

constexpr float kRoadBedDepth = 0.15f;
// The bed is level for a whole terrain cell's diagonal beyond the shoulder, so no triangle that passes under a road
// has a corner above it.
constexpr float kRoadBedMargin = 11.5f;
constexpr float kBankRun = 3;  // Metres of embankment per metre of height.
constexpr float kShortestBank = 24;

}  // namespace

float WorldPlan::Height(Vec2 point) const {
  const float natural = relief.Height(point);
  float weightedShift = 0;
  float weights = 0;
  float ceiling = std::numeric_limits<float>::max();
  for (const RoadContact& contact : roads.ContactsAt(point)) {
    const float bed = contact.level - kRoadBedDepth;
    const float beyond = contact.clearance - kRoadBedMargin;
    if (beyond <= 0) {
      ceiling = std::min(ceiling, bed);
    } else if (!ProfileOf(roads.Roads()[contact.road].kind).paved) {
      // A bed 10 m above natural ground gets a 30 m bank. The upper limit, 110 - 11.5 = 98.5 m,
      // lets the pull fade to nothing by the distance at which ContactsAt drops the road, so the
      // ground has no step there.
      const float bank =
          std::clamp(kBankRun * std::abs(bed - natural), kShortestBank, RoadNetwork::kReach - kRoadBedMargin);
      const float pull = 1 - glm::smoothstep(0.0f, bank, beyond);
      const float weight = pull / (beyond * beyond + 1);
      weightedShift += (bed - natural) * pull * weight;
      weights += weight;
    }
  }
  // On a bed the lowest bed wins and no bank counts. Elsewhere weights stays 0 when no bank
  // reaches the point, and the next line must not divide by it.
  if (ceiling < std::numeric_limits<float>::max()) return ceiling;
  return weights > 0 ? natural + weightedShift / weights : natural;
}

const Place& WorldPlan::FindPlace(std::string_view id) const {
  const auto found = std::ranges::find(places, id, &Place::id);
  if (found == places.end()) throw std::runtime_error("The world plan has no place \"" + std::string(id) + "\"");
  return *found;
}

float WorldPlan::DistanceToSettlement(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (const District& district : districts) nearest = std::min(nearest, district.area.Distance(point));
  for (const Place& place : places) nearest = std::min(nearest, place.ground.Distance(point));
  return nearest;
}

}  // namespace Velmora::Plan
