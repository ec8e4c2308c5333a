#pragma once

#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// The materials of every vehicle model, by index. The client knows them by their names.
enum VehicleMaterial { kPaint, kAccent, kGlass, kRim, kTrim, kLamp, kTread };

// Metres from the camera at which a vehicle's plain drawing takes over.
inline constexpr float kNearRange = 45;

// A model as a tree, which is easier to put together than the flat lists of ModelData.
struct Node {
  NodeData data;
  MeshData mesh;
  std::vector<Node> children;

  Node() = default;
  Node(std::string name, Vec3 position = {}, MeshData shape = {});

  Node& Add(Node child) { return children.emplace_back(std::move(child)); }
  Node Turned(Vec3 eulerDegrees) &&;
};

// The colours that a model shows until the client paints it.
struct Livery {
  Color paint;
  Color accent;
  Color rims;
};

ModelData ToModel(const std::vector<Node>& roots, const Livery& livery);

}  // namespace Velmora::Bake
