/*
 * Synthesizes the clips of the items from filtered noise and tones. Each function starts with one
 * long layer, mixes further layers or a scatter of short grains into it, and ends with a fade and
 * a normalization to the clip's own level. The seeds are fixed numbers, offset by the variant
 * where there is one, so a clip comes out the same on each bake. Frequency times time goes
 * straight into Sine, so its phase counts cycles, not radians.
 */
#include "bake/items/item_sounds.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace Velmora::Bake {

// A hiss with sparks crackling in it.
Sound FuseSound() {
  constexpr double kSeconds = 3;
  Sound fuse = Noise(kSeconds, 31);
  fuse.BandPass(3200, 1.2).Shape([](double t) { return 0.35 + 0.1 * Sine(t * 3.1); });
  Rng rng(32);
  for (int i = 0; i < 90; ++i) {
    Sound spark = Noise(0.012, rng.Next());
    spark.HighPass(1800).Shape([](double t) { return Decay(t, 0.002); });
    // The latest start is 2.98 s, so a spark of 0.012 s still ends within the clip.
    fuse.Mix(spark, rng.Range(0.0f, static_cast<float>(kSeconds - 0.02)), rng.Range(0.6f, 1.5f));
  }
  return fuse.Fade(0.05, 0.2).Normalize(0.5);
}

// A whistle that climbs as the rocket rises.
Sound RocketFlySound(int variant) {
  const double seconds = 1.3 + 0.25 * variant;
  const double from = 900 + 250 * variant, to = 2600 + 300 * variant;
  Sound whistle(seconds, [=](double t) {
    // The phase is the integral of a pitch that rises evenly. Variant 0 climbs from 900 to 2600 Hz
    // in 1.3 s and ends at 1170 + 1105 = 2275 cycles. Multiplying the momentary pitch by t instead
    // would overshoot to 4300 Hz.
    const double phase = from * t + (to - from) * t * t / (2 * seconds);
    return Sine(phase) + 0.25 * Sine(2 * phase);
  });
  whistle.Mix(Noise(seconds, 40 + variant).BandPass(2400, 1), 0, 0.8);
  return whistle.Fade(0.05, 0.3).Normalize(0.45);
}

// A boom that rolls away, with the crackle of the stars after it.
Sound RocketBangSound(int variant) {
  constexpr double kSeconds = 2.6;
  // The extra phase grows fastest at the start, so the boom drops in pitch and settles at 55 Hz.
  Sound bang(kSeconds, [](double t) { return Sine(55 * t + 2 * (1 - Decay(t, 0.05))) * Decay(t, 0.16); });
  bang.Mix(Noise(kSeconds, 50 + variant).LowPass(900).Shape([](double t) { return Decay(t, 0.22); }), 0, 2);
  Rng rng(60 + variant);
  for (int i = 0; i < 60; ++i) {
    Sound crackle = Noise(0.01, rng.Next());
    crackle.HighPass(2500).Shape([](double t) { return Decay(t, 0.0015); });
    // The product of two random values favours small ones, so the crackle is dense at first and
    // thins out. Two halves give 0.35 + 0.25 * 1.8 = 0.8 s.
    const float at = 0.35f + rng.Value() * rng.Value() * 1.8f;
    // A second, constant gain on top of the grain's own envelope makes late crackles quieter.
    crackle.Shape([=](double) { return Decay(at, 0.9); });
    bang.Mix(crackle, at, rng.Range(0.5f, 1.4f));
  }
  return bang.Saturate(1.3).Fade(0.002, 0.5).Normalize(0.9);
}

// Snow falling apart: a soft puff and a scatter of clumps.
Sound SnowBurstSound() {
  constexpr double kSeconds = 1.2;
  Sound puff = Noise(kSeconds, 70);
  puff.LowPass(1400).Shape([](double t) { return Decay(t, 0.12); });
  Rng rng(71);
  for (int i = 0; i < 14; ++i) {
    Sound clump = Noise(0.06, rng.Next());
    clump.BandPass(rng.Range(500.0f, 1300.0f), 2).Shape([](double t) { return Decay(t, 0.015); });
    puff.Mix(clump, 0.15 + rng.Value() * 0.8, rng.Range(0.3f, 0.8f));
  }
  return puff.Fade(0.003, 0.2).Normalize(0.7);
}

// A hollow knock as the shell cracks, and a wet splatter.
Sound PumpkinBurstSound() {
  constexpr double kSeconds = 1.1;
  Sound knock(kSeconds, [](double t) { return (Sine(180 * t) + 0.5 * Sine(410 * t)) * Decay(t, 0.03); });
  // The layers enter one after another: the knock at once, the crack after 10 ms, the splatter
  // after 60 ms.
  knock.Mix(Noise(kSeconds, 80).BandPass(700, 1.5).Shape([](double t) { return Decay(t, 0.08); }), 0.01, 1.2);
  knock.Mix(Noise(kSeconds, 81).LowPass(2200).Shape([](double t) { return Decay(t, 0.18); }), 0.06, 0.6);
  return knock.Saturate(1.2).Fade(0.001, 0.2).Normalize(0.8);
}

// Four chords a bar at 120 beats a minute, with a walking bass, a plucked melody and a light beat.
Sound JukeboxTune(double seconds) {
  constexpr double kBeat = 0.5;
  constexpr std::array<std::array<int, 3>, 4> kChords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  constexpr std::array kScale{0, 2, 4, 7, 9, 12, 14, 16};
  Rng rng(90);
  std::array<int, 64> melody{};
  // A -1 marks a rest. The 64 eighths last 16 s, two rounds of the chords.
  for (int& note : melody) note = rng.Chance(0.2f) ? -1 : kScale[rng.Range(0, static_cast<int>(kScale.size()))];
  auto pluck = [](double frequency, double t) {
    return (Saw(frequency * t) * 0.4 + Sine(frequency * t)) * Decay(t, 0.18);
  };
  Sound tune(seconds, [&](double t) {
    // A chord holds for four beats, or 2 s. At t = 2.6 the beat is 5, inBeat is 0.1 and the chord
    // is the second one.
    const int beat = static_cast<int>(t / kBeat);
    const double inBeat = t - beat * kBeat;
    const auto& chord = kChords[(beat / 4) % 4];
    double sample = 0;
    for (const int note : chord)
      sample += 0.12 * TriangleWave(NoteFrequency(note) * t) * (0.6 + 0.4 * Decay(inBeat, 0.2));
    // Root and fifth alternate two octaves down: 36 and 43 under the first chord.
    const int bass = chord[beat % 2 == 0 ? 0 : 2] - 24;
    sample += 0.35 * Sine(NoteFrequency(bass) * t) * Decay(inBeat, 0.25);
    const int eighth = static_cast<int>(t / (kBeat / 2));
    const double inEighth = t - eighth * kBeat / 2;
    const int note = melody[eighth % melody.size()];
    // Steps from 12 up fold back an octave, so 14 plays as 2, or note 74 over the first chord.
    // That keeps the tune within a narrow range.
    if (note >= 0) sample += 0.25 * pluck(NoteFrequency(chord[0] + 12 + note - (note >= 12 ? 12 : 0)), inEighth);
    // This is std::sin, which takes radians: 9000 per second is a click of about 1430 Hz.
    if (beat % 2 == 1) sample += 0.15 * std::sin(inBeat * 9000) * Decay(inBeat, 0.02);
    sample += 0.4 * Sine(60 * inBeat) * Decay(inBeat, 0.04) * (beat % 2 == 0);
    return sample;
  });
  return tune
      .Mix(Noise(seconds, 91).HighPass(7000).Shape([&](double t) {
        const double inEighth = std::fmod(t, kBeat / 2);
        return 0.15 * Decay(inEighth, 0.01);
      }))
      .Fade(0.05, 1.5)
      .Normalize(0.8);
}

}  // namespace Velmora::Bake
