// The tuning garage's interior: a closed workshop with a turntable under bright strips of light, where a car is
// shown while it is tuned. The car stands at the origin, facing +z.

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/world/shape.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

// Metres.
constexpr float kHalfWidth = 9;
constexpr float kHalfDepth = 10;
constexpr float kHeight = 6;
constexpr float kTurntable = 3.4f;  // its radius
constexpr int kFloorLayer = 19;     // the game's layer of roads, on which wheels stand
// Indices into the model's materials, so the order must match the list in BakeTuningGarage.
enum MaterialIndex { kLit, kLights };

// What is drawn comes from the sketch's body and detail and from lights; its paving, solid and
// posts end up only in colliders. Lights has a builder of its own because Take gives one material
// to all it holds.
struct Room {
  Sketch sketch;
  MeshBuilder lights;  // at full brightness
};

void DrawFloor(Room& room) {
  constexpr float kTile = 2;
  for (float x = -kHalfWidth; x < kHalfWidth; x += kTile) {
    for (float z = -kHalfDepth; z < kHalfDepth; z += kTile) {
      // Both quotients are whole numbers, the tile's column and row, so their sum alternates like
      // a chessboard: the corner tile at (-9, -10) gives 0 and is dark, the next along x gives 1
      // and is light.
      const bool dark = static_cast<int>((x + kHalfWidth) / kTile + (z + kHalfDepth) / kTile) % 2 == 0;
      Floor(room.sketch.body.Paint(dark ? Rgb(0x3A3D44) : Rgb(0x44474F)), {x + kTile / 2, 0, z + kTile / 2},
            Vec2(kTile));
    }
  }
  // The discs rise by a few millimetres each, so that none flickers against the tiles or the disc
  // below. The orange one is 0.12 wider than the turntable laid over it, which leaves a glowing
  // ring.
  room.lights.Paint(kOrange).Disc({0, 0.005f, 0}, kUp, kTurntable + 0.12f, 40);
  room.sketch.body.Paint(Rgb(0x5C616C)).Disc({0, 0.012f, 0}, kUp, kTurntable, 40);
  room.sketch.body.Paint(Rgb(0x50545E)).Disc({0, 0.016f, 0}, kUp, kTurntable * 0.6f, 40);
  // Its centre lies half its height down, so the top that wheels stand on is level with the tiles
  // at y = 0.
  room.sketch.paving.Box({0, -0.5f, 0}, {2 * kHalfWidth, 1, 2 * kHalfDepth});
}

// Each wall faces into the room: a dark skirting, a lighter panel and the garage's orange stripe.
void DrawWalls(Room& room) {
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const bool across = yaw == 0 || yaw == 180;
    // Walls are drawn at -z and then turned, so the distance and the width swap with the yaw: 10
    // away and 18 wide at 0 and 180, 9 away and 20 wide at 90 and 270.
    const float reach = across ? kHalfDepth : kHalfWidth;
    const float width = 2 * (across ? kHalfWidth : kHalfDepth);
    const auto body = room.sketch.body.Push();
    const auto lights = room.lights.Push();
    room.sketch.body.Turn({0, yaw, 0});
    room.lights.Turn({0, yaw, 0});
    Panel(room.sketch.body.Paint(Rgb(0x2B2E34)), {0, 0.6f, -reach}, {width, 1.2f});
    // Each layer lies slightly nearer the room than the one behind it, from 0.001 here to 0.03 for
    // the lamps; equal depths would flicker where they overlap.
    Panel(room.sketch.body.Paint(Rgb(0x6A707B)), {0, 1.2f + (kHeight - 1.2f) / 2, -reach + 0.001f},
          {width, kHeight - 1.2f});
    Panel(room.sketch.body.Paint(kOrange), {0, 1.45f, -reach + 0.01f}, {width, 0.18f});
    // Panels 3.2 wide at steps of 4 leave 0.8 of bare wall between neighbours.
    for (float x = -width / 2 + 2.5f; x < width / 2 - 1; x += 4) {
      Panel(room.sketch.body.Paint(Rgb(0x5F6570)), {x, 3.6f, -reach + 0.02f}, {3.2f, 3.4f});
      room.lights.Paint(Rgb(0xEAF2FF))
          .Quad({x - 1.4f, 5.35f, -reach + 0.03f}, {x + 1.4f, 5.35f, -reach + 0.03f}, {x + 1.4f, 5.2f, -reach + 0.03f},
                {x - 1.4f, 5.2f, -reach + 0.03f});
    }
    room.sketch.solid.Box({0, kHeight / 2, -reach - 0.25f}, {width + 1, kHeight, 0.5f});
  }
}

void DrawCeiling(Room& room) {
  room.sketch.body.Paint(Rgb(0x24262B))
      .Polygon({{-kHalfWidth, kHeight, -kHalfDepth},
                {kHalfWidth, kHeight, -kHalfDepth},
                {kHalfWidth, kHeight, kHalfDepth},
                {-kHalfWidth, kHeight, kHalfDepth}},
               kDown);
  // Long strips over the car, which light its paint from above and from both sides.
  for (const float x : {-3.2f, 0.0f, 3.2f}) {
    // The strip spans y 5.9 to 5.98, so its top stays just clear of the ceiling.
    room.lights.Paint(Rgb(0xF4F8FF)).Box({x, kHeight - 0.06f, 0}, {0.3f, 0.08f, 8});
  }
}

// Tool cabinets, tyres and a wheel rack along the walls, clear of the camera's circle.
void DrawWorkshop(Room& room) {
  Sketch& sketch = room.sketch;
  for (const float x : {-6.5f, -4.6f}) {
    sketch.Block({x, 0, -kHalfDepth + 0.45f}, {1.7f, 1.1f, 0.8f}, kRed);
    sketch.body.Paint(kSilver).Box({x, 1.12f, -kHalfDepth + 0.45f}, {1.72f, 0.05f, 0.82f});
    // Drawer lines at 0.3, 0.55, 0.8 and 1.05, set just proud of the cabinet's front at z -9.15.
    for (float y = 0.3f; y < 1.1f; y += 0.25f)
      sketch.detail.Paint(kCharcoal).Box({x, y, -kHalfDepth + 0.86f}, {1.5f, 0.02f, 0.02f});
  }
  for (const float z : {-6.0f, -3.8f, 3.8f, 6.0f}) {
    for (int tyre = 0; tyre < 4; ++tyre) {
      // The step of 0.3 is twice the tube's radius of 0.15, so each tyre rests on the one below,
      // and the lowest clears the floor by 0.01.
      sketch.detail.Paint(kRubber).Torus({kHalfWidth - 0.6f, 0.16f + 0.3f * static_cast<float>(tyre), z}, 0.34f, 0.15f,
                                         10, 5);
    }
  }
  sketch.Post({kHalfWidth - 0.6f, 0, -6}, 0.5f, 1.3f);
  sketch.Post({kHalfWidth - 0.6f, 0, 6}, 0.5f, 1.3f);
  sketch.body.Paint(kSlate).Box({-kHalfWidth + 0.3f, 2.2f, 0}, {0.12f, 0.12f, 6});
  // Five wheels: 2.4f is exactly twice 1.2f, so the sum reaches 2.4 without drift and the last one
  // is kept.
  for (float z = -2.4f; z <= 2.4f; z += 1.2f) {
    sketch.detail.Paint(kSilver).Torus({-kHalfWidth + 0.45f, 2.0f, z}, 0.3f, 0.06f, 12, 4);
  }
}

}  // namespace

void BakeTuningGarage(const Folders& folders) {
  Room room;
  DrawFloor(room);
  DrawWalls(room);
  DrawCeiling(room);
  DrawWorkshop(room);

  ModelData model;
  model.materials = {{.name = "Lit"}, {.name = "Lights", .shader = "unlit"}};
  // Returns the index of the mesh just added, by which nodes and colliders refer to it.
  const auto addMesh = [&](MeshData mesh) {
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  };
  // Takes the builder's mesh, so everything meant for a collider must be in the builder before
  // this call. No node draws the mesh it adds.
  const auto collider = [&](MeshBuilder& mesh) {
    return std::vector<ColliderData>{{.shape = ColliderData::Shape::Mesh, .mesh = addMesh(mesh.Take())}};
  };
  const int hall =
      addMesh(Join({room.sketch.body.Take(kLit), room.sketch.detail.Take(kLit), room.lights.Take(kLights)}));
  model.nodes.push_back({.name = "Hall", .mesh = hall, .castsShadow = false});
  // Has to come before the Walls node, whose collider takes solid with the posts in it.
  room.sketch.solid.Append(room.sketch.posts.Take());
  model.nodes.push_back({.name = "Walls", .colliders = collider(room.sketch.solid)});
  // A node of its own, since the layer is set per node and the walls must not share the floor's.
  model.nodes.push_back({.name = "Floors", .layer = kFloorLayer, .colliders = collider(room.sketch.paving)});
  WriteModel(folders.Hosted() / "Interiors/TuningGarage.glb", model);
}

}  // namespace Velmora::Bake
