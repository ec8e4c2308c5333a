#pragma once

#include <map>

#include "server/module.h"

namespace Velmora::Server {

// Cargo trucks rented by the minute. A rental starts when a rental truck is spawned for the player and is paid by
// the client's charge at its start and after each further minute; a charge that cannot be paid, or that does not come
// in time, ends it, and the truck goes.
class TruckRental : public Module {
 public:
  static constexpr double kChargeSeconds = 60;
  static constexpr double kGraceSeconds = 30;  // a charge may come this late

  explicit TruckRental(GameServer& server);

  void OnLeave(Session& session) override;
  void OnTick() override;

 private:
  struct Rental {
    int model = 0;
    int charges = 0;
    double start = 0;  // Time::Real
  };

  void Spawned(Session& session, PacketReadRequest& request);
  void Replaced(Session& session, PacketReadRequest& request);
  void CarRent(Session& session, PacketReadRequest& request);
  void End(Session& session);

  std::map<int, Rental> _rentals;  // by session
};

}  // namespace Velmora::Server
