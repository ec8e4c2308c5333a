/*
 * Turns a row of points into a ribbon mesh, rebuilt for each view that collects it, since the
 * ribbon may have to face that view's camera. Each point left after close neighbours are dropped
 * gives two vertices, one on either side of the line. They are already in world space, so the mesh
 * is queued without a matrix.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/detail/render_queue.h"

namespace Velmora {
namespace {

constexpr float kShortestSegment = 0.001f;  // metres
constexpr float kLongestMitre = 2;          // in widths

}  // namespace

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  if (points.size() < 2) return bounds;
  for (const Vec3& point : points) bounds.Add(GetObject().PointToWorld(point));
  // A sharp corner reaches up to one width from its point, so a margin of half a width would cut
  // it off.
  return {bounds.min - width, bounds.max + width};
}

void LineRenderer::Collect(RenderQueue& queue, float distance) {
  if (queue.view.isShadowPass) return;
  std::vector<Vec3> path;
  for (const Vec3& local : points) {
    const Vec3 point = GetObject().PointToWorld(local);
    if (path.empty() || Distance(path.back(), point) > kShortestSegment) path.push_back(point);
  }
  if (path.size() < 2) return;

  if (!*_mesh) *_mesh = Mesh::Create();
  MeshData& ribbon = (*_mesh)->Edit() = {};
  const auto last = static_cast<uint32_t>(path.size() - 1);
  float travelled = 0;
  for (uint32_t i = 0; i <= last; ++i) {
    // The maximum is taken before the subtraction, as an unsigned 0 - 1 would wrap. At either end
    // both sides then come from the only segment there.
    const uint32_t before = std::max(i, 1u) - 1;
    const uint32_t after = std::min(i + 1, last);
    const Vec3 normal = facing == Facing::LocalZ ? -GetObject().Forward() : Normalized(queue.view.position - path[i]);
    const Vec3 sideIn = Normalized(glm::cross(normal, path[before + 1] - path[before]));
    const Vec3 sideOut = Normalized(glm::cross(normal, path[after] - path[after - 1]));
    const Vec3 mitre = Normalized(sideIn + sideOut);
    // Dividing by the cosine keeps the ribbon's width through a bend: at a right angle the side is
    // 0.71 widths long, not 0.5. The floor of 1/2 stops it at one width.
    const Vec3 side = mitre * (width / 2 / std::max(glm::dot(mitre, sideOut), 1 / kLongestMitre));
    const Color32 color = Color32::From(Lerp(startColor, endColor, static_cast<float>(i) / static_cast<float>(last)));
    travelled += Distance(path[before], path[i]) / width;

    ribbon.positions.insert(ribbon.positions.end(), {path[i] - side, path[i] + side});
    ribbon.uvs.insert(ribbon.uvs.end(), {{travelled, 0}, {travelled, 1}});
    ribbon.colors.insert(ribbon.colors.end(), 2, color);
    const uint32_t v = i * 2;
    if (i < last) ribbon.indices.insert(ribbon.indices.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
  }
  queue.AddParts(*this, {.mesh = _mesh.value.get(), .bounds = WorldBounds(), .distance = distance});
}

}  // namespace Velmora
