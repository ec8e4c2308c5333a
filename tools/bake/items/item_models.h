#pragma once

#include "engine/assets/model_data.h"
#include "inventory/catalogue/item_types.h"

namespace Velmora::Bake {

// A placeable item standing on its origin and facing +z.
ModelData BuildItem(ItemType type);

}  // namespace Velmora::Bake
