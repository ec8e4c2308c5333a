#pragma once

// Searches for somewhere to put a vehicle, or to step out of one. All positions are local.

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

struct GPS_PointClass;
class Object;
class Player;
struct GroundSearch;

// On level, open ground near `position`, outside the zones without cars, with room for a car heading `yaw` (degrees);
// where the camera looks when there is such ground there.
std::optional<Vec3> TryFindSpawnCarPosition(const Player& player, Vec3 position, float yaw);
// Whether a car heading `yaw` (degrees) with its wheels at `ground` stands clear of whatever stands or drives there.
bool HasRoomForCar(Vec3 ground, float yaw);
// The nearest ground within a few metres of `position`, but not there, where a car heading `yaw` has room.
std::optional<Vec3> FindRoomForCarNear(Vec3 position, float yaw);
// Degrees: along the road of the road graph that runs within a pavement's breadth of `position` (world), whichever way
// lies nearer to `yaw`; `yaw` itself away from the roads.
float HeadingAlongRoad(const std::vector<GPS_PointClass>& roads, Vec3 position, float yaw);
// Degrees: how a car called to where the character stands is turned, along the road there.
float CalledCarHeading(const Player& player);
// On the waves, over water that is deep enough for a boat.
std::optional<Vec3> FindOpenWater(const Player& player, const GroundSearch& search);
// On the ground beside a vehicle, with no wall between. `firstSide` is -1 to try the left first, 1 for the right.
std::optional<Vec3> FindExitBeside(const Object& vehicle, float firstSide);

}  // namespace Velmora
