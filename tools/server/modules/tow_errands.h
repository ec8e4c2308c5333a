#pragma once

#include <map>

#include "jobs/catalogue/delivery_task_data.h"
#include "server/module.h"

namespace Velmora::Server {

// The tow errands (request 137, message 126). Each task may be started by an account again once its cooldown has run
// out after it was done; a started one is paid when the report comes from its finish. Owns "deliveryTasks": by task
// id, the UTC millisecond at which the task may be started again.
class TowErrands : public Module {
 public:
  explicit TowErrands(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLeave(Session& session) override;

  // Milliseconds since the epoch at which the account may start the task; 0 when it may now.
  static int64_t AvailableAt(const Session& session, int taskId);

 private:
  void DeliveryTask(Session& session, PacketReadRequest& request);
  void SendInfo(Session& session, const DeliveryTaskEntry& task) const;

  const DeliveryTaskData& _data;
  std::map<int, int> _running;  // the started task, by session
};

}  // namespace Velmora::Server
