// What is heard at the casino's tables and at the car carousel outside it.

#include <array>
#include <cmath>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/kit/sound.h"

namespace Velmora::Bake {
namespace {

constexpr double kOverlap = 0.25;  // seconds

// A bright struck note: a bell-like pair of partials that dies away.
double Chime(double frequency, double t, double halfLife) {
  if (t < 0) return 0;
  return (Sine(frequency * t) + 0.45 * Sine(2.76 * frequency * t) * Decay(t, halfLife / 3)) * Decay(t, halfLife);
}

// The tick of the ball's light jumping to another cell: a short wooden click.
Sound RouletteCell() {
  Sound tick = Noise(0.06, 41);
  tick.BandPass(2300, 4).Shape([](double t) { return Decay(t, 0.006); });
  tick.Mix(Sound(0.06, [](double t) { return Sine(1250 * t) * Decay(t, 0.008); }), 0, 0.5);
  return tick.Fade(0.0005, 0.01).Normalize(0.25);
}

// A rising major arpeggio and a held chord, for a bet that won.
Sound RouletteWin() {
  constexpr std::array kNotes{72, 76, 79, 84};
  Sound win(1.8);
  for (size_t i = 0; i < kNotes.size(); ++i) {
    const double at = 0.09 * static_cast<double>(i);
    const double frequency = NoteFrequency(kNotes[i]);
    win.Mix(Sound(1.8 - at, [=](double t) { return Chime(frequency, t, i + 1 == kNotes.size() ? 0.35 : 0.12); }), at,
            0.5);
  }
  for (const int note : {60, 64, 67})
    win.Mix(Sound(1.4, [=](double t) { return TriangleWave(NoteFrequency(note) * t) * Decay(t, 0.4); }), 0.36, 0.2);
  return win.Fade(0.002, 0.3).Normalize(0.7);
}

// The giveaway wheel's spin: a drum roll under a climbing figure, with the clatter of the wheel's pins slowing down,
// and a chord at the end, `seconds` long (the server's spin phase).
Sound GiveawaySpin(double seconds) {
  constexpr std::array kFigure{0, 4, 7, 12, 7, 4};
  Sound spin(seconds, [=](double t) {
    const double step = 0.125;
    const int n = static_cast<int>(t / step);
    const double in = t - n * step;
    const int quarter = std::min(static_cast<int>(t / (seconds / 4)), 3);
    const int climb = quarter * 2;
    const double inQuarter = t - quarter * seconds / 4;
    const double lead = Chime(NoteFrequency(67 + climb + kFigure[n % kFigure.size()]), in, 0.07);
    const double bass =
        0.5 * Sine(NoteFrequency(43 + climb) * inQuarter) * (0.6 + 0.4 * Decay(std::fmod(t, 0.5), 0.12));
    return 0.35 * lead + bass;
  });
  Sound roll = Noise(seconds, 42);
  roll.BandPass(900, 0.8).Shape([](double t) { return 0.3 + 0.3 * Decay(std::fmod(t, 0.06), 0.01); });
  spin.Mix(roll, 0, 0.5);
  // The pins: quick at first, then further apart as the wheel slows.
  double at = 1.0, gap = 0.045;
  int seed = 100;
  while (at < seconds - 0.6) {
    Sound pin = Noise(0.03, ++seed);
    pin.BandPass(3100, 5).Shape([](double t) { return Decay(t, 0.004); });
    spin.Mix(pin, at, 0.9);
    at += gap;
    if (at > seconds * 0.55) gap *= 1.06;
  }
  Sound chord(0.9);
  for (const int note : {72, 76, 79})
    chord.Mix(Sound(0.9, [=](double t) { return Chime(NoteFrequency(note), t, 0.25); }), 0, 0.4);
  spin.Mix(chord, seconds - 0.9);
  return spin.Fade(0.05, 0.05).Normalize(0.6);
}

// The carousel's turn: the hum of its motor and the rattle of its rim's rollers, a loop whose volume the game follows
// with the spin.
Sound CarouselSpin() {
  constexpr double kSeconds = 2 + kOverlap;
  Sound hum(kSeconds,
            [](double t) { return Sine(55 * t + 0.3 * Sine(3 * t)) + 0.5 * Sine(110 * t) + 0.2 * Saw(165 * t); });
  hum.LowPass(400);
  Sound rattle = Noise(kSeconds, 43);
  rattle.BandPass(1800, 2).Shape([](double t) { return 0.4 + 0.6 * Decay(std::fmod(t, 0.125), 0.012); });
  return hum.Mix(rattle, 0, 0.6).Loop(kOverlap).Normalize(0.3);
}

// A fanfare at the start of the spin: two rising calls and a held chord.
Sound CarouselStart() {
  auto brass = [](double frequency, double length) {
    return Sound(length, [=](double t) {
      const double swell = std::min(t / 0.03, 1.0) * (t > length - 0.08 ? (length - t) / 0.08 : 1);
      return (Saw(frequency * t) * 0.5 + Sine(frequency * t)) * swell;
    });
  };
  Sound start(2.0);
  const std::array<std::pair<int, double>, 4> kCalls{{{67, 0}, {67, 0.16}, {72, 0.32}, {76, 0.5}}};
  for (const auto& [note, at] : kCalls) start.Mix(brass(NoteFrequency(note), 0.14), at, 0.5);
  for (const int note : {72, 76, 79}) start.Mix(brass(NoteFrequency(note), 1.2), 0.7, 0.3);
  return start.LowPass(3500).Fade(0.002, 0.4).Normalize(0.45);
}

// The fairground tune that plays around the platform: an organ's waltz, looped.
Sound CarouselBackground() {
  constexpr double kBeat = 60.0 / 168;  // a waltz's beat, seconds
  constexpr int kBars = 16;
  constexpr std::array<std::array<int, 3>, 4> kChords{{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
  // A note of the tune for each beat, counted from the chord's root; -1 holds the note before.
  constexpr std::array<int, kBars * 3> kTune{7,  9,  7,  4, -1, 4,  12, 11, 9, 7, -1, -1, 5,  7, 9,  4,
                                             -1, 2,  0,  2, 4,  7,  -1, -1, 7, 9, 7,  4,  -1, 4, 12, 14,
                                             12, 11, -1, 7, 9,  11, 12, 7,  4, 2, 0,  -1, -1, 0, -1, -1};
  const double seconds = kBars * 3 * kBeat;
  // An organ pipe's partials over a phase counted in turns.
  auto organ = [](double phase) {
    return Sine(phase) + 0.5 * Sine(2 * phase) + 0.3 * Sine(4 * phase) + 0.15 * TriangleWave(phase);
  };
  Sound tune(seconds + kOverlap, [&](double t) {
    const int beat = static_cast<int>(t / kBeat) % (kBars * 3);
    const double inBeat = std::fmod(t, kBeat);
    const auto& chord = kChords[(beat / 3) % 4];
    // Each note starts softly from its own phase, so that a change of note does not click.
    const double attack = std::min(inBeat / 0.01, 1.0);
    double sample = 0;
    if (beat % 3 == 0) {
      sample += 0.6 * Sine(NoteFrequency(chord[0] - 24) * inBeat) * Decay(inBeat, 0.15) * attack;
    } else {
      for (const int note : chord)
        sample += 0.12 * organ(NoteFrequency(note - 12) * inBeat) * Decay(inBeat, 0.1) * attack;
    }
    int held = beat;
    while (held > 0 && kTune[held] < 0) --held;
    const double since = std::fmod(t, kBars * 3 * kBeat) - held * kBeat;
    const double frequency = NoteFrequency(kChords[(held / 3) % 4][0] + 12 + kTune[held]);
    const double vibrato = 0.02 * Sine(5.5 * since);  // turns
    sample += 0.3 * organ(frequency * since + vibrato) * (0.7 + 0.3 * Decay(since, 0.2)) * std::min(since / 0.01, 1.0);
    return sample;
  });
  return tune.LowPass(2800).Loop(kOverlap).Normalize(0.35);
}

}  // namespace

void BakeCasinoSounds(const Folders& folders) {
  auto write = [&](const std::string& name, const Sound& sound) {
    WriteSound(folders.assets / "sounds" / (name + ".wav"), sound);
  };
  write("casino/roulette_cell", RouletteCell());
  write("casino/roulette_win", RouletteWin());
  write("casino/giveaway_spin", GiveawaySpin(8));
  write("carousel/spin", CarouselSpin());
  write("carousel/start", CarouselStart());
  write("carousel/background", CarouselBackground());
}

}  // namespace Velmora::Bake
