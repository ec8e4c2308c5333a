/*
 * Paints a wheel through per-slot overrides and takes its size from the mesh bounds. Each material
 * that arrives from the bundle and can be coloured has its slot noted and painted with the last
 * colour, so SetColor may come before or after loading.
 */
#include "vehicles/base/wheel.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/render/mesh_renderer.h"
#include "world/load_materials_from_bundle.h"

namespace Velmora {
namespace {

constexpr const char* kColorProperty = "_Color";

}  // namespace

void Wheel::OnWake() {
  if (!_loadMaterialsFromBundle) return;
  _loadMaterialsFromBundle->MaterialLoaded.Subscribe(
      this, [this](int slot, MeshRenderer& renderer, const std::shared_ptr<Material>& material) {
        if (!material->HasProperty(kColorProperty)) return;
        const std::pair<Ref<MeshRenderer>, int> target(renderer, slot);
        if (std::ranges::count(_colorTargets, target) == 0) _colorTargets.push_back(target);
        SetColor(_currentColor);
      });
}

void Wheel::SetColor(Color32 color) {
  if (!_canChangeColor) return;
  _currentColor = color;
  for (const auto& [renderer, slot] : _colorTargets)
    renderer->Overrides(slot).SetColor(kColorProperty, color.ToColor());
}

void Wheel::SetRotation(Vec3 rotation, bool rotate) {
  (_modelTransform ? *_modelTransform : GetObject()).SetLocalEuler(rotation + Vec3(0, rotate ? 180 : 0, 0));
}

Vec3 Wheel::HalfExtents() const {
  // A mirrored mesh has a negative scale, which must not give a negative size.
  return glm::abs(_meshFilter->mesh->LocalBounds().Size() / 2.0f * _meshFilter->GetObject().WorldScale());
}

// A mesh of 0.2 by 0.7 by 0.7 m has a radius of 0.35 m and a half width of 0.1 m, whichever axis
// is the axle.
float Wheel::Radius() const { return glm::compMax(HalfExtents()); }

float Wheel::HalfWidth() const { return glm::compMin(HalfExtents()); }

}  // namespace Velmora
