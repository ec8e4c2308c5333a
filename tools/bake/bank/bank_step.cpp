// The bank's hall: a marble floor, a long counter with its tellers' windows across the far end, benches to wait on and
// lamps under the ceiling. The door is at the origin and the hall runs along -z, the way that the player walks in.

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "bake/world/lettering.h"
#include "bake/world/shape.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr int kFloorLayer = 19;  // the game's layer of roads: a ground search may end on it

// Metres.
constexpr float kHalfWidth = 9;
constexpr float kDepth = 16;
constexpr float kHeight = 6;
constexpr float kWall = 0.2f;
constexpr float kDoorHalfWidth = 1.5f;
constexpr float kDoorHeight = 3.2f;
constexpr float kCounterZ = -12.5f;  // the middle of the counter
constexpr float kCounterDepth = 0.9f;

struct Hall {
  MeshBuilder look;
  MeshBuilder lights;  // at full brightness
  MeshBuilder solid;
  MeshBuilder floor;
  std::vector<NodeData> nodes;

  void Block(Vec3 centre, Vec3 size, Color32 color) {
    look.Paint(color).Box(centre, size);
    solid.Box(centre, size);
  }

  // A node "Bench" whose children "Seat" face its +z.
  void Bench(Vec3 at, float yaw) {
    look.Paint(kWood).Box(at + Vec3(0, 0.42f, 0), {2.2f, 0.08f, 0.5f});
    for (const float x : {-0.9f, 0.9f}) look.Paint(kCharcoal).Box(at + Vec3(x, 0.2f, 0), {0.08f, 0.4f, 0.4f});
    solid.Box(at + Vec3(0, 0.23f, 0), {2.2f, 0.46f, 0.5f});
    const int node = static_cast<int>(nodes.size());
    nodes.push_back({.name = "Bench", .position = at, .rotation = AngleAxis(yaw, {0, 1, 0})});
    for (const float x : {-0.6f, 0.6f}) nodes.push_back({.name = "Seat", .parent = node, .position = {x, 0.46f, 0}});
  }
};

void DrawShell(Hall& hall) {
  constexpr float kTile = 2;
  for (float x = -kHalfWidth; x < kHalfWidth - 0.01f; x += kTile) {
    for (float z = 0; z > -kDepth + 0.01f; z -= kTile) {
      const bool dark = (static_cast<int>((x + kHalfWidth) / kTile) + static_cast<int>(-z / kTile)) % 2;
      Floor(hall.look.Paint(dark ? Rgb(0xC9C2B5) : Rgb(0xEDE8DE)), {x + kTile / 2, 0.01f, z - kTile / 2},
            {kTile, kTile});
    }
  }
  // A runner from the door to the counter.
  Floor(hall.look.Paint(Rgb(0x8E2A35)), {0, 0.02f, -kDepth / 2 + 1}, {2.4f, kDepth - 4});
  hall.floor.Box({0, -0.1f, -kDepth / 2}, {2 * kHalfWidth, 0.2f, kDepth});
  hall.look.Paint(Rgb(0xF6F2EA)).Box({0, kHeight + 0.05f, -kDepth / 2}, {2 * kHalfWidth, 0.1f, kDepth});

  const Color32 wall = Rgb(0xE9DFCC), panel = Rgb(0x5A6E64);
  for (const float side : {-1.0f, 1.0f}) {
    hall.Block({side * (kHalfWidth + kWall / 2), kHeight / 2, -kDepth / 2}, {kWall, kHeight, kDepth}, wall);
    hall.look.Paint(panel).Box({side * (kHalfWidth - 0.02f), 0.6f, -kDepth / 2}, {0.04f, 1.2f, kDepth});
    // Pilasters along the side walls.
    for (float z = -2; z > -kDepth + 1; z -= 3.5f) {
      hall.look.Paint(kWhite).Box({side * (kHalfWidth - 0.15f), kHeight / 2, z}, {0.3f, kHeight, 0.6f});
    }
  }
  hall.Block({0, kHeight / 2, -kDepth - kWall / 2}, {2 * kHalfWidth + 2 * kWall, kHeight, kWall}, wall);
  // The front wall, with the door.
  const float pier = kHalfWidth - kDoorHalfWidth;
  for (const float side : {-1.0f, 1.0f}) {
    hall.Block({side * (kDoorHalfWidth + pier / 2), kHeight / 2, kWall / 2}, {pier, kHeight, kWall}, wall);
  }
  hall.Block({0, (kDoorHeight + kHeight) / 2, kWall / 2}, {2 * kDoorHalfWidth, kHeight - kDoorHeight, kWall}, wall);
  hall.look.Paint(kBark).Box({0, kDoorHeight / 2, kWall + 0.02f}, {2 * kDoorHalfWidth, kDoorHeight, 0.04f});
  hall.solid.Box({0, kDoorHeight / 2, kWall + 0.05f}, {2 * kDoorHalfWidth, kDoorHeight, 0.1f});
  hall.look.Paint(kGold).Box({0, kDoorHeight + 0.1f, -0.02f}, {2 * kDoorHalfWidth + 0.3f, 0.12f, 0.06f});

  for (const Vec3& lamp : {Vec3(-4.5f, 0, -4), Vec3(4.5f, 0, -4), Vec3(-4.5f, 0, -10), Vec3(4.5f, 0, -10)}) {
    hall.look.Paint(kGold).Cylinder({lamp.x, kHeight - 0.6f, lamp.z}, {lamp.x, kHeight, lamp.z}, 0.04f, 6);
    hall.lights.Paint(kLamplight).Sphere({lamp.x, kHeight - 0.8f, lamp.z}, 0.35f, 10, 6);
  }
}

void DrawCounter(Hall& hall) {
  const Color32 marble = Rgb(0xDCD6CB), wood = Rgb(0x6B4A32);
  hall.Block({0, 0.55f, kCounterZ}, {2 * kHalfWidth - 2, 1.1f, kCounterDepth}, wood);
  hall.look.Paint(marble).Box({0, 1.13f, kCounterZ}, {2 * kHalfWidth - 1.9f, 0.06f, kCounterDepth + 0.1f});
  // Glass over the counter, between brass posts: three tellers' windows.
  for (float x = -kHalfWidth + 1; x <= kHalfWidth - 0.99f; x += (2 * kHalfWidth - 2) / 6) {
    hall.look.Paint(kGold).Cylinder({x, 1.16f, kCounterZ - 0.3f}, {x, 2.6f, kCounterZ - 0.3f}, 0.04f, 6);
  }
  hall.look.Paint(kGold).Box({0, 2.62f, kCounterZ - 0.3f}, {2 * kHalfWidth - 2, 0.06f, 0.08f});
  hall.solid.Box({0, 1.9f, kCounterZ - 0.3f}, {2 * kHalfWidth - 2, 1.5f, 0.05f});
  for (const float x : {-5.0f, 0.0f, 5.0f}) {
    Panel(hall.lights.Paint(Rgb(0x2E7D32)), {x, 2.9f, kCounterZ - 0.26f}, {1.8f, 0.4f});
    Letter(hall.lights.Paint(kWhite), "BANK", {x, 2.9f, kCounterZ - 0.24f}, 0.26f);
    // A teller's screen behind the glass.
    hall.look.Paint(kCharcoal).Box({x, 1.4f, kCounterZ - 0.05f}, {0.6f, 0.4f, 0.05f});
  }
  // The back wall's sign and the vault door behind the counter.
  Letter(hall.look.Paint(kGold), "VELMORA BANK", {0, 4.6f, -kDepth + 0.05f}, 0.7f);
  hall.look.Paint(kSilver).Disc({6.5f, 2.1f, -kDepth + 0.04f}, kForward, 1.5f, 24);
  hall.look.Paint(kSlate).Disc({6.5f, 2.1f, -kDepth + 0.06f}, kForward, 1.2f, 24);
  hall.look.Paint(kGold).Disc({6.5f, 2.1f, -kDepth + 0.08f}, kForward, 0.3f, 12);
}

void Furnish(Hall& hall) {
  for (const float x : {-5.5f, 5.5f}) {
    hall.Bench({x, 0, -5.5f}, x < 0 ? 90 : 270);
    // A plant in each corner by the door.
    hall.look.Paint(kTerracotta).Cone({x * 1.45f, 0, -0.9f}, {x * 1.45f, 0.6f, -0.9f}, 0.3f, 0.38f, 10);
    hall.look.Paint(kLeaf).Sphere({x * 1.45f, 1.2f, -0.9f}, 0.55f, 8, 5);
    hall.solid.Box({x * 1.45f, 0.6f, -0.9f}, {0.7f, 1.2f, 0.7f});
  }
  // A stand of leaflets by the runner.
  hall.Block({3, 0.55f, -8}, {0.6f, 1.1f, 0.4f}, Rgb(0x2E7D32));
  hall.look.Paint(kWhite).Box({3, 1.2f, -7.78f}, {0.5f, 0.3f, 0.02f});
}

}  // namespace

void BakeBank(const Folders& folders) {
  Hall hall;
  DrawShell(hall);
  DrawCounter(hall);
  Furnish(hall);
  // Where the player arrives, where the way out is, and the counter's zone before the middle window.
  hall.nodes.push_back({.name = "TeleportPoint", .position = {0, 0.05f, -3}});
  hall.nodes.push_back({.name = "Exit", .position = {0, 0, -1.2f}});
  hall.nodes.push_back({.name = "Counter", .position = {0, 0, kCounterZ + kCounterDepth / 2 + 1.1f}});

  ModelData model{.nodes = std::move(hall.nodes)};
  model.materials = {{.name = "Lit"}, {.name = "Lights", .shader = "unlit"}};
  const auto addMesh = [&](MeshData mesh) {
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  };
  const auto collider = [&](MeshBuilder& mesh) {
    return std::vector<ColliderData>{{.shape = ColliderData::Shape::Mesh, .mesh = addMesh(mesh.Take())}};
  };
  model.nodes.push_back(
      {.name = "Hall", .mesh = addMesh(Join({hall.look.Take(0), hall.lights.Take(1)})), .castsShadow = false});
  model.nodes.push_back({.name = "Walls", .colliders = collider(hall.solid)});
  model.nodes.push_back({.name = "Floors", .layer = kFloorLayer, .colliders = collider(hall.floor)});
  WriteModel(folders.Hosted() / "Interiors/Bank.glb", model);
}

}  // namespace Velmora::Bake
