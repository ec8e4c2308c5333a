// The main thread's side of the transport.

#include "protocol/wire/alt_server.h"

#include "engine/core/log.h"
#include "protocol/wire/server_action.h"

namespace Velmora {

void AltServer::AddEvent(int eventId, EventListenerDelegate listener) {
  eventListeners[eventId].push_back(std::move(listener));
}

void AltServer::applicationQuit() {
  if (!isConnected) return;
  Log::Info("applicationQuitDisconnect");
  Disconnect(DisconnectType::Quit);
}

void AltServer::send(uint8_t actionID, const PacketWriteRequest& pack) {
  // When the packet yields no bytes, nothing is queued.
  if (auto bytes = pack.getBytes(actionID)) writeList.Push(std::move(*bytes));
}

void AltServer::Connected() {
  _hasJustConnected = true;
  isConnected = true;
}

void AltServer::Receive(Bytes packet) {
  _traffic.CountRead(packet.size(), stopWatch.Seconds());
  readList.Push(std::move(packet));
}

std::optional<Bytes> AltServer::TakeOutgoing() {
  auto packet = writeList.Pop();
  if (packet) _traffic.CountWrite(packet->size(), stopWatch.Seconds());
  return packet;
}

// Sorting comes first, so that what has arrived can be dispatched in the same step. The ping timer
// comes last, so the TESTINTERNETREADY it queues reaches its listeners in a later step.
void AltServer::CheckEvents() {
  SortReceivedPackets();
  DispatchEvents();
  RunPingTimer();
}

void AltServer::SortReceivedPackets() {
  while (auto bytes = readList.Pop()) {
    try {
      PacketReadRequest packet(std::move(*bytes));
      const int id = packet.getActionID();
      // Ping answers are handled here and never join the event queue, so slow listeners ahead of
      // them in that queue do not lengthen the measured ping.
      if (packet.IsPingAnswer()) {
        _link.OnAnswer(packet.getInt(), stopWatch.Seconds());
      } else if (eventListeners.contains(id)) {
        eventsList.Push({id, {{.params = std::move(packet)}}});
      }
    } catch (const PacketOverrun& overrun) {
      // Only a carrier of whole packets can deliver one that is shorter than its header.
      Log::Error("{}", overrun.what());
      isErrorReconnect = true;
    }
  }
}

void AltServer::DispatchEvents() {
  while (!isErrorReconnect) {
    auto event = eventsList.Pop();
    if (!event) return;
    // Listeners of one id share the same reply by reference, so a second one reads on from where
    // the first stopped in the packet.
    for (const EventListenerDelegate& listener : eventListeners[event->eventId]) {
      Guarded("a network handler", [&] { listener(event->eventReply); });
    }
    const auto& packet = event->eventReply.Params.params;
    // Checked once the listeners have run. The loop then ends, and later events are not handed
    // out, since the two sides no longer agree on the format.
    if (packet && packet->HasOverrun()) isErrorReconnect = true;
  }
}

void AltServer::RunPingTimer() {
  if (!isConnected) return;
  const double now = stopWatch.Seconds();
  // Raised before isConnected, so this is the first step of the connection.
  if (_hasJustConnected.exchange(false)) _link.Start(!isReConnect, now);
  // At most one ping goes out per step. Its id is the whole payload, and the answer brings an id
  // back for _link to match with the time.
  if (const auto ping = _link.Advance(fixedDeltaTime, now)) {
    if (ping->endsLinkTest) eventsList.Push({AltEvents::TESTINTERNETREADY});
    send(kPingAction, PacketWriteRequest().addInt(ping->id));
  }
  if (_link.IsSilent(now)) {
    Log::Error("No Ping!");
    Disconnect(DisconnectType::NoPing);
  }
}

}  // namespace Velmora
