#pragma once

#include "settings/setting_types.h"

namespace Velmora {

class World;

// Puts a preset into effect: resolution, shadows, terrain, draw distance and the cameras' shared values.
// A value that is not one of the eleven changes nothing.
void SetGraphicSettings(GraphicType type, World& world);

}  // namespace Velmora
