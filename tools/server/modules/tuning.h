#pragma once

#include "server/module.h"

namespace Velmora::Server {

// The tuning shop: its lots for the car of a garage slot, and every purchase and switch. The prices are those of the
// catalogue that the client reads too. A purchase is kept in the slot's "tuning" and "parts", so that the car is the
// same at the next login, and is answered with absolute balances; a refusal is answered too.
class TuningShop : public Module {
 public:
  explicit TuningShop(GameServer& server);

 private:
  void Handle(Session& session, PacketReadRequest& request);
  // The slot's car, or null for an empty or unknown slot.
  Json* SlotCar(Session& session, int slot) const;
  void SendLots(Session& session, const Json& car) const;
  void SendSuccess(Session& session, int slot, const Json& car) const;
};

}  // namespace Velmora::Server
