#pragma once

// Hats are drawn in the space of the head bone. A round crown of radius `kHatRadius` from `kBrowY` up fits every head.

#include "bake/kit/mesh_builder.h"
#include "characters/catalogue/character_types.h"

namespace Velmora::Bake {

// Throws for a number that names no hat.
void DrawHat(MeshBuilder& mesh, HatType hat);
// False for glasses, masks and the like, which leave loose hair as it is.
bool CoversHair(HatType hat);

}  // namespace Velmora::Bake
