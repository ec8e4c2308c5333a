/*
 * Keeps the boats of each account as a list of catalogue ids, and turns the client's requests into
 * changes of it. A purchase is checked against the pier showrooms and then paid for, a sale gives
 * money back, and a launch hands the boat to the Cars module. The handlers check everything before
 * they change anything, so a refused request leaves the balances and the list as they were. The
 * same list goes out at login, on request and after each granted purchase or sale.
 */
#include "server/modules/pier.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "jobs/catalogue/work_catalogue.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/factories.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora::Server {
namespace {

constexpr int kPayInMetal = 1;  // the purchase kind; 0 is the boat's regular price

// The pier sites' showrooms: what is on sale there, and where a boat may be launched.
std::vector<const PierPoints*> Piers() {
  // These pointers lead into the catalogue's own sites, so they hold only while those stay in
  // place.
  std::vector<const PierPoints*> piers;
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.pier) piers.push_back(&*site.pier);
  }
  return piers;
}

// A boat of a pier's showroom that the pier sells: a unique one comes only some other way.
const CarSpec* OnSale(int boatId) {
  // The id comes from the client: one that the catalogue does not know and one that is no boat
  // both end here.
  const CarSpec* spec = CarData::BuiltIn().GetSpecById(boatId);
  if (!spec || !spec->IsBoat()) return nullptr;
  for (const PierPoints* pier : Piers()) {
    const bool shown = std::ranges::find(pier->boats, boatId) != pier->boats.end();
    // Judged pier by pier: a boat that is unique at one pier is still sold if another shows it as
    // an ordinary one.
    const bool unique = std::ranges::find(pier->uniqueBoats, boatId) != pier->uniqueBoats.end();
    if (shown && !unique) return spec;
  }
  return nullptr;
}

// A reference into the account itself, so that push_back and erase on it change what is stored. It
// throws if "boats" is absent, which NewAccount prevents.
Json& Owned(const Session& session) { return session.Account().at("boats"); }

bool Owns(const Session& session, int boatId) {
  const Json& boats = Owned(session);
  return std::ranges::find(boats, Json(boatId)) != boats.end();
}

int SellPrice(int boatId) {
  const CarSpec* spec = CarData::BuiltIn().GetSpecById(boatId);
  return spec ? spec->SellPrice : 0;
}

void WriteOwned(PacketWriteRequest& packet, const Session& session) {
  // The count goes before the entries, so the boats are gathered first. An id that has left the
  // catalogue is passed over here but stays in the account.
  std::vector<int> boats;
  for (const Json& boat : Owned(session)) {
    if (CarData::BuiltIn().GetSpecById(boat.get<int>())) boats.push_back(boat.get<int>());
  }
  packet.addInt(static_cast<int>(boats.size()));
  for (int boat : boats) packet.addInt(boat).addInt(SellPrice(boat));
}

}  // namespace

Pier::Pier(GameServer& server) : Module(server) {
  On(ServerAction::RequestBoats, &Pier::List);
  On(ServerAction::BuyBoat, &Pier::Buy);
  On(ServerAction::SellBoat, &Pier::Sell);
  On(ServerAction::SpawnBoat, &Pier::Launch);
}

void Pier::NewAccount(Json& account) { account["boats"] = Json::array(); }

void Pier::OnLogin(Session& session, LoginAnswer& answer) {
  for (const Json& boat : Owned(session)) {
    if (CarData::BuiltIn().GetSpecById(boat.get<int>())) answer.boats[boat.get<int>()] = SellPrice(boat.get<int>());
  }
}

void Pier::List(Session& session, PacketReadRequest&) { SendOwned(session); }

void Pier::SendOwned(Session& session) {
  PacketWriteRequest packet;
  WriteOwned(packet, session);
  session.Send(ServerEvent::getListBoatsResult, packet);
}

void Pier::Buy(Session& session, PacketReadRequest& request) {
  const int boatId = request.getInt();
  const int kind = request.getInt();
  const CarSpec* spec = OnSale(boatId);
  if (!spec || Owns(session, boatId)) return Log::Info("Player {} may not buy boat {}", session.id, boatId);
  bool paid = false;
  // Spend stands last in the chain, so no metal is taken when the boat has no price in metal or
  // the workshop is not built.
  if (kind == kPayInMetal) {
    // Metal buys nothing until the site that works it has been built.
    paid = spec->CanBuyWithMetal() && server.Get<Factories>().IsBuilt(kMetalWorkSiteId) &&
           Balances::Spend(session, PriceType::Metal, spec->BuyPriceInMetal);
  } else if (spec->CanBuyWithCoins()) {
    // Each other kind pays the regular price. A boat with prices in both coins and diamonds is
    // charged in coins, and diamonds are not tried when the coins fall short.
    paid = Balances::Spend(session, PriceType::Moneys, spec->BuyPrice);
  } else if (spec->CanBuyWithDiamonds()) {
    paid = Balances::Spend(session, PriceType::Diamonds, spec->BuyPriceInDiamonds);
  }
  if (!paid) return Log::Info("Player {} cannot pay for boat {} in kind {}", session.id, boatId, kind);
  // Owns was checked above, so an id enters the list once at most.
  Owned(session).push_back(boatId);
  SendResult(session);
}

void Pier::Sell(Session& session, PacketReadRequest& request) {
  const int boatId = request.getInt();
  // This check also guarantees that the search below finds an element, since erasing at end() is
  // undefined.
  if (!Owns(session, boatId)) return Log::Info("Player {} has no boat {} to sell", session.id, boatId);
  Json& boats = Owned(session);
  boats.erase(std::ranges::find(boats, Json(boatId)));
  Balances::Give(session, PriceType::Moneys, SellPrice(boatId));
  // The sold boat leaves the water, under whoever rides in it.
  Cars& cars = server.Get<Cars>();
  // Whatever else the player has out stays: only a vehicle of the model just sold is removed.
  if (const Car* car = cars.CarOf(session); car && car->model == boatId) cars.Remove(session);
  SendResult(session);
}

// Only an owned boat, and only at a pier.
void Pier::Launch(Session& session, PacketReadRequest& request) {
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const int boatId = request.getInt();
  if (!Owns(session, boatId)) return Log::Info("Player {} has no boat {} to launch", session.id, boatId);
  // Height does not count. An offset of 30 and 40 metres along the two level axes has length 50
  // and is still within reach.
  const auto near = [&](const MyTransform& point) {
    return Length(Horizontal(point.position - position)) <= kLaunchReach;
  };
  const auto piers = Piers();
  // A position with NaN or infinity is turned down before any distance is measured.
  const bool atPier = IsFinite(position) && std::ranges::any_of(piers, [&](const PierPoints* pier) {
                        return std::ranges::any_of(pier->launches, near);
                      });
  if (!atPier) return Log::Info("Player {} may not launch boat {} away from a pier", session.id, boatId);
  server.Get<Cars>().Spawn(session, boatId, {}, position, rotation);
}

void Pier::SendResult(Session& session) const {
  PacketWriteRequest packet;
  packet.addInt(Balances::Amount(session, PriceType::Moneys))
      .addInt(Balances::Amount(session, PriceType::Diamonds))
      .addInt(Balances::Amount(session, PriceType::Metal));
  WriteOwned(packet, session);
  session.Send(ServerEvent::getBuyBoatResult, packet);
}

}  // namespace Velmora::Server
