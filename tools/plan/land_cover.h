#pragma once

#include <optional>

#include "plan/world_plan.h"

namespace Velmora::Plan {

enum class Cover { Sea, Sand, Meadow, Forest, Field, Rock, Snow, Gravel };
enum class Crop { Wheat, Lavender, Orchard, Ploughed, Rapeseed };

// One of the rectangular fields that tile the farmland.
struct Field {
  Area area;
  Crop crop = Crop::Wheat;
  uint32_t seed = 0;
};

// What covers the ground at a world position on the terrain; `slope` is the rise per metre there.
Cover CoverAt(const WorldPlan& plan, Vec3 ground, float slope);

// The field whose rectangle holds the point, where that is farmland. Roads and places may take part of it.
std::optional<Field> FieldAt(const WorldPlan& plan, Vec2 point);

// How deep in a forest a point is: above 0 within one, up to about 1.
float Woodedness(Vec3 ground);

}  // namespace Velmora::Plan
