#pragma once

// All that a screen's layout is written with; see docs/interface.md. A view's header only needs engine/ui/fwd.h.

#include "engine/ui/kit/controls.h"
#include "engine/ui/kit/hud.h"
#include "engine/ui/kit/layout.h"
#include "engine/ui/kit/text.h"
#include "engine/ui/kit/windows.h"
