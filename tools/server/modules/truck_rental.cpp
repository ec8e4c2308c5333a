#include "server/modules/truck_rental.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "jobs/catalogue/transport_rental_data.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"

namespace Velmora::Server {
namespace {

constexpr uint8_t kCharge = 0;       // the only kind of CarRent request
constexpr uint8_t kRentalEnded = 0;  // of the rental event

PriceType PaidIn(const TransportRentalData& data) {
  return data.RentalCostType == CurrencyType::Diamond ? PriceType::Diamonds : PriceType::Moneys;
}

}  // namespace

TruckRental::TruckRental(GameServer& server) : Module(server) {
  On(ServerAction::SpawnRentalCar, &TruckRental::Spawned);
  On(ServerAction::SpawnCar, &TruckRental::Replaced);
  On(ServerAction::SpawnBoat, &TruckRental::Replaced);
  On(ServerAction::CarRent, &TruckRental::CarRent);
}

// The car module has spawned it already; a rental truck starts a rental, any other car ends one.
void TruckRental::Spawned(Session& session, PacketReadRequest& request) {
  request.getVec3();
  request.getVec3();
  const int model = request.getInt();
  _rentals.erase(session.id);
  if (TransportRentalData::Find(model)) _rentals[session.id] = {.model = model, .start = Time::Real()};
}

void TruckRental::Replaced(Session& session, PacketReadRequest&) { _rentals.erase(session.id); }

void TruckRental::CarRent(Session& session, PacketReadRequest& request) {
  const uint8_t kind = request.getByte();
  const int model = request.getInt();
  const auto rental = _rentals.find(session.id);
  if (kind != kCharge || rental == _rentals.end() || rental->second.model != model) {
    return Log::Info("Player {} paid for a truck {} that they do not rent", session.id, model);
  }
  const TransportRentalData& data = *TransportRentalData::Find(model);
  if (!Balances::Spend(session, PaidIn(data), data.RentalCost)) return End(session);
  ++rental->second.charges;
  const int balance = Balances::Amount(session, PaidIn(data));
  if (PaidIn(data) == PriceType::Moneys)
    session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(balance));
}

void TruckRental::End(Session& session) {
  _rentals.erase(session.id);
  server.Get<Cars>().Remove(session);
  session.Send(ServerEvent::GetCarRentEvent, PacketWriteRequest().addByte(kRentalEnded));
}

// A charge is due at the start and after each minute; one that has not come in time ends the rental.
void TruckRental::OnTick() {
  std::vector<int> overdue;
  for (const auto& [sessionId, rental] : _rentals) {
    if (Time::Real() > rental.start + rental.charges * kChargeSeconds + kGraceSeconds) overdue.push_back(sessionId);
  }
  for (const int sessionId : overdue) {
    if (Session* session = server.Find(sessionId)) End(*session);
  }
}

void TruckRental::OnLeave(Session& session) { _rentals.erase(session.id); }

}  // namespace Velmora::Server
