#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class AudioSource;
class Korvel_VehicleController;
class Mesh;
class MeshRenderer;
class ParticleEffect;
struct Collision;

// What a crash does to a driven vehicle: a bang, sparks, and dents that last until it goes back to its pool.
class CrashEffects : public Component {
 public:
  explicit CrashEffects(Korvel_VehicleController& car);

  void Repair();

  void OnWake() override;
  void OnDisable() override { Repair(); }

 private:
  // A renderer that draws its own, dented copy of a shared mesh.
  struct Panel {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> original;
  };

  void OnCrash(const Collision& collision);
  void Dent(MeshRenderer& renderer, Vec3 point, Vec3 push);
  bool IsWheel(const Object& object) const;

  Ref<Korvel_VehicleController> _car;
  Ref<AudioSource> _sound;
  Ref<ParticleEffect> _sparks;
  std::vector<Panel> _panels;
};

}  // namespace Velmora
