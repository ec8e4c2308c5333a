#include "server/modules/fuel.h"

#include "server/modules/balances.h"
#include "server/session.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora::Server {

Fuel::Fuel(GameServer& server) : Module(server) { On(ServerAction::GetFuelForMoneys, &Fuel::TopUp); }

void Fuel::TopUp(Session& session, PacketReadRequest&) {
  if (!Balances::Spend(session, PriceType::Moneys, kTopUpFee)) return;
  session.Send(ServerEvent::getReFuelMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

}  // namespace Velmora::Server
