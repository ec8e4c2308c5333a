#pragma once

#include <span>

#include "protocol/handlers/handler.h"

namespace Velmora {

// Every family's handlers, by ascending id: the table from which the connection dispatches. A feature adds its family
// to handler_families.inc.
std::span<const Handler> AllHandlers();

}  // namespace Velmora
