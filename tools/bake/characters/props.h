#pragma once

#include "bake/kit/sound.h"
#include "characters/catalogue/character_types.h"
#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// In the space of the right hand's bone: the fingers point down, the thumb forwards and the palm to -x.
MeshData BuildHandItem(HandItem item);
// One bag, lying on its origin.
MeshData BuildCementBag();
// One piece of the piles that the foot jobs carry, lying across the arms.
MeshData BuildCarriedLog();
MeshData BuildCarriedStone();
MeshData BuildCarriedSapling();
// A shoe on paving. Each number gives a slightly different step.
Sound MakeFootstep(int number);

}  // namespace Velmora::Bake
