// The errands' things in the world: scrap to pick up, the pallet where a truck run starts, the chests, the scrap
// yard's skip where scrap is dropped, and the taxi stand's sign; and the hosted files of the rental trucks. Each model
// stands on its origin, its front towards +z.

#include <cmath>

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "engine/assets/model_data.h"
#include "engine/services/files.h"
#include "jobs/catalogue/errand_assets.h"
#include "jobs/catalogue/transport_rental_data.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr Color32 kRust = Rgb(0x9A5B35);
constexpr Color32 kSteel = Rgb(0x7D838C);

ModelData OneMesh(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// A knee-high heap of old metal: a drum, sheets, pipes and a wheel rim.
MeshData ScrapPile() {
  MeshBuilder mesh;
  mesh.Paint(kEarth).Taper({0, 0, 0}, {1.6f, 1.3f}, {0, 0.12f, 0}, {1.3f, 1.0f});
  mesh.Paint(kRust).Cylinder({-0.35f, 0.1f, -0.1f}, {-0.35f, 0.75f, -0.1f}, 0.26f, 10);
  mesh.Paint(Shade(kRust, 0.7f)).Disc({-0.35f, 0.751f, -0.1f}, kUp, 0.22f, 10);
  {
    const auto sheet = mesh.Push();
    mesh.Paint(kSteel).Move({0.3f, 0.25f, 0.15f}).Turn({12, 25, -8}).Box({0, 0, 0}, {0.8f, 0.04f, 0.55f});
  }
  {
    const auto sheet = mesh.Push();
    mesh.Paint(Shade(kSteel, 0.8f)).Move({0.2f, 0.35f, -0.25f}).Turn({-20, 40, 15}).Box({0, 0, 0}, {0.6f, 0.03f, 0.4f});
  }
  mesh.Paint(kGrey);
  mesh.Beam({-0.6f, 0.15f, 0.35f}, {0.55f, 0.3f, 0.45f}, 0.07f);
  mesh.Beam({-0.5f, 0.25f, 0.5f}, {0.4f, 0.42f, 0.2f}, 0.05f);
  mesh.Paint(kRubber).Torus({0.45f, 0.2f, -0.35f}, 0.28f, 0.08f, 12, 5);
  mesh.Paint(kSilver).Disc({0.45f, 0.2f, -0.35f}, kUp, 0.2f, 10);
  return mesh.Take();
}

// Two wrapped crates on a pallet, with a yellow placard.
MeshData CargoPallet() {
  MeshBuilder mesh;
  mesh.Paint(kWood);
  for (const float x : {-0.55f, 0.0f, 0.55f}) mesh.Box({x, 0.06f, 0}, {0.12f, 0.12f, 1.2f});
  mesh.Paint(Shade(kWood, 0.85f)).Box({0, 0.14f, 0}, {1.3f, 0.04f, 1.2f});
  mesh.Paint(kStraw).BevelBox({-0.3f, 0.5f, 0}, {0.6f, 0.68f, 1.0f}, 0.03f);
  mesh.Paint(kSand).BevelBox({0.33f, 0.42f, 0.05f}, {0.55f, 0.52f, 0.8f}, 0.03f);
  mesh.Paint(kYellow).Box({-0.3f, 0.6f, 0.505f}, {0.36f, 0.24f, 0.01f});
  mesh.Paint(kCharcoal).Box({-0.3f, 0.6f, 0.511f}, {0.24f, 0.05f, 0.01f});
  return mesh.Take();
}

// A banded wooden chest, its lid domed; the big one is larger and gilded.
MeshData Chest(bool big) {
  const float s = big ? 1.5f : 1.0f;
  MeshBuilder mesh;
  mesh.Paint(kBark).BevelBox({0, 0.22f * s, 0}, {0.9f * s, 0.44f * s, 0.6f * s}, 0.02f);
  mesh.Smooth().Paint(Shade(kBark, 1.15f));
  mesh.Cylinder({-0.45f * s, 0.44f * s, 0}, {0.45f * s, 0.44f * s, 0}, 0.3f * s, 12);
  mesh.Smooth(false).Paint(big ? kGold : kSteel);
  for (const float x : {-0.38f, 0.38f}) {
    mesh.Box({x * s, 0.22f * s, 0}, {0.05f * s, 0.46f * s, 0.62f * s});
    mesh.Torus({x * s, 0.44f * s, 0}, 0.305f * s, 0.02f * s, 12, 4);
  }
  mesh.Paint(kGold).Box({0, 0.42f * s, 0.31f * s}, {0.14f * s, 0.16f * s, 0.03f * s});
  mesh.Paint(kBlack).Box({0, 0.4f * s, 0.325f * s}, {0.03f * s, 0.06f * s, 0.01f});
  if (big) {
    mesh.Paint(kYellow).Glow(0.5f);
    for (int coin = 0; coin < 5; ++coin) {
      const float a = static_cast<float>(coin) * 1.3f;
      mesh.Disc({std::cos(a) * 0.3f, 0.02f, 0.5f + std::sin(a) * 0.15f}, kUp, 0.07f, 8);
    }
    mesh.Glow(0);
  }
  return mesh.Take();
}

// A green skip with a sign of arrows, where scrap is thrown in.
MeshData ScrapYard() {
  MeshBuilder mesh;
  mesh.Paint(kGreen).Taper({0, 0.05f, 0}, {1.8f, 1.2f}, {0, 1.0f, 0}, {2.4f, 1.5f});
  mesh.Paint(Shade(kGreen, 0.6f)).Box({0, 0.98f, 0}, {2.2f, 0.04f, 1.3f});
  mesh.Paint(kRust).Box({0.3f, 1.05f, 0.1f}, {0.7f, 0.12f, 0.4f});
  mesh.Paint(kGrey).Cylinder({-0.4f, 1.02f, -0.2f}, {-0.4f, 1.2f, -0.2f}, 0.18f, 8);
  mesh.Paint(kSteel).Cylinder({1.3f, 0, 0.7f}, {1.3f, 2.2f, 0.7f}, 0.04f, 6);
  mesh.Paint(kWhite).Box({1.3f, 2.0f, 0.72f}, {0.5f, 0.5f, 0.03f});
  mesh.Paint(kGreen);
  for (int arrow = 0; arrow < 3; ++arrow) {
    const float a = static_cast<float>(arrow) * 2.094f;
    const Vec3 c(1.3f + std::cos(a) * 0.13f, 2.0f + std::sin(a) * 0.13f, 0.74f);
    const Vec3 d(std::cos(a + 1.2f) * 0.08f, std::sin(a + 1.2f) * 0.08f, 0);
    mesh.Triangle(c - d, c + d, c + Vec3(-std::sin(a), std::cos(a), 0) * 0.1f);
  }
  return mesh.Take();
}

// A pole with a lit yellow box that reads TAXI, in blocks, over a chequered band, and a small bench.
MeshData TaxiSign() {
  MeshBuilder mesh;
  mesh.Paint(kCharcoal).Cylinder({0, 0, 0}, {0, 0.05f, 0}, 0.25f, 10);
  mesh.Paint(kSlate).Cylinder({0, 0, 0}, {0, 2.6f, 0}, 0.05f, 8);
  mesh.Paint(kYellow).Glow(0.6f).BevelBox({0, 2.85f, 0}, {0.9f, 0.45f, 0.18f}, 0.03f).Glow(0);
  mesh.Paint(kBlack);
  // The letters T, A, X, I on both faces, as blocks of a 3 by 5 grid.
  const char* letters[] = {"###.#..#..#..#.", ".#.#.#####.##.#", "#.##.#.#.#.##.#", "###.#..#..#.###"};
  for (const float face : {1.0f, -1.0f}) {
    for (int letter = 0; letter < 4; ++letter) {
      for (int cell = 0; letters[letter][cell] != 0; ++cell) {
        if (letters[letter][cell] != '#') continue;
        // Read from the side that the face looks to: on the front, the reader's right is -x.
        const float x = (-0.3f + static_cast<float>(letter) * 0.2f + static_cast<float>(cell % 3) * 0.045f) * -face;
        const float y = 3.0f - static_cast<float>(cell / 3) * 0.05f;
        mesh.Box({x, y, 0.092f * face}, {0.04f, 0.045f, 0.01f});
      }
    }
    for (int square = 0; square < 10; ++square) {
      mesh.Paint(square % 2 == 0 ? kBlack : kWhite)
          .Box({(-0.405f + static_cast<float>(square) * 0.09f) * face, 2.69f, 0.092f * face}, {0.09f, 0.06f, 0.01f});
    }
    mesh.Paint(kBlack);
  }
  mesh.Paint(kWood);
  mesh.Box({0, 0.45f, -0.6f}, {1.4f, 0.06f, 0.4f}).Box({0, 0.75f, -0.8f}, {1.4f, 0.3f, 0.05f});
  mesh.Paint(kCharcoal);
  for (const float x : {-0.6f, 0.6f}) mesh.Box({x, 0.22f, -0.6f}, {0.06f, 0.44f, 0.35f});
  return mesh.Take();
}

}  // namespace

void BakeErrands(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  WriteModel(out / ErrandAssets::kScrapPile, OneMesh(ScrapPile()));
  WriteModel(out / ErrandAssets::kCargoPallet, OneMesh(CargoPallet()));
  WriteModel(out / ErrandAssets::kChest, OneMesh(Chest(false)));
  WriteModel(out / ErrandAssets::kBigChest, OneMesh(Chest(true)));
  WriteModel(out / ErrandAssets::kScrapYard, OneMesh(ScrapYard()));
  WriteModel(out / ErrandAssets::kTaxiSign, OneMesh(TaxiSign()));
  for (const TransportRentalData& truck :
       TransportRentalData::ParseList(ReadFile(folders.source / "data/rental_trucks.json").value())) {
    WriteFile(folders.Hosted() / TransportRentalData::kLabel / (truck.name + ".json"), truck.ToJson());
  }
}

}  // namespace Velmora::Bake
