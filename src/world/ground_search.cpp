/*
 * Finds places to put things or players. The search casts rays downwards at random points in rings
 * around a centre, and the caller's test decides which ground will do; level land above the sea is
 * one such test. Teleporting instead takes the nearest of the world's fixed positions.
 */
#include "world/ground_search.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/layers.h"
#include "player/player.h"
#include "world/world.h"

namespace Velmora {
namespace {

constexpr float kCastLength = 1500;
constexpr float kLevelTolerance = 4;

// Either is enough: a ground layer, or one of the three materials on an object of another layer.
bool IsGround(const RaycastHit& hit) {
  const std::string& material = hit.material->name;
  return (MaskOf(hit.collider->GetObject().Layer()) & Layers::kGroundMask) || material == GroundMaterials::kAsphalt ||
         material == GroundMaterials::kGrass || material == GroundMaterials::kSand;
}

}  // namespace

std::optional<Vec3> GroundSearch::Find(const std::function<bool(Vec3 ground)>& accept) const {
  for (int ring = 0; ring < rings.count; ++ring) {
    for (int cast = 0; cast < castsPerRing; ++cast) {
      const Vec3 direction = Normalized(Horizontal(Random::InsideUnitSphere()));
      // Both bounds move with the ring: with inner 10 and innerStep 5, ring 2 starts at 20.
      const float distance = Random::Range(rings.inner + ring * rings.innerStep, rings.outer + ring * rings.outerStep);
      const Vec3 from = center + direction * distance + kUp * castHeight;
      const auto hit = Physics::Raycast(from, kDown, kCastLength, Layers::kSceneryMask);
      // A hit that is not ground or is refused uses up its cast, so a search can fail although
      // suitable ground exists.
      if (hit && IsGround(*hit) && accept(hit->point)) return hit->point;
    }
  }
  return {};
}

std::optional<Vec3> FindLevelLand(const Player& player, const GroundSearch& search) {
  const float seaLevel = player.water->Position().y;
  // With the sea at 0 and the centre at 12, heights between 8 and 16 pass, the limits excluded.
  const auto ground = search.Find(
      [&](Vec3 point) { return point.y > seaLevel && std::abs(point.y - search.center.y) < kLevelTolerance; });
  if (!ground) return {};
  return *ground + kUp * GroundSearch::kDropHeight;
}

Vec3 NearestTeleportPosition(const Player& player) {
  const Vec3 here = player.ToWorld(player.GetTransformPlayer()->Position());
  const std::vector<Vec3>& places = player.world->positionsTeleport;
  const auto nearest = std::ranges::min_element(places, {}, [here](Vec3 place) { return Distance(place, here); });
  // An empty list gives a default Vec3.
  return nearest != places.end() ? *nearest : Vec3();
}

}  // namespace Velmora
