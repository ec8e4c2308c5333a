#pragma once

#include <initializer_list>

#include "engine/ui/fwd.h"

namespace Velmora {

// A panel that explains keys, in the corner where a touch device has its left-hand controls.
ui::Node KeyLegend(ui::Node parent);
// A line of key caps, and the term for what they do.
void AddLegendEntry(ui::Node legend, std::initializer_list<ui::Words> keys, const char* term);

}  // namespace Velmora
