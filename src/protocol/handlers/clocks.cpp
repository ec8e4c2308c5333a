// The clock that stamps movement, and the server's wall clock.

#include "engine/core/log.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// The end of the year 9999; far inside what the clock's arithmetic can hold.
constexpr int64_t kLatestMilliseconds = 253'402'300'799'999;

void getTestTimeServer(Network& network, PacketReadRequest& packet) {
  if (Network::isTestDebugLog) Log::Info("getTestTimeServer");
  const double sent = packet.getDouble();
  network.OnClockEcho(sent, packet.getLong());
}

void GetServerTime(Network&, PacketReadRequest& packet) {
  const int64_t milliseconds = packet.getLong();
  if (milliseconds < 0 || milliseconds > kLatestMilliseconds)
    return Log::Error("Impossible server time {}", milliseconds);
  Network::SetServerTime(UtcTime(Milliseconds(milliseconds)));
}

}  // namespace

std::vector<Handler> ClockHandlers() {
  return {VELMORA_HANDLER(getTestTimeServer, None), VELMORA_HANDLER(GetServerTime, None)};
}

}  // namespace Velmora
