#pragma once

#include "bake/world/site.h"

namespace Velmora::Bake {

inline constexpr Color32 kPavingStone = Rgb(0xC9BBA6);
inline constexpr Color32 kLawnGreen = Rgb(0x86B355);

enum class Surface { Paving, Lawn };

// Lays a level rectangle of ground, (x, z) in size, in slabs small enough to take lamplight.
void LayGround(const Site& site, Vec3 centre, Vec2 size, Surface surface, Color32 color);

// Paving that is only drawn, on top of ground that is already there. `layer` 1, 2... keeps overlapping ones apart.
void LayPath(const Site& site, Vec3 centre, Vec2 size, Color32 color, int layer = 1);

// A row of parking bays side by side along x.
void PaintBays(const Site& site, Vec3 centre, int bays);

}  // namespace Velmora::Bake
