/*
 * Assembles the mall model. `BakeMall` lets the hall and the shops fill one `Drawing`, then
 * empties its builders into meshes, colliders and nodes and writes a single file. `Placed` and
 * `Drawing::Put` are the placement tools that the drawing code relies on.
 */
#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/mall/mall_plan.h"

namespace Velmora::Bake {
namespace {

constexpr int kFloorLayer = 19;  // the game's layer of roads: a ground search may end on it
// Indexes `model.materials`, so both must keep the same order.
enum MaterialIndex { kLit, kLights, kGlazing };

}  // namespace

namespace Mall {

Placed::Placed(Drawing& drawing, Vec3 at, float yaw)
    : _scopes{drawing.sketch.body.Push(),  drawing.sketch.detail.Push(), drawing.sketch.solid.Push(),
              drawing.sketch.posts.Push(), drawing.sketch.paving.Push(), drawing.lights.Push(),
              drawing.glass.Push()} {
  Sketch& sketch = drawing.sketch;
  for (MeshBuilder* mesh :
       {&sketch.body, &sketch.detail, &sketch.solid, &sketch.posts, &sketch.paving, &drawing.lights, &drawing.glass}) {
    // Moves first and turns second, so the turn is about `at` and not about the outer origin. A
    // `Placed` made while another lives adds to it.
    mesh->Move(at).Turn({0, yaw, 0});
  }
}

void Drawing::Put(const Shape& shape, Vec3 at, float yaw, float scale) {
  const Placed placed(*this, at, yaw);
  // The scale touches only this copy, as `placed` restores the builders on return. Detail joins
  // the body, and posts join the solid.
  sketch.body.Scale(Vec3(scale)).Append(shape.body).Append(shape.detail);
  sketch.solid.Scale(Vec3(scale)).Append(shape.solid).Append(shape.posts);
}

}  // namespace Mall

void BakeMall(const Folders& folders) {
  Mall::Drawing drawing;
  DrawHall(drawing);
  DrawShops(drawing);

  // These nodes go first: seats refer to their bench by index, and anything inserted ahead would
  // shift it.
  ModelData model{.nodes = std::move(drawing.nodes)};
  model.materials = {{.name = "Lit"},
                     {.name = "Lights", .shader = "unlit"},
                     {.name = "Glazing", .shader = "glass", .color = {0.7f, 0.88f, 0.92f, 0.12f}, .doubleSided = true}};
  const auto addMesh = [&](MeshData mesh) {
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  };
  const auto collider = [&](MeshBuilder& mesh) {
    // Collider meshes share the list with the visible ones and are referred to by index.
    return std::vector<ColliderData>{{.shape = ColliderData::Shape::Mesh, .mesh = addMesh(mesh.Take())}};
  };

  // Daylight stands in for the lamps, so the roof must not keep it out.
  const int hall = addMesh(Join({drawing.sketch.body.Take(kLit), drawing.lights.Take(kLights)}));
  model.nodes.push_back({.name = "Hall", .mesh = hall, .castsShadow = false});
  model.nodes.push_back({.name = "Glazing", .mesh = addMesh(drawing.glass.Take(kGlazing)), .castsShadow = false});
  // Must come before `solid` is taken below, or the posts would have no collision.
  drawing.sketch.solid.Append(drawing.sketch.posts.Take());
  model.nodes.push_back({.name = "Walls", .colliders = collider(drawing.sketch.solid)});
  // Kept apart from the walls because a node has one layer, and only floors belong on this one.
  model.nodes.push_back({.name = "Floors", .layer = kFloorLayer, .colliders = collider(drawing.sketch.paving)});
  model.nodes.push_back({.name = "TeleportPoint", .position = {0, 0.05f, -6}});
  model.nodes.push_back({.name = "Exit", .position = {0, 0, -1.6f}});
  WriteModel(folders.Hosted() / "Interiors/Mall.glb", model);
}

}  // namespace Velmora::Bake
