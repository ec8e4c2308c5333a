/*
 * Turns a taxi request into a paid jump of the avatar from one stand to another. The request names
 * both stands by id, and the reply is either a refusal or the balance left after the fare.
 */
#include "server/modules/taxi.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/currencies.h"
#include "server/modules/balances.h"

namespace Velmora::Server {
namespace {

constexpr int kTaxiProfession = 3;

// Gives null for an unknown id and for a work site of another profession alike, so callers need
// one check.
const WorkSite* Stand(int id) {
  const WorkSite* site = WorkCatalogue::BuiltIn().Site(id);
  return site && site->professionId == kTaxiProfession ? site : nullptr;
}

}  // namespace

TaxiRides::TaxiRides(GameServer& server) : Module(server) { On(ServerAction::UseTaxi, &TaxiRides::UseTaxi); }

void TaxiRides::UseTaxi(Session& session, PacketReadRequest& request) {
  const WorkSite* from = Stand(request.getInt());
  const WorkSite* to = Stand(request.getInt());
  const int fare = from && to ? TaxiFare(from->position, to->position) : 0;
  // The order matters: a missing stand makes the fare 0 and stops the chain before from is
  // dereferenced, and Spend comes last so that a ride refused for distance costs nothing.
  const bool ok = fare > 0 && Distance(session.avatar.position, from->position) <= kReach &&
                  Balances::Spend(session, PriceType::Moneys, fare);
  if (!ok) {
    Log::Info("Player {} may not take that taxi", session.id);
    return session.Send(ServerEvent::getTaxiGo, PacketWriteRequest().addBool(false));
  }
  session.avatar.position = to->position;
  session.Send(ServerEvent::getTaxiGo,
               PacketWriteRequest().addBool(true).addInt(Balances::Amount(session, PriceType::Moneys)));
}

}  // namespace Velmora::Server
