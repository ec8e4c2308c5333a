/*
 * Draws a spoiler by looking up its model name in a table of functions, each of which fills an
 * empty Coachwork whose mesh is returned. Outlines are pairs of z and height, with negative z
 * towards the rear, and most parts are extruded across the car. Feet reach below zero so that they
 * sink into the deck.
 */
#include "bake/vehicles/spoilers.h"

#include <map>

#include "bake/vehicles/drawing.h"

namespace Velmora::Bake {
namespace {

constexpr float kHalf = kSpoilerHalfSpan;

// The section is drawn for a chord of 1 and then scaled and moved to the nose. With the nose at
// (0.08, 0.13) and a chord of 0.26, the trailing edge lands at z -0.18, height 0.198.
void Aerofoil(MeshBuilder& layer, Vec2 nose, float chord, float halfSpan) {
  Outline section = {{0, 0}, {-0.25f, 0.06f}, {-0.65f, 0.1f}, {-1, 0.26f}, {-0.7f, -0.02f}, {-0.25f, -0.08f}};
  for (Vec2& point : section) point = nose + point * chord;
  layer.ExtrudeAcross(section, -halfSpan, halfSpan);
}

void Lip(Coachwork& part) {
  // The three corners keep their order in each cut, as the loft needs. The outer cuts are lower
  // and 0.04 further forward, which sweeps the tips.
  auto cut = [](float x, float height, float z) {
    return Ring{{x, -0.05f, z + 0.16f}, {x, height, z - 0.14f}, {x, -0.07f, z - 0.08f}};
  };
  part.paint.Loft({cut(-kHalf, 0.03f, 0.04f), cut(-0.5f, 0.09f, 0), cut(0.5f, 0.09f, 0), cut(kHalf, 0.03f, 0.04f)});
}

void Touring(Coachwork& part) {
  Aerofoil(part.paint, {0.08f, 0.13f}, 0.26f, kHalf);
  part.Mirrored([&] {
    part.paint.ExtrudeAcross({{0.2f, -0.07f}, {0.05f, 0.16f}, {-0.19f, 0.2f}, {-0.08f, -0.07f}}, kHalf - 0.06f,
                             kHalf + 0.005f);
  });
}

// x is the plate's inner face, so callers pass the blade's half span and the plate caps its tip.
void EndPlates(Coachwork& part, float x, float y) {
  part.Mirrored([&] {
    part.paint.ExtrudeAcross({{0.08f, y - 0.06f}, {0.05f, y + 0.06f}, {-0.3f, y + 0.15f}, {-0.3f, y - 0.06f}}, x,
                             x + 0.02f);
  });
}

void Wing(Coachwork& part) {
  Aerofoil(part.Trim(kPlastic), {0.05f, 0.26f}, 0.32f, kHalf + 0.08f);
  EndPlates(part, kHalf + 0.08f, 0.26f);
  part.Mirrored([&] {
    part.Trim(Palette::kSilver)
        .ExtrudeAcross({{0.12f, -0.06f}, {-0.03f, 0.26f}, {-0.13f, 0.26f}, {-0.02f, -0.06f}}, 0.38f, 0.4f);
  });
}

void Swan(Coachwork& part) {
  Aerofoil(part.Trim(kPlastic), {0.04f, 0.3f}, 0.26f, kHalf + 0.15f);
  Aerofoil(part.accent, {-0.17f, 0.39f}, 0.13f, kHalf + 0.15f);
  EndPlates(part, kHalf + 0.15f, 0.32f);
  part.Mirrored([&] {
    // The strut passes in front of the main blade and hooks over it, holding it from above.
    part.Trim(kPlastic).ExtrudeAcross({{0.3f, -0.06f},
                                       {0.17f, 0.36f},
                                       {0.05f, 0.43f},
                                       {-0.1f, 0.4f},
                                       {-0.12f, 0.31f},
                                       {-0.02f, 0.36f},
                                       {0.09f, 0.33f},
                                       {0.14f, -0.06f}},
                                      0.3f, 0.325f);
  });
}

}  // namespace

MeshData DrawSpoiler(std::string_view model) {
  static const std::map<std::string_view, void (*)(Coachwork&)> kDesigns = {
      {"lip", Lip}, {"touring", Touring}, {"wing", Wing}, {"swan", Swan}};
  Coachwork part;
  // An unknown model name throws std::out_of_range here.
  kDesigns.at(model)(part);
  return part.Take();
}

}  // namespace Velmora::Bake
