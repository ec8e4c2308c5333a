#pragma once

#include <vector>

#include "bake/kit/sound.h"

namespace Velmora::Bake {

// The tracks of the in-car player.
std::vector<Sound> MusicTracks();

}  // namespace Velmora::Bake
