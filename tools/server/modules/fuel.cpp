#include "server/modules/fuel.h"

#include <fmt/format.h>

#include "server/modules/balances.h"
#include "server/session.h"
#include "vehicles/catalogue/car_spec.h"
#include "vehicles/catalogue/fuel_station_data.h"

namespace Velmora::Server {
namespace {

// More than the largest tank, tuned, takes; a larger ask is no fill.
constexpr int kMostUnitsAtOnce = 5000;

}  // namespace

Fuel::Fuel(GameServer& server) : Module(server) {
  On(ServerAction::GetFuelForMoneys, &Fuel::TopUp);
  On(ServerAction::GasStationFillCar, &Fuel::FillAtStation);
}

void Fuel::TopUp(Session& session, PacketReadRequest&) {
  if (!Balances::Spend(session, PriceType::Moneys, kTopUpFee)) return;
  session.Send(ServerEvent::getReFuelMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

// A paid fill costs the table's price per unit, whatever price the client wrote; a price of 0 is the fill that an ad
// or a job gives. Only a fill at a station where the player's last report puts them is sold.
void Fuel::FillAtStation(Session& session, PacketReadRequest& request) {
  const int stationId = request.getInt();
  const int amount = request.getInt();
  const int price = request.getInt();
  const FuelStationData& data = FuelStationData::BuiltIn();
  const FuelStationEntry* station = data.Station(stationId);
  if (!station || amount < 1 || amount > kMostUnitsAtOnce || price < 0) return;
  if (glm::distance(session.avatar.position, station->position) > data.reachMetres) return;
  if (price > 0 && !Balances::Spend(session, PriceType::Moneys, amount * data.pricePerUnit)) return;
  session.Send(ServerEvent::getBuyFuel,
               PacketWriteRequest().addInt(amount).addInt(Balances::Amount(session, PriceType::Moneys)));
}

}  // namespace Velmora::Server
