#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class AudioSource;

// One step being heard. When it has ended it returns to the scene's pool.
class FootstepSound : public Component {
 public:
  void Play(AudioClipPtr clip, float volume);

 private:
  void OnFrame() override;

  Ref<AudioSource> _source;
  bool _played = false;
};

// The sounds of walking on one kind of ground.
class FootstepSurface {
 public:
  std::vector<AudioClipPtr> clips;
  Ref<FootstepSound> soundTemplate;

  // Every clip plays once before any plays again, and none twice in a row. The position is in scene space.
  void PlayRandomClip(Vec3 position, float volume);

 private:
  size_t NextClip();

  std::vector<size_t> _bag;  // a shuffled order of the clips
  size_t _drawn = 0;
};

// The scene's footstep sounds, shared by all characters.
class Footsteps : public Component {
 public:
  // Adds one to the scene, with the built-in clips.
  static Footsteps& Create();
  // Empty in a scene that has none.
  static Ref<Footsteps> Instance() { return _instance; }

  FootstepSurface defaultSurface;
  std::vector<Ref<FootstepSound>> objectsStepPool;  // the idle ones

 private:
  void OnWake() override { _instance = this; }

  static inline Ref<Footsteps> _instance;
};

}  // namespace Velmora
