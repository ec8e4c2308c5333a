#pragma once

#include "engine/scene/component.h"

namespace Velmora::CarMarket {

// Marks the zone of the car market's worker, before the market's office. Walking into it offers the market with lot
// creation (the interaction detector); nothing else opens it so.
class CarMarketInteraction : public Component {};

}  // namespace Velmora::CarMarket
