/*
 * Turns a tree of nodes into the flat lists of ModelData, parents before children, and supplies
 * the materials that the meshes refer to by index.
 */
#include "bake/vehicles/node.h"

namespace Velmora::Bake {
namespace {

constexpr Color kWindowTint = Color::Hex(0x16242E, 0.62f);

void Flatten(ModelData& model, const Node& node, int parent) {
  const int index = static_cast<int>(model.nodes.size());
  NodeData& data = model.nodes.emplace_back(node.data);
  data.parent = parent;
  if (!node.mesh.indices.empty()) {
    data.mesh = static_cast<int>(model.meshes.size());
    model.meshes.push_back(node.mesh);
  }
  // The recursion may grow `model.nodes` and leave `data` dangling, so the node must be finished
  // by now; children get `index` instead.
  for (const Node& child : node.children) Flatten(model, child, index);
}

}  // namespace

Node::Node(std::string name, Vec3 position, MeshData shape)
    : data{.name = std::move(name), .position = position}, mesh(std::move(shape)) {}

Node Node::Turned(Vec3 eulerDegrees) && {
  // Replaces any earlier rotation and does not add to it.
  data.rotation = FromEuler(eulerDegrees);
  return std::move(*this);
}

ModelData ToModel(const std::vector<Node>& roots, const Livery& livery) {
  ModelData model;
  // The order must match VehicleMaterial, since its values are used as indices into this list.
  model.materials = {
      {.name = "Paint", .shader = "paint", .floats = {{"_Shininess", 0.7f}}, .colors = {{"_CarColor", livery.paint}}},
      {.name = "Accent",
       .shader = "paint",
       .floats = {{"_Shininess", 0.7f}},
       .colors = {{"_CarColor2", livery.accent}}},
      {.name = "Glass", .shader = "glass", .color = kWindowTint, .transparent = true, .doubleSided = true},
      {.name = "Rim", .color = livery.rims},
      {.name = "Trim"},
      {.name = "Lamp", .shader = "unlit"},
      {.name = "Tread", .image = 0},
  };
  constexpr Color32 kBelt{90, 90, 90}, kCleat{255, 255, 255};
  model.images = {{4, 1, {kBelt, kBelt, kBelt, kCleat}}};
  for (const Node& root : roots) Flatten(model, root, -1);
  return model;
}

}  // namespace Velmora::Bake
