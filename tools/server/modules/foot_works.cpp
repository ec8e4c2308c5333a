/*
 * Runs two jobs done on foot, harvesting and planting, as a loop of two phases kept in the
 * Works::Job. Works calls the starters, which set the first phase and its clock; after that each
 * client message reports a finished step. Stepping checks that report against the job's kind,
 * phase, elapsed time and place before the handler acts and moves the phase on. A harvest goes
 * from item to warehouse and is paid there, while planting goes from warehouse to three spots and
 * is paid after the third.
 */
#include "server/modules/foot_works.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

// A step may come this much sooner than its bar and the walk allow: the two clocks tick apart.
constexpr double kSlack = 0.25;
// Metres between the player's last reported place and a step's marker: the marker's reach, the half step that a report
// lags behind at a run, and where a character put down beside an item stands.
constexpr float kReach = 4;

}  // namespace

FootWorks::FootWorks(GameServer& server) : Module(server), _works(server.Get<Works>()) {
  _works.SetStarter(WorkTaskType::Harvest, [this](Session& session, Works::Job& job) { StartHarvest(session, job); });
  _works.SetStarter(WorkTaskType::Planting, [this](Session& session, Works::Job& job) { StartPlanting(session, job); });
  On(ServerAction::ChangeWorkStatus, &FootWorks::ItemDone);
  On(ServerAction::ReloadWork, &FootWorks::Delivered);
  On(ServerAction::ChangeWorkStatusSecond, &FootWorks::SaplingsTaken);
  On(ServerAction::ReloadWorkSecond, &FootWorks::Planted);
}

// A task without positions ends the job at once, as there would be nothing to choose from. The
// clock starts here, so the first item's bar is measured from this message.
void FootWorks::StartHarvest(Session& session, Works::Job& job) {
  if (_works.TaskOf(job).positions.empty()) return _works.End(session);
  job.position = Random::Range(0, static_cast<int>(_works.TaskOf(job).positions.size()));
  job.phase = kAtItem;
  job.stepTime = Time::Real();
  session.Send(ServerEvent::getWorkResult, PacketWriteRequest()
                                               .addShort(static_cast<int16_t>(WorkTaskType::Harvest))
                                               .addInt(job.site)
                                               .addInt(job.task)
                                               .addShort(static_cast<int16_t>(job.position)));
  job.shownObject = ShowToOnlookers(session, job, job.position);
}

// SaplingsTaken needs three different spots, so a task with fewer ends the job before it begins.
void FootWorks::StartPlanting(Session& session, Works::Job& job) {
  if (_works.TaskOf(job).positions.size() < 3) return _works.End(session);
  job.phase = kToWarehouse;
  job.stepTime = Time::Real();
  session.Send(
      ServerEvent::getWorkResult,
      PacketWriteRequest().addShort(static_cast<int16_t>(WorkTaskType::Planting)).addInt(job.site).addInt(job.task));
}

// The gate for every step: returns the job when the step may count, or null when the handler must
// do nothing. Another kind of job is passed over silently, while a wrong phase or an early report
// is cancelled with 1 and a distant player with 3. A bar of 3 seconds is accepted from 2.75. The
// phase is left for the caller to change.
Works::Job* FootWorks::Stepping(Session& session, WorkTaskType type, int phase, float seconds, ServerAction step) {
  Works::Job* job = _works.Current(session);
  if (!job || _works.TaskOf(*job).Type() != type) return nullptr;  // another kind of job's step
  if (job->phase != phase || Time::Real() - job->stepTime < seconds - kSlack) {
    Works::Cancel(session, static_cast<int>(step), 1);
    return nullptr;
  }
  // Comes after the phase check because a planting job's spots are chosen only when the saplings
  // are taken.
  if (Distance(session.avatar.position, StepPlace(*job, phase)) > kReach) {
    Works::Cancel(session, static_cast<int>(step), 3);
    return nullptr;
  }
  // Restarted only by an accepted step, so the next bar is measured from this one.
  job->stepTime = Time::Real();
  return job;
}

// Planting is reported once for all three spots, so the player is measured against the last of
// them.
Vec3 FootWorks::StepPlace(const Works::Job& job, int phase) const {
  const WorkTask& task = _works.TaskOf(job);
  if (phase == kToWarehouse) return task.position_Warehouse.position;
  const int position = task.Type() == WorkTaskType::Planting ? job.spots[2] : job.position;
  return task.positions.at(position).position;
}

void FootWorks::ItemDone(Session& session, PacketReadRequest&) {
  Works::Job* job = _works.Current(session);
  // The bar's length depends on the job, so the job is looked up before Stepping does the same.
  // Without one the zero is harmless, as Stepping then returns null.
  const float seconds = job ? WorkBarSeconds(_works.SiteOf(*job).professionId, job->task) : 0;
  job = Stepping(session, WorkTaskType::Harvest, kAtItem, seconds, ServerAction::ChangeWorkStatus);
  if (!job) return;
  HideFromOnlookers(session, *job);
  job->phase = kToWarehouse;
}

void FootWorks::Delivered(Session& session, PacketReadRequest&) {
  Works::Job* job =
      Stepping(session, WorkTaskType::Harvest, kToWarehouse, kWarehouseBarSeconds, ServerAction::ReloadWork);
  if (!job) return;
  // Paid before the next item is sent, because that message carries the count and money which Pay
  // has just raised.
  Pay(session, *job);
  SendToItem(session, *job);
}

void FootWorks::SendToItem(Session& session, Works::Job& job) {
  // Drawn afresh from all positions, so the same one may come up twice in a row.
  job.position = Random::Range(0, static_cast<int>(_works.TaskOf(job).positions.size()));
  job.phase = kAtItem;
  session.Send(ServerEvent::getWorkReload, PacketWriteRequest()
                                               .addShort(static_cast<int16_t>(WorkTaskType::Harvest))
                                               .addShort(static_cast<int16_t>(job.position))
                                               .addInt(job.count)
                                               .addInt(job.money));
  job.shownObject = ShowToOnlookers(session, job, job.position);
}

void FootWorks::SaplingsTaken(Session& session, PacketReadRequest&) {
  Works::Job* job = Stepping(session, WorkTaskType::Planting, kToWarehouse, kWarehouseBarSeconds,
                             ServerAction::ChangeWorkStatusSecond);
  if (!job) return;
  // Three different spots of the task's.
  std::vector<int> spots(_works.TaskOf(*job).positions.size());
  for (int i = 0; i < std::ssize(spots); ++i) spots[i] = i;
  // A shuffle that stops after three places, each drawn from those not yet fixed, so no spot
  // repeats. From 0 1 2 3 4, drawing indexes 3, 1 and 4 gives 3 1 2 0 4, then no change, then 3 1
  // 4 0 2: the spots are 3, 1 and 4.
  for (int i = 0; i < 3; ++i) std::swap(spots[i], spots[Random::Range(i, static_cast<int>(spots.size()))]);
  std::copy_n(spots.begin(), 3, job->spots.begin());
  job->phase = kAtItem;
  session.Send(ServerEvent::getWorkWarehouse, PacketWriteRequest()
                                                  .addShort(static_cast<int16_t>(job->spots[0]))
                                                  .addShort(static_cast<int16_t>(job->spots[1]))
                                                  .addShort(static_cast<int16_t>(job->spots[2])));
}

void FootWorks::Planted(Session& session, PacketReadRequest&) {
  Works::Job* job = _works.Current(session);
  // Three spots, each with its bar, after the saplings were taken.
  const float seconds = job ? 3 * WorkBarSeconds(_works.SiteOf(*job).professionId, job->task) : 0;
  // The slack is taken off once for the whole round: with bars of 2 seconds, the report counts
  // from 5.75.
  job = Stepping(session, WorkTaskType::Planting, kAtItem, seconds, ServerAction::ReloadWorkSecond);
  if (!job) return;
  for (const int spot : job->spots) ShowToOnlookers(session, *job, spot);
  Pay(session, *job);
  // Back to the warehouse for the next saplings; the new spots are chosen there.
  job->phase = kToWarehouse;
  session.Send(ServerEvent::getWorkReload, PacketWriteRequest()
                                               .addShort(static_cast<int16_t>(WorkTaskType::Planting))
                                               .addInt(job->count)
                                               .addInt(job->money));
}

// A cycle's pay lies in the task's range; a resource task pays in the site's resource.
void FootWorks::Pay(Session& session, Works::Job& job) {
  const WorkSite& site = _works.SiteOf(job);
  const WorkTask& task = _works.TaskOf(job);
  // Range leaves out its upper bound, hence the 1: for 10 to 15 it is asked for 10 to 16. A
  // maximum below the minimum pays the minimum.
  const int pay = Random::Range(task.rewardMin, std::max(task.rewardMin, task.rewardMax) + 1);
  ++job.count;
  job.money += pay;
  // A resource task whose site names no valid resource falls through to money, so the cycle is
  // still paid.
  if (task.isResources && site.mineResourcesId >= 0 && site.mineResourcesId < kResourceTypeCount) {
    Json& amount = session.Account().at("resources").at(site.mineResourcesId);
    // Added in 64 bits and held at the largest int: 2,147,483,640 and 20 give 2,147,483,647
    // instead of overflowing.
    amount = std::min<int64_t>(int64_t{amount.get<int>()} + pay, INT32_MAX);
  } else {
    Balances::Give(session, PriceType::Moneys, pay);
  }
  // Called last, when the count, the job's total and the player's balance all include this cycle.
  _works.CycleDone(session, job);
}

// The ids come from one counter for all players, so two players' objects stay distinct. A harvest
// keeps the returned id in the job to have the object removed later.
int FootWorks::ShowToOnlookers(Session& session, const Works::Job& job, int position) {
  const int id = _nextObjectId++;
  server.SendToOnlookers(
      session, ServerEvent::getPlayerWorkAddObject,
      PacketWriteRequest().addInt(job.site).addInt(job.task).addShort(static_cast<int16_t>(position)).addInt(id));
  return id;
}

void FootWorks::HideFromOnlookers(Session& session, Works::Job& job) {
  if (!job.shownObject) return;
  server.SendToOnlookers(session, ServerEvent::getPlayerWorkRemoveObject,
                         PacketWriteRequest().addInt(job.site).addInt(job.shownObject));
  // Zero stands for nothing shown, so a second call sends no further removal.
  job.shownObject = 0;
}

}  // namespace Velmora::Server
