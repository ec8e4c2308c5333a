#include "server/modules/deliveries.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>

#include "engine/core/time.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

constexpr double kBonusShare = 0.25;  // of a cycle's pay, when it beat the allowance
// Metres between the car's last reported place and a point of the task, when a leg's end is reported there: a car's
// marker is a few metres across, and a report lags a little behind the car.
constexpr float kReach = 15;

// Whether the car stands where the leg ends: at one of the task's delivery points or cargo stacks (a forklift's last
// stop is at the stack it fills), or, for the way back, at one of its positions (the car's and the return point),
// unless the task ends at the delivery point.
bool IsAtEndOfLeg(const Session& session, const WorkTask& task, bool isWayBack) {
  const auto isNear = [&](const MyTransform& point) {
    return Distance(session.avatar.position, point.position) <= kReach;
  };
  if (isWayBack && !task.WithoutComeback) return std::ranges::any_of(task.positions, isNear);
  return std::ranges::any_of(task.positions_Warehouse_Delivery, isNear) ||
         std::ranges::any_of(task.WarehousePositions, isNear);
}

std::mt19937& Dice() {
  static std::mt19937 dice(std::random_device{}());
  return dice;
}

// The delivery points that a cycle may start from: for a line task those that carry a line.
std::vector<int> Starts(const WorkTask& task) {
  std::vector<int> starts;
  for (int index = 0; index < std::ssize(task.positions_Warehouse_Delivery); ++index) {
    if (task.Type() == WorkTaskType::SingleCargoCarDelivery ||
        !task.positions_Warehouse_Delivery[index].linePositions.empty()) {
      starts.push_back(index);
    }
  }
  return starts;
}

// Seconds allowed for the cycle that starts from the point.
int Allowance(const WorkTask& task, int position) {
  const int time = task.positions_Warehouse_Delivery.at(position).time;
  return time > 0 ? time : task.time_task;
}

// The factories' legs carry the new stock of the resource they move: wood, stone, scrap in; boards, blocks, metal out.
std::optional<int> FactoryStock(const Session& session, const WorkSite& site, int task) {
  constexpr int kInput[] = {0, 1, 4}, kOutput[] = {2, 3, 5};
  if (site.professionId < 6 || site.professionId > 8 || (task != 1 && task != 2)) return std::nullopt;
  const int resource = (task == 1 ? kInput : kOutput)[site.professionId - 6];
  return session.Account().at("resources").at(resource).get<int>();
}

}  // namespace

Deliveries::Deliveries(GameServer& server) : Module(server), _works(server.Get<Works>()) {
  for (WorkTaskType type :
       {WorkTaskType::SingleCargoCarDelivery, WorkTaskType::MultiCargoCarDelivery, WorkTaskType::Refueling}) {
    _works.SetStarter(type, [this](Session& session, Works::Job& job) { Start(session, job); });
  }
  On(ServerAction::EnterWorkCar, &Deliveries::EnterWorkCar);
  On(ServerAction::ChangeWorkStatusCheckpoint, &Deliveries::Checkpoint);
  On(ServerAction::ChangeWorkStatusComeback, &Deliveries::Comeback);
  On(ServerAction::MultiplyTransportationReward, &Deliveries::Multiply);
}

int Deliveries::Reward(const WorkTask& task, double seconds, int allowance) {
  const int low = std::min(task.rewardMin, task.rewardMax), high = std::max(task.rewardMin, task.rewardMax);
  if (allowance <= 0) return high;
  const double late = std::clamp((seconds - allowance) / (0.5 * allowance), 0.0, 1.0);
  return high - static_cast<int>((high - low) * late);
}

int Deliveries::Bonus(int reward, double seconds, int allowance) {
  return allowance > 0 && seconds <= allowance ? static_cast<int>(reward * kBonusShare) : 0;
}

Works::Job* Deliveries::Delivery(Session& session, Cycle** cycle) {
  Works::Job* job = _works.Current(session);
  if (!job || !_works.TaskOf(*job).IsCarDelivery()) return nullptr;
  *cycle = &_cycles[session.id];
  return job;
}

// The work car stands at the task's first position; the player walks there.
void Deliveries::Start(Session& session, Works::Job& job) {
  const WorkTask& task = _works.TaskOf(job);
  if (task.positions.empty() || Starts(task).empty() || task.carId < 0) {
    _works.End(session);
    return Works::Cancel(session, 0, 2);
  }
  _cycles[session.id] = Cycle{};
  const MyTransform& spot = task.positions[0];
  job.position = 0;
  // The client spawns the work car itself, in place of the player's own.
  server.Get<Cars>().Hand(session, task.carId, spot.position, ToEuler(spot.localRotation));
  session.Send(ServerEvent::getWorkResult, PacketWriteRequest()
                                               .addShort(static_cast<int16_t>(task.Type()))
                                               .addInt(job.site)
                                               .addInt(job.task)
                                               .addShort(0)
                                               .addInt(task.carId)
                                               .addVec3(spot.position)
                                               .addVec3(ToEuler(spot.localRotation)));
}

void Deliveries::SendLeg(Session& session, Works::Job& job, bool isReload, int reward, int bonus) {
  const WorkTask& task = _works.TaskOf(job);
  const std::vector<int> starts = Starts(task);
  job.position = starts[std::uniform_int_distribution<size_t>(0, starts.size() - 1)(Dice())];
  const MyTransform& point = task.positions_Warehouse_Delivery[job.position];
  // A refuelling line is the server's to choose, and comes with the leg; the others' are authored at the point.
  const bool withLine = task.Type() == WorkTaskType::Refueling;
  const int lineTime = Allowance(task, job.position);
  PacketWriteRequest leg;
  leg.addInt(job.position);
  if (!isReload) {
    if (withLine) leg.addString(point.linePositions).addInt(lineTime);
    return session.Send(withLine ? ServerEvent::getWorkDelivery_AddLinePoints : ServerEvent::getWorkDelivery, leg);
  }
  leg.addInt(job.count).addInt(job.money);
  if (withLine) {
    leg.addString(point.linePositions).addInt(lineTime).addInt(reward).addInt(bonus);
    return session.Send(ServerEvent::getWorkDeliveryReload_AddLinePoints, leg);
  }
  leg.addInt(reward).addInt(bonus);
  if (const auto stock = FactoryStock(session, _works.SiteOf(job), job.task)) leg.addInt(*stock);
  session.Send(ServerEvent::getWorkDeliveryReload, leg);
}

void Deliveries::EnterWorkCar(Session& session, PacketReadRequest&) {
  Cycle* cycle = nullptr;
  Works::Job* job = Delivery(session, &cycle);
  if (!job || cycle->leg != Leg::ToCar) return;
  cycle->leg = Leg::Delivering;
  cycle->legStart = Time::Real();
  SendLeg(session, *job, false, 0, 0);
}

// The last point of the line is done: back to the return point, which is the car's second position when it has one.
void Deliveries::Checkpoint(Session& session, PacketReadRequest&) {
  Cycle* cycle = nullptr;
  Works::Job* job = Delivery(session, &cycle);
  if (!job || cycle->leg != Leg::Delivering) return Works::Cancel(session, 17, 1);
  const WorkTask& task = _works.TaskOf(*job);
  if (!IsAtEndOfLeg(session, task, false)) return Works::Cancel(session, 17, 3);
  cycle->leg = Leg::Returning;
  session.Send(ServerEvent::getWorkDeliveryOk, PacketWriteRequest().addInt(task.positions.size() > 1 ? 1 : 0));
}

void Deliveries::Comeback(Session& session, PacketReadRequest& request) {
  request.getInt();  // what a factory's dialog chose to unload: the factories' own to read
  Cycle* cycle = nullptr;
  Works::Job* job = Delivery(session, &cycle);
  if (!job || cycle->leg != Leg::Returning) return Works::Cancel(session, 18, 1);
  const WorkTask& task = _works.TaskOf(*job);
  if (!IsAtEndOfLeg(session, task, true)) return Works::Cancel(session, 18, 3);
  const double seconds = Time::Real() - cycle->legStart;
  const int allowance = Allowance(task, job->position);
  const int reward = Reward(task, seconds, allowance), bonus = Bonus(reward, seconds, allowance);
  Balances::Give(session, PriceType::Moneys, reward + bonus);
  ++job->count;
  job->money += reward + bonus;
  cycle->lastReward = reward;
  cycle->leg = Leg::Delivering;
  cycle->legStart = Time::Real();
  SendLeg(session, *job, true, reward, bonus);
  _works.CycleDone(session, *job);
}

// A watched ad doubles the last cycle's pay, once.
void Deliveries::Multiply(Session& session, PacketReadRequest&) {
  Cycle* cycle = nullptr;
  Works::Job* job = Delivery(session, &cycle);
  if (!job || cycle->lastReward <= 0) return Works::Cancel(session, 34, 1);
  Balances::Give(session, PriceType::Moneys, cycle->lastReward);
  job->money += std::exchange(cycle->lastReward, 0);
  session.Send(ServerEvent::getRewardWorkBooster, PacketWriteRequest().addInt(job->money));
}

}  // namespace Velmora::Server
