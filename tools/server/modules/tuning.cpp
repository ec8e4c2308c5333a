// Tuning bought with the game's currencies.

#include "server/modules/tuning.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/tuning_type.h"
#include "server/car_tuning.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/reward_list.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora::Server {
namespace {

using enum TuningType;

using Request = TuningRequest;
using Answer = TuningAnswer;
// The highest suspension height that can be bought, itself included.
constexpr int kMaxSuspension = 255;

const CarSpec* SpecOf(const Json& car) { return CarData::BuiltIn().GetSpecById(car.at("model")); }

// Without an id the first lot of the type is taken, which is how a tint, a rims colour or the
// suspension gets its one price. Null means that the model does not offer it.
const TuningLot* FindLot(const CarSpec& spec, TuningType type, std::optional<int> id = {}) {
  for (const TuningLot& lot : spec.TuningLots) {
    if (lot.TuningType == type && (!id || lot.TuningId == *id)) return &lot;
  }
  return nullptr;
}

// A colour string of the client's: decimal fields between ":" and "*", and nothing else.
bool IsColorText(const std::string& text) {
  // For example "12:255*0" passes, while "-1" and "1.5" are refused for their sign and point.
  return text.size() <= 64 && std::ranges::all_of(text, [](char c) { return std::isdigit(c) || c == ':' || c == '*'; });
}

// Each part is a pair, type first and id second. A car with no "parts" yet owns nothing, and the
// default array keeps the lookup from throwing.
bool Owns(const Json& car, TuningType type, int id) {
  for (const Json& part : car.value("parts", Json::array())) {
    if (part.at(0) == static_cast<int>(type) && part.at(1) == id) return true;
  }
  return false;
}

// The parts bought for the car, then the bodies of its model that wait in the reward list.
void WriteParts(PacketWriteRequest& packet, const Session& session, const Json& car) {
  const Json parts = car.value("parts", Json::array());
  packet.addInt(static_cast<int>(parts.size()));
  // A bought part carries an extra empty string on the wire and a waiting body does not, so the
  // two loops cannot share one layout.
  for (const Json& part : parts) packet.addInt(part.at(0)).addInt(part.at(1)).addString("");
  const std::vector<int> bodies = RewardList::BodiesFor(session, car.at("model"));
  packet.addInt(static_cast<int>(bodies.size()));
  for (const int body : bodies) packet.addInt(static_cast<int>(TuningType::Body)).addInt(body);
}

// JSON object keys are text, so a type is stored under its number in decimal. Current and the
// erase in Mount build the same key.
void Set(Json& car, TuningType type, Json value) { car["tuning"][std::to_string(static_cast<int>(type))] = value; }

// Gives -1 when nothing is stored for the type, or when the value is no integer, as with colours,
// which are kept as text. Handle relies on -1 meaning "not fitted".
int Current(const Json& car, TuningType type) {
  const Json& tuning = car.at("tuning");
  const auto found = tuning.find(std::to_string(static_cast<int>(type)));
  return found != tuning.end() && found->is_number_integer() ? found->get<int>() : -1;
}

// A model may come with an assist, which can be switched without being bought.
bool IsBuiltIn(const CarSpec& spec, TuningType type) {
  return (type == ABS && spec.IsABS) || (type == ESP && spec.IsESP) || (type == TCS && spec.IsTCS);
}

}  // namespace

TuningShop::TuningShop(GameServer& server) : Module(server) { On(ServerAction::Tuning, &TuningShop::Handle); }

Json* TuningShop::SlotCar(Session& session, int slot) const {
  Json& garage = session.Account().at("garage");
  // The order matters: the bounds come before the indexing, and the null test before SpecOf, which
  // reads "model". A car whose model has no spec is refused here, so that SendLots and Handle may
  // dereference SpecOf without a test.
  if (slot < 0 || slot >= std::ssize(garage) || garage[slot].is_null() || !SpecOf(garage[slot])) return nullptr;
  Json& car = garage[slot];
  // Current and SendSuccess read "tuning" with at(), which throws when the key is absent, so it is
  // created before the car is handed out.
  if (!car.contains("tuning")) car["tuning"] = Json::object();
  return &car;
}

void TuningShop::SendLots(Session& session, const Json& car) const {
  const CarSpec& spec = *SpecOf(car);
  std::vector<std::pair<TuningType, std::vector<const TuningLot*>>> blocks;
  for (const TuningLot& lot : spec.TuningLots) {
    // Only neighbouring lots share a block: types A, A, B, A would make three blocks, with A sent
    // twice. One block for each type therefore needs a catalogue that keeps the lots of a type
    // together.
    if (blocks.empty() || blocks.back().first != lot.TuningType) blocks.push_back({lot.TuningType, {}});
    blocks.back().second.push_back(&lot);
  }
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(Answer::Lots)).addInt(static_cast<int>(blocks.size()));
  for (const auto& [type, lots] : blocks) {
    packet.addInt(static_cast<int>(type)).addInt(static_cast<int>(lots.size()));
    for (const TuningLot* lot : lots)
      packet.addInt(lot->TuningId).addInt(static_cast<int>(lot->PriceType)).addInt(lot->Price);
  }
  WriteParts(packet, session, car);
  session.Send(ServerEvent::GetTuningEvent, packet);
}

void TuningShop::SendSuccess(Session& session, int slot, const Json& car) const {
  // Read back from the stored car, so the answer and the Cars module both get what was saved, not
  // what the client asked for.
  const Tuning tuning = TuningFromJson(car.at("tuning"));
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(Answer::Success));
  packet.addInt(Balances::Amount(session, PriceType::Moneys)).addInt(Balances::Amount(session, PriceType::Diamonds));
  WriteTuning(packet.addInt(0), tuning);
  WriteParts(packet, session, car);
  session.Send(ServerEvent::GetTuningEvent, packet);
  server.Get<Cars>().Retune(session, slot, tuning);
}

// Each case reads its own fields in wire order, tests them, takes the price last and only then
// writes to the car. Since && stops at the first false, a request that fails a test costs nothing.
// The flag `done` alone decides between the success answer and the refusal.
void TuningShop::Handle(Session& session, PacketReadRequest& request) {
  const auto kind = static_cast<Request>(request.getByte());
  const int slot = request.getInt();
  Json* found = SlotCar(session, slot);
  if (!found) {
    Log::Info("Player {} has no car to tune in slot {}", session.id, slot);
    session.Send(ServerEvent::GetTuningEvent, PacketWriteRequest().addByte(static_cast<uint8_t>(Answer::Failed)));
    return;
  }
  Json& car = *found;
  // Listing the lots buys nothing, so it is answered before the purchase path and its balances.
  if (kind == Request::Lots) return SendLots(session, car);

  const CarSpec& spec = *SpecOf(car);
  // Takes the price of a lot, and says whether it was paid.
  const auto pay = [&](const TuningLot* lot) { return lot && Balances::Spend(session, lot->PriceType, lot->Price); };
  // Buys a part that stays with the car and mounts it at once. Ownership is tested before the
  // payment, so a part already owned is refused without being charged again; Mount is the way to
  // put it back on.
  const auto buyPart = [&](TuningType type, int id) {
    const TuningLot* lot = FindLot(spec, type, id);
    if (!lot || Owns(car, type, id) || !pay(lot)) return false;
    car["parts"].push_back({static_cast<int>(type), id});
    Set(car, type, id);
    return true;
  };

  bool done = false;
  switch (kind) {
    case Request::Paint: {
      const int colorType = request.getInt();
      const std::string paint = request.getString();
      // The paint type picks the lot and so the price, but only the colour text is stored.
      done = IsColorText(paint) && pay(FindLot(spec, CarPaint, colorType));
      if (done) Set(car, CarPaint, paint);
      break;
    }
    case Request::Tint:
    case Request::RimsColor: {
      const TuningType type = kind == Request::Tint ? WindowsColor : TuningType::RimsColor;
      const std::string color = request.getString();
      done = IsColorText(color) && pay(FindLot(spec, type));
      if (done) Set(car, type, color);
      break;
    }
    case Request::Upgrade:
    case Request::Assist: {
      const auto type = static_cast<TuningType>(request.getInt());
      const int id = request.getInt();
      // The type comes from the client, so it must belong to the kind of request: an assist cannot
      // be bought as an upgrade unless TuningUtility counts it as both.
      const bool fits = kind == Request::Upgrade ? TuningUtility::IsUpgrade(type) : TuningUtility::IsToggle(type);
      done = fits && Current(car, type) != id && pay(FindLot(spec, type, id));
      // An assist is stored as 1, switched on, whatever the id of its lot; SwitchAssist later
      // writes 1 or 0 in the same place.
      if (done) Set(car, type, kind == Request::Assist ? 1 : id);
      break;
    }
    case Request::Music: {
      const int id = request.getInt();
      // Music only goes up: with 2 stored, 3 can be bought but 1 and 2 cannot. With none stored,
      // Current gives -1, so 0 can be bought as well.
      done = Current(car, Music) < id && pay(FindLot(spec, Music, id));
      if (done) Set(car, Music, id);
      break;
    }
    case Request::Wheels: {
      const int id = request.getInt();
      const std::string rims = request.getString();
      // The colour is tested first because buyPart already takes the money. It comes with the
      // wheels, and no rims colour lot is charged.
      done = IsColorText(rims) && buyPart(Wheels, id);
      if (done) Set(car, TuningType::RimsColor, rims);
      break;
    }
    case Request::Spoiler: done = buyPart(Spoiler, request.getInt()); break;
    case Request::Body: done = buyPart(Body, request.getInt()); break;
    case Request::Mount: {
      const auto type = static_cast<TuningType>(request.getInt());
      const int id = request.getInt();
      const TuningLot* lot = FindLot(spec, type, id);
      // Mounting is free: it takes a part that is owned or whose lot costs 0, and -1 takes the
      // mounted one off. A free part is mounted without being added to "parts".
      done = TuningUtility::IsCollectible(type) && (id == -1 || Owns(car, type, id) || (lot && lot->Price == 0));
      if (!done) break;
      if (id == -1) {
        // Removing the key, rather than storing -1, leaves the type as if it had never been
        // fitted.
        car["tuning"].erase(std::to_string(static_cast<int>(type)));
      } else {
        Set(car, type, id);
      }
      break;
    }
    case Request::SwitchAssist: {
      const auto type = static_cast<TuningType>(request.getInt());
      const bool on = request.getBool();
      // A bought assist that is off is stored as 0, which still passes >= 0, so it can be switched
      // on again without paying.
      done = TuningUtility::IsToggle(type) && (Current(car, type) >= 0 || IsBuiltIn(spec, type));
      if (done) Set(car, type, on ? 1 : 0);
      break;
    }
    case Request::Suspension: {
      const int height = request.getInt();
      // One price covers any height in the range, and a height outside it is refused before the
      // payment.
      done = height >= 0 && height <= kMaxSuspension && pay(FindLot(spec, TuningType::Suspension));
      if (done) Set(car, TuningType::Suspension, height);
      break;
    }
    case Request::BodyFromRewards: {
      // A won body of this model is the car's own from now on, and mounted.
      const int id = request.getInt();
      // FindLot goes first, so TakeBody is not called for a body that this model does not offer.
      done = FindLot(spec, Body, id) && RewardList::TakeBody(session, car.at("model"), id).has_value();
      if (!done) break;
      // The body may have been bought before; the test keeps it from being listed twice in
      // "parts".
      if (!Owns(car, Body, id)) car["parts"].push_back({static_cast<int>(Body), id});
      Set(car, Body, id);
      break;
    }
    default: break;  // track widths are not sold here
  }
  if (done) return SendSuccess(session, slot, car);
  Log::Info("Player {} could not buy tuning {} for slot {}", session.id, static_cast<int>(kind), slot);
  session.Send(ServerEvent::GetTuningEvent, PacketWriteRequest().addByte(static_cast<uint8_t>(Answer::Failed)));
}

}  // namespace Velmora::Server
