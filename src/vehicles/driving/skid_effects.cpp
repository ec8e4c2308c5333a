/*
 * Turns one wheel's slip into skid marks, dust and a squeal. OnWake hangs an emitter for each
 * ground and one looping sound on a contact object below the wheel. Every fixed step then works
 * out how far the smoothed slip exceeds the ground's limit, and that one intensity drives all
 * three effects. Between steps it remembers the last mark's section, so that the next can join it,
 * and the last mark's position, which gives the direction of the slide.
 */
#include "vehicles/driving/skid_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_effect.h"
#include "settings/game_settings.h"
#include "vehicles/driving/driving_rules.h"
#include "vehicles/driving/korvel_settings.h"
#include "vehicles/driving/korvel_skidmarks.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/driving/korvel_wheel_collider.h"

namespace Velmora {
namespace {

constexpr float kLeastMarkSpeed = 1;  // m/s
// Slip beyond the ground's limit at which the squeal is at its loudest.
constexpr float kLoudestSlip = 0.4f;

ParticleSettings Dust(Color color) {
  return {.rate = 16,
          .maxParticles = 20,
          .spread = 50,
          .speed = {0.4f, 1.1f},
          .lifetime = {0.6f, 1.0f},
          .drag = 1.5f,
          .size = {0.4f, 0.6f},
          .growth = 2.8f,
          .startColor = color.WithAlpha(0.4f),
          .endColor = color.WithAlpha(0)};
}

}  // namespace

SkidEffects::SkidEffects(Korvel_WheelCollider& wheel) : _wheel(wheel) {}

void SkidEffects::OnWake() {
  // The wheel's collider must be set by now, since its radius places the contact object.
  Object& contact = GetObject().CreateChild("Contact", kDown * _wheel->wheelCollider->radius * 0.6f);
  for (int ground = 0; ground < kGroundCount; ++ground) {
    allWheelParticles[ground] =
        contact.Add<ParticleEffect>(Dust(Korvel_Settings::Instance().grounds[ground].dustColor));
  }
  _audioSource = contact.Add<AudioSource>();
  _audioSource->loop = true;
  _audioSource->minDistance = 5;
  _audioSource->maxDistance = 50;
}

void SkidEffects::OnFixedStep() {
  const Korvel_Settings& settings = Korvel_Settings::Instance();
  const Korvel_WheelCollider& wheel = *_wheel;
  // A slip of 0.5 against a limit of 0.3 gives 0.2, which is half of the squeal's full loudness.
  // Below the limit it is negative, and all three effects stay off.
  const float intensity = wheel.isGrounded ? wheel.totalSlip - settings.grounds[wheel.groundIndex].slip : 0;

  const bool dusty = intensity > 0 && !settings.dontUseAnyParticleEffects &&
                     GameSettings::Instance().GetGraphicType() >= GraphicType::Bad;
  // Every emitter is set each step, so the old ground's dust stops when the wheel rolls onto
  // another.
  for (int ground = 0; ground < kGroundCount; ++ground)
    allWheelParticles[ground]->SetEmitting(dusty && ground == wheel.groundIndex);
  Squeal(intensity);

  const bool marking = intensity > 0 && !settings.dontUseSkidmarks && !DisableSkidmarks &&
                       Length(wheel.carController->rigid->Velocity()) > kLeastMarkSpeed;
  // A step without a mark ends the streak, so the gap is not bridged when the slip returns.
  marking ? LeaveMark(intensity) : BreakMarks();
}

void SkidEffects::LeaveMark(float intensity) {
  const Korvel_WheelCollider& wheel = *_wheel;
  const Korvel_VehicleController& car = *wheel.carController;
  const WheelHit& hit = wheel.wheelCollider->Hit();
  // A positive sdvigMark shifts the marks of both sides towards the middle of the car.
  const Vec3 point = hit.point + GetObject().Right() * (wheel.isLeft ? car.sdvigMark : -car.sdvigMark);
  // Stores the new point and measures from the old one: the angle is near 0 when the wheel slides
  // along its heading and near 90 when it goes sideways.
  const float slideAngle = Angle(GetObject().Forward(), point - std::exchange(skidPointStar, point));

  const int section =
      Korvel_SkidmarksManager::Instance().AddSkidMark(point, hit.normal, intensity, lastSkidmark[wheel.groundIndex],
                                                      wheel.groundIndex, SkidWidth(car.skidMarkWidth, slideAngle));
  // Clears the other grounds as well, so returning to one of them starts a new streak. It must
  // follow AddSkidMark, which still needs the old section.
  BreakMarks();
  lastSkidmark[wheel.groundIndex] = section;
}

void SkidEffects::Squeal(float intensity) {
  if (intensity <= 0) return _audioSource->Stop();
  // The sound follows the real surface, even where off-road power makes it count as road.
  const GroundMaterial& ground = Korvel_Settings::Instance().grounds[_wheel->rawGroundIndex];
  const float loudness = Clamp01(intensity / kLoudestSlip);
  _audioSource->SetClip(AudioClip::Load(ground.clip));
  _audioSource->volume = ground.volume * loudness / 2;
  // A harder slide sounds deeper, and the small offset keeps the left and right wheels from
  // sounding alike.
  _audioSource->pitch = Lerp(1.05f, 0.85f, loudness) + (_wheel->isLeft ? 0.03f : 0);
  if (!_audioSource->IsPlaying()) _audioSource->Play();
}

}  // namespace Velmora
