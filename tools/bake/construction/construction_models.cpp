#include "bake/construction/construction_models.h"

#include <cmath>

#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

// The lodge's plan and floors, metres.
constexpr float kWidth = 22;    // along x
constexpr float kDepth = 14;    // along z
constexpr float kSlab = 0.5f;   // the foundation's height
constexpr float kFloor = 3.4f;  // from floor to floor
constexpr float kWall = 0.35f;

// Survey stakes with their tape, and the heaps of a cleared plot.
void MarkedGround(ConstructionModel& model) {
  model.lit.Paint(kEarth).Box({0, 0.03f, 0}, {kWidth + 3, 0.06f, kDepth + 3});
  for (const float x : {-kWidth / 2, kWidth / 2}) {
    for (const float z : {-kDepth / 2, kDepth / 2}) {
      model.lit.Paint(kWood).Box({x, 0.5f, z}, {0.08f, 1, 0.08f});
      model.lit.Paint(kRed).Box({x, 0.95f, z}, {0.1f, 0.1f, 0.1f});
    }
  }
  for (const float z : {-kDepth / 2, kDepth / 2}) model.lit.Paint(kOrange).Box({0, 0.8f, z}, {kWidth, 0.03f, 0.02f});
  for (const float x : {-kWidth / 2, kWidth / 2}) model.lit.Paint(kOrange).Box({x, 0.8f, 0}, {0.02f, 0.03f, kDepth});
  // The topsoil that has been dug off, heaped at the back, and a few boulders still to be broken.
  for (int heap = 0; heap < 3; ++heap) {
    const float x = -6 + 6 * static_cast<float>(heap);
    model.lit.Paint(Shade(kEarth, 0.85f + 0.07f * static_cast<float>(heap)))
        .Sphere({x, 0, -kDepth / 2 + 2}, Vec3(3.2f, 1.8f + 0.4f * static_cast<float>(heap), 2.4f), 10, 5);
    model.solids.emplace_back(Vec3(x, 0.8f, -kDepth / 2 + 2), Vec3(5, 1.6f, 3.6f));
  }
  for (int stone = 0; stone < 5; ++stone) {
    const float a = static_cast<float>(stone) * 1.3f;
    model.lit.Paint(kRock).Sphere({std::cos(a) * 6, 0.3f, 2 + std::sin(a) * 3}, Vec3(0.9f, 0.7f, 0.8f), 7, 4);
  }
}

// The ground floor's concrete columns, cast on the foundation, with their rebar showing at the top.
void Columns(ConstructionModel& model) {
  for (float x = -kWidth / 2 + 0.3f; x <= kWidth / 2 - 0.2f; x += (kWidth - 0.6f) / 4) {
    for (const float z : {-kDepth / 2 + 0.3f, 0.0f, kDepth / 2 - 0.3f}) {
      model.Block({x, kSlab, z}, {0.5f, kFloor - 0.3f, 0.5f}, kConcrete);
      model.lit.Paint(kTerracotta).Beam({x, kSlab + kFloor - 0.3f, z}, {x, kSlab + kFloor + 0.5f, z}, 0.05f);
    }
  }
  // Formwork and a pallet of blocks waiting for the walls.
  model.lit.Paint(kWood).Box({-4, kSlab + 1, kDepth / 2 - 0.05f}, {4, 2, 0.1f});
  for (int layer = 0; layer < 4; ++layer) {
    model.lit.Paint(Shade(kBrick, layer % 2 == 0 ? 1.0f : 0.88f))
        .Box({3, kSlab + 0.2f + 0.22f * static_cast<float>(layer), 2}, {1.1f, 0.22f, 0.9f});
  }
}

void Foundation(ConstructionModel& model) {
  model.Block({0, 0, 0}, {kWidth, kSlab, kDepth}, kConcrete);
  model.lit.Paint(Shade(kConcrete, 0.8f)).Box({0, kSlab + 0.01f, kDepth / 2 - 0.3f}, {kWidth, 0.02f, 0.3f});
}

// Rebar standing up out of the edge where the next walls will rise.
void Rebar(ConstructionModel& model, float y) {
  for (float x = -kWidth / 2 + 0.5f; x <= kWidth / 2 - 0.4f; x += 1.5f) {
    for (const float z : {-kDepth / 2 + 0.2f, kDepth / 2 - 0.2f}) {
      model.lit.Paint(kTerracotta).Beam({x, y, z}, {x, y + 1.2f, z}, 0.04f);
    }
  }
}

// A storey of walls on `y`, with openings for windows along the long sides and a door in the front.
void Storey(ConstructionModel& model, float y, Color32 color, bool door) {
  const float h = kFloor - 0.3f;
  // The back and the two ends.
  model.Block({0, y, -kDepth / 2 + kWall / 2}, {kWidth, h, kWall}, color);
  for (const float x : {-kWidth / 2 + kWall / 2, kWidth / 2 - kWall / 2}) {
    model.Block({x, y, 0}, {kWall, h, kDepth}, color);
  }
  // The front: piers between the openings, with lintels and sills.
  const float z = kDepth / 2 - kWall / 2;
  for (float x = -kWidth / 2 + 1; x <= kWidth / 2 - 0.9f; x += 3) model.Block({x, y, z}, {1.4f, h, kWall}, color);
  model.lit.Paint(color).Box({0, y + h - 0.35f, z}, {kWidth, 0.7f, kWall});
  for (float x = -kWidth / 2 + 2.5f; x <= kWidth / 2 - 2; x += 3) {
    if (door && std::abs(x + 0.5f) < 1) continue;
    model.lit.Paint(color).Box({x, y + 0.45f, z}, {1.6f, 0.9f, kWall});
  }
}

void FloorSlab(ConstructionModel& model, float y) {
  model.lit.Paint(kConcrete).Box({0, y + 0.15f, 0}, {kWidth + 0.4f, 0.3f, kDepth + 0.4f});
  model.solids.emplace_back(Vec3(0, y + 0.15f, 0), Vec3(kWidth + 0.4f, 0.3f, kDepth + 0.4f));
}

// Timber trusses over the top floor, and the tower's frame at the east end.
void RoofFrame(ConstructionModel& model, float y) {
  for (float x = -kWidth / 2 + 0.5f; x <= kWidth / 2 - 0.4f; x += 1.8f) {
    model.lit.Paint(kWood)
        .Beam({x, y, -kDepth / 2}, {x, y + 3, 0}, 0.18f)
        .Beam({x, y + 3, 0}, {x, y, kDepth / 2}, 0.18f)
        .Beam({x, y + 0.1f, -kDepth / 2}, {x, y + 0.1f, kDepth / 2}, 0.16f);
  }
  model.lit.Paint(kWood).Beam({-kWidth / 2, y + 3, 0}, {kWidth / 2, y + 3, 0}, 0.22f);
}

void Tower(ConstructionModel& model, float y, bool finished) {
  const Vec3 at(kWidth / 2 - 3, y, -1.5f);
  if (!finished) {
    for (const float dx : {-2.0f, 2.0f}) {
      for (const float dz : {-2.0f, 2.0f})
        model.lit.Paint(kSilver).Cylinder(at + Vec3(dx, 0, dz), at + Vec3(dx, 6, dz), 0.08f, 6);
    }
    return;
  }
  model.Block(at, {4.4f, 5.4f, 4.4f}, kCream);
  for (const float side : {-1.0f, 1.0f}) {
    model.lit.Paint(kCharcoal).Box(at + Vec3(0, 3.6f, side * 2.22f), {2.2f, 1.6f, 0.06f});
    model.glowing.Paint(kLamplight).Box(at + Vec3(0, 3.6f, side * 2.26f), {2.0f, 1.4f, 0.02f});
  }
  model.lit.Paint(kSlate).Box(at + Vec3(0, 5.55f, 0), {4.8f, 0.3f, 4.8f});
  model.lit.Paint(kSilver).Sphere(at + Vec3(0, 5.7f, 0), Vec3(2.0f, 1.9f, 2.0f), 14, 6);
  model.lit.Paint(kRed).Cylinder(at + Vec3(0, 7.5f, 0), at + Vec3(0, 9.5f, 0), 0.05f, 5);
  model.glowing.Paint(kRed).Sphere(at + Vec3(0, 9.6f, 0), 0.15f, 6, 4);
}

void Windows(ConstructionModel& model, float y) {
  const float z = kDepth / 2 + 0.01f;
  for (float x = -kWidth / 2 + 2.5f; x <= kWidth / 2 - 2; x += 3) {
    if (y < 1 && std::abs(x + 0.5f) < 1) continue;
    model.lit.Paint(kCharcoal).Box({x, y + 1.75f, z}, {1.7f, 1.5f, 0.08f});
    model.glowing.Paint(kLamplight).Box({x, y + 1.75f, z + 0.05f}, {1.5f, 1.3f, 0.02f});
  }
  for (float x = -kWidth / 2 + 2.5f; x <= kWidth / 2 - 2; x += 3) {
    model.lit.Paint(kCharcoal).Box({x, y + 1.75f, -kDepth / 2 - 0.01f}, {1.7f, 1.5f, 0.08f});
  }
}

}  // namespace

ConstructionModel BuildingAfter(int stages) {
  ConstructionModel model;
  const bool finished = stages >= kConstructionModels - 1;
  if (stages == 0) {
    MarkedGround(model);
    return model;
  }
  Foundation(model);
  if (stages == 1) {
    Columns(model);
    return model;
  }
  Storey(model, kSlab, finished ? kCream : kConcrete, true);
  const float upper = kSlab + kFloor;
  FloorSlab(model, upper - 0.3f);
  if (stages == 2) {
    Rebar(model, upper);
    return model;
  }
  Storey(model, upper, finished ? kCream : kWood, false);
  const float top = upper + kFloor;
  FloorSlab(model, top - 0.3f);
  if (stages == 3) return model;
  if (!finished) {
    RoofFrame(model, top);
    Tower(model, top, false);
    return model;
  }
  // The finished lodge: a red roof, lit windows, the entrance with its canopy, and the viewing tower with its dome.
  {
    // The ridge runs along the building.
    const auto pen = model.lit.Push();
    model.lit.Move({0, top, 0}).Turn({0, 90, 0});
    model.lit.Paint(kTerracotta).Gable({0, 0, 0}, {kDepth + 1.2f, 3, kWidth + 1.2f});
  }
  model.lit.Paint(kWhite).Box({0, top - 0.05f, 0}, {kWidth + 0.8f, 0.2f, kDepth + 0.8f});
  Windows(model, kSlab);
  Windows(model, upper);
  model.lit.Paint(kWood).Box({-0.5f, kSlab + 1.2f, kDepth / 2 + 0.02f}, {1.6f, 2.4f, 0.08f});
  model.lit.Paint(kSlate).Box({-0.5f, kSlab + 2.8f, kDepth / 2 + 1}, {3.4f, 0.15f, 2});
  for (const float x : {-2.0f, 1.0f})
    model.lit.Paint(kWhite).Cylinder({x, 0, kDepth / 2 + 1.8f}, {x, kSlab + 2.8f, kDepth / 2 + 1.8f}, 0.1f, 8);
  model.glowing.Paint(kLamplight).Sphere({-0.5f, kSlab + 2.6f, kDepth / 2 + 0.3f}, 0.12f, 6, 4);
  for (float x = -kWidth / 2; x <= kWidth / 2; x += 2.2f) {
    model.lit.Paint(kLeaf).Sphere({x, 0.5f, kDepth / 2 + 3.2f}, Vec3(0.7f, 0.6f, 0.7f), 8, 4);
  }
  Tower(model, top, true);
  return model;
}

ConstructionModel SiteWorks() {
  ConstructionModel model;
  // Scaffold along the west half of the front: standards, ledgers and boards, three lifts high.
  const float front = kDepth / 2 + 1.2f;
  const float left = -kWidth / 2, right = 0;
  for (float x = left; x <= right + 0.01f; x += 2.2f) {
    for (const float z : {front, front + 1}) model.lit.Paint(kSilver).Cylinder({x, 0, z}, {x, 9.5f, z}, 0.05f, 6);
  }
  for (const float y : {2.0f, 4.5f, 7.0f, 9.4f}) {
    for (const float z : {front, front + 1}) model.lit.Paint(kSilver).Cylinder({left, y, z}, {right, y, z}, 0.04f, 6);
    model.lit.Paint(kWood).Box({(left + right) / 2, y + 0.06f, front + 0.5f}, {right - left, 0.06f, 0.9f});
  }
  for (float x = left; x < right - 1; x += 2.2f) {
    model.lit.Paint(kSilver).Cylinder({x, 0.1f, front + 1}, {x + 2.2f, 2, front + 1}, 0.03f, 4);
  }
  model.solids.emplace_back(Vec3((left + right) / 2, 4.75f, front + 0.5f), Vec3(right - left, 9.5f, 1.2f));

  // A tower crane behind the west end, its jib over the building.
  const Vec3 mast(-kWidth / 2 - 3, 0, -kDepth / 2 - 2);
  model.Block(mast, {2, 0.5f, 2}, kConcrete);
  for (float y = 0.5f; y < 22; y += 1.5f) {
    model.lit.Paint(kYellow).Box(mast + Vec3(0, y + 0.75f, 0), {1, 1.5f, 1});
    model.lit.Paint(Shade(kYellow, 0.7f)).Box(mast + Vec3(0, y + 1.45f, 0), {1.05f, 0.1f, 1.05f});
  }
  model.solids.emplace_back(mast + Vec3(0, 11, 0), Vec3(1.1f, 22, 1.1f));
  model.lit.Paint(kYellow).Box(mast + Vec3(8, 22.9f, 0), {22, 0.8f, 0.8f});
  model.lit.Paint(kConcrete).Box(mast + Vec3(-4.5f, 22.5f, 0), {2, 1.4f, 1.4f});
  model.lit.Paint(kSlate).Box(mast + Vec3(0, 23.8f, 0), {1.5f, 1.3f, 1.5f});
  model.glowing.Paint(kRed).Sphere(mast + Vec3(18.8f, 23.5f, 0), 0.2f, 6, 4);
  model.lit.Paint(kGrey).Cylinder(mast + Vec3(12, 22.5f, 0), mast + Vec3(12, 12, 0), 0.03f, 4);
  model.lit.Paint(kCharcoal).Box(mast + Vec3(12, 11.8f, 0), {0.5f, 0.5f, 0.5f});

  // The site cabin and the stores of materials at the east end.
  const Vec3 cabin(kWidth / 2 + 5, 0, kDepth / 2 - 2);
  model.Block(cabin, {3, 2.6f, 6}, kBlue);
  model.lit.Paint(kWhite).Box(cabin + Vec3(-1.52f, 1.5f, 0), {0.05f, 0.9f, 2.4f});
  model.glowing.Paint(kLamplight).Box(cabin + Vec3(-1.55f, 1.5f, 0), {0.02f, 0.7f, 2.2f});
  model.lit.Paint(kNavy).Box(cabin + Vec3(0, 2.65f, 0), {3.2f, 0.1f, 6.2f});
  for (int pallet = 0; pallet < 4; ++pallet) {
    const Vec3 base(kWidth / 2 + 5 + static_cast<float>(pallet % 2) * 1.5f, 0,
                    -kDepth / 2 + 1 + static_cast<float>(pallet / 2) * 1.6f);
    model.lit.Paint(kWood).Box(base + Vec3(0, 0.07f, 0), {1.2f, 0.14f, 1.0f});
    const Color32 load = pallet % 2 == 0 ? kBrick : kWood;
    for (int layer = 0; layer < 4; ++layer) {
      model.lit.Paint(Shade(load, layer % 2 == 0 ? 1.0f : 0.88f))
          .Box(base + Vec3(0, 0.26f + 0.22f * static_cast<float>(layer), 0), {1.1f, 0.22f, 0.9f});
    }
  }
  // Site panels along the end away from the cabin, clear of the front where the trucks come.
  for (const float x : {-kWidth / 2 - 6.5f}) {
    for (float z = -kDepth / 2 - 4; z < kDepth / 2 + 2; z += 2.4f) {
      model.lit.Paint(kOrange).Box({x, 0.9f, z + 1.2f}, {0.05f, 1.6f, 2.3f});
      model.lit.Paint(kSilver).Cylinder({x, 0, z}, {x, 1.8f, z}, 0.04f, 4);
    }
  }
  return model;
}

ConstructionModel RoadClosure() {
  ConstructionModel model;
  for (const float x : {-4.6f, -1.5f, 1.5f, 4.6f}) {
    model.lit.Paint(kSilver).Beam({x, 0, -0.3f}, {x, 1.1f, 0}, 0.08f).Beam({x, 0, 0.3f}, {x, 1.1f, 0}, 0.08f);
  }
  for (const float y : {0.7f, 1.05f}) {
    bool red = false;
    for (float x = -5; x < 5 - 0.01f; x += 0.5f, red = !red) {
      model.lit.Paint(red ? kRed : kWhite).Box({x + 0.25f, y, 0}, {0.5f, 0.22f, 0.06f});
    }
  }
  model.solids.emplace_back(Vec3(0, 0.7f, 0), Vec3(10, 1.4f, 0.6f));
  // The sign: a red disc with a white bar, which means no way through.
  model.lit.Paint(kSlate).Cylinder({0, 1.1f, 0.04f}, {0, 2.3f, 0.04f}, 0.05f, 6);
  model.lit.Paint(kRed).Disc({0, 2.3f, 0.1f}, {0, 0, 1}, 0.45f, 20);
  model.lit.Paint(kWhite).Box({0, 2.3f, 0.11f}, {0.6f, 0.14f, 0.01f});
  model.glowing.Paint(kOrange).Sphere({-4.6f, 1.25f, 0}, 0.09f, 6, 4).Sphere({4.6f, 1.25f, 0}, 0.09f, 6, 4);
  for (const float x : {-3.5f, -1.2f, 1.2f, 3.5f}) {
    model.lit.Paint(kOrange).Cone({x, 0, 1.6f}, {x, 0.7f, 1.6f}, 0.22f, 0.04f, 10);
    model.lit.Paint(kWhite).Cylinder({x, 0.35f, 1.6f}, {x, 0.45f, 1.6f}, 0.14f, 10);
  }
  return model;
}

ConstructionModel ProgressBoard() {
  ConstructionModel model;
  for (const float x : {-1.9f, 1.9f}) model.Block({x, 0, 0}, {0.14f, 4, 0.14f}, kSlate);
  model.lit.Paint(kNavy).Box({0, 2.3f, 0}, {4.2f, 2.6f, 0.12f});
  model.lit.Paint(kOrange).Box({0, 3.7f, 0}, {4.2f, 0.2f, 0.16f});
  model.solids.emplace_back(Vec3(0, 2.3f, 0), Vec3(4.2f, 2.6f, 0.12f));
  return model;
}

}  // namespace Velmora::Bake
