// The air drop's crate: a wooden supply box with steel bands, a stencilled mark on each side and a flare on its lid
// that glows at night, so that it is found from a car in the dark.

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

// About 1.6 m long, 1.2 m wide and 1.1 m high, standing on its base at y 0, its length along x.
MeshData Crate() {
  MeshBuilder mesh;
  constexpr Vec3 kSize{1.6f, 1.1f, 1.2f};
  // Planks: the body, with a lid that overhangs a little.
  mesh.Paint(kOlive).BevelBox({0, kSize.y * 0.5f, 0}, kSize, 0.04f);
  mesh.Paint(Shade(kOlive, 0.8f)).BevelBox({0, kSize.y + 0.03f, 0}, {kSize.x + 0.06f, 0.06f, kSize.z + 0.06f}, 0.02f);
  // Skids under it, on which it was dropped.
  for (const float z : {-0.42f, 0.42f}) {
    mesh.Paint(kBark).Box({0, 0.04f, z}, {kSize.x + 0.1f, 0.08f, 0.14f});
  }
  // Two steel bands around the body.
  for (const float x : {-0.5f, 0.5f}) {
    mesh.Paint(kSlate).Box({x, kSize.y * 0.5f + 0.02f, 0}, {0.08f, kSize.y + 0.1f, kSize.z + 0.04f});
  }
  // A white cross on each long side, and the corner posts.
  for (const float side : {-1.0f, 1.0f}) {
    const float z = side * (kSize.z * 0.5f + 0.012f);
    mesh.Paint(kWhite).Box({0, kSize.y * 0.5f, z}, {0.38f, 0.1f, 0.02f});
    mesh.Box({0, kSize.y * 0.5f, z}, {0.1f, 0.38f, 0.02f});
    for (const float x : {-0.78f, 0.78f})
      mesh.Paint(kBark).Box({x, kSize.y * 0.5f, side * 0.58f}, {0.08f, kSize.y, 0.08f});
  }
  // Rope handles at the ends.
  for (const float x : {-0.82f, 0.82f}) mesh.Paint(kCream).Torus({x, 0.7f, 0}, 0.12f, 0.025f, 10, 4);
  // The flare: a red canister with a glowing tip.
  mesh.Paint(kCharcoal).Cylinder({0.45f, kSize.y + 0.06f, 0.3f}, {0.45f, kSize.y + 0.36f, 0.3f}, 0.06f, 10);
  mesh.Glow(0.9f).Paint(kRed).Sphere({0.45f, kSize.y + 0.42f, 0.3f}, 0.09f, 8, 5);
  return mesh.Take();
}

}  // namespace

void BakeAirDrop(const Folders& folders) {
  WriteModel(folders.assets / "models/air_drop/crate.glb",
             {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {Crate()}});
}

}  // namespace Velmora::Bake
