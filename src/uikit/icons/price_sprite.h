#pragma once

#include "engine/ui/sprite.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// The picture of what a price is in; empty for none.
ui::Sprite PriceSprite(PriceType type);

}  // namespace Velmora
