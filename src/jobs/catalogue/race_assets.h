#pragma once

// Where the bake writes the models of the street races, for the game to read.
namespace Velmora::RaceAssets {

// The organiser's stand on the pavement: a desk under a chequered awning, and the starter with a flag. It faces +z.
inline constexpr const char* kOrganiser = "models/races/organiser.glb";
// A chequered banner on two posts, 14 m apart across the road at the first start slot. Its front, +z, looks along the
// track.
inline constexpr const char* kStartGantry = "models/races/start_gantry.glb";

}  // namespace Velmora::RaceAssets
