/*
 * Runs tow errands through one request with three operations: asking about a task, starting it
 * with the truck at its start, and completing it at its finish. A start notes the task in _running
 * and completion must find it there, so a session has one errand at a time. The cooldown is kept
 * in the account and outlasts the session, while leaving drops the errand in progress.
 */
#include "server/modules/tow_errands.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/vip_levels.h"
#include "server/modules/works.h"

namespace Velmora::Server {
namespace {

constexpr float kStartPlace = 8;  // metres between a task's start and where the client put the truck
constexpr int kRefused = 1;

// Returns the clock's raw tick count; the cooldown sum in DeliveryTask needs those ticks to be
// milliseconds.
int64_t NowMs() { return Time::Utc().time_since_epoch().count(); }

// at() throws when the key is missing, so the account must have been through NewAccount.
Json& Cooldowns(const Session& session) { return session.Account().at("deliveryTasks"); }

}  // namespace

TowErrands::TowErrands(GameServer& server) : Module(server), _data(DeliveryTaskData::BuiltIn()) {
  On(ServerAction::DeliveryTask, &TowErrands::DeliveryTask);
}

void TowErrands::NewAccount(Json& account) { account["deliveryTasks"] = Json::object(); }

void TowErrands::OnLeave(Session& session) { _running.erase(session.id); }

// A task never done has no entry and gives 0. A finished cooldown stays stored and its past time
// is returned, so callers compare the result with NowMs().
int64_t TowErrands::AvailableAt(const Session& session, int taskId) {
  const Json& cooldowns = Cooldowns(session);
  const auto found = cooldowns.find(std::to_string(taskId));
  return found == cooldowns.end() ? 0 : found->get<int64_t>();
}

void TowErrands::SendInfo(Session& session, const DeliveryTaskEntry& task) const {
  session.Send(ServerEvent::GetDeliveryTaskEvent,
               PacketWriteRequest().addInt(task.id).addLong(AvailableAt(session, task.id)).addInt(task.reward));
}

void TowErrands::DeliveryTask(Session& session, PacketReadRequest& request) {
  const auto operation = static_cast<DeliveryTaskRequest>(request.getByte());
  const int id = request.getInt();
  const DeliveryTaskEntry* task = _data.Task(id);
  const auto refuse = [&](const char* why) {
    Log::Info("Player {}: tow errand {} refused: {}", session.id, id, why);
    Works::Cancel(session, static_cast<int>(ServerAction::DeliveryTask), kRefused);
  };
  if (!task) return refuse("no such task");
  switch (operation) {
    case DeliveryTaskRequest::GetInfo: return SendInfo(session, *task);
    case DeliveryTaskRequest::StartTask: {
      const int truck = request.getInt();
      const Vec3 position = request.getVec3();
      const Vec3 rotation = request.getVec3();
      if (_running.contains(session.id)) return refuse("another runs");
      if (AvailableAt(session, id) > NowMs()) return refuse("cooling down");
      // Written as a negated <= so that a NaN distance, from a NaN in the client's position, is
      // refused too.
      if (truck != _data._workCarId || !(Distance(position, task->startPoint.position) <= kStartPlace)) {
        return refuse("the truck is not at the start");
      }
      _running[session.id] = id;
      // The others see the truck, and what it reports it tows.
      server.Get<Cars>().HandAtTheWheel(session, truck, position, rotation);
      return;
    }
    case DeliveryTaskRequest::CompleteTask: {
      const auto running = _running.find(session.id);
      if (running == _running.end() || running->second != id) return refuse("not started");
      if (!(Distance(session.avatar.position, task->finishPoint.position) <= _data.reachMetres)) {
        return refuse("not at the finish");
      }
      // Erased before the payment, so a repeated report finds nothing running and is refused.
      _running.erase(running);
      server.Get<Cars>().Remove(session);
      // The wait counts from completion, so an abandoned errand adds none. With 60 seconds, a task
      // done at 1000000 opens again at 1060000.
      Cooldowns(session)[std::to_string(id)] = NowMs() + static_cast<int64_t>(_data.cooldownSeconds * 1000);
      Balances::Give(session, PriceType::Moneys, VipLevels::Salary(session, task->reward));
      session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(session.Account().at("money")));
      return;
    }
    default: return refuse("no such operation");
  }
}

}  // namespace Velmora::Server
