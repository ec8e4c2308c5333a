#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Velmora {

// What an effect emits. A Vec2 is a range from which each particle draws its own value.
struct ParticleSettings {
  float rate = 20;             // particles a second
  int burst = 0;               // particles at the moment it starts
  float duration = kInfinity;  // seconds until it stops by itself
  int maxParticles = 200;
  bool playOnEnable = false;

  Vec3 box;              // size of the box about the object in which they appear
  Vec3 direction = kUp;  // in the object's space
  float spread = 25;     // degrees from `direction`; 180 for every way
  Vec2 speed{1, 2};      // metres a second
  Vec2 lifetime{1, 1.5f};
  Vec3 acceleration;  // metres a second squared, in scene space
  float drag = 0;     // share of its speed that a particle loses in a second, as a rate

  Vec2 size{0.3f, 0.5f};  // metres across at birth
  float growth = 1;       // size at death over size at birth
  Color startColor;
  Color endColor{1, 1, 1, 0};
  bool glowing = false;  // adds light, as sparks do; otherwise it is as bright as the scene, as smoke is
  bool flat = false;     // lies level, as foam does; otherwise it faces the camera
};

// Soft round particles that live in scene space. A material in slot 0 replaces their look.
class ParticleEffect : public Renderer {
 public:
  explicit ParticleEffect(const ParticleSettings& settings = {});

  // Starts emitting; nothing when it already does.
  void Play();
  // Those in the air live on.
  void Stop() { _state->emitting = false; }
  void SetEmitting(bool emitting) { emitting ? Play() : Stop(); }
  void Emit(int count);
  void Clear() { _state->particles.clear(); }
  bool IsEmitting() const { return _state->emitting; }
  bool IsPlaying() const { return IsEmitting() || ParticleCount() > 0; }
  int ParticleCount() const { return static_cast<int>(_state->particles.size()); }

  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue, float distance) override;
  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

  ParticleSettings settings;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float age;  // 0..1 of its life
    float lifetime;
  };
  struct State {
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;  // seconds since Play
    float owed = 0;     // the fraction of a particle that is due
    std::shared_ptr<Mesh> mesh;
  };

  Fresh<State> _state;
};

}  // namespace Velmora
