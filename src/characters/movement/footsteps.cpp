/*
 * Plays footsteps through a pool of reusable sound objects. A surface takes an idle object, or
 * instantiates one if there is none, moves it to the step and plays the next clip from a shuffled
 * bag. When the clip has ended, the object returns itself to the pool and goes inactive. The scene
 * needs a Footsteps before a surface with clips can play.
 */
#include "characters/movement/footsteps.h"

#include <numeric>

#include "characters/catalogue/character_assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace Velmora {

void FootstepSound::Play(AudioClipPtr clip, float volume) {
  _source = GetObject().Require<AudioSource>();
  _source->volume = volume;
  _source->SetClip(std::move(clip));
  _source->Play();
  _played = true;
}

void FootstepSound::OnFrame() {
  // Until the first Play there is no source to ask, and the flag also keeps a sound from entering
  // the pool twice.
  if (!_played || _source->IsPlaying()) return;
  _played = false;
  Footsteps::Instance()->objectsStepPool.emplace_back(this);
  GetObject().SetActive(false);
}

void FootstepSurface::PlayRandomClip(Vec3 position, float volume) {
  if (clips.empty()) return;
  Footsteps& footsteps = *Footsteps::Instance();
  auto& pool = footsteps.objectsStepPool;
  if (pool.empty()) pool.emplace_back(Instantiate(*soundTemplate, {&footsteps.GetObject()}));
  FootstepSound& sound = *pool.front();
  pool.erase(pool.begin());
  sound.GetObject().SetPosition(position);
  sound.GetObject().SetActive(true);
  sound.Play(clips[NextClip()], volume);
}

size_t FootstepSurface::NextClip() {
  constexpr int kMostShuffles = 10;
  if (_drawn == _bag.size()) {
    const size_t last = _bag.empty() ? clips.size() : _bag.back();
    _bag.resize(clips.size());
    std::iota(_bag.begin(), _bag.end(), 0);
    // A new order is drawn again while it starts with the clip that ended the last one. With a
    // single clip that can never be avoided, and the limit ends the loop. On the first filling,
    // `last` is clips.size(), which matches no index.
    for (int shuffle = 0; shuffle == 0 || (shuffle < kMostShuffles && _bag[0] == last); ++shuffle) {
      for (int i = static_cast<int>(_bag.size()) - 1; i > 0; --i) std::swap(_bag[i], _bag[Random::Range(0, i + 1)]);
    }
    _drawn = 0;
  }
  return _bag[_drawn++];
}

Footsteps& Footsteps::Create() {
  constexpr float kFullWithin = 3, kSilentBeyond = 25;  // metres
  Object& step = Object::CreateTemplate("Footstep");
  auto& source = step.Add<AudioSource>();
  source.minDistance = kFullWithin;
  source.maxDistance = kSilentBeyond;

  auto& footsteps = Object::Create("Footsteps").Add<Footsteps>();
  footsteps.defaultSurface.soundTemplate = step.Add<FootstepSound>();
  for (int i = 0; i < CharacterAssets::kFootstepCount; ++i) {
    footsteps.defaultSurface.clips.push_back(AudioClip::Load(CharacterAssets::FootstepClip(i)));
  }
  return footsteps;
}

}  // namespace Velmora
