#pragma once

namespace Velmora::FootWorkModels {

// The models of the foot jobs, among the built-in assets. Each stands on its origin.
inline constexpr const char* kTree = "models/jobs/tree.glb";         // its node "Trunk" turns about the stump
inline constexpr const char* kStone = "models/jobs/stone.glb";       // a boulder to break
inline constexpr const char* kSapling = "models/jobs/sapling.glb";   // planted
inline constexpr const char* kBooster = "models/jobs/booster.glb";   // the money booster's pick-up, which glows
inline constexpr const char* kLogPile = "models/jobs/log_pile.glb";  // what a lumberyard's warehouse holds

}  // namespace Velmora::FootWorkModels
