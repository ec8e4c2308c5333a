// The tow errands' things in the world: the tow company's board at each start. The model stands on its origin, its
// front towards +z.

#include <string_view>
#include <vector>

#include "bake/kit/folders.h"
#include "bake/kit/mesh_builder.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "engine/assets/model_data.h"
#include "jobs/catalogue/delivery_task_assets.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr float kBoardHeight = 2.25f;  // metres, the middle of the board: over the heads of walkers
constexpr float kFront = 0.045f;       // the board's front face, with its signs just proud of it

ModelData OneMesh(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// The letters T, O, W as blocks, rows from the top, read from the front, where the reader's right is -x.
void Letters(MeshBuilder& mesh) {
  constexpr float kCell = 0.085f;
  const std::vector<std::vector<std::string_view>> letters = {
      {"###", ".#.", ".#.", ".#.", ".#."},
      {"###", "#.#", "#.#", "#.#", "###"},
      {"#...#", "#...#", "#.#.#", "#.#.#", ".#.#."},
  };
  mesh.Paint(kBlack);
  float left = -0.82f;  // from the reader's left, in the reader's +x
  for (const auto& rows : letters) {
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (int column = 0; column < std::ssize(rows[row]); ++column) {
        if (rows[row][column] != '#') continue;
        const float x = -(left + static_cast<float>(column) * kCell);
        const float y = kBoardHeight + 0.2f - static_cast<float>(row) * kCell;
        mesh.Box({x, y, kFront}, {kCell, kCell, 0.012f});
      }
    }
    left += static_cast<float>(rows.front().size() + 1) * kCell;
  }
}

// A hook on its cable at the reader's right, as on the truck's boom.
void Hook(MeshBuilder& mesh) {
  constexpr float kX = -0.68f;
  mesh.Paint(kCharcoal).Box({kX, kBoardHeight + 0.17f, kFront}, {0.035f, 0.3f, 0.012f});
  mesh.Paint(kSilver).Box({kX, kBoardHeight + 0.02f, kFront}, {0.1f, 0.05f, 0.014f});
  const auto hook = mesh.Push();
  mesh.Paint(kCharcoal).Move({kX, kBoardHeight - 0.1f, kFront}).Turn({90, 0, 0}).Torus({0, 0, 0}, 0.09f, 0.022f, 12, 4);
}

MeshData TowBoard() {
  MeshBuilder mesh;
  for (const float x : {-0.85f, 0.85f}) {
    mesh.Paint(kConcrete).Cylinder({x, 0, 0}, {x, 0.08f, 0}, 0.14f, 10);
    mesh.Paint(kSlate).Cylinder({x, 0, -0.06f}, {x, kBoardHeight + 0.45f, -0.06f}, 0.045f, 8);
  }
  mesh.Paint(kOrange).BevelBox({0, kBoardHeight, 0}, {2.0f, 0.78f, 0.08f}, 0.02f);
  // A hazard band of black and yellow along the foot of the board, on both faces.
  for (int stripe = 0; stripe < 12; ++stripe) {
    const float x = -0.9125f + static_cast<float>(stripe) * 0.165f;
    mesh.Paint(stripe % 2 == 0 ? kBlack : kYellow);
    for (const float face : {1.0f, -1.0f}) mesh.Box({x, kBoardHeight - 0.3f, kFront * face}, {0.165f, 0.11f, 0.012f});
  }
  Letters(mesh);
  Hook(mesh);
  return mesh.Take();
}

}  // namespace

void BakeTowErrands(const Folders& folders) {
  WriteModel(folders.assets / DeliveryTaskAssets::kTowBoard, OneMesh(TowBoard()));
}

}  // namespace Velmora::Bake
