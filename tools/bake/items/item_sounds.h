#pragma once

#include "bake/kit/sound.h"

namespace Velmora::Bake {

Sound FuseSound();
Sound RocketFlySound(int variant);
Sound RocketBangSound(int variant);
Sound SnowBurstSound();
Sound PumpkinBurstSound();
// A cheerful tune of `seconds`, which the jukebox plays once through.
Sound JukeboxTune(double seconds);

}  // namespace Velmora::Bake
