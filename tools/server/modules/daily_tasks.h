#pragma once

#include <map>

#include "protocol/wire/feature_codes.h"
#include "server/module.h"

namespace Velmora::Server {

// The daily tasks: five a day for each account, which start afresh at midnight UTC. The client reports what it
// measures (distances, a top speed, refuels, visits); the rest is counted here, from the jobs' cycles, the balance and
// the chat. A task done pays its reward in money at once; all of a day's tasks done extend the streak and pay the
// streak's reward. Owns "dailyTasks".
class DailyTasks : public Module {
 public:
  static constexpr int kTasksADay = 5;
  static constexpr int kStreakDays = 7;  // a streak that has run this long starts again
  static constexpr int kStreakRewardStep = 500;
  static constexpr float kLongestReport = 1;  // km in one distance report, which comes every 0.05 or 0.1 km
  static constexpr float kTopSpeed = 450;     // km/h that no vehicle of the game reaches

  explicit DailyTasks(GameServer& server);

  void NewAccount(Json& account) override;
  void OnLoaded(Session& session) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

  // Adds to the first of the day's tasks of that type that is not done, and tells the client.
  void Count(Session& session, TaskType type, float amount);
  // The day's number since the epoch, in UTC.
  static int64_t Today();

 private:
  void Request(Session& session, PacketReadRequest& request);
  void ReportProgress(Session& session, PacketReadRequest& request);
  void CycleDone(Session& session, int site, int task);
  void CountChat(Session& session, PacketReadRequest& request);
  // Starts the new day's list once the day has changed, keeping the streak only after a day done whole.
  bool Roll(Session& session);
  void NewList(Json& daily);
  void SendInfo(Session& session);
  // Pays what has just been done.
  void Settle(Session& session, Json& daily);
  void TellMoney(Session& session);

  std::map<int, int> _money;  // the balance as last seen, by session, to count what is earned and spent
};

}  // namespace Velmora::Server
