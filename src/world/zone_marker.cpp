/*
 * Builds a ring mesh and sets it down as a marker, on its own or with a trigger sphere. MakeZone
 * prepares the object and calls AddZoneMarker, which scales one shared mesh of unit radius to the
 * wanted size and adds a component that varies its height each frame.
 */
#include "world/zone_marker.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/layers.h"

namespace Velmora {
namespace {

constexpr float kBreathsPerSecond = 0.45f;
constexpr float kBreathDepth = 0.18f;  // of its height

// A wall of light, a metre in radius, that fades upwards, around a faint pool.
std::shared_ptr<Mesh> MakeRing() {
  struct Hoop {
    float radius, height, opacity;
  };
  constexpr Hoop kHoops[] = {{0.4f, 0.03f, 0}, {0.86f, 0.03f, 0.3f}, {0.88f, 0.03f, 0.9f},
                             {1, 0.03f, 0.9f}, {1, 0.12f, 0.45f},    {1, 1.1f, 0}};
  constexpr uint32_t kSides = 28;
  MeshData ring;
  for (const Hoop& hoop : kHoops) {
    const auto first = static_cast<uint32_t>(ring.positions.size());
    for (uint32_t side = 0; side < kSides; ++side) {
      ring.positions.push_back(AngleAxis(360.0f * side / kSides, kUp) * Vec3(hoop.radius, hoop.height, 0));
      ring.colors.push_back(Color32::From(kWhite.WithAlpha(hoop.opacity)));
      // The last side joins up with the first. On the second hoop, side 27 has a = 55 and b = 28,
      // giving the triangles 27, 55, 28 and 27, 28, 0.
      const uint32_t a = first + side, b = first + (side + 1) % kSides;
      if (first > 0) ring.indices.insert(ring.indices.end(), {a - kSides, a, b, a - kSides, b, b - kSides});
    }
  }
  return Mesh::Create(std::move(ring));
}

// Makes a marker's wall rise and sink.
class Breathing : public Component {
  void OnFrame() override {
    const auto breath = static_cast<float>(std::sin(Time::Now() * 2 * kPi * kBreathsPerSecond));
    const float radius = GetObject().LocalScale().x;
    // The height scale runs from 0.82 to 1.18 and overwrites any other height set on the marker.
    GetObject().SetLocalScale({radius, 1 + breath * kBreathDepth, radius});
  }
};

}  // namespace

Object& AddZoneMarker(Object& place, float radius, Color color) {
  static const auto ring = MakeRing();
  Object& marker = place.CreateChild("Marker");
  marker.SetLayer(Layers::kInterface);
  marker.SetLocalScale({radius, 1, radius});
  marker.Add<MeshRenderer>(ring, Material::CreateDecal(color)).castsShadow = false;
  marker.Add<Breathing>();
  return marker;
}

void MakeZone(Object& place, float radius, Color color) {
  place.SetLayer(Layers::kTrigger);
  // Raised by half its radius, the sphere meets the object's own level in a smaller circle: about
  // 1.13 m for a radius of 1.3 m.
  place.Add<SphereCollider>(radius, kUp * (radius / 2)).SetTrigger(true);
  AddZoneMarker(place, radius, color);
}

}  // namespace Velmora
