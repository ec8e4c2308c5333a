/*
 * Keeps a fixed set of OpenAL sources in step with the voices it is handed. Sound matches voices
 * to channels by id: it silences the channels whose voice is gone, retunes those still sounding
 * and starts the rest on free channels. A clip is uploaded once, into a buffer that channels
 * share, and dropped when nothing else holds the clip. A loopback device mixes when Render asks
 * for frames.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <map>

namespace Velmora {
namespace {

// The library's filter is a shelf at this frequency, so a cut-off is given to it as the loss there.
constexpr float kShelfFrequency = 5000;  // Hz
constexpr float kWidestPan = 40;         // degrees from straight ahead

class OpenAlDevice final : public SoundDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context, bool loopback)
      : _device(device), _context(context), _loopback(loopback) {
    alcMakeContextCurrent(context);
    // With no distance model, a source's position gives direction alone and its loudness comes
    // from the gain.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    for (Channel& channel : _channels) alGenSources(1, &channel.source);
  }

  ~OpenAlDevice() override {
    // A buffer cannot be deleted while a source uses it, so the sources go first, and both go
    // while the context is still current.
    for (Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &_filter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  void Sound(std::span<const Voice> voices) override {
    // Freeing comes first, so that 32 new voices can replace 32 old ones in one call.
    for (Channel& channel : _channels) {
      if (channel.voice != 0 && std::ranges::count(voices, channel.voice, &Voice::id) == 0) Silence(channel);
    }
    for (const Voice& voice : voices) {
      const auto sounding = std::ranges::find(_channels, voice.id, &Channel::voice);
      if (sounding != _channels.end()) {
        Tune(*sounding, voice);
      } else {
        // The search is not checked, so it needs at most kVoiceCount voices with non-zero ids; 0
        // would match a free channel above.
        Start(*std::ranges::find(_channels, 0u, &Channel::voice), voice);
      }
    }
    // By now the caller's voices hold the clips still sounding, so the buffers in use stay.
    ForgetUnusedClips();
  }

  std::vector<Vec2> Render(int frames) override {
    if (!_loopback || frames <= 0) return {};
    std::vector<Vec2> samples(static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
  }

 private:
  struct Channel {
    ALuint source = 0;
    uint64_t voice = 0;  // 0 while free
  };

  void Start(Channel& channel, const Voice& voice) {
    channel.voice = voice.id;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    alSourcef(channel.source, AL_SEC_OFFSET, voice.position);
    // Tuned before it plays, so that the first samples already have the right gain, pitch and
    // direction.
    Tune(channel, voice);
    alSourcePlay(channel.source);
  }

  void Tune(const Channel& channel, const Voice& voice) const {
    const float angle = voice.pan * kWidestPan * kDegToRad;
    // The listener keeps its default place at the origin, facing -z: pan 0 gives (0, 0, -1) and
    // pan 1 about (0.64, 0, -0.77), both at distance 1.
    alSource3f(channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    // 2500 Hz gives 0.5 squared, 0.25; 5000 Hz and above, infinity included, clamps to 1, which
    // filters nothing.
    alFilterf(_filter, AL_LOWPASS_GAINHF, Clamp01(Square(voice.cutoff / kShelfFrequency)));
    alSourcei(channel.source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
  }

  static void Silence(Channel& channel) {
    alSourceStop(channel.source);
    // Detaching lets the buffer be deleted later. A playing source would refuse the change, hence
    // the stop before it.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.voice = 0;
  }

  ALuint BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = _buffers[clip];
    if (buffer == 0) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, AL_FORMAT_MONO16, clip->Samples().data(), static_cast<ALsizei>(clip->Samples().size_bytes()),
                   clip->SampleRate());
    }
    return buffer;
  }

  void ForgetUnusedClips() {
    std::erase_if(_buffers, [](const auto& entry) {
      const bool unused = entry.first.use_count() == 1;
      if (unused) alDeleteBuffers(1, &entry.second);
      return unused;
    });
  }

  ALCdevice* _device;
  ALCcontext* _context;
  bool _loopback;
  ALuint _filter = 0;  // its settings are copied into a source when it is attached
  std::array<Channel, AudioSystem::kVoiceCount> _channels;
  std::map<AudioClipPtr, ALuint> _buffers;
};

// Where there is no sound card, the system's sound library would fill standard error with its search for one; the
// audio system's one line says it instead.
void IgnoreSoundLibraryComplaint(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output) {
  static constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               AudioSystem::kLoopbackRate,
                                               0};
  const bool loopback = output == AudioOutput::Loopback;
  // Set before the device is opened, because the search for a card happens there.
  if (!loopback) snd_lib_error_set_handler(IgnoreSoundLibraryComplaint);
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context, loopback);
}

}  // namespace Velmora
