#include "server/modules/gestures.h"

#include <array>

namespace Velmora::Server {
namespace {

// Variants of each gesture, by its number.
constexpr std::array kVariants{8, 1, 1, 1, 2, 1, 1, 1, 1, 1};

}  // namespace

Gestures::Gestures(GameServer& server) : Module(server) { On(ServerAction::Gesture, &Gestures::Relay); }

void Gestures::Relay(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const int variant = request.getInt();
  if (type < 0 || type >= std::ssize(kVariants) || variant < 0 || variant >= kVariants[type]) return;
  server.SendToOnlookers(session, ServerEvent::GetRemotePlayerGesture,
                         PacketWriteRequest().addInt(session.id).addInt(type).addInt(variant));
}

}  // namespace Velmora::Server
