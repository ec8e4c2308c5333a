#include "vehicles/own_car/places_for_cars.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "player/layers.h"
#include "player/player.h"
#include "world/gps_points_game.h"
#include "world/ground_search.h"
#include "world/scenery/get_waves.h"
#include "world/world.h"

namespace Velmora {
namespace {

// Metres.
constexpr float kSpawnCastHeight = 15;
constexpr float kSpawnLevelTolerance = 3;
constexpr float kLeastDraught = 1;

// A car's body, as spheres along its length, held clear of kerbs; whatever stands or drives there keeps it out.
constexpr std::array kFootprint = {-1.5f, 0.0f, 1.5f};
constexpr float kFootprintRadius = 1;
constexpr float kFootprintClearance = 0.25f;
constexpr LayerMask kSpawnObstacles =
    MaskOf(Layers::kDefault, Layers::kPosts, Layers::kStopMove, Layers::kRemoteCar, Layers::kRemotePlayer);
// Within 40 degrees of the camera's heading, well inside the picture.
constexpr float kInViewCosine = 0.77f;

// A vehicle's origin is on the ground, where every kerb would count as a wall.
constexpr float kSeatHeight = 0.6f;
constexpr float kExitDistance = 1.5f;
constexpr float kExitClearance = 2.5f;
constexpr float kExitHeadroom = 0.5f;
constexpr float kExitDrop = 3.5f;
constexpr float kExitLift = 0.05f;

// From a lane to the back of the widest pavement beyond the far lane, in metres.
constexpr float kRoadReach = 14;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = Horizontal(to - from);
  const float share =
      SquareLength(along) > 0 ? Clamp01(glm::dot(Horizontal(point - from), along) / SquareLength(along)) : 0;
  return Length(Horizontal(point - from) - along * share);
}

}  // namespace

float HeadingAlongRoad(const std::vector<GPS_PointClass>& roads, Vec3 position, float yaw) {
  // Lane nodes have a node across the road; those of the turns through a junction have none.
  const auto isLane = [&](int node) { return !roads[node].oppositeNodes.empty(); };
  float nearest = kRoadReach;
  Vec3 direction(0);
  for (const GPS_PointClass& node : roads) {
    if (!isLane(node.id)) continue;
    for (const GPS_Neighbours& edge : node.neighbours) {
      // A dead end's turn crosses the road.
      if (!isLane(edge.node) || edge.node == node.oppositeNodes.front().node) continue;
      const Vec3 to = roads[edge.node].position;
      const float distance = DistanceToSegment(position, node.position, to);
      if (distance >= nearest || SquareLength(Horizontal(to - node.position)) == 0) continue;
      nearest = distance;
      direction = Horizontal(to - node.position);
    }
  }
  if (SquareLength(direction) == 0) return yaw;
  const float along = std::atan2(direction.x, direction.z) * kRadToDeg;
  return Repeat(std::abs(DeltaAngle(yaw, along)) <= 90 ? along : along + 180, 360);
}

float CalledCarHeading(const Player& player) {
  const Object& here = *player.GetTransformPlayer();
  const float yaw = here.Euler().y;
  return player._gps ? HeadingAlongRoad(player._gps->points, player.ToWorld(here.Position()), yaw) : yaw;
}

bool HasRoomForCar(Vec3 ground, float yaw) {
  const Vec3 ahead = FromEuler(0, yaw, 0) * kForward;
  return std::ranges::none_of(kFootprint, [&](float along) {
    const Vec3 centre = ground + ahead * along + kUp * (kFootprintRadius + kFootprintClearance);
    return !Physics::OverlapSphere(centre, kFootprintRadius, kSpawnObstacles).empty();
  });
}

std::optional<Vec3> FindRoomForCarNear(Vec3 position, float yaw) {
  constexpr float kReaches[] = {1.5f, 3, 4.5f, 6, 8};  // metres
  constexpr int kDirections = 12;
  constexpr float kHeadroom = 2;  // metres above `position` from which the ground is looked for
  constexpr float kMostStep = 1;  // metres up or down
  for (const float reach : kReaches) {
    for (int i = 0; i < kDirections; ++i) {
      // Straight back first, then ever further round to each side, and straight ahead last.
      const float turn = 180 + static_cast<float>((i + 1) / 2 * (i % 2 ? 1 : -1)) * 360.0f / kDirections;
      const Vec3 over = position + FromEuler(0, yaw + turn, 0) * kForward * reach + kUp * kHeadroom;
      const auto ground = Physics::Raycast(over, kDown, kHeadroom + kMostStep, Layers::kGroundMask);
      if (ground && HasRoomForCar(ground->point, yaw)) return ground->point;
    }
  }
  return {};
}

std::optional<Vec3> TryFindSpawnCarPosition(const Player& player, Vec3 position, float yaw) {
  const Vec3 drop = kUp * GroundSearch::kDropHeight;
  const Vec3 view = Normalized(Horizontal(player.cameraActive().Forward()));
  const auto isOpen = [&](Vec3 point) {
    return std::abs(point.y - position.y) < kSpawnLevelTolerance && point.y > player.water->Position().y &&
           !player.world->CheckInZoneNoSpawnCars(point + drop) && HasRoomForCar(point, yaw);
  };
  const GroundSearch search{.center = position, .castHeight = kSpawnCastHeight};
  // Where the player looks first, so that he sees his car arrive; anywhere around him after that.
  auto ground = search.Find([&](Vec3 point) {
    return glm::dot(Normalized(Horizontal(point - position)), view) >= kInViewCosine && isOpen(point);
  });
  if (!ground) ground = search.Find(isOpen);
  if (!ground) return {};
  return *ground + drop;
}

std::optional<Vec3> FindOpenWater(const Player& player, const GroundSearch& search) {
  auto place = search.Find([&](Vec3 bed) { return bed.y <= player.water->Position().y - kLeastDraught; });
  if (place) place->y = GetWaves::GetWaveHeight(*place);
  return place;
}

std::optional<Vec3> FindExitBeside(const Object& vehicle, float firstSide) {
  const Vec3 seat = vehicle.PointToWorld(kUp * kSeatHeight);
  for (const float side : {firstSide, -firstSide}) {
    const Vec3 outward = vehicle.Right() * side;
    if (Physics::Raycast(seat, outward, kExitClearance, Layers::kCarExitMask)) continue;
    const Vec3 above = seat + outward * kExitDistance + kUp * kExitHeadroom;
    if (const auto ground = Physics::Raycast(above, kDown, kExitDrop, Layers::kCarExitMask)) {
      return ground->point + kUp * kExitLift;
    }
  }
  return {};
}

}  // namespace Velmora
