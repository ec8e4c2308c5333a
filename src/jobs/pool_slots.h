#pragma once

namespace Velmora {

// The slots of the scene's pool that the jobs take their markers and objects from. The task table
// (data/works.json) names them by number, so a number keeps its meaning; each kind of work builds the templates of
// its own range.
namespace WorkPoolSlot {
inline constexpr int kBooster = 0;       // the money booster's pick-up
inline constexpr int kGreenMarker = 1;   // where to work or deliver
inline constexpr int kYellowMarker = 2;  // the warehouse, the car or the way back
inline constexpr int kOneTimeDropOnFoot = 3;
// 4 to 8: what the foot tasks harvest and plant.
inline constexpr int kTree = 4;     // felled by a lumberjack
inline constexpr int kStone = 5;    // broken by a miner
inline constexpr int kSapling = 6;  // planted
inline constexpr int kOneTimeDropTruck = 9;
// 10 to 29: the car deliveries' cargo stacks and line markers. 30 to 39: the one-time works. 40 to 49: factories,
// building sites and the warehouse's markers.
inline constexpr int kCount = 50;
}  // namespace WorkPoolSlot

}  // namespace Velmora
