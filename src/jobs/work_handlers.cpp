// The server's side of the job cycles: the task it assigns, each next foot cycle, the end of a job, other players'
// work objects and the work window's rewards.

#include "engine/core/log.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "player/hud/money_booster.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/handlers/handler.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

// Can be null, so the handlers test the result before each use.
PlayerWorks* Works(const Network& network) { return network.player->Find<PlayerWorks>().Get(); }

bool IsCarTask(int type) { return type >= 2 && type <= 4; }

void SetBoosterTimerPanel(Player& player, bool isShown) {
  if (MoneyBooster* booster = player.playerUI->moneyBooster.Get())
    booster->boosterTimerWindow_panel->SetActive(isShown);
}

// Only request 0 has a window to close here; a refusal of another request is just logged.
void getCancelRequest(Network& network, PacketReadRequest& packet) {
  const int requestId = packet.getInt();
  const int errorId = packet.getInt();
  Log::Error("CancelRequest. requestId: {}. errorId = {}", requestId, errorId);
  if (requestId == 0) {
    if (PlayerWorks* works = Works(network)) works->CloseWorkWindow();
  }
}

// The packet's layout depends on the type: a car task adds position, car id, place and angles,
// type 0 adds a position only, and type 1 adds nothing. The reads must keep that order.
void getWorkResult(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  PlayerWorks* works = Works(network);
  const int type = packet.getShort();
  const int siteId = packet.getInt();
  const int taskIndex = packet.getInt();
  // The booster's timer belongs to a foot job's screen: a car task hides it again.
  SetBoosterTimerPanel(player, !IsCarTask(type));
  // Stays -1 for a type that brings no position, and the site is then called with -1.
  int position = -1;
  if (IsCarTask(type)) {
    position = packet.getShort();
    const int carId = packet.getInt();
    // Braces evaluate their values from left to right, so x, y and z are read in packet order.
    // Function arguments would not promise that.
    const Vec3 at{packet.getFloat(), packet.getFloat(), packet.getFloat()};
    const Vec3 euler{packet.getFloat(), packet.getFloat(), packet.getFloat()};
    // The site is checked first, so that a bad id never costs the player their car.
    Work* site = Work::Find(siteId);
    const WorkTask* task = site ? site->Task(taskIndex) : nullptr;
    // Type, task and position must all fit before SpawnWorkCar is called.
    if (!task || task->TypeId() != type || position < 0 || position >= std::ssize(task->positions)) {
      Log::Error("The assigned car task {} of site {} at position {} is not there", taskIndex, siteId, position);
      if (works) works->CloseWorkWindow();
      return;
    }
    if (works) works->SpawnWorkCar(carId, at, euler);
  } else if (type == 0) {
    position = packet.getShort();
  }
  // Stops before the cast to WorkTaskType, so an unknown number does not become an enum value.
  if (type < 0 || type > 4) return Log::Error("Task type {} is not known", type);
  Work* site = Work::Find(siteId);
  const WorkTask* task = site ? site->Task(taskIndex) : nullptr;
  // The first full check for types 0 and 1. It also refuses a task while the player is already
  // working. The position is tested for type 0 only: type 1 has none, and a car task's was tested
  // above.
  if (!task || task->TypeId() != type || player.isWork ||
      (type == 0 && (position < 0 || position >= std::ssize(task->positions)))) {
    Log::Error("The assigned task {} of site {} (type {}, position {}) is not there", taskIndex, siteId, type,
               position);
    if (works) works->CloseWorkWindow();
    return;
  }
  site->getWorkResult(taskIndex, position, static_cast<WorkTaskType>(type), player);
  // Runs after the site has taken the task. The professions listed here drive without using fuel.
  if (IsCarTask(type) && player.car_Korvel &&
      (site->professionId == 0 || site->professionId == 1 || site->professionId == 13)) {
    player.car_Korvel->useFuelConsumption = false;
  }
  if (works) works->CloseWorkWindow();
}

// The server's incrementId is the handle of the object: the removal message names the same id and
// no position.
void getPlayerWorkAddObject(Network& network, PacketReadRequest& packet) {
  const int siteId = packet.getInt();
  const int taskIndex = packet.getInt();
  const int position = packet.getShort();
  const int incrementId = packet.getInt();
  if (Work* site = Work::Find(siteId)) site->AddObjectPlayerWork(taskIndex, position, incrementId, *network.player);
}

void getPlayerWorkRemoveObject(Network&, PacketReadRequest& packet) {
  const int siteId = packet.getInt();
  const int incrementId = packet.getInt();
  if (Work* site = Work::Find(siteId)) site->RemoveObjectPlayerWork(incrementId);
}

void getWorkReload(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  const int type = packet.getShort();
  // A position is in the packet for type 0 only. Reading one for another type would shift count
  // and money by a short.
  const int position = type == 0 ? packet.getShort() : -1;
  const int count = packet.getInt();
  const int money = packet.getInt();
  const WorkTask* task = player.currentWork ? player.currentWork->Task(player.currentWorkTask) : nullptr;
  if (!task) return Log::Error("A next cycle came without a job");
  // The site is the one the player works at, not one named by the packet. A cycle whose type
  // differs from the current task's is therefore refused before any total changes.
  if (task->TypeId() != type || (type == 0 && (position < 0 || position >= std::ssize(task->positions)))) {
    return Log::Error("The next cycle (type {}, position {}) does not fit the job", type, position);
  }
  player.currentWork->getWorkReload(position, static_cast<WorkTaskType>(type), count, money, player);
}

// The packet holds the money first and then one int for each resource, all of them totals. They
// are applied even when no current site is left to end the job.
void getWorkEnd(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  SetBoosterTimerPanel(player, false);
  player.workMoney = 0;
  if (player.currentWork) player.currentWork->getWorkEnd(player);
  player.UpdateMoney(packet.getInt());
  std::array<int, kResourceTypeCount> resources{};
  for (int& amount : resources) amount = packet.getInt();
  player.UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
}

void getWorkWarehouse(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  const int first = packet.getShort();
  const int second = packet.getShort();
  const int third = packet.getShort();
  const WorkTask* task = player.currentWork ? player.currentWork->Task(player.currentWorkTask) : nullptr;
  if (!task || task->Type() != WorkTaskType::Planting) return Log::Error("Planting spots came without a planting job");
  // All three spots are tested before the site is called, so one bad index plants nothing.
  for (const int position : {first, second, third}) {
    if (position < 0 || position >= std::ssize(task->positions)) {
      return Log::Error("Planting spot {} is not one of the task's", position);
    }
  }
  player.currentWork->getWorkWarehouse(first, second, third, player);
}

void getRewardWorkBooster(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  // Replaces the earned money with the server's new total; the two UI calls then show it.
  player.workMoney = packet.getInt();
  player.playerUI->UpdateMoney();
  player.playerUI->UpdateWorkResources();
  if (PlayerWorks* works = Works(network)) works->UpdateWorkWidget(1);
}

void GetWorkInfoEvent(Network& network, PacketReadRequest& packet) {
  // The packet is passed on unread: UpdateWorkInfo does the reading. Without a PlayerWorks the
  // content is dropped.
  if (PlayerWorks* works = Works(network)) works->UpdateWorkInfo(packet);
}

}  // namespace

// The handlers above are local to this file, so this list is their only way out: one that is not
// entered here is not reached.
std::vector<Handler> WorkHandlers() {
  return {VELMORA_HANDLER(getCancelRequest, Loaded),
          VELMORA_HANDLER(getWorkResult, NamedLoaded),
          VELMORA_HANDLER(getPlayerWorkAddObject, NamedLoaded),
          VELMORA_HANDLER(getPlayerWorkRemoveObject, NamedLoaded),
          VELMORA_HANDLER(getWorkReload, NamedLoaded),
          VELMORA_HANDLER(getWorkEnd, NamedLoaded),
          VELMORA_HANDLER(getWorkWarehouse, NamedLoaded),
          VELMORA_HANDLER(getRewardWorkBooster, NamedLoaded),
          VELMORA_HANDLER(GetWorkInfoEvent, Silent)};
}

}  // namespace Velmora
