#pragma once

#include <map>

#include "jobs/catalogue/work_catalogue.h"
#include "server/module.h"

namespace Velmora::Server {

// The one-time errands: each point pays once per account, until every point is made available again, which happens
// each hour for everyone. A scrap errand pays scrap; a truck run and a chest pay money. Owns "worksOneTimeDone", a
// list of kind * 1000 + point.
class Errands : public Module {
 public:
  static constexpr double kResetSeconds = 3600;
  static constexpr float kReach = 12;  // metres from the drop point, or from the chest, at which a report is believed

  explicit Errands(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

  // Makes every point available again to everyone, as each hour does.
  void Reset();

 private:
  void EarnChestReward(Session& session, PacketReadRequest& request);
  void GetTruckWork(Session& session, PacketReadRequest& request);
  bool IsDone(const Session& session, int kind, int point) const;
  // Where the report was made from: the player's car on a truck run, else the player.
  bool IsNear(const Session& session, Vec3 point) const;

  const WorkCatalogue& _catalogue;
  std::map<int, int> _truckRuns;  // the point of the running truck run, by session
  double _nextReset = 0;
};

}  // namespace Velmora::Server
