#pragma once

#include <string_view>

#include "bake/kit/mesh_builder.h"

namespace Velmora::Bake {

// Whether the lettering has the character: capitals, digits, "#", "-" and the space.
bool CanLetter(char character);

// Writes capitals, digits, "#" and "-", centred on a point, on the upright plane that faces +z.
void Letter(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height);

float LetteringWidth(std::string_view text, float height);

}  // namespace Velmora::Bake
