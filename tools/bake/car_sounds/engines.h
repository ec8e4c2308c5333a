#pragma once

#include <map>
#include <string>

#include "bake/kit/sound.h"

namespace Velmora::Bake {

// Every engine's clips by name, such as "four/low_on". The loops of one engine share a pitch, so that they can be
// mixed.
std::map<std::string, Sound> EngineSounds();

}  // namespace Velmora::Bake
