#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// How the HUD and the job screens show a resource: its icon, and its name, the term "Resources/" + the type's name.
ui::Sprite ResourceSprite(ResourceType type);
std::string ResourceTermKey(ResourceType type);

}  // namespace Velmora
