#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// How the job screens show a resource: its icon, and its name, the term "Resources/" + the type's name.
ui::Sprite ResourceSprite(ResourceType type);
std::string ResourceTermKey(ResourceType type);

// What one resource dialog puts in: the slider's share of what is held, at most kMostResourcesAtOnce, and never less
// than 1.
int ResourceDialogAmount(float sliderValue, int held);

}  // namespace Velmora
