#pragma once

#include <string>

#include "player/hud/resource_sprites.h"

namespace Velmora {

// What one resource dialog puts in: the slider's share of what is held, at most kMostResourcesAtOnce, and never less
// than 1.
int ResourceDialogAmount(float sliderValue, int held);

}  // namespace Velmora
