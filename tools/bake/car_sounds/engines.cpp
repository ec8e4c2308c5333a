/*
 * Synthesises the running loops and the start sound of each vehicle engine. A combustion engine is
 * built from single exhaust puffs: Firing makes one, Running strings them into a loop and Starting
 * spaces them unevenly as the engine catches. The electric motor has no puffs, so Whine and Chime
 * take their place. EngineSounds runs them all for a fixed set of loads and revs and names the
 * clips. Revs change the tone but not the firing rate, which is why the loops of one engine stay
 * in step.
 */
#include "bake/car_sounds/engines.h"

#include <cmath>

#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

constexpr double kLoopSeconds = 1.5;
// Up to four loops sound together.
constexpr double kLoopPeak = 0.42;

struct Engine {
  const char* name;
  // Must be whole, so that the loop ends where the firing order starts again. With `firings` it
  // sets the pitch: "four" has 30 * 4 = 120 firings in 1.5 s, or 80 a second.
  int cycles;                   // runs through the firing order in one loop
  std::vector<double> firings;  // the strength of each cylinder; unevenness is what burbles
  double boom, rasp;            // Hz; the exhaust's low and high resonance
  double clatter;               // share of noise
};

const Engine kEngines[] = {
    {"twin", 42, {1, 0.7}, 150, 620, 0.35},
    {"four", 30, {1, 0.8, 0.92, 0.74}, 130, 520, 0.25},
    {"six", 30, {1, 0.86, 0.95, 0.8, 0.97, 0.84}, 150, 700, 0.2},
    {"eight", 21, {1, 0.45, 0.9, 0.95, 0.4, 1, 0.55, 0.5}, 85, 380, 0.25},
    {"twelve", 27, {1, 0.75, 0.9, 0.7, 1, 0.8, 0.85, 0.65, 0.95, 0.8, 0.9, 0.7}, 210, 1050, 0.2},
    {"diesel", 15, {1, 0.8, 0.95, 0.7, 0.9, 0.85}, 80, 330, 0.6},
    {"outboard", 45, {1, 0.85, 0.7}, 170, 800, 0.45},
};

// One puff of the exhaust. Both `load` and `revs` run 0..1, and both make it brighter.
Sound Firing(const Engine& engine, double load, double revs, uint32_t seed) {
  constexpr double kSeconds = 0.06;
  // Revs add bite only under load: it is 0.12 at no load whatever the revs, 0.57 at full load and
  // no revs, and 0.92 with both at 1.
  const double bite = 0.12 + 0.45 * load + 0.35 * revs * load;
  Sound puff(kSeconds, [&](double t) {
    return Sine(engine.boom * t) * Decay(t, 0.006) + bite * Sine(engine.rasp * (1 + 0.3 * revs) * t) * Decay(t, 0.002);
  });
  Sound noise = Noise(kSeconds, seed);
  noise.BandPass(900 + 900 * revs, 0.8).Shape([](double t) { return Decay(t, 0.003); });
  return puff.Mix(noise, 0, engine.clatter * (0.8 + load)).LowPass(1200 + 2600 * load).HighPass(35).Fade(0, 0.01);
}

Sound Running(const Engine& engine, double load, double revs) {
  // Mixes load and revs into the seed so that the loops of one engine differ in their jitter:
  // "four" gets 130 for low_on and 1130 for high_on.
  Rng rng(static_cast<uint64_t>(engine.cycles + 100 * load + 1000 * revs));
  const size_t count = engine.firings.size() * static_cast<size_t>(engine.cycles);
  const double interval = kLoopSeconds / static_cast<double>(count);
  Sound loop(kLoopSeconds);
  for (size_t i = 0; i < count; ++i) {
    const double strength = engine.firings[i % engine.firings.size()] * rng.Range(0.85f, 1.0f);
    // Each time is worked out from `i`, so the delay of up to 4% of an interval never adds up and
    // the loop keeps its pitch.
    loop.Mix(Firing(engine, load, revs, rng.Next()), (static_cast<double>(i) + rng.Range(0.0f, 0.04f)) * interval,
             strength);
  }
  // The first Normalize gives Saturate the same input level for every engine; the last sets the
  // peak, from 0.252 at no load to 0.42 at full load.
  return loop.Normalize(1).Saturate(1 + 1.2 * load).Normalize(kLoopPeak * (0.6 + 0.4 * load));
}

// The starter turns the engine over; it catches, flares and settles.
Sound Starting(const Engine& engine) {
  constexpr double kCatch = 0.55, kEnd = 1.35, kCrankRate = 9;
  Sound start(kEnd + 0.1);
  Sound starter(kCatch + 0.1, [](double t) {
    return Saw(150 * t + 1.2 * Sine(kCrankRate * t)) * (0.6 + 0.4 * Sine(kCrankRate * t));
  });
  start.Mix(starter.BandPass(900, 1.2).Fade(0.02, 0.1), 0, 0.7);
  Rng rng(1);
  // Five weak puffs, one for each turn of the starter's wobble, before the engine catches at 0.55
  // s.
  for (double t = 0.05; t < kCatch; t += 1 / kCrankRate) start.Mix(Firing(engine, 0, 0, rng.Next()), t, 0.5);

  const double rate = static_cast<double>(engine.firings.size()) * engine.cycles / kLoopSeconds;
  size_t cylinder = 0;
  for (double t = kCatch; t < kEnd;) {
    // A bell curve with its peak of 1 at 0.75 s. The firing rate follows it, from about 0.82 of
    // the running rate at the catch to 1.2 at the peak and 0.6 at the end.
    const double flare = std::exp(-std::pow((t - kCatch - 0.2) / 0.2, 2));
    start.Mix(Firing(engine, flare, 0.3, rng.Next()), t,
              engine.firings[cylinder++ % engine.firings.size()] * (0.5 + 0.5 * flare));
    t += 1 / (rate * (0.6 + 0.6 * flare));
  }
  return start.Fade(0, 0.3).Normalize(0.6);
}

// Each frequency, the 6 Hz wobble included, makes whole turns in 1.5 s, so the loop closes without
// a seam. Changing one or kLoopSeconds must keep that true.
Sound Whine(double load, double revs) {
  return Sound(kLoopSeconds,
               [=](double t) {
                 return Sine(120 * t) + 0.5 * Sine(360 * t + 0.05 * Sine(6 * t)) + (0.1 + 0.3 * revs) * Sine(900 * t) +
                        0.15 * load * Sine(1440 * t);
               })
      .Normalize(0.05 + 0.11 * load);
}

Sound Chime() {
  Sound chime(1);
  double at = 0;
  for (int note : {72, 76, 79}) {
    const Sound bell(0.7, [=](double t) { return Sine(NoteFrequency(note) * t) * Decay(t, 0.11); });
    // Fade changes the sound it is called on, hence the copy of the const bell. The last note
    // starts at 0.27 s and ends at 0.97 s, just inside the clip.
    chime.Mix(Sound(bell).Fade(0.005, 0.1), at += 0.09);
  }
  return chime.Normalize(0.3);
}

}  // namespace

std::map<std::string, Sound> EngineSounds() {
  std::map<std::string, Sound> clips;
  // Seven loops for an engine: idle, and three layers of revs each at full load and at none. Idle
  // differs from low_off only by its load of 0.15.
  auto addLoops = [&](const std::string& name, const std::function<Sound(double load, double revs)>& running) {
    clips[name + "/idle"] = running(0.15, 0);
    for (auto [layer, revs] : {std::pair("/low", 0.0), {"/medium", 0.5}, {"/high", 1.0}}) {
      clips[name + layer + "_on"] = running(1, revs);
      clips[name + layer + "_off"] = running(0, revs);
    }
  };
  for (const Engine& engine : kEngines) {
    addLoops(engine.name, [&](double load, double revs) { return Running(engine, load, revs); });
    clips[std::string(engine.name) + "/start"] = Starting(engine);
  }
  addLoops("electric", Whine);
  clips["electric/start"] = Chime();
  return clips;
}

}  // namespace Velmora::Bake
