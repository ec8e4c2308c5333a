// Everything that is heard in and around a vehicle.

#include <fmt/format.h>

#include "bake/car_sounds/engines.h"
#include "bake/car_sounds/music.h"
#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

// Added to a loop's length and then passed to Loop, so that the end can be blended into the start.
constexpr double kOverlap = 0.25;  // seconds

Sound Wind() {
  Sound wind = Noise(3 + kOverlap, 11);
  // Sine counts in whole turns, so this swell lasts 1.5 s and fits twice into the 3 s loop. A
  // period that did not divide 3 would make the loudness jump at the seam.
  wind.LowPass(700, 0.9).HighPass(90).Shape([](double t) { return 0.8 + 0.2 * Sine(t / 1.5); });
  return wind.Loop(kOverlap).Normalize();
}

// Played far below its own pitch, which rises with the speed.
Sound ReverseWhine() {
  // All three frequencies make whole turns in one second, so the end meets the start without an
  // overlap.
  return Sound(1, [](double t) { return Sine(2200 * t + 0.6 * Sine(60 * t)) + 0.4 * Sine(3300 * t); }).Normalize(0.5);
}

Sound BrakeHiss() {
  Sound hiss = Noise(1.5 + kOverlap, 12);
  // The second noise has its own seed, as the same one would only filter the same signal twice. It
  // is mixed in before Loop so that both layers are blended at the seam.
  hiss.BandPass(2600, 3).Mix(Noise(1.5 + kOverlap, 13).BandPass(400, 1.5), 0, 1.4);
  return hiss.Loop(kOverlap).Normalize(0.3);
}

Sound TyreSqueal() {
  constexpr double kSeconds = 2 + kOverlap;
  Sound squeal(kSeconds, [](double t) {
    // The wobbles are added to the phase, not the frequency, so a faster one bends the pitch more
    // for the same depth. The overtones are multiples of this phase and bend with it.
    const double phase = 860 * t + 1.3 * Sine(7 * t) + 0.5 * Sine(23 * t) + 0.25 * Sine(61 * t);
    return Sine(phase) + 0.35 * Sine(2 * phase) + 0.4 * Sine(1.31 * phase);
  });
  return squeal.Mix(Noise(kSeconds, 14).BandPass(1100, 4), 0, 5).Loop(kOverlap).Normalize(0.5);
}

// A rumble with stones in it.
Sound LooseGround(double rumble, int stones, uint32_t seed) {
  Sound ground = Noise(2 + kOverlap, seed);
  // Levelled to 1 before the stones go in, so that their gains of 0.4 to 1.6 mean the same for any
  // `rumble`.
  ground.LowPass(rumble).Loop(kOverlap).Normalize(1);
  Rng rng(seed);
  for (int i = 0; i < stones; ++i) {
    Sound stone = Noise(0.02, rng.Next());
    stone.BandPass(rng.Range(900.0f, 3200.0f), 3).Shape([](double t) { return Decay(t, 0.003); });
    ground.Mix(stone, rng.Range(0.0f, 2.0f), rng.Range(0.4f, 1.6f));
  }
  return ground.Normalize(0.55);
}

// A dull blow, and the ringing of `panels` pieces of metal.
Sound Impact(double seconds, double thump, int panels, uint32_t seed) {
  Rng rng(seed);
  // The 1 - Decay term adds one extra turn, nearly all of it in the first tenth of a second: the
  // blow starts above `thump` hertz and drops to it.
  Sound impact(seconds, [=](double t) { return Sine(thump * t + 1 - Decay(t, 0.02)) * Decay(t, seconds / 14); });
  for (int i = 0; i < panels; ++i) {
    Sound panel = Noise(seconds * 0.7, rng.Next());
    panel.BandPass(rng.Range(300.0f, 3800.0f), rng.Range(3.0f, 14.0f)).Shape([=](double t) {
      return Decay(t, seconds / 16);
    });
    // The first panel sounds with the blow. The product of two random values crowds the others
    // towards the start, and 0.28 + 0.7 of the length lets the latest one end inside the clip.
    impact.Mix(panel, i == 0 ? 0 : rng.Value() * rng.Value() * seconds * 0.28, 1.8);
  }
  return impact.Saturate(1.6).Fade(0.001, seconds / 4);
}

}  // namespace

void BakeCarSounds(const Folders& folders) {
  auto write = [&](const std::string& name, const Sound& sound) {
    WriteSound(folders.assets / "sounds" / (name + ".wav"), sound);
  };
  for (const auto& [name, sound] : EngineSounds()) write("engines/" + name, sound);
  write("car/wind", Wind());
  write("car/reverse", ReverseWhine());
  write("car/brake", BrakeHiss());
  write("car/skid_asphalt", TyreSqueal());
  write("car/skid_grass", LooseGround(450, 60, 15));
  write("car/skid_sand", LooseGround(1300, 260, 16));
  for (int i = 1; i <= 3; ++i) {
    // Higher numbers are heavier crashes: 1 lasts 0.7 s at 66 Hz with 8 panels, 3 lasts 1.1 s at
    // 48 Hz with 16.
    write(fmt::format("car/crash_{}", i), Impact(0.5 + 0.2 * i, 75 - 9 * i, 4 + 4 * i, 20 + i).Normalize(0.85));
  }
  for (int i = 1; i <= 3; ++i)
    write(fmt::format("car/gear_{}", i), Impact(0.16, 100 + 20 * i, 2, 30 + i).Normalize(0.45));
  int number = 0;
  for (const Sound& track : MusicTracks()) write(fmt::format("music/track_{}", ++number), track);
}

}  // namespace Velmora::Bake
