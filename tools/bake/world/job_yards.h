#pragma once

#include <map>
#include <string>
#include <vector>

#include "jobs/catalogue/work_catalogue.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

// The ground that a job site takes. A site that names a place of the plan stands on that place's ground and takes
// only the spot of its zone, as a taxi stand does at the kerb; any other has a yard of its own, with its building
// behind the zone and its front toward the nearest road.
struct JobYard {
  const WorkSite* site = nullptr;
  Plan::Place place;      // of kind Yard; for a hosted site, the spot round its zone, in the site's own frame
  bool hosted = false;    // stands on the ground of the place that the site names
  std::string sign;       // what its sign reads
  bool kerbside = false;  // a taxi stand, or a site on a pavement: a pole and its painted zone, off the carriageway
};

// The English titles of the sites, by their terms ("Work/Lumberyard"); a site without one is named after its key.
using SiteTitles = std::map<std::string, std::string>;

// The footprint (x across, z deep) of what stands behind the zone of a site of the profession.
Vec2 YardBuildingSize(int professionId);
// Metres between the zone's edge and the building.
inline constexpr float kZoneToBuilding = 3;
// Metres between the building and the back of the yard.
inline constexpr float kBuildingToBack = 2;

// World y of a yard's ground at a point: the pavements' level in a district, else the terrain's. A yard's ground
// follows it, a little above.
float YardGroundAt(const Plan::WorldPlan& plan, Vec2 point);
// Where the building of a yard stands, from its place and profession.
Plan::Area BuildingArea(const JobYard& yard);

std::vector<JobYard> LayOutYards(const Plan::WorldPlan& plan, const WorkCatalogue& works, const SiteTitles& titles);

// Why each yard that does not fit does not: off the land, on a slope or a road, on a square or a park, or too near
// a place or another yard. Empty when all fit. Yards may take roadside plots, hosted sites their own place, and taxi
// stands a pavement.
std::vector<std::string> YardFaults(const Plan::WorldPlan& plan, const std::vector<JobYard>& yards);

// The level plots along the highways that no yard takes yet, for more sites.
std::vector<const Plan::Place*> FreePlots(const Plan::WorldPlan& plan, const std::vector<JobYard>& yards);

}  // namespace Velmora::Bake
