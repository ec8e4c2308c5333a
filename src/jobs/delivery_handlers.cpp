// The server's legs of a car delivery, each for the site of the player's current job.

#include "engine/core/log.h"
#include "jobs/work.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"

namespace Velmora {
namespace {

// The current job's site; null, with a log line, while there is none.
Work* CurrentWork(Network& network) {
  Player& player = *network.player;
  // The job can be missing when a message arrives, so each handler tests the result before using
  // it.
  if (!player.currentWork) {
    Log::Warning("A delivery message came while no job runs");
    return nullptr;
  }
  return &*player.currentWork;
}

void getWorkDelivery(Network& network, PacketReadRequest& packet) {
  // Fields are read into locals here and in the handlers below, in the order they have in the
  // packet. Reading them inside the call would not keep that order, because C++ does not fix the
  // order in which arguments are evaluated.
  const int position = packet.getInt();
  if (Work* work = CurrentWork(network)) work->getWorkDelivery(position, *network.player);
}

void getWorkDeliveryOk(Network& network, PacketReadRequest& packet) {
  const int position = packet.getInt();
  if (Work* work = CurrentWork(network)) work->GetWorkDeliveryOk(position, *network.player);
}

void getWorkDeliveryReload(Network& network, PacketReadRequest& packet) {
  const int position = packet.getInt();
  const int count = packet.getInt();
  const int money = packet.getInt();
  const int lastEarning = packet.getInt();
  const int bonus = packet.getInt();
  Work* work = CurrentWork(network);
  // Without a job there is no telling whether the packet has the extra field, so reading ends with
  // the five fixed ones.
  if (!work) return;
  Player& player = *network.player;
  // Only the factories' input and output legs carry the new stock of their resource.
  const bool hasResource = work->professionId >= 6 && work->professionId <= 8 &&
                           (player.currentWorkTask == 1 || player.currentWorkTask == 2);
  // For profession 7 on task 1 a sixth integer is read. For profession 9, or for task 3, the
  // packet has no such field, and 0 is passed on instead.
  const int resourceCount = hasResource ? packet.getInt() : 0;
  work->getWorkDeliveryReload(position, count, money, lastEarning, bonus, resourceCount, player);
}

void getWorkDelivery_AddLinePoints(Network& network, PacketReadRequest& packet) {
  const int position = packet.getInt();
  const std::string line = packet.getString();
  const int time = packet.getInt();
  if (Work* work = CurrentWork(network)) work->getWorkDelivery_AddLinePoints(position, *network.player, line, time);
}

void getWorkDeliveryReload_AddLinePoints(Network& network, PacketReadRequest& packet) {
  const int position = packet.getInt();
  const int count = packet.getInt();
  const int money = packet.getInt();
  // The line and its time stand in the middle of the packet, before the last earning and the
  // bonus, although the call below passes them last. Unlike the plain reload, this message has no
  // resource field for any profession.
  const std::string line = packet.getString();
  const int time = packet.getInt();
  const int lastEarning = packet.getInt();
  const int bonus = packet.getInt();
  if (Work* work = CurrentWork(network)) {
    work->getWorkDeliveryReload_AddLinePoints(position, count, money, lastEarning, bonus, *network.player, line, time);
  }
}

}  // namespace

std::vector<Handler> DeliveryHandlers() {
  return {VELMORA_HANDLER(getWorkDelivery, NamedLoaded), VELMORA_HANDLER(getWorkDeliveryOk, NamedLoaded),
          VELMORA_HANDLER(getWorkDeliveryReload, NamedLoaded),
          VELMORA_HANDLER(getWorkDelivery_AddLinePoints, NamedLoaded),
          VELMORA_HANDLER(getWorkDeliveryReload_AddLinePoints, NamedLoaded)};
}

}  // namespace Velmora
