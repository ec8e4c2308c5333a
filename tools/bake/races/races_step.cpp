// The street races' things in the world: the organiser's stand and the start's banner. Each model stands on its
// origin, its front towards +z.

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "engine/assets/model_data.h"
#include "jobs/catalogue/race_assets.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

ModelData OneMesh(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// A band of black and white squares, `count` along x, centred on `centre`, facing +z and -z.
void Chequers(MeshBuilder& mesh, Vec3 centre, int count, float square, int rows = 2) {
  const float left = -static_cast<float>(count) * square / 2 + square / 2;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < count; ++i) {
      mesh.Paint((i + row) % 2 == 0 ? kBlack : kWhite);
      const float y = centre.y + (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * square;
      mesh.Box({centre.x + left + static_cast<float>(i) * square, y, centre.z}, {square, square, 0.04f});
    }
  }
}

// The starter: a figure in a red jacket who holds up a chequered flag in the right hand.
void Starter(MeshBuilder& mesh, Vec3 at) {
  mesh.Paint(kNavy);
  mesh.Box(at + Vec3(-0.1f, 0.45f, 0), {0.14f, 0.9f, 0.18f});
  mesh.Box(at + Vec3(0.1f, 0.45f, 0), {0.14f, 0.9f, 0.18f});
  mesh.Paint(kRed).BevelBox(at + Vec3(0, 1.2f, 0), {0.44f, 0.62f, 0.26f}, 0.05f);
  mesh.Paint(kCoral).Sphere(at + Vec3(0, 1.68f, 0), 0.14f, 10, 6);
  mesh.Paint(kBlack).Cylinder(at + Vec3(0, 1.76f, 0), at + Vec3(0, 1.84f, 0), 0.15f, 10);
  mesh.Paint(kRed);
  mesh.Beam(at + Vec3(-0.27f, 1.45f, 0), at + Vec3(-0.3f, 0.95f, 0.05f), 0.11f);
  mesh.Beam(at + Vec3(0.27f, 1.45f, 0), at + Vec3(0.4f, 1.95f, 0.1f), 0.11f);
  mesh.Paint(kSilver).Cylinder(at + Vec3(0.4f, 1.9f, 0.1f), at + Vec3(0.45f, 2.6f, 0.1f), 0.015f, 6);
  Chequers(mesh, at + Vec3(0.75f, 2.45f, 0.1f), 5, 0.11f, 3);
}

MeshData Organiser() {
  MeshBuilder mesh;
  // The desk, with a chequered front.
  mesh.Paint(kCharcoal).Box({0, 0.45f, 0}, {1.8f, 0.9f, 0.7f});
  Chequers(mesh, {0, 0.55f, 0.36f}, 10, 0.18f, 3);
  mesh.Paint(kWhite).Box({0, 0.93f, 0}, {1.9f, 0.06f, 0.8f});
  mesh.Paint(kYellow).Glow(0.6f).Box({0.5f, 0.98f, 0.1f}, {0.3f, 0.04f, 0.2f});
  mesh.Glow(0);
  // Four poles and an awning in the races' red.
  mesh.Paint(kSilver);
  for (const float x : {-1.3f, 1.3f}) {
    for (const float z : {-0.9f, 0.9f}) mesh.Cylinder({x, 0, z}, {x, 2.6f, z}, 0.04f, 6);
  }
  mesh.Paint(kRed).Taper({0, 2.6f, 0}, {2.8f, 2.0f}, {0, 2.95f, 0}, {0.4f, 0.4f});
  Chequers(mesh, {0, 2.48f, 1.0f}, 14, 0.2f, 1);
  Starter(mesh, {-0.2f, 0, -0.55f});
  // A flag on a tall mast, seen from the road.
  mesh.Paint(kSilver).Cylinder({1.6f, 0, 0.6f}, {1.6f, 5.0f, 0.6f}, 0.05f, 6);
  Chequers(mesh, {2.15f, 4.55f, 0.6f}, 6, 0.18f, 4);
  return mesh.Take();
}

MeshData StartGantry() {
  MeshBuilder mesh;
  constexpr float kHalfSpan = 7;
  mesh.Paint(kRed);
  for (const float x : {-kHalfSpan, kHalfSpan}) {
    mesh.Box({x, 2.6f, 0}, {0.35f, 5.2f, 0.35f});
    mesh.Paint(kConcrete).Box({x, 0.15f, 0}, {0.7f, 0.3f, 0.7f});
    mesh.Paint(kRed);
  }
  mesh.Box({0, 5.05f, 0}, {2 * kHalfSpan + 0.35f, 0.3f, 0.3f});
  Chequers(mesh, {0, 4.55f, 0}, 36, 0.38f, 2);
  // A strip of chequers on the road, the start line.
  for (int i = 0; i < 24; ++i) {
    mesh.Paint(i % 2 == 0 ? kBlack : kWhite);
    for (int row = 0; row < 2; ++row) {
      const float x = -5.75f + static_cast<float>(i) * 0.5f;
      mesh.Paint((i + row) % 2 == 0 ? kBlack : kWhite)
          .Box({x, 0.02f, -0.25f + static_cast<float>(row) * 0.5f}, {0.5f, 0.02f, 0.5f});
    }
  }
  return mesh.Take();
}

}  // namespace

void BakeRaces(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  WriteModel(out / RaceAssets::kOrganiser, OneMesh(Organiser()));
  WriteModel(out / RaceAssets::kStartGantry, OneMesh(StartGantry()));
}

}  // namespace Velmora::Bake
