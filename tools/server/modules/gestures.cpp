/*
 * Checks a gesture's type and variant against the catalogue's counts and sends it on under the
 * sender's id.
 */
#include "server/modules/gestures.h"

#include "characters/catalogue/character_types.h"

namespace Velmora::Server {

Gestures::Gestures(GameServer& server) : Module(server) { On(ServerAction::Gesture, &Gestures::Relay); }

void Gestures::Relay(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const int variant = request.getInt();
  // The type's range is tested first, because the type then indexes the table of variant counts.
  if (type < 0 || type >= std::ssize(kSequenceCount) || variant < 0 || variant >= kSequenceCount[type]) return;
  server.SendToOnlookers(session, ServerEvent::GetRemotePlayerGesture,
                         PacketWriteRequest().addInt(session.id).addInt(type).addInt(variant));
}

}  // namespace Velmora::Server
