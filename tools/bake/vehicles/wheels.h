#pragma once

#include <string_view>

#include "bake/kit/mesh_builder.h"
#include "bake/vehicles/node.h"

namespace Velmora::Bake {

enum class RimStyle { None, Steel, Star, Turbine, Lattice, Blade, Dish, Mud, Aero, Hubcap, Classic };

struct WheelShape {
  RimStyle style = RimStyle::None;
  float radius = 0.33f;  // metres
  float width = 0.23f;
  float rimShare = 0.68f;  // of the radius
};

// A right-hand wheel about the x axis, in the rim and trim materials.
MeshData DrawWheel(const WheelShape& wheel);
// The same, drawn from near only.
Node WheelNode(std::string name, const WheelShape& wheel);
// What stands for it from afar, drawn into a body's trim.
void DrawFarWheel(MeshBuilder& trim, const WheelShape& wheel, Vec3 centre);
// A set that the tuning shop sells, by its model name in the catalogue.
WheelShape WheelSetShape(std::string_view model);

}  // namespace Velmora::Bake
