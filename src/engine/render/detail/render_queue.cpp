/*
 * Gathers the draws of one pass and puts them in drawing order. Fill and FillUnculled empty the
 * queue, go through the renderers and hand the queue to Collect of those that pass their tests;
 * Add and AddParts then file items under opaque, backdrop or blended. Items hold raw pointers to
 * materials and overrides, which therefore have to outlive the pass.
 */
#include "engine/render/detail/render_queue.h"

#include "engine/render/render.h"

namespace Velmora {
namespace {

bool IsItsTurn(const Renderer& renderer, Vec3 eye, float distance) {
  if (renderer.nearDistance <= 0 && renderer.farDistance == kInfinity) return true;
  if (!renderer.detailBounds.IsEmpty()) {
    distance = DistanceToBounds(eye, renderer.detailBounds.Transformed(renderer.GetObject().WorldMatrix()));
  }
  // With a bias of 2, something 60 metres away counts as 30. The near end belongs to the range and
  // the far end does not, so of two levels that meet at 40, just one draws at 40.
  distance /= Render::Quality().detailBias;
  return distance >= renderer.nearDistance && distance < renderer.farDistance;
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection, Vec3 origin) : _origin(origin) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside means w + x >= 0 and w - x >= 0, and likewise for y and z. The planes stay
    // unnormalised, since Touches needs only the sign of a sum whose terms scale alike.
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 center(bounds.Center() - _origin, 1);
  const Vec3 half = bounds.Size() * 0.5f;
  // Tests the corner furthest along each plane's normal. For the plane (1, 0, 0, 1), a centre at x
  // = -1.5 with a half size of 1 gives -0.5 + 1 = 0.5, which touches. A box outside near a frustum
  // corner may still pass.
  return std::ranges::all_of(
      _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

float DistanceToBounds(Vec3 point, const Bounds& bounds) {
  return Distance(point, glm::clamp(point, bounds.min, bounds.max));
}

void RenderQueue::Clear(const View& newView) {
  view = newView;
  opaque.clear();
  backdrop.clear();
  blended.clear();
  boneRows.clear();
  sea.reset();
}

void RenderQueue::FillUnculled(const View& newView) {
  Clear(newView);
  for (Renderer* renderer : Renderer::All()) {
    if (!(view.mask & MaskOf(renderer->GetObject().Layer()))) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!bounds.IsEmpty()) renderer->Collect(*this, DistanceToBounds(view.position, bounds));
  }
}

void RenderQueue::Fill(const View& newView) {
  Clear(newView);
  for (Renderer* renderer : Renderer::All()) {
    if (!(view.mask & MaskOf(renderer->GetObject().Layer()))) continue;
    if (view.isShadowPass && !renderer->castsShadow) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (bounds.IsEmpty()) continue;
    const float distance = DistanceToBounds(view.position, bounds);
    if (distance <= view.range && view.frustum.Touches(bounds) && IsItsTurn(*renderer, view.position, distance)) {
      renderer->Collect(*this, distance);
    }
  }

  std::ranges::sort(opaque, {},
                    [](const DrawItem& item) { return std::pair(item.features & Feature::kGround, item.distance); });
  // False sorts before true, so decals lead; negated, 30 metres comes before 10. Being stable, the
  // sort keeps draws at equal distance in the order they were collected.
  std::ranges::stable_sort(blended, {},
                           [](const DrawItem& item) { return std::pair(!item.material->decal, -item.distance); });
}

void RenderQueue::Add(const Renderer& renderer, int slot, DrawItem item) {
  // Static, because items keep its address after Add returns.
  static const Material kPlain;
  if (item.part.indexCount == 0) return;
  if (!item.material) {
    const bool filled = slot < std::ssize(renderer.materials) && renderer.materials[slot];
    item.material = filled ? renderer.materials[slot].get() : &kPlain;
  }
  item.overrides = renderer.FindOverrides(slot);
  if (item.material->shader == Shader::Backdrop) {
    item.features |= Feature::kGround;
    item.distance = kInfinity;
    backdrop.push_back(item);
  } else {
    (item.material->IsBlended() ? blended : opaque).push_back(item);
  }
}

void RenderQueue::AddParts(const Renderer& renderer, DrawItem item) {
  const MeshData& data = item.mesh->Data();
  if (data.parts.empty()) {
    // A mesh without parts is drawn whole from slot 0, and the loop below then has nothing to do.
    item.part = {0, static_cast<uint32_t>(data.indices.size())};
    Add(renderer, 0, item);
  }
  for (int slot = 0; slot < std::ssize(data.parts); ++slot) {
    item.part = data.parts[slot];
    Add(renderer, slot, item);
  }
}

}  // namespace Velmora
