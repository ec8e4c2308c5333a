#pragma once

// Each of these adds the pieces of one part of the plan. They depend on nothing else, so they can run side by side.

#include "bake/world/site.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

class TerrainTile;
struct JobYard;

void AddRoad(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Road& road);
void AddJunction(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Junction& junction);
// Lamps, trees, benches, signs and barriers.
void AddRoadside(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Road& road);
void AddBlock(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Block& block);
void AddPlace(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Place& place);
// The ground, fence or kerb, sign, painted zone and building of a job site.
void AddJobYard(Pieces& pieces, const Plan::WorldPlan& plan, const JobYard& yard);
// A stranded boat and a call for help, for the islet.
void AddWreck(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Place& place);
// Woods, crops, rocks and flowers.
void AddCountryside(Pieces& pieces, const Plan::WorldPlan& plan, const TerrainTile& tile);

}  // namespace Velmora::Bake
