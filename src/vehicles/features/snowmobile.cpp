/*
 * Animates the visible parts of a snowmobile from the movement of other objects. A ski takes its
 * heading from its wheel's axle, and a track scrolls its texture by the distance covered since the
 * last frame.
 */
#include "vehicles/features/snowmobile.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "world/load_materials_from_bundle.h"

namespace Velmora {

SnowmobileSki::SnowmobileSki(Object& body, Object& wheel) : _parent(body), _wheel(wheel) {}

void SnowmobileSki::OnAfterFrame() {
  constexpr float kShortestAxle = 0.01f;
  const Vec3 axle = Horizontal(_wheel->Right());
  // An axle that points almost straight up has no usable heading, so the ski keeps its last
  // rotation.
  if (Length(axle) < kShortestAxle) return;
  // The cross product is square to both axle and body up: an axle of (1,0,0) and an up of (0,1,0)
  // give (0,0,1).
  GetObject().SetRotation(LookRotation(glm::cross(Normalized(axle), _parent->Up())));
}

SnowmobileTrack::SnowmobileTrack(LoadMaterialsFromBundle& materialLoader, int materialIndex, float speed)
    : _materialLoader(materialLoader), _materialIndex(materialIndex), _speed(speed) {}

void SnowmobileTrack::OnWake() {
  // Without a starting position the first frame would count a false distance.
  _lastPosition = GetObject().Position();
  _materialLoader->MaterialLoaded.Subscribe(
      this, [this](int slot, MeshRenderer& renderer, const std::shared_ptr<Material>& material) {
        if (slot != _materialIndex) return;
        // The copy lets OnFrame shift this belt without moving the texture of others that share
        // the material.
        renderer.materials[slot] = _material = material->Copy();
        Log::Info("The snowmobile's track has its material {}", _material->name);
      });
}

void SnowmobileTrack::OnFrame() {
  const Vec3 position = GetObject().Position();
  // Only movement along Forward counts, so a sideways slide adds nothing and reversing runs the
  // belt back. Repeat keeps the offset within one picture: 0.9 plus 0.3 gives 0.2.
  _offset = Repeat(_offset + _speed * glm::dot(position - _lastPosition, GetObject().Forward()), 1);
  _lastPosition = position;
  if (_material) _material->textureOffset = {_offset, 0};
}

}  // namespace Velmora
