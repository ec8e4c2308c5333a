/*
 * Gives the version text that VELMORA_VERSION held at compile time.
 */
#include "engine/services/device.h"

namespace Velmora {

std::string Device::ApplicationVersion() { return VELMORA_VERSION; }

}  // namespace Velmora
