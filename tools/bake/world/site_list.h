#pragma once

#include <span>
#include <string>

#include "bake/world/site.h"
#include "plan/world_plan.h"

namespace Velmora::Bake {

// The plan's places and the seats of all benches, as the JSON that the client's scene is laid out from.
std::string ListSites(const Plan::WorldPlan& plan, std::span<const Pieces> scenery);

}  // namespace Velmora::Bake
