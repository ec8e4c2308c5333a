/*
 * Composes and renders the radio's songs from patterns written as text. MusicTracks calls Perform
 * for each entry of kSongs; Perform walks the passages of kForm, reads each pattern a sixteenth at
 * a time and mixes a drum hit or a Note into one long Sound. Degrees become MIDI notes through the
 * song's key and scale, so a tune and its chords move together when the key changes. Pattern
 * lengths matter, as a short pattern is repeated to fill its passage.
 */
#include "bake/car_sounds/music.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Velmora::Bake {
namespace {

constexpr int kStepsPerBar = 16;

// A pattern has a character for each sixteenth: a rest '.', a hold '-', a hit 'x', or a degree of the scale from '1'
// up, which goes on through '9' with 'a'. The bass counts its degrees from the chord's root.
struct Song {
  // A sixteenth lasts 15 / tempo seconds, so a bar at 100 takes 16 * 0.15 = 2.4 s.
  double tempo;  // beats a minute
  int key;       // the MIDI note of degree 1
  bool minor;
  double brightness;          // of the voices, 0..1
  // Looked up by the bar within a passage, so there must be one for each of its four bars.
  std::array<int, 4> chords;  // root degrees, counted from 0; a bar each
  // One bar each, so they sound four times in a passage. None may be empty, since the position is
  // taken modulo the length.
  std::string_view kick, snare, hat, bass, stabs;
  std::string_view verse, chorus;  // four bars each
};

// clang-format off
const Song kSongs[] = {
    {112, 60, false, 0.5, {0, 4, 5, 3},
     "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.xx", "1-..1.1-..1.5-1.", "x-.x-.x-..x-.x-.",
     "3-5-5-6-5---3-2-" "2---..2-3-5-2---" "3-6-6-8-6---5-3-" "4---3---1---....",
     "8---a-9-8-5---8-" "7---9-7-5---..5-" "6---8-a-a-9-8-6-" "8---6---5-6-8---"},
    {100, 57, true, 0.8, {0, 5, 2, 6},
     "x...x...x...x...", "....x.......x...", "..x...x...x...x.", "1.1.8.1.1.1.8.1.", "x-------x-------",
     "5-----8-7-5-3---" "6-----5-3---1---" "3-----5-7-5-3-5-" "4-------2---....",
     "8-8-a-c---a-8---" "a-8-6-8---..6-8-" "a-a-c-e---c-a---" "9---b---9-7-9---"},
    {84, 62, false, 0.15, {3, 2, 1, 0},
     "x......x..x.....", "....x.......x..x", "x.x.x.x.x.x.x.x.", "1-----.5-.1---..", "x-----x-----....",
     "..6-8-a---8-6---" "..5-7-9---7-5---" "..4-6-8---6-4-3-" "3-------....5---",
     "a---9-8-6---8-a-" "9---7-5-3---5-7-" "8---6-4-6-8-9-8-" "8-----------...."},
    {128, 64, true, 1, {0, 0, 5, 6},
     "x...x...x...x...", "....x.......x.x.", "x.xxx.xxx.xxx.xx", "..1-..1-..1-.18-", "x..x..x...x..x..",
     "1..1..3.5..5..4." "3..3..1.5---...." "6..6..5.3..3..1." "2..2..4.7---5---",
     "8-.8-.7-8-.a-.8-" "5-.5-.7-8---...." "8-.8-.6-8-.a-.8-" "9-.9-.7-4---7---"},
};
// clang-format on

// What plays in four bars.
struct Passage {
  bool drums;
  // Which of the song's tunes is played, or null for none. Bass and stabs play in either case.
  std::string_view Song::*tune;
};
constexpr Passage kForm[] = {{false, nullptr},      {true, &Song::verse},  {true, &Song::verse},
                             {true, &Song::chorus}, {true, &Song::chorus}, {false, &Song::verse}};

Sound Kick() {
  // The decaying part adds 2.6 turns at the start, so the pitch falls quickly to 48 Hz and gives
  // the drum its knock.
  return Sound(0.25, [](double t) { return Sine(48 * t + 2.6 * (1 - Decay(t, 0.018))) * Decay(t, 0.06); })
      .Fade(0, 0.05);
}

Sound Snare() {
  Sound snare = Noise(0.22, 5);
  snare.BandPass(2400, 0.6).Mix(Sound(0.22, [](double t) { return Sine(190 * t) * Decay(t, 0.02); }), 0, 0.6);
  return snare.Shape([](double t) { return Decay(t, 0.04); });
}

Sound Hat() {
  return Noise(0.07, 9).HighPass(7500).Shape([](double t) { return Decay(t, 0.012); });
}

// Two slightly detuned waves through a filter.
Sound Note(double midiNote, double seconds, double brightness, double halfLife) {
  constexpr double kRelease = 0.07, kDetune = 1.004;
  const double frequency = NoteFrequency(midiNote);
  // The release comes on top of the written length, so a note fades while the next one begins
  // instead of leaving a gap.
  Sound note(seconds + kRelease, [=](double t) {
    const double phase = frequency * t;
    // The factor 0.8 keeps a fifth of the triangle wave even at full brightness.
    return std::lerp(TriangleWave(phase), (Saw(phase) + Saw(phase * kDetune)) / 2, brightness * 0.8) *
           Decay(t, halfLife);
  });
  // The cutoff follows the pitch, at 2 to 6 times its frequency, so high notes are not duller than
  // low ones.
  return note.LowPass(frequency * (2 + 4 * brightness)).Fade(0.006, kRelease);
}

Sound Perform(const Song& song) {
  constexpr std::array kMajor = {0, 2, 4, 5, 7, 9, 11}, kMinor = {0, 2, 3, 5, 7, 8, 10};
  constexpr int kPassageSteps = 4 * kStepsPerBar;
  constexpr double kTail = 1.5;
  const double step = 15 / song.tempo;
  // Degrees count from 0 here and go up an octave every seven. In a major key of 60, 'a' is degree
  // 9: 60 + 12 + 4 = 76.
  auto pitch = [&](int degree) { return song.key + 12 * (degree / 7) + (song.minor ? kMinor : kMajor)[degree % 7]; };

  Sound mix(std::ssize(kForm) * kPassageSteps * step + kTail);
  const Sound kick = Kick(), snare = Snare(), hat = Hat();
  double start = 0;
  for (const Passage& passage : kForm) {
    // Calls `play(time, length, degree, chord)` for each note of a pattern, repeated through the passage.
    auto each = [&](std::string_view pattern, auto play) {
      for (size_t i = 0; i < kPassageSteps; ++i) {
        const size_t at = i % pattern.size();
        const char sign = pattern[at];
        // A hold needs no action of its own, as its steps were counted into the note before it.
        if (sign == '.' || sign == '-') continue;
        // Counts the sign and the holds after it, so "5---" lasts 4 steps. At the end of the
        // pattern the search finds nothing and the minimum stops the note there; it does not run
        // on into the repeat.
        const size_t steps = std::min(pattern.find_first_not_of('-', at + 1), pattern.size()) - at;
        // An 'x' also yields a degree, but a meaningless one, which the drums and stabs ignore.
        play(start + i * step, steps * step, sign <= '9' ? sign - '1' : sign - 'a' + 9, song.chords[i / kStepsPerBar]);
      }
    };
    auto drum = [&](std::string_view pattern, const Sound& hit, double gain) {
      if (passage.drums) each(pattern, [&](double time, double, int, int) { mix.Mix(hit, time, gain); });
    };
    drum(song.kick, kick, 0.8);
    drum(song.snare, snare, 0.5);
    drum(song.hat, hat, 0.14);
    each(song.bass, [&](double time, double length, int degree, int chord) {
      // The degree is added to the chord before the scale is applied, so the bass stays in key:
      // '5' over chord 4 is degree 8, two octaves down.
      mix.Mix(Note(pitch(chord + degree) - 24, length, 0.7, 0.5), time, 0.45);
    });
    each(song.stabs, [&](double time, double length, int, int chord) {
      // Every other degree from the root makes the triad. The modulo folds it into one octave, so
      // chord 5 plays degrees 5, 0 and 2 and the stabs do not leap about between chords.
      for (int third : {0, 2, 4})
        mix.Mix(Note(pitch((chord + third) % 7), length, song.brightness * 0.6, 0.6), time, 0.12);
    });
    if (passage.tune) {
      each(song.*passage.tune, [&](double time, double length, int degree, int) {
        const Sound note = Note(pitch(degree), length, song.brightness, 0.45);
        // A quiet echo follows three sixteenths later; kTail leaves room for the last ones.
        mix.Mix(note, time, 0.32).Mix(note, time + 3 * step, 0.09);
      });
    }
    start += kPassageSteps * step;
  }
  // The fade lasts 2.5 s, so it starts one second before the final bar is over and runs through
  // the tail.
  return mix.Normalize(1).Saturate(1.3).Fade(0.01, kTail + 1).Normalize(0.7);
}

}  // namespace

std::vector<Sound> MusicTracks() {
  std::vector<Sound> tracks;
  for (const Song& song : kSongs) tracks.push_back(Perform(song));
  return tracks;
}

}  // namespace Velmora::Bake
