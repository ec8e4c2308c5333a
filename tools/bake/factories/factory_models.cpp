#include "bake/factories/factory_models.h"

#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr Vec3 kUpward{0, 1, 0};

// A slab of concrete under a building, a hand high.
void Slab(JobModel& model, Vec2 size) {
  model.lit.Paint(kConcrete).Box({0, 0.08f, 0}, {size.x, 0.16f, size.y});
  model.lit.Paint(Shade(kConcrete, 0.8f)).Box({0, 0.17f, size.y / 2 - 0.3f}, {size.x, 0.02f, 0.3f});
}

// Hazard stripes along x on the face at z, from x0 to x1.
void Stripes(MeshBuilder& mesh, float x0, float x1, float y, float z, float height) {
  bool dark = false;
  for (float x = x0; x < x1 - 0.01f; x += 0.4f, dark = !dark) {
    mesh.Paint(dark ? kCharcoal : kYellow).Box({x + 0.2f, y, z}, {0.4f, height, 0.04f});
  }
}

// Windows with lit panes in a row along the wall that faces +z at `z`.
void WindowRow(JobModel& model, float x0, float x1, float y, float z, float step) {
  for (float x = x0; x <= x1 + 0.01f; x += step) {
    model.lit.Paint(kCharcoal).Box({x, y, z + 0.02f}, {1.3f, 1.0f, 0.06f});
    model.glowing.Paint(kLamplight).Box({x, y, z + 0.06f}, {1.1f, 0.8f, 0.02f});
  }
}

void LogPile(MeshBuilder& mesh, Vec3 base, int rows) {
  for (int row = 0; row < rows; ++row) {
    for (int log = 0; log < rows - row + 1; ++log) {
      const float x = base.x + (static_cast<float>(log) - static_cast<float>(rows - row) / 2) * 0.52f;
      const float y = base.y + 0.26f + static_cast<float>(row) * 0.45f;
      mesh.Paint(kBark).Cylinder({x, y, base.z - 2}, {x, y, base.z + 2}, 0.26f, 7);
      mesh.Paint(kWood).Disc({x, y, base.z + 2.01f}, {0, 0, 1}, 0.22f, 7);
    }
  }
}

// Pallets stacked with boards, blocks or ingots.
void Pallet(MeshBuilder& mesh, Vec3 base, Vec3 load, Color32 color, int layers) {
  mesh.Paint(kWood).Box(base + Vec3(0, 0.07f, 0), {1.2f, 0.14f, 1.0f});
  for (int layer = 0; layer < layers; ++layer) {
    const Color32 shade = Shade(color, layer % 2 == 0 ? 1.0f : 0.88f);
    mesh.Paint(shade).Box(base + Vec3(0, 0.14f + load.y * (static_cast<float>(layer) + 0.5f), 0), load);
  }
}

}  // namespace

// An open timber shed with a saw line, logs waiting at one end and boards stacked at the other.
JobModel Sawmill() {
  JobModel model;
  Slab(model, {20, 13});
  for (const float x : {-7.5f, -2.5f, 2.5f, 7.5f}) {
    for (const float z : {-4.5f, 4.5f}) model.Block({x, 0.16f, z}, {0.4f, 5.2f, 0.4f}, kBark);
  }
  model.lit.Paint(kWood).Box({0, 5.4f, 0}, {16.4f, 0.3f, 9.8f});
  {
    // The ridge runs along the shed.
    const auto pen = model.lit.Push();
    model.lit.Turn({0, 90, 0});
    model.lit.Paint(kWine).Gable({0, 5.55f, 0}, {10.6f, 2.2f, 17.2f});
  }
  // The saw line: a long table, a round blade and its motor housing.
  model.Block({0, 0.16f, 0}, {9, 0.9f, 1.2f}, kSlate);
  model.lit.Paint(kSilver).Cylinder({0, 1.5f, -0.05f}, {0, 1.5f, 0.05f}, 0.7f, 16);
  model.lit.Paint(kOrange).Box({0, 1.35f, -0.9f}, {1.4f, 0.9f, 0.7f});
  LogPile(model.lit, {-6, 0.16f, 0}, 3);
  for (const float x : {4.2f, 5.6f, 7.0f}) Pallet(model.lit, {x, 0.16f, 2.5f}, {1.1f, 0.12f, 0.9f}, kWood, 6);
  // The office at the back, with its lit windows.
  model.Block({0, 0.16f, -5.6f}, {6, 3.2f, 1.6f}, kCream);
  WindowRow(model, -1.8f, 1.8f, 2.0f, -4.8f, 1.8f);
  return model;
}

// A concrete hall with a cement silo, and pallets of blocks in its yard.
JobModel BlockFactory() {
  JobModel model;
  Slab(model, {20, 14});
  model.Block({-2, 0.16f, -1}, {13, 6.5f, 10}, kConcrete);
  model.lit.Paint(kTerracotta).Box({-2, 6.75f, -1}, {13.4f, 0.5f, 10.4f});
  model.lit.Paint(kSlate).Box({-2, 2.2f, 4.02f}, {5, 4, 0.1f});
  Stripes(model.lit, -4.5f, 0.5f, 0.2f, 4.1f, 0.3f);
  WindowRow(model, -7, 3, 5.2f, 4.0f, 2.5f);
  // The silo on its legs, with a chute into the hall.
  for (const float dx : {-1.0f, 1.0f}) {
    for (const float dz : {-1.0f, 1.0f}) model.Block({7 + dx, 0.16f, -2 + dz}, {0.25f, 4, 0.25f}, kSlate);
  }
  model.lit.Paint(kSilver).Smooth().Cylinder({7, 4.1f, -2}, {7, 10, -2}, 1.7f, 14).Smooth(false);
  model.lit.Paint(kSilver).Cone({7, 10, -2}, {7, 11, -2}, 1.7f, 0.3f, 14);
  model.lit.Paint(kSilver).Cone({7, 4.1f, -2}, {7, 3, -2}, 1.7f, 0.3f, 14);
  model.lit.Paint(kGrey).Beam({7, 8, -2}, {4.5f, 6.2f, -2}, 0.4f);
  for (const float x : {5.5f, 7.0f, 8.5f}) Pallet(model.lit, {x, 0.16f, 3.8f}, {1.1f, 0.22f, 0.9f}, kBrick, 4);
  return model;
}

// A dark hall under two striped chimneys, a furnace that glows through its door, scrap heaped in the yard and
// ingots on pallets.
JobModel SteelWorks() {
  JobModel model;
  Slab(model, {20, 14});
  model.Block({-1, 0.16f, -1.5f}, {14, 7.5f, 9}, kSlate);
  {
    const auto pen = model.lit.Push();
    model.lit.Move({-1, 0, -1.5f}).Turn({0, 90, 0});
    model.lit.Paint(kCharcoal).Gable({0, 7.66f, 0}, {9.4f, 1.8f, 14.4f});
  }
  model.glowing.Paint(kOrange).Box({-3, 1.7f, 3.05f}, {3, 3, 0.05f});
  model.lit.Paint(kCharcoal).Box({-3, 3.4f, 3.1f}, {3.4f, 0.3f, 0.2f});
  WindowRow(model, 1, 4.5f, 5.6f, 3.0f, 1.75f);
  for (const float x : {-5.5f, 3.5f}) {
    model.solids.emplace_back(Vec3(x, 12.1f, -4), Vec3(1.1f, 9, 1.1f));
    for (int band = 0; band < 6; ++band) {
      const float y = 7.6f + static_cast<float>(band) * 1.5f;
      model.lit.Paint(band % 2 == 0 ? kRed : kWhite).Cylinder({x, y, -4}, {x, y + 1.5f, -4}, 0.55f, 10);
    }
    model.lit.Paint(kBlack).Disc({x, 16.61f, -4}, kUpward, 0.45f, 10);
  }
  // Scrap: a heap of odd plates and bars.
  for (int piece = 0; piece < 14; ++piece) {
    const float a = static_cast<float>(piece) * 2.39996f;
    const float r = 0.3f + static_cast<float>(piece % 5) * 0.35f;
    const auto pen = model.lit.Push();
    model.lit.Move({7 + std::cos(a) * r, 0.3f + static_cast<float>(piece % 3) * 0.25f, 3 + std::sin(a) * r})
        .Turn({static_cast<float>(piece * 37 % 60) - 30, static_cast<float>(piece * 53 % 180), 0});
    model.lit.Paint(piece % 3 == 0 ? kEarth : piece % 3 == 1 ? kGrey : kTerracotta).Box({0, 0, 0}, {1.2f, 0.12f, 0.6f});
  }
  for (const float x : {4.2f, 5.6f}) Pallet(model.lit, {x, 0.16f, -5.8f}, {1.0f, 0.14f, 0.8f}, kSilver, 5);
  return model;
}

// A blue workshop with a roll-up door, a gantry crane over its yard and a car body waiting under it.
JobModel MetalWorkshop() {
  JobModel model;
  Slab(model, {20, 14});
  model.Block({-2.5f, 0.16f, -1.5f}, {12, 6, 9}, kBlue);
  model.lit.Paint(kNavy).Box({-2.5f, 6.3f, -1.5f}, {12.4f, 0.6f, 9.4f});
  model.lit.Paint(kSilver).Box({-2.5f, 2.3f, 3.02f}, {5.5f, 4.2f, 0.08f});
  for (float y = 0.6f; y < 4.3f; y += 0.35f) model.lit.Paint(kGrey).Box({-2.5f, y, 3.08f}, {5.4f, 0.04f, 0.04f});
  Stripes(model.lit, -5.25f, 0.25f, 4.55f, 3.1f, 0.25f);
  WindowRow(model, 1.2f, 2.6f, 4.6f, 3.0f, 1.4f);
  // The gantry: two frames and a beam with its hoist.
  for (const float z : {-2.5f, 3.5f}) {
    model.Block({5.5f, 0.16f, z}, {0.35f, 5.5f, 0.35f}, kYellow);
    model.Block({9.5f, 0.16f, z}, {0.35f, 5.5f, 0.35f}, kYellow);
    model.lit.Paint(kYellow).Box({7.5f, 5.8f, z}, {4.4f, 0.5f, 0.4f});
  }
  model.lit.Paint(kOrange).Box({7.5f, 6.2f, 0.5f}, {0.5f, 0.4f, 6.4f});
  model.lit.Paint(kCharcoal).Box({7.5f, 5.6f, 0.5f}, {0.8f, 0.5f, 0.8f});
  model.lit.Paint(kGrey).Cylinder({7.5f, 5.35f, 0.5f}, {7.5f, 2.6f, 0.5f}, 0.03f, 4);
  model.lit.Paint(kRed).BevelBox({7.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 4.2f}, 0.2f);
  model.lit.Paint(kGlass).Box({7.5f, 1.6f, 0.3f}, {1.6f, 0.5f, 1.8f});
  for (const float x : {6.6f, 8.4f}) {
    for (const float z : {-0.9f, 1.9f}) {
      model.lit.Paint(kRubber).Cylinder({x - 0.15f, 0.5f, z}, {x + 0.15f, 0.5f, z}, 0.36f, 10);
    }
  }
  return model;
}

JobModel BuildingSite() {
  JobModel model;
  // The dug ground and the foundation, with rebar standing up out of it.
  model.lit.Paint(kEarth).Box({0, 0.04f, 0}, {19, 0.08f, 12.5f});
  model.Block({-1, 0.08f, -1}, {14, 0.6f, 9}, kConcrete);
  for (float x = -7.5f; x <= 5.6f; x += 1.3f) {
    for (const float z : {-5.2f, 3.2f}) model.lit.Paint(kTerracotta).Beam({x, 0.6f, z}, {x, 2.2f, z}, 0.05f);
  }
  // Scaffold along the front: standards, ledgers and boards, two lifts high.
  for (float x = -8; x <= 6.01f; x += 2) {
    for (const float z : {3.8f, 4.8f}) model.lit.Paint(kSilver).Cylinder({x, 0.08f, z}, {x, 6.2f, z}, 0.05f, 6);
  }
  for (const float y : {2.1f, 4.1f, 6.1f}) {
    for (const float z : {3.8f, 4.8f}) model.lit.Paint(kSilver).Cylinder({-8, y, z}, {6, y, z}, 0.04f, 6);
    model.lit.Paint(kWood).Box({-1, y + 0.06f, 4.3f}, {14, 0.06f, 0.9f});
  }
  for (float x = -8; x < 6; x += 2) model.lit.Paint(kSilver).Cylinder({x, 0.1f, 4.8f}, {x + 2, 2.1f, 4.8f}, 0.03f, 4);
  model.solids.emplace_back(Vec3(-1, 3.1f, 4.3f), Vec3(14.2f, 6.2f, 1.2f));
  // A tower crane over the back.
  model.Block({-6, 0.08f, -4}, {1.2f, 0.4f, 1.2f}, kConcrete);
  for (float y = 0.5f; y < 15; y += 1.5f) {
    model.lit.Paint(kYellow).Box({-6, y + 0.75f, -4}, {0.9f, 1.5f, 0.9f});
    model.lit.Paint(Shade(kYellow, 0.7f)).Box({-6, y + 1.45f, -4}, {0.95f, 0.1f, 0.95f});
  }
  model.solids.emplace_back(Vec3(-6, 7.6f, -4), Vec3(1, 15, 1));
  model.lit.Paint(kYellow).Box({-3, 15.9f, -4}, {13, 0.7f, 0.7f});
  model.lit.Paint(kConcrete).Box({-10.5f, 15.5f, -4}, {1.6f, 1.2f, 1.2f});
  model.lit.Paint(kSlate).Box({-6, 16.6f, -4}, {1.3f, 1.1f, 1.3f});
  model.glowing.Paint(kRed).Sphere({3.4f, 16.4f, -4}, 0.15f, 6, 4);
  model.lit.Paint(kGrey).Cylinder({2, 15.5f, -4}, {2, 9, -4}, 0.03f, 4);
  model.lit.Paint(kCharcoal).Box({2, 8.8f, -4}, {0.4f, 0.4f, 0.4f});
  // What waits to be built in: boards, blocks and a stack of beams.
  Pallet(model.lit, {5.5f, 0.08f, -2.5f}, {1.1f, 0.12f, 0.9f}, kWood, 6);
  Pallet(model.lit, {7, 0.08f, -2.5f}, {1.1f, 0.22f, 0.9f}, kBrick, 4);
  for (int beam = 0; beam < 4; ++beam) {
    model.lit.Paint(kSlate).Box({6.2f, 0.2f + 0.22f * static_cast<float>(beam), 0.5f}, {3, 0.2f, 0.3f});
  }
  // A fence of site panels along the sides.
  for (const float x : {-9.5f, 9.5f}) {
    for (float z = -6; z < 6; z += 2.4f) {
      model.lit.Paint(kOrange).Box({x, 0.9f, z + 1.2f}, {0.05f, 1.6f, 2.3f});
      model.lit.Paint(kSilver).Cylinder({x, 0, z}, {x, 1.8f, z}, 0.04f, 4);
    }
    model.solids.emplace_back(Vec3(x, 0.9f, 0), Vec3(0.2f, 1.8f, 12));
  }
  return model;
}

JobModel BuildingSign() {
  JobModel model;
  for (const float x : {-0.9f, 0.9f}) model.Block({x, 0, 0}, {0.1f, 2.2f, 0.1f}, kSlate);
  model.lit.Paint(kWhite).Box({0, 1.7f, 0.02f}, {2.2f, 1.0f, 0.06f});
  Stripes(model.lit, -1.1f, 1.1f, 1.15f, 0.06f, 0.16f);
  Stripes(model.lit, -1.1f, 1.1f, 2.25f, 0.06f, 0.16f);
  // A crane's outline on the board.
  model.lit.Paint(kOrange).Box({-0.5f, 1.65f, 0.07f}, {0.1f, 0.8f, 0.02f});
  model.lit.Paint(kOrange).Box({-0.1f, 2.0f, 0.07f}, {0.9f, 0.08f, 0.02f});
  model.lit.Paint(kCharcoal).Box({0.3f, 1.7f, 0.07f}, {0.02f, 0.55f, 0.02f});
  model.glowing.Paint(kOrange).Box({0.3f, 1.4f, 0.08f}, {0.2f, 0.12f, 0.02f});
  return model;
}

// A gate over the lane that a truck drives into: two posts, a beam with a sign of the way the goods go, and pallets
// on the side.
JobModel LoadingBay(bool unloading) {
  JobModel model;
  const Color32 color = unloading ? kOrange : kGreen;
  for (const float x : {-2.6f, 2.6f}) {
    model.Block({x, 0, 0}, {0.3f, 4.6f, 0.3f}, kCharcoal);
    model.lit.Paint(kYellow).Box({x, 0.5f, 0}, {0.34f, 1, 0.34f});
  }
  model.lit.Paint(color).Box({0, 4.8f, 0}, {5.6f, 0.6f, 0.3f});
  model.glowing.Paint(kWhite).Box({0, 4.8f, 0.16f}, {1.6f, 0.4f, 0.02f});
  // An arrow: down into the truck to load, out and down to the ground to unload.
  {
    const auto pen = model.glowing.Push();
    model.glowing.Move({0, 3.4f, 0.16f});
    if (unloading) model.glowing.Turn({0, 0, 180});
    model.glowing.Paint(kWhite).Box({0, 0.3f, 0}, {0.3f, 0.7f, 0.02f});
    model.glowing.Paint(kWhite).Polygon({{-0.5f, -0.05f, 0}, {0.5f, -0.05f, 0}, {0, -0.6f, 0}}, {0, 0, 1});
  }
  for (const float z : {-1.5f, 0.0f}) Pallet(model.lit, {4, 0, z}, {1.0f, 0.25f, 0.8f}, unloading ? kBrick : kWood, 3);
  return model;
}

}  // namespace Velmora::Bake
