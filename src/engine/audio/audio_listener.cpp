/*
 * Keeps the enabled listeners in the order they were enabled, with a volume and pause flag that
 * belong to no listener and outlast them all.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/core/math.h"

namespace Velmora {
namespace {

std::vector<AudioListener*> listeners;
float masterVolume = 1;
bool allPaused = false;

}  // namespace

AudioListener* AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

float AudioListener::Volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) { masterVolume = Clamp01(volume); }

bool AudioListener::IsPaused() { return allPaused; }

void AudioListener::SetPaused(bool paused) { allPaused = paused; }

void AudioListener::OnEnable() { listeners.push_back(this); }

// If the current listener goes, the one enabled before it takes over.
void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace Velmora
