#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "jobs/catalogue/work_catalogue.h"
#include "server/module.h"

namespace Velmora::Server {

// The job that each client is doing at a site, which the work modules share: this one starts and ends a job, and each
// kind of cycle (on foot, by car) is run by the module that registers its starter for the task's type.
class Works : public Module {
 public:
  explicit Works(GameServer& server);

  struct Job {
    int site = -1;
    int task = -1;
    int position = -1;                     // the current position index
    int count = 0;                         // cycles done
    int money = 0;                         // earned so far (a resource amount on a resource task)
    double stepTime = 0;                   // Time::Real of the last step, to refuse steps faster than a cycle can be
    int phase = 0;                         // of the cycle, as its kind counts them
    std::array<int, 3> spots{-1, -1, -1};  // a planting cycle's
    int shownObject = 0;                   // the increment id of the object that onlookers see at the position, 0 none
  };

  // Null while the client does no job.
  Job* Current(Session& session);
  const WorkSite& SiteOf(const Job& job) const { return _catalogue.sites.at(job.site); }
  const WorkTask& TaskOf(const Job& job) const { return SiteOf(job).tasks.at(job.task); }
  const WorkCatalogue& Catalogue() const { return _catalogue; }

  // Runs a cycle kind: called with the new job once StartWork has checked the site and the task.
  using Starter = std::function<void(Session&, Job&)>;
  void SetStarter(WorkTaskType type, Starter starter) { _starters.at(static_cast<size_t>(type)) = std::move(starter); }

  // Tells the listeners of a cycle that a work module has just paid; the job's count already includes it.
  using CycleListener = std::function<void(Session&, const Job&)>;
  void OnCycle(CycleListener listener) { _cycleListeners.push_back(std::move(listener)); }
  void CycleDone(Session& session, const Job& job) const {
    for (const CycleListener& listener : _cycleListeners) listener(session, job);
  }

  // Refuses a request: the client logs it, and request 0 closes its work window.
  static void Cancel(Session& session, int requestId, int errorId);
  // Ends the client's job, if any, and sends its end with the balances.
  void End(Session& session);

  void OnLeave(Session& session) override;

 private:
  void StartWork(Session& session, PacketReadRequest& request);
  void EndWork(Session& session, PacketReadRequest& request);
  void EndRunningWork(Session& session, PacketReadRequest& request);
  void RequestWorkInfo(Session& session, PacketReadRequest& request);

  const WorkCatalogue& _catalogue;
  std::array<Starter, 5> _starters;  // by WorkTaskType
  std::map<int, Job> _jobs;          // by session id
  std::vector<CycleListener> _cycleListeners;
};

}  // namespace Velmora::Server
