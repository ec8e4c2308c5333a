// The housing's one message, whose first byte says which part of the model reads the rest.

#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// Looks the model up on the player for each message and drops the message if there is no Housing.
// The called method reads on from the byte after the event's.
void GetHousingEvent(Network& network, PacketReadRequest& packet) {
  const Ref<Homes::Housing> housing = network.player->Find<Homes::Housing>();
  if (!housing) return;
  Homes::Intercom& intercom = *housing->intercom;
  // There is no default, so a byte that matches no event leaves the switch and the message has no
  // effect. A new event needs its own case here.
  switch (static_cast<HousingEvent>(packet.getByte())) {
    using enum HousingEvent;
    case SetBuildingInfo: return housing->SetBuildingInfo(packet);
    case SetIntercomInfo: return intercom.SetIntercomInfo(packet);
    case EnterFlat: return housing->EnterFlat(packet);
    case AddCall: return intercom.AddCall(packet);
    case EntryAccepted: return housing->EntryAccepted(packet);
    case SetGivenKey: return housing->SetGivenKey(packet);
    case SetRemovedKey: return housing->SetRemovedKey(packet);
    case SetBills: return housing->SetBills(packet);
  }
}

}  // namespace

std::vector<Handler> HousingHandlers() { return {VELMORA_HANDLER(GetHousingEvent, Bound)}; }

}  // namespace Velmora
