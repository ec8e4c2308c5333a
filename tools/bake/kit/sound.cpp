/*
 * Synthesises mono audio in one float buffer and turns it into WAV bytes. The constructors fill
 * the buffer, the editing methods change it in place and return the same object so that calls
 * chain, and `ToWav` serialises what is left. Order matters: `Normalize` measures the peak of the
 * moment, so gain applied after it changes the level, and `Fade` places its end ramp by the
 * current length.
 */
#include "bake/kit/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

namespace Velmora::Bake {
namespace {

// Rounds to the nearest sample and treats negative times as 0, so the cast never sees a negative:
// 0.5 s gives 16000.
size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate)); }

double TimeOf(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

}  // namespace

Sound::Sound(double seconds) : _samples(SampleCount(seconds)) {}

Sound::Sound(double seconds, const std::function<double(double)>& wave) : Sound(seconds) {
  for (size_t i = 0; i < _samples.size(); ++i) _samples[i] = static_cast<float>(wave(TimeOf(i)));
}

double Sound::Seconds() const { return TimeOf(_samples.size()); }

Sound& Sound::Mix(const Sound& other, double at, double gain) {
  // The modulo below needs a length above zero.
  if (_samples.empty()) return *this;
  // The start wraps as well: 1.25 s into a one-second sound begins at sample 8000.
  size_t to = SampleCount(at) % _samples.size();
  for (float sample : other._samples) {
    _samples[to] += sample * static_cast<float>(gain);
    if (++to == _samples.size()) to = 0;
  }
  return *this;
}

Sound& Sound::Shape(const std::function<double(double)>& gain) {
  for (size_t i = 0; i < _samples.size(); ++i) _samples[i] *= static_cast<float>(gain(TimeOf(i)));
  return *this;
}

Sound& Sound::Fade(double in, double out) {
  const double end = Seconds();
  // The lowest of the two ramps and 1 wins, so ramps that overlap cross below full gain. A length
  // of 0 drops its ramp and avoids a division by zero.
  return Shape([=](double t) { return std::min({1.0, in > 0 ? t / in : 1, out > 0 ? (end - t) / out : 1}); });
}

// A state-variable filter with trapezoidal integrators, which is stable at any frequency.
Sound& Sound::Filter(double frequency, double resonance, double low, double band, double high) {
  // The tangent grows without bound towards half the sample rate, so the frequency is held at 0.49
  // of it, 15680 Hz.
  const double g = std::tan(std::numbers::pi * std::min(frequency / kSampleRate, 0.49));
  const double damping = 1 / resonance;
  double first = 0, second = 0;
  for (float& sample : _samples) {
    // The feedback is solved for the high output first; the band and low outputs then follow from
    // it and the two stored states.
    const double highOut = (sample - (damping + g) * first - second) / (1 + g * (damping + g));
    const double bandOut = g * highOut + first;
    const double lowOut = g * bandOut + second;
    first = g * highOut + bandOut;
    second = g * bandOut + lowOut;
    // The band output peaks at `resonance`, so multiplying by `damping` brings the centre back to
    // a gain of 1.
    sample = static_cast<float>(low * lowOut + band * damping * bandOut + high * highOut);
  }
  return *this;
}

Sound& Sound::LowPass(double cutoff, double resonance) { return Filter(cutoff, resonance, 1, 0, 0); }

Sound& Sound::HighPass(double cutoff, double resonance) { return Filter(cutoff, resonance, 0, 0, 1); }

Sound& Sound::BandPass(double centre, double resonance) { return Filter(centre, resonance, 0, 1, 0); }

Sound& Sound::Saturate(double drive) {
  // The division keeps full scale at full scale: with `drive` 2, 1 stays 1 and 0.5 becomes about
  // 0.79. `drive` must not be 0.
  for (float& sample : _samples) sample = static_cast<float>(std::tanh(sample * drive) / std::tanh(drive));
  return *this;
}

Sound& Sound::Normalize(double peak) {
  float loudest = 0;
  for (float sample : _samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return *this;
  for (float& sample : _samples) sample *= static_cast<float>(peak) / loudest;
  return *this;
}

Sound& Sound::Loop(double overlap) {
  // At most half the sound, so that the tail never overlaps the start it is blended into.
  const size_t count = std::min(SampleCount(overlap), _samples.size() / 2);
  const size_t tail = _samples.size() - count;
  for (size_t i = 0; i < count; ++i) {
    // Sample 0 becomes the first of the tail, which used to follow the last sample kept. With 10
    // samples and an overlap of 4, samples 6 to 9 blend into 0 to 3 and 6 remain.
    _samples[i] = std::lerp(_samples[tail + i], _samples[i], static_cast<float>(i) / static_cast<float>(count));
  }
  _samples.resize(tail);
  return *this;
}

std::vector<uint8_t> Sound::ToWav() const {
  constexpr size_t kHeaderRest = 36, kFormatSize = 16, kPcm = 1, kChannels = 1, kSampleBytes = 2;
  const size_t dataSize = _samples.size() * kSampleBytes;
  std::vector<uint8_t> bytes;
  auto text = [&](std::string_view tag) {
    for (char letter : tag) bytes.push_back(static_cast<uint8_t>(letter));
  };
  // Low byte first, as WAV requires: 32000 in four bytes is 00 7D 00 00.
  auto number = [&](size_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  text("RIFF");
  number(kHeaderRest + dataSize, 4);
  text("WAVEfmt ");
  number(kFormatSize, 4);
  number(kPcm, 2);
  number(kChannels, 2);
  number(kSampleRate, 4);
  number(kSampleRate * kSampleBytes, 4);
  number(kSampleBytes, 2);
  number(kSampleBytes * 8, 2);
  text("data");
  number(dataSize, 4);
  for (float sample : _samples) {
    // Clamped before the cast, because a value outside the 16-bit range has no defined conversion.
    number(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), kSampleBytes);
  }
  return bytes;
}

Sound Noise(double seconds, uint32_t seed) {
  std::mt19937 generator(seed);
  // Scales the raw generator output, whose sequence the standard fixes; the standard distributions
  // may differ between libraries.
  return Sound(seconds, [&](double) { return 2.0 * static_cast<double>(generator()) / std::mt19937::max() - 1; });
}

double Sine(double phase) { return std::sin(2 * std::numbers::pi * phase); }

double Saw(double phase) { return 2 * (phase - std::floor(phase + 0.5)); }

// Shifted a quarter turn to start at 0 and rise as `Sine` does: phase 0.25 gives 1, 0.75 gives -1.
double TriangleWave(double phase) { return 2 * std::abs(Saw(phase + 0.25)) - 1; }

double Decay(double time, double halfLife) { return std::exp2(-time / halfLife); }

double NoteFrequency(double note) { return 440 * std::exp2((note - 69) / 12); }

}  // namespace Velmora::Bake
