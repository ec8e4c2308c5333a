#include "protocol/handlers/handler.h"

#include "engine/core/log.h"
#include "startup/core.h"

namespace Velmora {

#define VELMORA_FAMILY(family) std::vector<Handler> family();
#include "protocol/handlers/families.inc"
#undef VELMORA_FAMILY

namespace {

bool LetsThrough(Guard guard, const Network& network) {
  switch (guard) {
    case Guard::None: return true;
    case Guard::Bound:
    case Guard::NamedBound: return static_cast<bool>(network.player);
    case Guard::Silent: return network.IsPlayerLoaded();
    case Guard::Loaded:
    case Guard::NamedLoaded:
      if (network.player && !network.IsPlayerLoaded()) Log::Error("!player.isLoadPlayerProcess");
      return network.IsPlayerLoaded();
  }
  return false;
}

std::vector<Handler> CollectHandlers() {
  std::vector<Handler> all;
#define VELMORA_FAMILY(family) std::ranges::copy(family(), std::back_inserter(all));
#include "protocol/handlers/families.inc"
#undef VELMORA_FAMILY
  std::ranges::stable_sort(all, {}, &Handler::id);
  return all;
}

}  // namespace

void Handler::operator()(Network& network, PacketReadRequest& packet) const {
  if (Core::isTestDebugLog && (guard == Guard::NamedBound || guard == Guard::NamedLoaded)) Log::Info("{}", name);
  if (LetsThrough(guard, network)) handle(network, packet);
}

std::span<const Handler> AllHandlers() {
  static const std::vector<Handler> all = CollectHandlers();
  return all;
}

}  // namespace Velmora
