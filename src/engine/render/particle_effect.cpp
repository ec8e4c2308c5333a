/*
 * Simulates particles in scene space and draws them as one mesh of quads. After each frame,
 * OnAfterFrame emits what is due, then moves and ages the particles and removes the dead. Collect
 * rebuilds the quads for each view except a shadow pass, as they may have to face its camera.
 * Stopping ends only the emission, while disabling also clears the particles.
 */
#include "engine/render/particle_effect.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/detail/render_queue.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

constexpr int kPuffSize = 32;  // pixels
constexpr float kFadeInSeconds = 0.06f;

// Its own generator, so that what is merely shown never changes what the game draws from the shared one.
Rng& Dice() {
  static Rng dice(1);
  return dice;
}

float Within(Vec2 range) { return Dice().Range(range.x, range.y); }

// Evenly over the cap of a sphere.
Vec3 Scatter(Vec3 direction, float spreadDegrees) {
  // Slices of equal height cut equal areas from a sphere, so the height is drawn evenly, not the
  // angle. A spread of 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
  const float along = Dice().Range(std::cos(spreadDegrees * kDegToRad), 1.0f);
  const float across = std::sqrt(std::max(0.0f, 1 - Square(along)));
  const float turn = Dice().Range(0.0f, 2 * kPi);
  return FromToRotation(kUp, direction) * Vec3(across * std::cos(turn), along, across * std::sin(turn));
}

std::shared_ptr<Material> MakePuff(Shader shader) {
  ImageData puff{kPuffSize, kPuffSize};
  for (int i = 0; i < kPuffSize * kPuffSize; ++i) {
    // Pixel indices 0 to 31 become -1 to 1, so the alpha has faded to nothing at the picture's
    // border and the quad's outline does not show.
    const float radius = glm::length(Vec2(i % kPuffSize, i / kPuffSize) / (kPuffSize - 1.0f) * 2.0f - 1.0f);
    puff.pixels.push_back(Color32::From(kWhite.WithAlpha(1 - SmoothStep(0.2f, 1, radius))));
  }
  auto material = Material::Create(shader);
  material->transparent = material->doubleSided = true;
  material->SetTexture("_MainTex", Texture::Create(puff, {.mipmaps = false}));
  return material;
}

// Both looks are made at the first call, whichever is asked for, and all effects share them.
const Material* DefaultLook(bool glowing) {
  static const auto smoke = MakePuff(Shader::Unlit);
  static const auto spark = MakePuff(Shader::Additive);
  return (glowing ? spark : smoke).get();
}

}  // namespace

ParticleEffect::ParticleEffect(const ParticleSettings& settings) : settings(settings) { castsShadow = false; }

void ParticleEffect::Play() {
  // Only a start from rest resets the clock and fires the burst.
  if (std::exchange(_state->emitting, true)) return;
  _state->elapsed = 0;
  Emit(settings.burst);
}

// Works whether or not the effect is emitting. What would exceed maxParticles is dropped, not put
// off.
void ParticleEffect::Emit(int count) {
  const Object& object = GetObject();
  for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
    const Vec3 place = (Vec3{Dice().Value(), Dice().Value(), Dice().Value()} - 0.5f) * settings.box;
    const Vec3 heading = Scatter(object.DirectionToWorld(settings.direction), settings.spread);
    // The lower limit on the lifetime matters because OnAfterFrame divides by it.
    _state->particles.push_back({.position = object.PointToWorld(place),
                                 .velocity = heading * Within(settings.speed),
                                 .size = Within(settings.size),
                                 .age = 0,
                                 .lifetime = std::max(Within(settings.lifetime), Time::kFixedStep)});
  }
}

Bounds ParticleEffect::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : _state->particles) bounds.Add(particle.position);
  // A quad's corner lies 0.71 of its size from the centre, so one full size is margin enough at
  // any angle. A growth below 1 is ignored, as the particle is then largest at birth.
  const float margin = settings.size.y * std::max(settings.growth, 1.0f);
  return {bounds.min - margin, bounds.max + margin};
}

void ParticleEffect::Collect(RenderQueue& queue, float distance) {
  if (queue.view.isShadowPass) return;
  if (!_state->mesh) _state->mesh = Mesh::Create();
  // Clearing the vectors keeps their memory for the next rebuild.
  MeshData& quads = _state->mesh->Edit();
  quads.positions.clear();
  quads.uvs.clear();
  quads.colors.clear();
  quads.indices.clear();

  const MeshData& quad = Mesh::Quad()->Data();
  const Mat3 facing = glm::mat3_cast(settings.flat ? AngleAxis(90, kRight) : queue.view.rotation);
  for (const Particle& particle : _state->particles) {
    const float size = particle.size * Lerp(1, settings.growth, particle.age);
    Color color = Lerp(settings.startColor, settings.endColor, particle.age);
    // Age is a share of the lifetime, so the product is in seconds. Alpha rises from 0 over the
    // first 0.06 of them, and at 0.03 it is halved.
    color.a *= Clamp01(particle.age * particle.lifetime / kFadeInSeconds);
    // The indices must go in before the positions: the count of positions is then still this
    // quad's first vertex, 8 for the third particle.
    for (const uint32_t index : quad.indices) quads.indices.push_back(quads.positions.size() + index);
    for (const Vec3& corner : quad.positions) quads.positions.push_back(particle.position + facing * corner * size);
    quads.uvs.insert(quads.uvs.end(), quad.uvs.begin(), quad.uvs.end());
    quads.colors.insert(quads.colors.end(), quad.positions.size(), Color32::From(color));
  }

  // The limit of 1 keeps a bright scene from lifting smoke above its own colour.
  const Vec3 light = settings.glowing ? Vec3(1) : glm::min(queue.view.brightness, 1.0f);
  queue.AddParts(*this, {.mesh = _state->mesh.get(),
                         .material = materials.empty() ? DefaultLook(settings.glowing) : nullptr,
                         .bounds = WorldBounds(),
                         .distance = distance,
                         .tint = {light.r, light.g, light.b}});
}

void ParticleEffect::OnEnable() {
  Renderer::OnEnable();
  // Particles do not hang from the object, so they have to be shifted here. The callback holds
  // `this`, and OnDisable unsubscribes it.
  Render::OnOriginShifted().Subscribe(this, [this](Vec3 shift) {
    for (Particle& particle : _state->particles) particle.position -= shift;
  });
  if (settings.playOnEnable) Play();
}

void ParticleEffect::OnAfterFrame() {
  const float delta = Time::Delta();
  if (_state->emitting) {
    // The fraction carries over: at 20 a second and 60 frames a second, a third of a particle
    // falls due each frame, and about every third frame emits one. The whole part is taken off
    // even when maxParticles held it back, so no backlog builds up.
    _state->owed += settings.rate * delta;
    Emit(static_cast<int>(_state->owed));
    _state->owed -= std::floor(_state->owed);
    _state->elapsed += delta;
    if (_state->elapsed >= settings.duration) Stop();
  }
  if (_state->particles.empty()) return;

  // An exponential makes the loss independent of the frame rate, as two half steps multiply to one
  // whole. A drag of 1 leaves 37% of the speed after a second.
  const float kept = std::exp(-settings.drag * delta);
  for (Particle& particle : _state->particles) {
    particle.velocity = particle.velocity * kept + settings.acceleration * delta;
    particle.position += particle.velocity * delta;
    particle.age += delta / particle.lifetime;
  }
  std::erase_if(_state->particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleEffect::OnDisable() {
  Renderer::OnDisable();
  Render::OnOriginShifted().Unsubscribe(this);
  // Without this, a playOnEnable effect would still count as emitting when enabled again, and Play
  // would return at once.
  Stop();
  Clear();
}

}  // namespace Velmora
