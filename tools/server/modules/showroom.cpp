// The car dealer's stands, from data/showroom.json.

#include "server/modules/showroom.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/built_in.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/balances.h"
#include "server/modules/factories.h"
#include "server/modules/garage.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora::Server {
namespace {

// The price is in units of the currency beside it.
struct Offer {
  int carId = kNone;
  PriceType currency = PriceType::None;
  int price = 0;
};

// What the stand shows, at the price of the catalogue; none for a stand that the file does not list.
std::optional<Offer> OfferOf(int standId) {
  static const Json stands = Json::parse(BuiltIn::Read("data/showroom.json"));
  for (const Json& stand : stands) {
    if (stand.at("id") != standId) continue;
    const CarSpec* spec = CarData::BuiltIn().GetSpecById(stand.at("car"));
    // A stand whose car the catalogue lacks counts as empty, like one that is not listed.
    if (!spec) return std::nullopt;
    // The order decides the currency: a car that can be bought with both coins and diamonds is
    // offered for coins, and metal is left for one that can be bought with neither.
    if (spec->CanBuyWithCoins()) return Offer{spec->Id, PriceType::Moneys, spec->BuyPrice};
    if (spec->CanBuyWithDiamonds()) return Offer{spec->Id, PriceType::Diamonds, spec->BuyPriceInDiamonds};
    return Offer{spec->Id, PriceType::Metal, spec->BuyPriceInMetal};
  }
  return std::nullopt;
}

}  // namespace

Showroom::Showroom(GameServer& server) : Module(server) { On(ServerAction::CarShowroom, &Showroom::Handle); }

// GetData and BuyCar carry the same body, a stand id. Other kinds are ignored without an answer.
void Showroom::Handle(Session& session, PacketReadRequest& request) {
  const auto kind = static_cast<ShowroomRequest>(request.getByte());
  const int standId = request.getInt();
  if (kind == ShowroomRequest::GetData) return SendStand(session, standId);
  if (kind == ShowroomRequest::BuyCar) Buy(session, standId);
}

// For an empty stand the packet ends after the false flag, so car, currency and price must be read
// only when it is true.
void Showroom::SendStand(Session& session, int standId) const {
  PacketWriteRequest packet;
  const std::optional<Offer> offer = OfferOf(standId);
  packet.addInt(standId).addBool(offer.has_value());
  if (offer) packet.addInt(offer->carId).addInt(static_cast<int>(offer->currency)).addInt(offer->price);
  session.Send(ServerEvent::GetCarShowroomEvent, packet);
}

// The client names only the stand; car and price are looked up again here, so what it was shown
// earlier has no effect on what it pays.
void Showroom::Buy(Session& session, int standId) {
  const std::optional<Offer> offer = OfferOf(standId);
  Json& garage = session.Account().at("garage");
  const auto freeSlot = std::ranges::find_if(garage, [](const Json& slot) { return slot.is_null(); });
  // Metal buys nothing until the site that works it has been built.
  const bool payable =
      offer && (offer->currency != PriceType::Metal || server.Get<Factories>().IsBuilt(kMetalWorkSiteId));
  // Spend stands last so that money is taken only once there is an offer, a usable currency and a
  // free slot.
  if (payable && freeSlot != garage.end() && Balances::Spend(session, offer->currency, offer->price)) {
    *freeSlot = {{"model", offer->carId}, {"tuning", Json::object()}};
  } else {
    Log::Info("Player {} could not buy the car of stand {}", session.id, standId);
  }
  // Sent after a refusal as well, so the client gets an answer either way.
  Garage::SendGarage(session);
}

}  // namespace Velmora::Server
