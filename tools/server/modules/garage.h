#pragma once

#include "server/module.h"

namespace Velmora::Server {

// Buying and selling cars and garage slots. The slots are those of Cars ("garage"); every request is answered with
// the whole garage and the balances, whether it was granted or not.
class Garage : public Module {
 public:
  explicit Garage(GameServer& server);

  // The garage message, with absolute balances.
  static void SendGarage(Session& session);

  void OnLogin(Session& session, LoginAnswer& answer) override;

 private:
  void Buy(Session& session, PacketReadRequest& request);
  void Sell(Session& session, PacketReadRequest& request);
  void BuySlot(Session& session);
  void BuyCar(Session& session, int slot, int carId, int currencyChoice);
};

}  // namespace Velmora::Server
