/*
 * Queues a flat, see-through patch for the object when it is collected for drawing. Collect sets
 * its strength from the camera's distance and the drop to the ground, and lays it along the
 * surface that a ray finds. The material and the two meshes, round and oblong, are made once and
 * shared by the instances, which differ only in matrix and tint.
 */
#include "engine/render/blob_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/detail/render_queue.h"

namespace Velmora {
namespace {

constexpr float kSeenWithin = 70;         // metres
constexpr float kRayStart = 0.5f;         // metres above the object
constexpr float kLongestDrop = 3;         // metres below it, by which the patch has faded
constexpr float kLift = 0.045f;           // metres above the ground
constexpr float kBesideShadowMap = 0.5f;  // of its opacity, where the real shadow is drawn too
constexpr Color kShade{0.02f, 0.03f, 0.08f};

// One metre across, fading from the middle to the rim. A higher `squareness` fills the corners.
std::shared_ptr<Mesh> MakePatch(float squareness, float core) {
  constexpr uint32_t kSides = 16;
  // Radius and opacity of the rings, from the core to the clear rim. A core of 0.3 puts them at
  // 0.3, 0.65 and 1, halved below to fit one metre across.
  const std::pair<float, float> rings[] = {{core, 1}, {(core + 1) / 2, 0.4f}, {1, 0}};
  MeshData data{.positions = {Vec3()}, .colors = {Color32()}};
  for (const auto& [radius, opacity] : rings) {
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (uint32_t side = 0; side < kSides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / kSides;
      const Vec3 way(std::cos(angle), 0, std::sin(angle));
      // At squareness 2 this is 1 and the outline a circle. At 5 it is about 0.81 on the diagonal,
      // so the rim there reaches 0.62 m instead of 0.5.
      const float norm =
          std::pow(std::pow(std::abs(way.x), squareness) + std::pow(std::abs(way.z), squareness), 1 / squareness);
      data.positions.push_back(way * (radius / norm / 2));
      data.colors.push_back(Color32::From(kWhite.WithAlpha(opacity)));
      // The remainder joins the last side to the first.
      const uint32_t a = first + side, b = first + (side + 1) % kSides;
      // Vertex 0 is the middle, so the first ring starts at 1 and forms a fan. Later rings are
      // joined to the one before, whose vertices lie kSides lower.
      if (first == 1) {
        data.indices.insert(data.indices.end(), {0, b, a});
      } else {
        data.indices.insert(data.indices.end(), {a - kSides, b, a, a - kSides, b - kSides, b});
      }
    }
  }
  return Mesh::Create(std::move(data));
}

}  // namespace

BlobShadow::BlobShadow(Vec2 size, LayerMask groundMask) : size(size), groundMask(groundMask) {
  static const auto shade = Material::CreateDecal(kShade);
  materials = {shade};
  castsShadow = false;
  farDistance = kSeenWithin;
}

Bounds BlobShadow::WorldBounds() const {
  const Vec3 position = GetObject().Position();
  // Half the diagonal holds the patch however it is turned: about 0.64 m for the default size.
  const float radius = glm::length(size) / 2;
  // Reaches down the whole drop, or a patch on the ground could be culled while its object is out
  // of view.
  return {position - Vec3(radius, groundMask ? kLongestDrop : radius, radius), position + radius};
}

void BlobShadow::Collect(RenderQueue& queue, float distance) {
  static const auto round = MakePatch(2, 0.3f);
  static const auto oblong = MakePatch(5, 0.7f);

  Vec3 position = GetObject().Position();
  Quat rotation = GetObject().Rotation();
  float strength = opacity;
  if (const float mapped = queue.view.shadowDistance; mapped > 0) {
    // With shadows up to 60 m, the factor is 0.5 as far as 30 m, 0.75 at 45 m and 1 from 60 m.
    strength *= Lerp(kBesideShadowMap, 1, SmoothStep(mapped / 2, mapped, distance));
  }
  if (groundMask) {
    // Starting above the object lets the ray find ground that is level with its origin or slightly
    // over it.
    const auto hit = Physics::Raycast(position + kUp * kRayStart, kDown, kRayStart + kLongestDrop, groundMask);
    if (!hit) return;
    // A drop of 1.5 m halves the strength. The clamp stops ground above the origin from raising
    // it.
    strength *= 1 - Clamp01((position.y - hit->point.y) / kLongestDrop);
    position = hit->point;
    // The tilt is applied after the object's own rotation, so the patch keeps its heading.
    rotation = FromToRotation(GetObject().Up(), hit->normal) * rotation;
  }
  // The lift follows the patch's own up axis and keeps it from flickering against the ground.
  queue.AddParts(*this, {.mesh = (size.x == size.y ? round : oblong).get(),
                         .matrix = ComposeMatrix(position + rotation * kUp * kLift, rotation, {size.x, 1, size.y}),
                         .bounds = WorldBounds(),
                         .distance = distance,
                         .tint = kWhite.WithAlpha(strength)});
}

}  // namespace Velmora
