#pragma once

#include "bake/characters/look.h"
#include "bake/characters/stance.h"
#include "engine/assets/model_data.h"

namespace Velmora::Bake {

// The skeleton with a skinned body at each level of detail.
ModelData BuildCharacter(const Look& look);
// The skeleton with every clip; all characters share them.
ModelData BuildClips();
ModelData BuildHat(HatType hat);

// A body frozen in a stance, without skinning.
MeshData Posed(MeshData body, const Stance& stance);

}  // namespace Velmora::Bake
