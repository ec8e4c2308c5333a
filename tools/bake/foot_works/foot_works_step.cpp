// What the foot jobs work on: trees to fell, boulders to break, saplings to plant, the money booster's pick-up and
// the lumberyard's pile of logs. Low-poly and painted in vertex colours, as the island's scenery is.

#include <cmath>

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "jobs/catalogue/foot_work_models.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

ModelData OneMesh(MeshData mesh, const char* name = "Mesh") {
  return {.nodes = {{.name = name, .mesh = 0}}, .meshes = {std::move(mesh)}};
}

// A pine of some 6 m: the stump stays, the trunk with its crown is a node of its own that falls.
ModelData Tree() {
  MeshBuilder stump;
  stump.Paint(kBark).Cone({0, 0, 0}, {0, 0.35f, 0}, 0.34f, 0.3f, 9);
  stump.Paint(kWood).Disc({0, 0.351f, 0}, kUp, 0.27f, 9);
  stump.Paint(Shade(kBark, 0.8f));
  for (int root = 0; root < 4; ++root) {
    const float angle = glm::radians(45.0f + 90.0f * root);
    const Vec3 out(std::sin(angle), 0, std::cos(angle));
    stump.Cone(out * 0.2f + Vec3(0, 0.12f, 0), out * 0.55f, 0.1f, 0.02f, 5);
  }
  MeshBuilder trunk;
  trunk.Paint(kBark).Cone({0, 0.35f, 0}, {0, 4.6f, 0}, 0.28f, 0.12f, 8);
  trunk.Paint(kWood).Disc({0, 0.349f, 0}, kDown, 0.27f, 8);
  // Three tiers of needles, darker below.
  const float tiers[][3] = {{1.6f, 1.6f, 0.78f}, {2.7f, 1.25f, 0.9f}, {3.7f, 0.9f, 1}};
  for (const auto& [height, radius, light] : tiers) {
    trunk.Paint(Shade(kPine, light)).Cone({0, height, 0}, {0, height + 1.9f, 0}, radius, 0, 9);
  }
  trunk.Paint(Shade(kPine, 1.1f)).Cone({0, 5.3f, 0}, {0, 6.3f, 0}, 0.5f, 0, 7);
  return {.nodes = {{.name = "Stump", .mesh = 0}, {.name = "Trunk", .mesh = 1}},
          .meshes = {stump.Take(), trunk.Take()}};
}

// A grey boulder with a few chips around it.
ModelData Stone() {
  MeshBuilder rock;
  rock.Paint(kRock).Sphere({0, 0.45f, 0}, {0.8f, 0.55f, 0.7f}, 7, 5);
  rock.Paint(Shade(kRock, 0.85f)).Sphere({0.45f, 0.3f, 0.3f}, {0.4f, 0.35f, 0.35f}, 6, 4);
  rock.Paint(Shade(kRock, 1.1f)).Sphere({-0.35f, 0.75f, -0.1f}, {0.35f, 0.25f, 0.3f}, 6, 4);
  rock.Paint(Shade(kRock, 0.7f));
  for (int chip = 0; chip < 5; ++chip) {
    const float angle = glm::radians(20.0f + 72.0f * chip);
    rock.Box({std::sin(angle) * 1.05f, 0.06f, std::cos(angle) * 1.0f}, Vec3(0.14f, 0.12f, 0.1f));
  }
  return OneMesh(rock.Take());
}

// A young pine of knee height on a mound of fresh earth, with a stake.
ModelData Sapling() {
  MeshBuilder plant;
  plant.Paint(kEarth).Cone({0, 0, 0}, {0, 0.12f, 0}, 0.45f, 0.2f, 10);
  plant.Paint(kBark).Cylinder({0, 0.1f, 0}, {0, 0.5f, 0}, 0.025f, 5);
  plant.Paint(kLeaf).Cone({0, 0.25f, 0}, {0, 0.6f, 0}, 0.2f, 0, 7);
  plant.Paint(Shade(kLeaf, 1.15f)).Cone({0, 0.45f, 0}, {0, 0.78f, 0}, 0.14f, 0, 7);
  plant.Paint(kWood).Beam({0.12f, 0, 0.05f}, {0.12f, 0.7f, 0.05f}, 0.03f);
  return OneMesh(plant.Take());
}

// A gold coin on its edge over a glowing ring, which reads from afar as something to pick up.
ModelData Booster() {
  MeshBuilder coin;
  coin.Paint(kGold).Glow(0.6f).Cylinder({0, 0.9f, -0.05f}, {0, 0.9f, 0.05f}, 0.4f, 20);
  coin.Paint(kYellow).Glow(0.9f).Cylinder({0, 0.9f, -0.06f}, {0, 0.9f, 0.06f}, 0.26f, 20);
  coin.Paint(kGold).Glow(0.8f).Torus({0, 0.02f, 0}, 0.7f, 0.04f, 24, 4);
  return OneMesh(coin.Take());
}

// Logs stacked in a pyramid beside two posts.
ModelData LogPile() {
  MeshBuilder pile;
  const int rows[] = {4, 3, 2};
  for (int row = 0; row < 3; ++row) {
    for (int log = 0; log < rows[row]; ++log) {
      const float x = (log - (rows[row] - 1) / 2.0f) * 0.42f;
      const float y = 0.21f + row * 0.36f;
      pile.Paint(kBark).Cylinder({x, y, -1.3f}, {x, y, 1.3f}, 0.2f, 7);
      pile.Paint(kWood).Disc({x, y, 1.301f}, kForward, 0.16f, 7).Disc({x, y, -1.301f}, -kForward, 0.16f, 7);
    }
  }
  pile.Paint(Shade(kWood, 0.7f)).Box({-1.0f, 0.6f, 0}, {0.12f, 1.2f, 0.12f}).Box({1.0f, 0.6f, 0}, {0.12f, 1.2f, 0.12f});
  return OneMesh(pile.Take());
}

}  // namespace

void BakeFootWorks(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  WriteModel(out / FootWorkModels::kTree, Tree());
  WriteModel(out / FootWorkModels::kStone, Stone());
  WriteModel(out / FootWorkModels::kSapling, Sapling());
  WriteModel(out / FootWorkModels::kBooster, Booster());
  WriteModel(out / FootWorkModels::kLogPile, LogPile());
}

}  // namespace Velmora::Bake
