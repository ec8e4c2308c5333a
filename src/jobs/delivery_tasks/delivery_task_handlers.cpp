// The server's word on the tow errands.

#include <chrono>

#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

// The task's id, when it may be started again (UTC milliseconds since the epoch) and its reward. The time left may be
// negative: the task may be started already.
void GetDeliveryTaskEvent(Network& network, PacketReadRequest& packet) {
  const int id = packet.getInt();
  const UtcTime availableAt = UtcFromUnixMilliseconds(packet.getLong());
  const int reward = packet.getInt();
  const Ref<DeliveryTaskController> controller = network.player->Find<DeliveryTaskController>();
  if (!controller) return;
  const double left = std::chrono::duration<double>(availableAt - Network::ServerNow()).count();
  controller->SetInfo(id, reward, left);
}

}  // namespace

std::vector<Handler> DeliveryTaskHandlers() { return {VELMORA_HANDLER(GetDeliveryTaskEvent, Silent)}; }

}  // namespace Velmora
