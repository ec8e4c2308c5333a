#include "server/modules/works.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/modules/factories.h"
#include "server/session.h"

namespace Velmora::Server {

Works::Works(GameServer& server) : Module(server), _catalogue(WorkCatalogue::BuiltIn()) {
  On(ServerAction::StartWork, &Works::StartWork);
  On(ServerAction::EndWork, &Works::EndWork);
  // A car delivery's end and a building delivery's end end the job like the end button.
  // A client sends these as a job that the end message has ended clears up: they end only a job that still runs.
  On(ServerAction::EndWorkSecond, &Works::EndRunningWork);
  On(ServerAction::EndWorkThird, &Works::EndRunningWork);
  On(ServerAction::RequestWorkInfo, &Works::RequestWorkInfo);
}

Works::Job* Works::Current(Session& session) {
  const auto found = _jobs.find(session.id);
  return found == _jobs.end() ? nullptr : &found->second;
}

void Works::Cancel(Session& session, int requestId, int errorId) {
  session.Send(ServerEvent::getCancelRequest, PacketWriteRequest().addInt(requestId).addInt(errorId));
}

void Works::StartWork(Session& session, PacketReadRequest& request) {
  const int site = request.getInt();
  const int task = request.getInt();
  const WorkTask* found = _catalogue.Task(site, task);
  if (!found || Current(session) || !_starters.at(static_cast<size_t>(found->Type()))) return Cancel(session, 0, 1);
  // A site that must be built offers its building (task 0) until it stands, and then only its work.
  if (_catalogue.Site(site)->isBuild && (task == 0) == server.Get<Factories>().IsBuilt(site)) {
    return Cancel(session, 0, 2);
  }
  Job& job = _jobs[session.id] = Job{.site = site, .task = task};
  _starters.at(static_cast<size_t>(found->Type()))(session, job);
}

void Works::EndWork(Session& session, PacketReadRequest&) { End(session); }

void Works::EndRunningWork(Session& session, PacketReadRequest&) {
  if (Current(session)) End(session);
}

// The reward range of each task of the site.
void Works::RequestWorkInfo(Session& session, PacketReadRequest& request) {
  const WorkSite* site = _catalogue.Site(request.getInt());
  if (!site) return;
  PacketWriteRequest info;
  info.addInt(static_cast<int>(site->tasks.size()));
  for (const WorkTask& task : site->tasks) info.addInt(task.rewardMin).addInt(task.rewardMax);
  session.Send(ServerEvent::GetWorkInfoEvent, info);
}

void Works::End(Session& session) {
  if (const Job* job = Current(session); job && job->shownObject) {
    server.SendToOnlookers(session, ServerEvent::getPlayerWorkRemoveObject,
                           PacketWriteRequest().addInt(job->site).addInt(job->shownObject));
  }
  _jobs.erase(session.id);
  const Json& account = session.Account();
  PacketWriteRequest end;
  end.addInt(account.at("money"));
  for (const Json& amount : account.at("resources")) end.addInt(amount.get<int>());
  session.Send(ServerEvent::getWorkEnd, end);
}

void Works::OnLeave(Session& session) { _jobs.erase(session.id); }

}  // namespace Velmora::Server
