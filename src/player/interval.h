#pragma once

#include "engine/core/time.h"

namespace Velmora {

// Whether that many seconds have gone by on the frame clock. Five fixed steps are a tenth of a second, however the
// subtraction rounds.
inline bool HasPassed(double seconds, double since) { return Time::Now() - since > seconds - 1e-6; }

}  // namespace Velmora
