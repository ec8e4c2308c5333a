// The car shop of the phone's garage, and its slots.

#include "server/modules/garage.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/built_in.h"
#include "protocol/wire/feature_codes.h"
#include "server/car_tuning.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/factories.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora::Server {
namespace {

constexpr int kPayInDiamonds = 0;  // the currency choices of a car priced in diamonds and metal
constexpr int kPayInMetal = 1;

struct SlotPrice {
  PriceType currency = PriceType::None;
  int price = 0;
};

// From data/cars.json: the price of the next slot grows with the slots that the player already has.
SlotPrice NextSlotPrice(const Session& session) {
  // The table is parsed once, on the first call, and kept, so a change to the file's prices shows
  // only after a restart.
  static const Json table = Json::parse(BuiltIn::Read("data/cars.json")).at("garageSlots");
  const auto prices = table.at("prices").get<std::vector<int>>();
  // The subtraction is unsigned, so the free slots are capped at the garage's size: with 3 free
  // slots, a garage of 2 gives 2 - 2 = 0 bought, where 2 - 3 would wrap to a huge number.
  const size_t bought = session.Account().at("garage").size() -
                        std::min<size_t>(session.Account().at("garage").size(), table.at("free").get<size_t>());
  const PriceType currency = table.at("priceType") == "Diamonds" ? PriceType::Diamonds : PriceType::Moneys;
  // Past the end of the list the last price repeats: with 4 prices, 6 bought slots still pay
  // prices[3]. The list must not be empty.
  return {currency, prices.at(std::min(bought, prices.size() - 1))};
}

// Only cars that the shop shows are sold: neither work vehicles, nor boats, nor those for rent.
const CarSpec* ForSale(int carId) {
  const CarSpec* spec = CarData::BuiltIn().GetSpecById(carId);
  if (!spec || spec->Type == CarType::Work || spec->IsBoat() || spec->IsRental) return nullptr;
  return spec;
}

}  // namespace

Garage::Garage(GameServer& server) : Module(server) {
  On(ServerAction::GarageBuyCar, &Garage::Buy);
  On(ServerAction::GarageSellCar, &Garage::Sell);
}

void Garage::OnLogin(Session& session, LoginAnswer& answer) {
  const SlotPrice next = NextSlotPrice(session);
  answer.nextSlotPriceType = next.currency;
  answer.nextSlotPrice = next.price;
}

// A slot without a car is written as its status and car id alone. The sell price and the tuning
// follow only for a car, so a reader has to test the id to stay in step.
void Garage::SendGarage(Session& session) {
  PacketWriteRequest packet;
  packet.addInt(Balances::Amount(session, PriceType::Moneys)).addInt(Balances::Amount(session, PriceType::Diamonds));
  const auto garage = Cars::GarageOf(session);
  packet.addInt(static_cast<int>(garage.size()));
  for (const LoginAnswer::GarageSlot& slot : garage) {
    packet.addInt(slot.status).addInt(slot.carId);
    if (slot.carId != kNone) WriteTuning(packet.addInt(slot.sellPrice), slot.tuning);
  }
  const SlotPrice next = NextSlotPrice(session);
  session.Send(ServerEvent::GetGarage, packet.addInt(static_cast<int>(next.currency)).addInt(next.price));
}

void Garage::Buy(Session& session, PacketReadRequest& request) {
  const int slot = request.getInt();
  // A request for a new slot is read no further; one for a car goes on with the car's id and the
  // currency choice.
  if (slot == kNewGarageSlot) {
    BuySlot(session);
  } else {
    // Read into a local first: C++ leaves the order in which arguments are evaluated open, so two
    // getInt calls in one argument list could swap the car and the currency.
    const int carId = request.getInt();
    BuyCar(session, slot, carId, request.getInt());
  }
  SendGarage(session);
}

void Garage::BuySlot(Session& session) {
  const SlotPrice next = NextSlotPrice(session);
  // The price is worked out before the slot is added, since the count of slots sets it. Null marks
  // an empty slot, the state that BuyCar looks for.
  if (Balances::Spend(session, next.currency, next.price)) session.Account().at("garage").push_back(nullptr);
}

void Garage::BuyCar(Session& session, int slot, int carId, int currencyChoice) {
  Json& garage = session.Account().at("garage");
  const CarSpec* spec = ForSale(carId);
  if (slot < 0 || slot >= std::ssize(garage) || !garage[slot].is_null() || !spec) {
    Log::Info("Player {} may not buy car {} into slot {}", session.id, carId, slot);
    return;
  }
  bool paid = false;
  // A car with a price in coins is sold for coins whatever the currency choice says. When no
  // branch fits, or Spend refuses, paid stays false and the slot stays null.
  if (spec->CanBuyWithCoins()) {
    paid = Balances::Spend(session, PriceType::Moneys, spec->BuyPrice);
  } else if (spec->CanBuyWithDiamonds() && currencyChoice == kPayInDiamonds) {
    paid = Balances::Spend(session, PriceType::Diamonds, spec->BuyPriceInDiamonds);
  } else if (spec->CanBuyWithMetal() && currencyChoice == kPayInMetal &&
             server.Get<Factories>().IsBuilt(kMetalWorkSiteId)) {
    // Metal buys nothing until the site that works it has been built.
    paid = Balances::Spend(session, PriceType::Metal, spec->BuyPriceInMetal);
  }
  if (paid) garage[slot] = {{"model", carId}, {"tuning", Json::object()}};
}

void Garage::Sell(Session& session, PacketReadRequest& request) {
  const int slot = request.getInt();
  Json& garage = session.Account().at("garage");
  // A car on the car market cannot be sold to the shop meanwhile.
  if (slot >= 0 && slot < std::ssize(garage) && garage[slot].is_object() && !garage[slot].value("market", false)) {
    const CarSpec* spec = CarData::BuiltIn().GetSpecById(garage[slot].at("model"));
    Cars& cars = server.Get<Cars>();
    // The car that is out from this slot goes first, so that none is left pointing at an emptied
    // slot.
    if (const Car* out = cars.CarOf(session); out && out->garageSlot == slot) cars.Remove(session);
    // A model that the catalogue does not know still leaves the slot, but for nothing.
    Balances::Give(session, PriceType::Moneys, spec ? spec->SellPrice : 0);
    garage[slot] = nullptr;
  }
  SendGarage(session);
}

}  // namespace Velmora::Server
