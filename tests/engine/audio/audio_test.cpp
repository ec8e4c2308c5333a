/*
 * Plays generated sine tones through an AudioSystem with loopback output and judges the sources by
 * the captured samples. A test changes a source or the listener and then calls Listen, which runs
 * the scene, throws away a short capture while the change settles, and measures peaks and
 * frequency in the next one. Source positions and playing states are read directly.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

constexpr int kRate = AudioSystem::kLoopbackRate;

// One second: a tone after some silence.
AudioClipPtr Tone(float frequency, float silence = 0) {
  // A whole number of waves fits into the second, so a tone without silence loops with no click at
  // the seam.
  std::vector<int16_t> samples(kRate);
  for (int i = RoundToInt(silence * kRate); i < kRate; ++i)
    samples[i] = 16000 * std::sin(2 * kPi * frequency * i / kRate);
  return std::make_shared<AudioClip>(samples, kRate);
}

class Audio : public SceneTest {
 public:
  struct Heard {
    float left = 0, right = 0;  // peaks
    float frequency = 0;
  };

  Audio() { Object::Create("Ears").Add<AudioListener>(); }

  AudioSource& Playing(AudioClipPtr clip, Vec3 position = {}) {
    Object& object = Object::Create("Source");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.SetClip(std::move(clip));
    source.loop = true;
    source.Play();
    return source;
  }

  Heard Listen() {
    RunFrames();
    audio.Capture(0.05);  // changes glide in
    Heard heard;
    float previous = 0;
    for (Vec2 sample : audio.Capture(0.1)) {
      heard.left = std::max(heard.left, sample.x);
      heard.right = std::max(heard.right, sample.y);
      // Counts the upward zero crossings of the left channel. One crossing in 0.1 s stands for 10
      // Hz, so 400 Hz gives 40 of them, and the result is exact only to about 10 Hz.
      if (std::exchange(previous, sample.x) < 0 && sample.x >= 0) heard.frequency += 10;
    }
    return heard;
  }

  // As a member it exists before the constructor body adds the listener, and it is destroyed
  // before the SceneTest base.
  AudioSystem audio{AudioOutput::Loopback};
};

TEST_F(Audio, APositionalSourceHasASideAndFadesToNothingButAFlatOneDoesNot) {
  AudioSource& source = Playing(Tone(400), {2, 0, 0});
  source.minDistance = 2;
  source.maxDistance = 25;
  const Heard near = Listen();
  EXPECT_GT(near.right, 2 * near.left);
  source.GetObject().SetPosition({-8, 0, 0});
  // Loudness falls as minDistance / distance: 2 / 8 is a quarter of the level at 2. The source is
  // now on the left, so the other ear is compared.
  EXPECT_NEAR(Listen().left, near.right / 4, near.right / 40);
  // Just beyond maxDistance, where nothing may be left.
  source.GetObject().SetPosition({26, 0, 0});
  EXPECT_LT(Listen().right, 0.001f);

  source.spatialBlend = 0;
  const Heard flat = Listen();
  EXPECT_GT(flat.left, 0.1f);
  EXPECT_NEAR(flat.left, flat.right, 0.01f);
}

TEST_F(Audio, PitchFilterAndListenerShapeWhatIsHeard) {
  AudioSource& source = Playing(Tone(4000));
  source.pitch = 1.5f;
  const Heard plain = Listen();
  EXPECT_NEAR(plain.frequency, 6000, 20);
  source.GetObject().Add<LowPassFilter>().cutoff = 3000;
  EXPECT_LT(Listen().left, plain.left * 0.7f);
  // With the filter off the plain level returns, so the halving measured next is due to the
  // listener's volume alone.
  source.GetObject().Require<LowPassFilter>().SetEnabled(false);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Listen().left, plain.left / 2, 0.01f);

  AudioListener::SetPaused(true);
  const float position = source.Position();
  EXPECT_LT(Listen().left, 0.001f);
  EXPECT_EQ(source.Position(), position);
}

TEST_F(Audio, ASourceSeeksLoopsEndsAndStopsWithItsObject) {
  AudioSource& source = Playing(Tone(400, 0.5f));
  // The first half second of the clip is silent, and Listen ends before the tone begins.
  EXPECT_LT(Listen().left, 0.001f);
  source.Seek(0.6f);
  EXPECT_GT(Listen().left, 0.1f);
  source.mute = true;
  RunFor(0.5);
  // Muting does not stop the clock: the position has run past the one-second end and wrapped
  // round.
  EXPECT_NEAR(source.Position(), 0.1f, 0.001f);
  source.loop = false;
  // Less than a second of the clip is left, so without looping it must end within this run.
  RunFor(1);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.GetObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, WithTooFewVoicesPriorityDecidesAndTheRestKeepTime) {
  // A silence of 1 s fills the whole clip, so these sources occupy the voices without a sound and
  // whatever is heard comes from the last one.
  for (int i = 0; i < AudioSystem::kVoiceCount; ++i) Playing(Tone(400, 1));
  AudioSource& last = Playing(Tone(400));
  // A lower number wins: with 200 the source gets no voice, with 0 it takes one from the others.
  last.priority = 200;
  EXPECT_LT(Listen().left, 0.001f);
  last.priority = 0;
  EXPECT_GT(Listen().left, 0.1f);
  EXPECT_GT(last.Position(), 0);
}

TEST(AudioClip, DecodesAFileAndRefusesBrokenOnes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside the literal; as a plain C string it would end at the
  // first.
  const auto stereo =
      "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0data\x08\0\0\0\2\0\4\0\x08\0\0\0"sv;
  const std::vector<uint8_t> bytes(stereo.begin(), stereo.end());
  const AudioClipPtr clip = AudioClip::Decode(bytes);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->SampleRate(), 8000);
  EXPECT_TRUE(std::ranges::equal(clip->Samples(), std::array{3, 4}));
  // Cuts the file at each length from nothing up to the bare 44-byte header, which has no samples
  // yet.
  for (size_t size = 0; size <= 44; ++size) EXPECT_FALSE(AudioClip::Decode(std::span(bytes).first(size))) << size;
}

}  // namespace
}  // namespace Velmora
