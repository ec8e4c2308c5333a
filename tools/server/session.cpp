/*
 * Frames a packet and passes it to the link; bots and dropped sessions get nothing.
 */
#include "server/session.h"

namespace Velmora::Server {

void Session::Send(ServerEvent event, const PacketWriteRequest& packet) {
  if (!_link || _isDropped) return;
  if (const auto bytes = packet.getBytesF(static_cast<uint8_t>(event), 0)) _link->Send(*bytes);
}

}  // namespace Velmora::Server
