/*
 * Times a firework's volleys by the seconds since it was placed, and flies each rocket through
 * climb and burst. Firework::Initialize works out the elapsed time and starts the Launch routine,
 * which waits on _duration while OnFrame advances it. Each volley takes the next rocket, whose own
 * delayed call ends the climb.
 */
#include "inventory/items/firework.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_effect.h"

namespace Velmora {
namespace {

constexpr int kVolleys = 3;

}  // namespace

void Rocket::Launch(AudioClipPtr flyClip, AudioClipPtr explosionClip) {
  // Drops the pending burst of an earlier launch, so it must come before the new call is
  // scheduled.
  StopRocket();
  flyAudioSource->SetClip(std::move(flyClip));
  explosionAudioSource->SetClip(std::move(explosionClip));
  // The last climb moved the trail away, so it starts again from the tube.
  rocketParticle->GetObject().SetLocalPosition({});
  rocketParticle->Play();
  flyAudioSource->Play();
  *_isClimbing = true;
  // With the default values the rocket climbs 1.4 s at 8 metres a second, about 11.2 metres,
  // before it bursts.
  CallAfter(explosionDelay, &Rocket::Explostion);
}

void Rocket::StopRocket() {
  CancelCalls();
  *_isClimbing = false;
  rocketParticle->Stop();
  flyAudioSource->Stop();
  explosionAudioSource->Stop();
}

void Rocket::OnFrame() {
  if (*_isClimbing) rocketParticle->GetObject().Translate(GetObject().Up() * (climbSpeed * Time::Delta()));
}

void Rocket::Explostion() {
  *_isClimbing = false;
  rocketParticle->Stop();
  starsParticle->GetObject().SetPosition(rocketParticle->GetObject().Position());
  starsParticle->Emit(starsParticle->settings.burst);
  explosionAudioSource->GetObject().SetPosition(rocketParticle->GetObject().Position());
  explosionAudioSource->Play();
}

void Firework::Initialize(int id, float timeToDestroy) {
  Item::Initialize(id, timeToDestroy);
  _currentVolleysCount = 0;
  // What is already used up of the full lifetime: with 20 s in full and 14 s left, it starts at 6.
  _duration = fireworkSettings.FullDuration - timeToDestroy;
  wickAudioSource->Play();
  StartRoutine(Launch());
}

void Firework::OnFrame() {
  Item::OnFrame();
  _duration += Time::Delta();
}

// A volley whose moment had passed before its wait began is skipped, so a late onlooker sees only what is left.
Routine Firework::Launch() {
  // With the default delays the volleys fall at 3, 5 and 7 s. Starting at 6 s, the first two are
  // skipped and the third waits for 7.
  for (int volley = 0; volley < kVolleys; ++volley) {
    const float at = fireworkSettings.StartDelay + static_cast<float>(volley) * fireworkSettings.DelayBetweenVolleys;
    // Must be read before the wait, after which it would be true for every volley.
    const bool late = _duration >= at;
    while (_duration < at) co_await NextFrame();
    if (volley == 0) wickAudioSource->Stop();
    if (!late) LaunchRocket();
  }
}

void Firework::LaunchRocket() {
  if (rockets.empty()) return;
  // Wraps round when there are fewer rockets than volleys: two rockets fire as 0, 1, 0.
  Rocket& rocket = *rockets[static_cast<size_t>(_currentVolleysCount) % rockets.size()];
  Rng& random = Random::Shared();
  rocket.Launch(flyAudioClips.empty() ? nullptr : random.Pick(flyAudioClips),
                explosionAudioClips.empty() ? nullptr : random.Pick(explosionAudioClips));
  ++_currentVolleysCount;
}

}  // namespace Velmora
