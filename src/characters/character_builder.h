#pragma once

#include "characters/character_graph.h"

namespace Velmora {

class Object;

// Makes an empty object that is not yet shown into a character, standing on the object's origin and facing +z. The
// object gets an Animator, a CharacterSkin, a HatChanger, a HandItemChanger, a HandCargoChanger and a BlobShadow; the
// local player's also its body, CharacterMotor and CharacterInput. Throws for a skin that is not in the catalogue.
void BuildCharacter(Object& root, int skin, CharacterRole role);

}  // namespace Velmora
