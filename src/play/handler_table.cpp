/*
 * Gathers the handlers of every listed family into one table sorted by id, built on the first call
 * and then kept.
 */
#include "play/handler_table.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Velmora {

// The family list is included twice: here it declares the functions, in CollectHandlers it calls
// them.
#define VELMORA_FAMILY(family) std::vector<Handler> family();
#include "play/handler_families.inc"
#undef VELMORA_FAMILY

namespace {

std::vector<Handler> CollectHandlers() {
  std::vector<Handler> all;
#define VELMORA_FAMILY(family) std::ranges::copy(family(), std::back_inserter(all));
#include "play/handler_families.inc"
#undef VELMORA_FAMILY
  std::ranges::stable_sort(all, {}, &Handler::id);
  return all;
}

}  // namespace

std::span<const Handler> AllHandlers() {
  static const std::vector<Handler> all = CollectHandlers();
  return all;
}

}  // namespace Velmora
