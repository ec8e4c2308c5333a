#pragma once

#include <string_view>

#include "bake/vehicles/drawing.h"

namespace Velmora::Bake {

// A vehicle's drawings, put together as the model that docs/vehicles.md describes.
class VehicleModel {
 public:
  // A vehicle without bodies on offer has the one body 1.
  VehicleModel(std::string_view design, const std::vector<int>& bodyIds, const Livery& livery);

  // With `swappableWheels` the mounts are left empty and the factory wheel lies beside them.
  ModelData Build(bool swappableWheels) const;
  // One body on its factory wheels.
  ModelData Portrait(size_t bodyIndex) const;
  ModelData FactoryWheel() const { return ToModel({WheelNode("Tyre", _axles.wheel)}, _livery); }

 private:
  struct Body {
    int id;
    Node shell;  // without wheels
  };

  Node Wheels(bool fitted) const;
  ModelData Assemble(std::span<const Body> bodies, bool wheelsFitted) const;

  Livery _livery;
  Axles _axles;
  std::vector<Body> _bodies;
  std::vector<Node> _cabinParts;
  std::vector<Node> _groundParts;
};

}  // namespace Velmora::Bake
