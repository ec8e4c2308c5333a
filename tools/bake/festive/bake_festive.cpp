// The festive season's content: the item hunt's candies, the New Year's tree and its gift, the prize strip's sounds
// and the music that plays at the trees.

#include <array>
#include <cmath>

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "bake/kit/sound.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

ModelData OneMesh(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// A wrapped sweet, a striped cane and a round lollipop, a metre or so across, so that one is seen from a car.
MeshData Candy(int variant) {
  MeshBuilder mesh;
  mesh.Scale(Vec3(1.8f)).Glow(0.35f);
  switch (variant) {
    case 0: {  // a sweet in twisted wrapping
      mesh.Smooth().Paint(kRed).Sphere({0, 0, 0}, {0.28f, 0.2f, 0.2f}, 12, 7);
      mesh.Smooth(false).Paint(kYellow);
      mesh.Mirrored([&] { mesh.Cone({0.24f, 0, 0}, {0.46f, 0, 0}, 0.04f, 0.16f, 8); });
      mesh.Paint(kWhite).Torus({0, 0, 0}, 0.2f, 0.025f, 14, 4);
      break;
    }
    case 1: {  // a cane with red and white bands
      constexpr int kBands = 8;
      for (int band = 0; band < kBands; ++band) {
        const float y0 = -0.35f + 0.07f * band, y1 = y0 + 0.07f;
        mesh.Paint(band % 2 == 0 ? kRed : kWhite).Cylinder({0, y0, 0}, {0, y1, 0}, 0.06f, 10);
      }
      for (int step = 0; step < 6; ++step) {
        const float a0 = glm::radians(180.0f * step / 6), a1 = glm::radians(180.0f * (step + 1) / 6);
        const Vec3 from(0.14f - 0.14f * std::cos(a0), 0.21f + 0.14f * std::sin(a0), 0);
        const Vec3 to(0.14f - 0.14f * std::cos(a1), 0.21f + 0.14f * std::sin(a1), 0);
        mesh.Paint(step % 2 == 0 ? kWhite : kRed).Cylinder(from, to, 0.06f, 10);
      }
      break;
    }
    default: {  // a lollipop: a striped disc on a stick
      mesh.Paint(kWhite).Cylinder({0, -0.4f, 0}, {0, 0, 0}, 0.025f, 6);
      const std::array colours{kPink, kPurple, kYellow, kTeal};
      for (int ring = 0; ring < 4; ++ring) {
        mesh.Paint(colours[ring])
            .Cylinder({0, 0.2f, -0.04f - 0.005f * ring}, {0, 0.2f, 0.04f + 0.005f * ring}, 0.26f - 0.06f * ring, 16);
      }
      break;
    }
  }
  return mesh.Take();
}

// A fir of four tiers on a stump, with a star on top and baubles that glow at night. About 9 m tall.
MeshData Tree() {
  MeshBuilder mesh;
  mesh.Paint(kBark).Cylinder({0, 0, 0}, {0, 1.4f, 0}, 0.35f, 8);
  mesh.Paint(kWood).Cylinder({0, 0, 0}, {0, 0.3f, 0}, 1.1f, 10);
  constexpr std::array<std::array<float, 3>, 4> kTiers{
      {{1.0f, 4.2f, 3.3f}, {3.0f, 5.8f, 2.6f}, {4.8f, 7.3f, 1.9f}, {6.4f, 8.7f, 1.2f}}};
  for (const auto& [bottom, top, radius] : kTiers) {
    mesh.Paint(kPine).Cone({0, bottom, 0}, {0, top, 0}, radius, 0, 11);
  }
  Rng rng(7);
  const std::array colours{kRed, kGold, kBlue, kPink, kSilver};
  mesh.Glow(0.8f);
  for (int bauble = 0; bauble < 34; ++bauble) {
    const auto tier = kTiers[static_cast<size_t>(bauble % 4)];
    const float height = rng.Range(0.15f, 0.7f);
    const float y = tier[0] + (tier[1] - tier[0]) * height;
    const float radius = tier[2] * (1 - height) + 0.08f;
    const float angle = rng.Range(0.0f, 6.2832f);
    mesh.Paint(colours[static_cast<size_t>(bauble) % colours.size()])
        .Sphere({std::sin(angle) * radius, y, std::cos(angle) * radius}, 0.16f, 6, 4);
  }
  mesh.Paint(kYellow).Glow(1);
  mesh.Sphere({0, 8.9f, 0}, 0.38f, 8, 5);
  for (int point = 0; point < 5; ++point) {
    const float angle = glm::radians(72.0f * point);
    mesh.Cone({0, 8.9f, 0}, {std::sin(angle) * 0.8f, 8.9f + std::cos(angle) * 0.8f, 0}, 0.16f, 0, 4);
  }
  mesh.Glow(0);
  // The gift under the tree, which opens in the New Year's window.
  mesh.Paint(kRed).Box({1.6f, 0.55f, 1.3f}, {1.0f, 0.8f, 1.0f});
  mesh.Paint(kGold).Box({1.6f, 0.55f, 1.3f}, {1.04f, 0.82f, 0.18f}).Box({1.6f, 0.55f, 1.3f}, {0.18f, 0.82f, 1.04f});
  mesh.Paint(kBlue).Box({-1.5f, 0.4f, 1.5f}, {0.7f, 0.5f, 0.7f});
  mesh.Paint(kWhite).Box({-1.5f, 0.4f, 1.5f}, {0.74f, 0.52f, 0.12f});
  return mesh.Take();
}

// A string of lamps that hangs between two posts, 8 m apart.
MeshData Garland() {
  MeshBuilder mesh;
  mesh.Paint(kCharcoal);
  for (const float x : {-4.0f, 4.0f}) mesh.Cylinder({x, 0, 0}, {x, 4.2f, 0}, 0.08f, 6);
  const std::array colours{kRed, kYellow, kGreen, kBlue, kPink};
  constexpr int kLamps = 15;
  for (int lamp = 0; lamp <= kLamps; ++lamp) {
    const float x = -4.0f + 8.0f * lamp / kLamps;
    const float sag = 0.9f * (1 - (x / 4) * (x / 4));
    mesh.Paint(kCharcoal).Glow(0);
    if (lamp < kLamps) {
      const float x1 = -4.0f + 8.0f * (lamp + 1) / kLamps;
      mesh.Beam({x, 4.1f - sag, 0}, {x1, 4.1f - 0.9f * (1 - (x1 / 4) * (x1 / 4)), 0}, 0.02f);
    }
    mesh.Paint(colours[static_cast<size_t>(lamp) % colours.size()]).Glow(1);
    mesh.Sphere({x, 3.95f - sag, 0}, 0.1f, 6, 4);
  }
  return mesh.Take();
}

// A short woody tick, as a cell passes the strip's mark.
Sound StripTick() {
  Sound tick(0.06, [](double t) { return Sine(1900 * t) * Decay(t, 0.006) + 0.5 * Sine(3100 * t) * Decay(t, 0.003); });
  return tick.Mix(Noise(0.06, 3).BandPass(2500, 2).Shape([](double t) { return Decay(t, 0.004); }), 0, 0.4)
      .Fade(0, 0.01)
      .Normalize(0.5);
}

// A rising arpeggio of bells, as a prize is shown.
Sound Bells(std::initializer_list<int> notes, double gap, double seconds) {
  Sound bells(seconds);
  double at = 0;
  for (const int note : notes) {
    const double frequency = NoteFrequency(note);
    bells.Mix(Sound(seconds - at,
                    [=](double t) {
                      return (Sine(frequency * t) + 0.4 * Sine(2.76 * frequency * t) * Decay(t, 0.1) +
                              0.2 * Sine(5.4 * frequency * t) * Decay(t, 0.04)) *
                             Decay(t, 0.35);
                    }),
              at);
    at += gap;
  }
  return bells.Fade(0.002, 0.2).Normalize(0.7);
}

// A gentle waltz of bells over a soft bass, in a loop of `bars` bars: the music at a tree.
Sound Carol(int variant, int bars) {
  constexpr double kBeat = 0.42;  // seconds; three to a bar
  const int key = variant == 0 ? 67 : 62;
  const std::array<std::array<int, 3>, 4> chords =
      variant == 0 ? std::array<std::array<int, 3>, 4>{{{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}}}
                   : std::array<std::array<int, 3>, 4>{{{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}}};
  Rng rng(120 + variant);
  std::vector<int> melody(static_cast<size_t>(bars) * 3);
  int degree = 2;
  for (int& note : melody) {
    degree = std::clamp(degree + rng.Range(-2, 3), 0, 7);
    note = degree;
  }
  constexpr std::array kMajor{0, 2, 4, 5, 7, 9, 11, 12}, kMinor{0, 2, 3, 5, 7, 8, 10, 12};
  const auto& scale = variant == 0 ? kMajor : kMinor;
  const double seconds = bars * 3 * kBeat;
  Sound carol(seconds + 0.3, [&](double t) {
    const int beat = static_cast<int>(t / kBeat) % (bars * 3);
    const double inBeat = std::fmod(t, kBeat);
    const auto& chord = chords[static_cast<size_t>(beat / 3) % chords.size()];
    double sample = 0;
    if (beat % 3 == 0)
      sample += 0.5 * Sine(NoteFrequency(key - 24 + chord[0]) * t) * Decay(inBeat, 0.3);
    else
      for (const int note : chord)
        sample += 0.1 * TriangleWave(NoteFrequency(key - 12 + note) * t) * Decay(inBeat, 0.12);
    const double bell = NoteFrequency(key + scale[static_cast<size_t>(melody[static_cast<size_t>(beat)])]);
    sample += 0.35 * (Sine(bell * t) + 0.3 * Sine(2.76 * bell * t) * Decay(inBeat, 0.06)) * Decay(inBeat, 0.25);
    return sample;
  });
  return carol.Loop(0.3).Normalize(0.7);
}

}  // namespace

void BakeFestive(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  for (int variant = 0; variant < 3; ++variant) {
    WriteModel(out / "models/festive" / ("candy_" + std::to_string(variant) + ".glb"), OneMesh(Candy(variant)));
  }
  WriteModel(out / "models/festive/tree.glb", OneMesh(Tree()));
  WriteModel(out / "models/festive/garland.glb", OneMesh(Garland()));
  const std::filesystem::path sounds = out / "sounds/festive";
  WriteSound(sounds / "strip_tick.wav", StripTick());
  WriteSound(sounds / "prize.wav", Bells({72, 76, 79, 84}, 0.09, 1.6));
  WriteSound(sounds / "hunt_start.wav", Bells({67, 72, 76, 79, 84, 88}, 0.07, 1.4));
  WriteSound(sounds / "carol_0.wav", Carol(0, 16));
  WriteSound(sounds / "carol_1.wav", Carol(1, 16));
}

}  // namespace Velmora::Bake
