/*
 * Works out where the fixed sun is blocked and turns that into flat, dark meshes. For built
 * scenery, shapes are split into connected parts, the corners of a part are slid along the light
 * to the ground, and their convex hull becomes an outline. CastShadows goes through these outlines
 * from large to small and cuts away what earlier ones cover, so that translucent layers do not
 * pile up into darker patches. SoftShadow takes a shorter path: it tilts one shared patch with a
 * faded rim to the slope of the terrain.
 */
#include "bake/world/shadows.h"

#include "bake/world/terrain_tile.h"

namespace Velmora::Bake {
namespace {

constexpr Color32 kShadowColor{14, 26, 78, 78};
constexpr float kLift = 0.045f;  // metres above the ground, clear of paths and paint
constexpr float kSoftLift = 0.1f;
constexpr float kLowestCaster = 0.5f;
constexpr float kSmallestShadow = 0.3f;  // square metres
constexpr float kSmallestScrap = 0.06f;
constexpr float kSmallestCorner = 0.012f;  // of a shadow's area
constexpr float kBucketSize = 16;
// Corners are rounded to steps of 2 mm, so vertices that a mesh repeats at one place for the sake
// of normals or colours still join.
constexpr float kWeldsPerMetre = 500;

// Positive when c lies left of the line from a to b.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Outlines here are convex and run anticlockwise.
float AreaOf(const Outline& outline) {
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
  return area;
}

// Builds a monotone chain: one pass over the sorted points gives the lower half, a second over the
// reversed points the upper. A point that makes no left turn is dropped, which also removes
// duplicates and points along a straight edge.
Outline Hull(Outline points) {
  std::ranges::sort(points, {}, [](const Vec2& point) { return std::pair(point.x, point.y); });
  Outline hull;
  for (int half = 0; half < 2; ++half) {
    // The second half may drop only its own points, so popping stops at the size it started from.
    const size_t first = hull.size();
    for (const Vec2& point : points) {
      while (hull.size() >= first + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    // Each half ends on the point where the other begins, which would otherwise appear twice.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

void DropSlightCorners(Outline& outline) {
  // A shadow of 10 square metres loses corners below 0.12; from 25 square metres on the limit
  // stays at 0.3.
  const float least = std::min(AreaOf(outline) * kSmallestCorner, kSmallestShadow);
  for (size_t i = 0; i < outline.size() && outline.size() > 4;) {
    const float corner =
        Turn(outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]) / 2;
    if (corner < least) {
      // The next corner moves into this index, so i must not advance.
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// The part that lies left of the line from a to b.
Outline LeftOf(const Outline& outline, Vec2 a, Vec2 b) {
  // A corner on the line counts as inside, and an edge that truly crosses adds the crossing. With
  // here = 3 and there = -1 it lies 3/4 of the way to the next corner.
  Outline left;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& next = outline[(i + 1) % outline.size()];
    const float here = Turn(a, b, outline[i]);
    const float there = Turn(a, b, next);
    if (here >= 0) left.push_back(outline[i]);
    if (here * there < 0) left.push_back(outline[i] + (next - outline[i]) * (here / (here - there)));
  }
  return left;
}

void Subtract(std::vector<Outline>& scraps, const Outline& cover) {
  // What lies beyond an edge of the cover is split off for good and only the rest goes on to the
  // next edge, so the split parts do not overlap each other and the final rest lies under the
  // cover.
  std::vector<Outline> remaining;
  for (Outline& scrap : scraps) {
    Outline inside = scrap;
    std::vector<Outline> outside;
    for (size_t i = 0; i < cover.size() && inside.size() > 2; ++i) {
      const Vec2& next = cover[(i + 1) % cover.size()];
      if (Outline beyond = LeftOf(inside, next, cover[i]); AreaOf(beyond) > kSmallestScrap)
        outside.push_back(std::move(beyond));
      inside = LeftOf(inside, cover[i], next);
    }
    // A scrap that the cover barely touches stays whole, since cutting it would cost triangles for
    // an overlap below 0.06 square metres.
    if (AreaOf(inside) < kSmallestScrap) outside = {std::move(scrap)};
    std::ranges::move(outside, std::back_inserter(remaining));
  }
  scraps = std::move(remaining);
}

// The corners of each connected part of a mesh that rises above the ground.
std::vector<Ring> Parts(const MeshData& mesh) {
  // Union-find: a vertex points towards the leader of its part. Vertices in one place start with
  // the first of them as leader, then each triangle ties its corners together.
  std::vector<uint32_t> leaders(mesh.positions.size());
  std::map<std::array<int, 3>, uint32_t> corners;
  for (uint32_t i = 0; i < leaders.size(); ++i) {
    const glm::ivec3 cell(glm::round(mesh.positions[i] * kWeldsPerMetre));
    leaders[i] = corners.try_emplace({cell.x, cell.y, cell.z}, i).first->second;
  }
  const auto leaderOf = [&](uint32_t vertex) {
    while (leaders[vertex] != vertex) vertex = leaders[vertex] = leaders[leaders[vertex]];
    return vertex;
  };
  for (size_t i = 0; i < mesh.indices.size(); ++i)
    leaders[leaderOf(mesh.indices[i])] = leaderOf(mesh.indices[i - i % 3]);

  std::map<uint32_t, Ring> byLeader;
  for (const auto& [cell, vertex] : corners) byLeader[leaderOf(vertex)].push_back(mesh.positions[vertex]);
  std::vector<Ring> parts;
  for (auto& [leader, part] : byLeader) {
    // Heights here are in the shape's own space, before a piece's scale applies.
    if (std::ranges::max(part, {}, [](const Vec3& corner) { return corner.y; }).y > kLowestCaster)
      parts.push_back(std::move(part));
  }
  return parts;
}

// Metres over the ground that a shadow reaches for each metre of height.
Vec2 ShadowRun(const Plan::WorldPlan& plan) {
  // The light must point downwards. A direction with y = -0.8 and 0.6 along the ground gives a run
  // of 0.75.
  const Vec3 light = FromEuler(plan.sunEuler) * kForward;
  return Plan::Flat(light) / -light.y;
}

struct Shadow {
  Outline outline;  // world (x, z)
  float level;
  float area;
};

std::vector<Shadow> WholeShadows(const Plan::WorldPlan& plan, std::span<const Piece* const> casters) {
  const Vec2 run = ShadowRun(plan);
  // Many pieces can share a shape, so its parts are worked out only once.
  std::map<const Shape*, std::vector<Ring>> partsOf;
  std::vector<Shadow> shadows;
  for (const Piece* piece : casters) {
    const auto [parts, isNew] = partsOf.try_emplace(piece->shape.get());
    if (isNew) {
      parts->second = Parts(piece->shape->body);
      std::ranges::move(Parts(piece->shape->trim), std::back_inserter(parts->second));
    }
    if (parts->second.empty() ||
        plan.DistanceToSettlement(Plan::Flat(piece->position)) > Plan::ProfileOf(Plan::RoadKind::Street).Outer())
      continue;
    for (const Ring& part : parts->second) {
      Outline points;
      for (const Vec3& corner : part) {
        const Vec3 offset = piece->rotation * (corner * piece->scale);
        // Corners below the piece's foot count as ground level, or they would stretch the shadow
        // towards the sun.
        points.push_back(Plan::Flat(offset) + run * std::max(offset.y, 0.0f));
      }
      Outline outline = Hull(std::move(points));
      const float area = AreaOf(outline);
      if (area < kSmallestShadow) continue;
      DropSlightCorners(outline);
      for (Vec2& corner : outline) corner += Plan::Flat(piece->position);
      shadows.push_back({std::move(outline), piece->position.y, area});
    }
  }
  return shadows;
}

Piece ToPiece(const std::vector<Outline>& scraps, float level) {
  // Needs at least one scrap. Corners are stored relative to this whole-metre origin, which
  // becomes the piece's position.
  const Vec2 origin = glm::round(scraps[0][0]);
  MeshBuilder mesh;
  mesh.Paint(kShadowColor);
  for (const Outline& scrap : scraps) {
    Ring corners;
    for (const Vec2& corner : scrap) corners.push_back(Plan::AtHeight(corner - origin, kLift));
    mesh.Polygon(corners, kUp);
  }
  return {std::make_shared<const Shape>(Shape{.shadow = mesh.Take()}), Plan::AtHeight(origin, level)};
}

ShapePtr SoftPatch() {
  constexpr uint32_t kSides = 6;
  constexpr float kLength = 1.45f;
  MeshData mesh;
  for (uint32_t i = 0; i < kSides; ++i) {
    const Vec2 direction = Plan::DirectionOf(360.0f * static_cast<float>(i) / kSides) * Vec2(1, kLength);
    // Even vertices form the inner ring in full colour, odd ones the outer ring with no opacity,
    // so the rim fades out.
    mesh.positions.insert(mesh.positions.end(),
                          {Plan::AtHeight(direction * 0.7f, 0), Plan::AtHeight(direction * 1.25f, 0)});
    mesh.colors.insert(mesh.colors.end(), {kShadowColor, {kShadowColor.r, kShadowColor.g, kShadowColor.b, 0}});
    const uint32_t inner = 2 * i;
    const uint32_t next = 2 * ((i + 1) % kSides);
    mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
    // Fans the inner ring out from vertex 0. The two sides that touch it are skipped, which leaves
    // four triangles.
    if (inner != 0 && next != 0) mesh.indices.insert(mesh.indices.end(), {0, inner, next});
  }
  mesh.normals.assign(mesh.positions.size(), kUp);
  return std::make_shared<const Shape>(Shape{.shadow = std::move(mesh)});
}

}  // namespace

Pieces CastShadows(const Plan::WorldPlan& plan, std::span<const Piece* const> casters) {
  std::vector<Shadow> shadows = WholeShadows(plan, casters);
  // The large ones stay whole and swallow the small.
  std::ranges::stable_sort(shadows, std::greater{}, &Shadow::area);

  Pieces pieces;
  // Shadows by the 16-metre squares they touch, so that each is compared with its neighbours only.
  // An outline from x = 10 to x = 20 goes into columns 0 and 1.
  std::map<std::pair<int, int>, std::vector<const Shadow*>> buckets;
  for (const Shadow& shadow : shadows) {
    Bounds bounds;
    for (const Vec2& corner : shadow.outline) bounds.Add(glm::floor(Plan::AtHeight(corner, 0) / kBucketSize));
    std::vector<std::vector<const Shadow*>*> touched;
    std::set<const Shadow*> earlier;
    for (float x = bounds.min.x; x <= bounds.max.x; ++x) {
      for (float z = bounds.min.z; z <= bounds.max.z; ++z) {
        // A std::map keeps its values in place as it grows, so these pointers survive the making
        // of further buckets.
        touched.push_back(&buckets[{RoundToInt(x), RoundToInt(z)}]);
        earlier.insert(touched.back()->begin(), touched.back()->end());
      }
    }
    std::vector<Outline> scraps{shadow.outline};
    for (const Shadow* cover : earlier) Subtract(scraps, cover->outline);
    if (scraps.empty()) continue;
    // The whole outline is recorded, not its scraps, because what was cut away lies under earlier
    // shadows. One that was swallowed entirely needs no entry for the same reason.
    for (auto* bucket : touched) bucket->push_back(&shadow);
    pieces.push_back(ToPiece(scraps, shadow.level));
  }
  return pieces;
}

Piece SoftShadow(const Plan::WorldPlan& plan, const TerrainTile& tile, Vec2 point, float height, float radius) {
  static const ShapePtr kPatch = SoftPatch();
  const Vec2 run = ShadowRun(plan);
  const Vec2 centre = point + run * height;
  const Vec3 ground = tile.GroundAt(centre);
  // Measured from rim to rim, so the patch follows the general slope and not just the triangle
  // under its centre.
  const auto slope = [&](Vec2 along) {
    return tile.GroundAt(centre + along * radius) - tile.GroundAt(centre - along * radius);
  };
  const Vec3 forward = slope(glm::normalize(run));
  const Vec3 up = glm::cross(forward, slope(Plan::RightOf(glm::normalize(run))));
  return {kPatch, ground + kUp * kSoftLift, LookRotation(forward, Normalized(up)), radius, true};
}

}  // namespace Velmora::Bake
