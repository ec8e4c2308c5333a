#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::Bake {

inline constexpr int kSampleRate = 32000;  // Hz

// A mono sound under construction: samples in -1..1 at `kSampleRate`. Times are seconds, frequencies Hz.
class Sound {
 public:
  explicit Sound(double seconds = 0);
  // Samples `wave(time)` from time 0 on, in order.
  Sound(double seconds, const std::function<double(double)>& wave);

  double Seconds() const;
  const std::vector<float>& Samples() const { return _samples; }

  // Adds another sound from a given time on. What runs past the end wraps to the start, as a loop needs.
  Sound& Mix(const Sound& other, double at = 0, double gain = 1);
  // Multiplies by `gain(time)`.
  Sound& Shape(const std::function<double(double)>& gain);
  Sound& Fade(double in, double out);
  Sound& LowPass(double cutoff, double resonance = 0.7);
  Sound& HighPass(double cutoff, double resonance = 0.7);
  Sound& BandPass(double centre, double resonance);
  // Rounds the peaks off, which adds grit; `drive` 1 is gentle.
  Sound& Saturate(double drive);
  Sound& Normalize(double peak = 0.9);
  // Cuts the tail off and blends it into the start, so that the end runs into the start without a click.
  Sound& Loop(double overlap);

  // The bytes of a 16-bit PCM WAV file.
  std::vector<uint8_t> ToWav() const;

 private:
  Sound& Filter(double frequency, double resonance, double low, double band, double high);

  std::vector<float> _samples;
};

// White noise; the same seed gives the same samples everywhere.
Sound Noise(double seconds, uint32_t seed = 1);

// Waves over a phase counted in turns: Sine(440 * time).
double Sine(double phase);
double Saw(double phase);
double TriangleWave(double phase);

// Falls from 1 by half every `halfLife`.
double Decay(double time, double halfLife);
// The frequency of a MIDI note: 69 is the A of 440 Hz.
double NoteFrequency(double note);

}  // namespace Velmora::Bake
