#include "bake/characters/props.h"

#include "bake/characters/body.h"
#include "bake/kit/palette.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

namespace P = Palette;

void Shaft(MeshBuilder& mesh, float from, float to) {
  mesh.Paint(P::kWood).Cylinder({0, 0, from}, {0, 0, to}, 0.017f, 6);
}

}  // namespace

MeshData BuildHandItem(HandItem item) {
  constexpr Vec3 kGrip(-0.028f, -0.08f, 0);
  MeshBuilder mesh;
  mesh.Glow(kNightFill).Move(kGrip);
  switch (item) {
    case HandItem::None: break;
    case HandItem::Axe:
      Shaft(mesh, -0.1f, 0.6f);
      mesh.Paint(P::kRed).Taper({0, -0.09f, 0.53f}, {0.018f, 0.12f}, {0, 0.04f, 0.53f}, {0.045f, 0.08f});
      mesh.Paint(P::kSilver).Taper({0, -0.14f, 0.53f}, {0.002f, 0.16f}, {0, -0.09f, 0.53f}, {0.018f, 0.12f});
      break;
    case HandItem::Shovel:
      Shaft(mesh, -0.3f, 0.62f);
      mesh.Cylinder({0, -0.06f, -0.3f}, {0, 0.06f, -0.3f}, 0.017f, 6);
      mesh.Paint(P::kGrey).ExtrudeAcross({{0.6f, -0.1f}, {0.8f, -0.09f}, {0.89f, 0}, {0.8f, 0.09f}, {0.6f, 0.1f}},
                                         -0.006f, 0.006f);
      break;
    case HandItem::Pickaxe:
      Shaft(mesh, -0.1f, 0.64f);
      for (const float side : {-1.0f, 1.0f})
        mesh.Paint(P::kSlate).Cone({0, 0, 0.6f}, {0, 0.27f * side, 0.53f}, 0.034f, 0, 4);
      break;
    case HandItem::Hammer:
      Shaft(mesh, -0.07f, 0.27f);
      mesh.Paint(P::kSlate).BevelBox({0, 0, 0.26f}, {0.055f, 0.14f, 0.055f}, 0.008f);
      break;
    case HandItem::Phone:
      mesh.Paint(P::kCharcoal).BevelBox({0, -0.02f, 0}, {0.012f, 0.16f, 0.082f}, 0.004f);
      mesh.Paint(P::kSky).Glow(1).Box({-0.005f, -0.02f, 0}, {0.004f, 0.142f, 0.07f});
      break;
  }
  return mesh.Take();
}

MeshData BuildCementBag() {
  MeshBuilder mesh;
  mesh.Glow(kNightFill).Paint(P::kSand).BevelBox({0, 0.045f, 0}, {0.42f, 0.09f, 0.26f}, 0.028f);
  mesh.Paint(P::kSlate).BevelBox({0, 0.045f, 0}, {0.16f, 0.094f, 0.264f}, 0.028f);
  return mesh.Take();
}

MeshData BuildCarriedLog() {
  MeshBuilder mesh;
  mesh.Glow(kNightFill).Paint(P::kBark).Cylinder({-0.32f, 0.065f, 0}, {0.32f, 0.065f, 0}, 0.065f, 7);
  mesh.Paint(P::kWood).Disc({0.321f, 0.065f, 0}, kRight, 0.05f, 7).Disc({-0.321f, 0.065f, 0}, -kRight, 0.05f, 7);
  return mesh.Take();
}

MeshData BuildCarriedStone() {
  MeshBuilder mesh;
  mesh.Glow(kNightFill).Paint(P::kRock).Sphere({0, 0.06f, 0}, {0.17f, 0.065f, 0.12f}, 6, 4);
  return mesh.Take();
}

MeshData BuildCarriedSapling() {
  MeshBuilder mesh;
  mesh.Glow(kNightFill).Paint(P::kTerracotta).Cone({0, 0, 0}, {0, 0.1f, 0}, 0.045f, 0.06f, 7);
  mesh.Paint(P::kEarth).Disc({0, 0.095f, 0}, kUp, 0.055f, 7);
  mesh.Paint(P::kLeaf).Cone({0, 0.09f, 0}, {0, 0.32f, 0}, 0.07f, 0, 6);
  return mesh.Take();
}

Sound MakeFootstep(int number) {
  constexpr double kSeconds = 0.22;
  const auto seed = static_cast<uint32_t>(number + 1);
  Rng rng(seed);
  const double pitch = rng.Range(0.85f, 1.2f), toeDelay = rng.Range(0.045f, 0.07f);
  const auto knock = [&](uint32_t noise, double centre, double halfLife) {
    return Noise(kSeconds / 2, noise)
        .BandPass(centre * pitch, 1.1)
        .Shape([=](double t) { return Decay(t, halfLife); })
        .Normalize();
  };
  Sound step(kSeconds, [=](double t) { return 0.5 * Sine(95 * pitch * t) * Decay(t, 0.012); });
  step.Mix(knock(seed, 650, 0.008), 0, 0.8).Mix(knock(seed + 100, 2400, 0.014), toeDelay, 0.25);
  return step.Fade(0.001, 0.04).Normalize(0.4);
}

}  // namespace Velmora::Bake
