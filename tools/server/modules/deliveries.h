#pragma once

#include <map>

#include "server/modules/works.h"

namespace Velmora::Server {

// The car delivery cycles: the work car, each leg of the way, the pay of a cycle and its bonus, and the doubled pay
// that a watched ad grants. The job itself is the Works module's.
class Deliveries : public Module {
 public:
  explicit Deliveries(GameServer& server);

  // Where a delivery job stands.
  enum class Leg { ToCar, Delivering, Returning };
  struct Cycle {
    Leg leg = Leg::ToCar;
    double legStart = 0;  // Time::Real when the cycle's delivery leg began
    int lastReward = 0;   // money of the last cycle, until an ad doubles it
  };

  // The pay of a finished cycle: the top of the task's range within the allowance, falling to its foot at one and a
  // half times the allowance; and a bonus for keeping within it. Seconds.
  static int Reward(const WorkTask& task, double seconds, int allowance);
  static int Bonus(int reward, double seconds, int allowance);

  void OnLeave(Session& session) override { _cycles.erase(session.id); }

 private:
  void Start(Session& session, Works::Job& job);
  void EnterWorkCar(Session& session, PacketReadRequest& request);
  void Checkpoint(Session& session, PacketReadRequest& request);
  void Comeback(Session& session, PacketReadRequest& request);
  void Multiply(Session& session, PacketReadRequest& request);

  // The running car delivery and its cycle, or null.
  Works::Job* Delivery(Session& session, Cycle** cycle);
  // Sends the first or the next leg from a new delivery point.
  void SendLeg(Session& session, Works::Job& job, bool isReload, int reward, int bonus);

  Works& _works;
  std::map<int, Cycle> _cycles;  // by session id
};

}  // namespace Velmora::Server
