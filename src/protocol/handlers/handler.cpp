/*
 * Decides whether an incoming message reaches its handler. A call first logs the name, if the
 * guard is a named one and the debug log is on, then tests the guard against the network's player;
 * a message that fails is dropped with its body unread.
 */
#include "protocol/handlers/handler.h"

#include "engine/core/log.h"

namespace Velmora {

namespace {

bool LetsThrough(Guard guard, const Network& network) {
  switch (guard) {
    case Guard::None: return true;
    case Guard::Bound:
    case Guard::NamedBound: return static_cast<bool>(network.player);
    case Guard::Silent: return network.IsPlayerLoaded();
    case Guard::Loaded:
    case Guard::NamedLoaded:
      // Without any player the message is dropped silently; the error is for a player who exists
      // but is still loading.
      if (network.player && !network.IsPlayerLoaded()) Log::Error("!player.isLoadPlayerProcess");
      return network.IsPlayerLoaded();
  }
  return false;
}

}  // namespace

void Handler::operator()(Network& network, PacketReadRequest& packet) const {
  if (Network::isTestDebugLog && (guard == Guard::NamedBound || guard == Guard::NamedLoaded)) Log::Info("{}", name);
  if (LetsThrough(guard, network)) handle(network, packet);
}

}  // namespace Velmora
