/*
 * Keeps two records in step: the map of who holds which seat, and the seat id on each player's
 * avatar. Sitting down claims a seat in both; getting up, changing interior and leaving all
 * release it through Free, which tells the onlookers.
 */
#include "server/modules/seats.h"

#include "protocol/wire/feature_codes.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

PacketWriteRequest Event(SeatsEvent answer) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(answer));
  return packet;
}

}  // namespace

Seats::Seats(GameServer& server) : Module(server) {
  On(ServerAction::Seats, &Seats::Request);
  On(ServerAction::EnterPublicInterior, &Seats::ChangeInterior);
}

void Seats::Request(Session& session, PacketReadRequest& request) {
  switch (static_cast<SeatsRequest>(request.getByte())) {
    case SeatsRequest::SitDown: {
      const int seatId = request.getInt();
      if (seatId < 0 || session.avatar.carId != kNone) return;
      // Seat ids are counted per interior, so seat 5 in two interiors is two seats.
      const std::pair key{session.avatar.interiorId, seatId};
      const auto held = _holders.find(key);
      if (held != _holders.end() && held->second != session.id) return;  // taken: the request goes unanswered
      // Gives up the former seat while the avatar still names it. Called after the claim below, it
      // would release the new seat instead.
      Free(session);
      _holders[key] = session.id;
      session.avatar.seatId = seatId;
      session.Send(ServerEvent::GetSeatsEvent, Event(SeatsEvent::SitDown).addInt(seatId).addBool(true));
      server.SendToOnlookers(session, ServerEvent::GetSeatsEvent,
                             Event(SeatsEvent::RemotePlayerSitDown)
                                 .addInt(session.id)
                                 .addInt(seatId)
                                 .addBool(session.avatar.interiorId == 0));
      return;
    }
    case SeatsRequest::GetUp: return Free(session);
  }
}

// Runs before the presence module takes the new interior, so the seat is freed where it was.
void Seats::ChangeInterior(Session& session, PacketReadRequest&) { Free(session); }

// Does nothing for a player who is standing, so callers need not check. The map's key is built
// from the avatar, so the interior and seat id must still be the old ones here.
void Seats::Free(Session& session) {
  if (session.avatar.seatId == kNone) return;
  _holders.erase({session.avatar.interiorId, session.avatar.seatId});
  session.avatar.seatId = kNone;
  server.SendToOnlookers(
      session, ServerEvent::GetSeatsEvent,
      Event(SeatsEvent::RemotePlayerGetUp).addInt(session.id).addBool(session.avatar.interiorId == 0));
}

void Seats::OnLeave(Session& session) { Free(session); }

}  // namespace Velmora::Server
