/*
 * Runs the flats of the housing complexes: sale, entry, guests, keys and running bills. The flats
 * and a record of the people named in them are JSON in the server's world, a player's stay is the
 * "flat" entry of the account, and permits to enter are kept apart in _permits. Handle reads the
 * place and tests it with FlatOf before it calls a request's method; those methods dereference
 * FlatOf's result untested, so that check has to come first. Bills grow only when looked at:
 * AccrueBill must run before a debt is shown or settled.
 */
#include "server/modules/housing.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json_vectors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/housing_codes.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"

namespace Velmora::Server {
namespace {

constexpr double kPermitSeconds = 180;  // the owner's leave to come in
constexpr int kMaxKeysAtOnce = 100;
constexpr double kMillisecondsPerHour = 3'600'000;

// Bills are timed by this UTC clock and permits by Time::Real; the two must not be compared with
// each other.
double UtcMilliseconds() { return static_cast<double>(Time::Utc().time_since_epoch().count()); }

// The event's byte comes first in every housing packet built here; the callers append the fields
// that belong to it.
PacketWriteRequest Event(HousingEvent event) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(event));
  return packet;
}

bool Contains(const Json& ids, int id) { return std::ranges::find(ids, Json(id)) != ids.end(); }
// Removes the first match only, which is enough because ids are added to guests and keys only
// after a Contains check. An absent id changes nothing.
void Erase(Json& ids, int id) {
  const auto found = std::ranges::find(ids, Json(id));
  if (found != ids.end()) ids.erase(found);
}

}  // namespace

Housing::Housing(GameServer& server) : Module(server), _data(Json::parse(BuiltIn::Read("data/housing.json"))) {
  On(ServerAction::Housing, &Housing::Handle);
  On(ServerAction::EnterPublicInterior, &Housing::LeaveInterior);
}

// ---- The complexes' shape ----

int Housing::FlatCount() const {
  // The shape of the first complex serves for all buildings: 5 floors of 4 flats make 20 flats,
  // with ids 0 to 19.
  const Json& complex = _data.at("complexes").at(0);
  return static_cast<int>(complex.at("floors").size() * complex.at("flatsOnFloor").size());
}

int Housing::FloorIndex(int flat) const {
  // Ids run floor by floor, so with 4 flats on a floor, flat 9 gives 9 / 4 = 2. This is an index
  // into "floors", not the floor's number, which is looked up there.
  return flat / static_cast<int>(_data.at("complexes").at(0).at("flatsOnFloor").size());
}

int Housing::BasePrice(int flat) const {
  const Json& complex = _data.at("complexes").at(0);
  // Each floor up adds one step: with a flatPrice of 1000 and a priceStep of 100, a flat at floor
  // index 2 costs 1200.
  return complex.at("flatPrice").get<int>() + FloorIndex(flat) * complex.at("priceStep").get<int>();
}

// Reckoned from the base price, not from what the owner asks, so a high asking price does not
// raise it. Fractions are cut off.
int Housing::InstantPrice(const Json& flat) const {
  const double share = _data.at("complexes").at(0).at("instantSellShare");
  return static_cast<int>(BasePrice(flat.at("id")) * share);
}

int Housing::BillRate(int flat) const {
  const Json& complex = _data.at("complexes").at(0);
  return complex.at("billPerHour").get<int>() + FloorIndex(flat) * complex.at("billStep").get<int>();
}

// The flats of a building, made on first use under a key such as "0/2". The list is also made
// afresh when its length differs from FlatCount, so a changed number of floors or flats in the
// data starts the building over, owners included. A flat's index in the list equals its id, and an
// owner of -1 means that nobody owns it.
Json& Housing::Flats(int complex, int building) const {
  Json& flats = server.World()["housing"][std::to_string(complex) + "/" + std::to_string(building)];
  if (!flats.is_array() || std::ssize(flats) != FlatCount()) {
    flats = Json::array();
    for (int id = 0; id < FlatCount(); ++id) {
      flats.push_back({{"id", id},
                       {"owner", -1},
                       {"ownerName", ""},
                       {"ownerTag", ""},
                       {"selling", true},
                       {"price", BasePrice(id)},
                       {"keys", Json::array()},
                       {"keysMade", 0},
                       {"guests", Json::array()},
                       {"debt", 0},
                       {"billedAt", UtcMilliseconds()}});
    }
  }
  return flats;
}

// Null for a place that does not exist. The complex is tested before its buildings are looked up,
// as at() throws on a bad index.
Json* Housing::FlatOf(const Place& place) const {
  const Json& complexes = _data.at("complexes");
  if (place.complex < 0 || place.complex >= std::ssize(complexes)) return nullptr;
  const Json& buildings = complexes.at(place.complex).at("buildings");
  if (place.building < 0 || place.building >= std::ssize(buildings)) return nullptr;
  if (place.flat < 0 || place.flat >= FlatCount()) return nullptr;
  return &Flats(place.complex, place.building).at(place.flat);
}

void Housing::AccrueBill(Json& flat) const {
  if (flat.at("owner") == -1) return;
  const double now = UtcMilliseconds();
  const double hours = (now - flat.at("billedAt").get<double>()) / kMillisecondsPerHour;
  // Only whole units are charged. At a rate of 10 an hour, 91 minutes come to 15.17, so 15 are
  // owed.
  const int owed = static_cast<int>(hours * BillRate(flat.at("id")));
  // Too short a span leaves billedAt alone, so that frequent looks at the bill still add up to a
  // charge. A rate of 0 also ends here, before the division below.
  if (owed <= 0) return;
  const int limit = _data.at("complexes").at(0).at("debtsLimit");
  // The sum is made in 64 bits and then capped at the limit; what goes beyond the limit is not
  // charged later.
  flat["debt"] = std::min<int64_t>(flat.at("debt").get<int64_t>() + owed, limit);
  // Moves on by just the time that was charged, not to now: 15 units at 10 an hour are 90 minutes,
  // so the 91st minute counts towards the next bill.
  flat["billedAt"] =
      flat.at("billedAt").get<double>() + owed / static_cast<double>(BillRate(flat.at("id"))) * kMillisecondsPerHour;
}

Vec3 Housing::ExitOf(int building) const {
  const Json& complex = _data.at("complexes").at(0);
  const Json& entry = complex.at("buildings").at(building);
  // The exit is an offset in the building's own frame; it is turned by the building's yaw before
  // its position is added. The index must be valid, since at() throws otherwise.
  return ReadVec3(entry.at("at")) + FromEuler(0, entry.at("yaw").get<float>(), 0) * ReadVec3(complex.at("exit"));
}

// ---- Who ----

int Housing::AccountId(const Session& session) { return session.Account().at("id"); }

// Walks all listeners, as the walk cannot be cut short; the first match is kept. Null means that
// the account is not online, which callers have to test.
Session* Housing::Online(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    if (!found && AccountId(session) == accountId) found = &session;
  });
  return found;
}

bool Housing::IsOwner(const Session& session, const Json& flat) const { return flat.at("owner") == AccountId(session); }

bool Housing::HasKey(const Session& session, const Json& flat) const {
  return Contains(flat.at("keys"), AccountId(session));
}

// Owner, key holder, or someone with a live permit for exactly this flat. Being on the guest list
// does not count here: a guest who has left needs a new permit once the old one has run out.
bool Housing::MayEnter(const Session& session, const Place& place, const Json& flat) const {
  if (IsOwner(session, flat) || HasKey(session, flat)) return true;
  const auto permits = _permits.find(AccountId(session));
  if (permits == _permits.end()) return false;
  return std::ranges::any_of(permits->second, [&](const Permit& permit) {
    return permit.place.complex == place.complex && permit.place.building == place.building &&
           permit.place.flat == place.flat && permit.until > Time::Real();
  });
}

// Goes by the account's "flat" entry, not by where the avatar stands.
bool Housing::IsIn(const Session& session, const Place& place) const {
  const Json& account = session.Account();
  if (!account.contains("flat")) return false;
  const Json& flat = account.at("flat");
  return flat.at("complex") == place.complex && flat.at("building") == place.building && flat.at("flat") == place.flat;
}

// Clears the stay and puts the player at the building's door. The guest and key lists are left to
// the caller.
void Housing::MoveOut(Session& session, const Place& place) const {
  session.Account().erase("flat");
  session.Send(ServerEvent::Teleport, PacketWriteRequest().addVec3(ExitOf(place.building)).addInt(0));
}

void Housing::MoveOutEveryone(const Place& place, int exceptAccount) const {
  // Gathered first and moved afterwards, so that nothing is changed or sent while the listeners
  // are being walked. Players who are offline keep their "flat" entry; OnLogin sorts them out when
  // they return.
  std::vector<Session*> inside;
  server.ForEachListener([&](Session& session) {
    if (IsIn(session, place) && AccountId(session) != exceptAccount) inside.push_back(&session);
  });
  for (Session* session : inside) MoveOut(*session, place);
}

// A snapshot for the world's "people" record, from which the lists of guests and keys take the
// names of those who are offline.
Json Housing::Person(const Session& session) const {
  return {{"id", AccountId(session)}, {"name", session.avatar.name}, {"tag", session.avatar.clanTag}};
}

// ---- Login and leaving ----

void Housing::OnLogin(Session& session, LoginAnswer& answer) {
  Json& account = session.Account();
  const int flatInterior = _data.at("flatInterior");
  if (account.contains("flat")) {
    const Json& at = account.at("flat");
    const Place place{at.at("complex"), at.at("building"), at.at("flat")};
    Json* flat = FlatOf(place);
    const bool guest = flat && Contains(flat->at("guests"), AccountId(session));
    // Unlike at the door, the guest list is enough here: a guest who logged out inside wakes up
    // inside, though his permit has long expired.
    if (flat && (IsOwner(session, *flat) || HasKey(session, *flat) || guest)) {
      const Json& floors = _data.at("complexes").at(0).at("floors");
      answer.apartment = LoginAnswer::Apartment{place.complex, place.building, place.flat,
                                                floors.at(FloorIndex(place.flat)).get<int>()};
      answer.interiorId = flatInterior;
      // The name and tag are copies shown in the building's list, so they are renewed in case the
      // owner changed them.
      if (IsOwner(session, *flat)) {
        (*flat)["ownerName"] = session.avatar.name;
        (*flat)["ownerTag"] = session.avatar.clanTag;
      }
      return;
    }
    // The flat was sold or the key taken while the player was away: he comes back at the building's door.
    account.erase("flat");
    // The stored building may be outside the present data, and ExitOf would throw on it, so the
    // index is clamped to the buildings that exist.
    answer.position =
        ExitOf(std::clamp(place.building, 0, static_cast<int>(_data.at("complexes").at(0).at("buildings").size()) - 1));
  }
  // Without a valid stay there is no flat to stand in, so the flat's interior is replaced by 0.
  if (answer.interiorId == flatInterior) answer.interiorId = 0;
}

void Housing::LeaveInterior(Session& session, PacketReadRequest& request) {
  // Only interior 0 ends the stay in a flat; erasing an entry that is not there does nothing.
  if (request.getInt() == 0) session.Account().erase("flat");
}

// ---- Requests ----

void Housing::Handle(Session& session, PacketReadRequest& request) {
  // The packet grows with the kind: a byte, then complex and building, then the flat, then for
  // some kinds one more number. GetBills names no place and GetBuildingInfo no flat, so both are
  // answered before the missing fields would be read.
  const auto kind = static_cast<HousingRequest>(request.getByte());
  if (kind == HousingRequest::GetBills) return SendBills(session);
  const int complex = request.getInt();
  const int building = request.getInt();
  if (kind == HousingRequest::GetBuildingInfo) return SendBuildingInfo(session, complex, building);
  const Place place{complex, building, request.getInt()};
  if (!FlatOf(place))
    return Log::Info("Player {} names flat {} of building {}, which is none", session.id, place.flat, place.building);
  using enum HousingRequest;
  switch (kind) {
    case GetIntercomInfo: return SendIntercomInfo(session, place);
    case RequestEnterFlat: {
      Json& flat = *FlatOf(place);
      if (!MayEnter(session, place, flat)) return Log::Info("Player {} may not enter flat {}", session.id, place.flat);
      const Json& floors = _data.at("complexes").at(0).at("floors");
      // This entry is what IsIn tests and what OnLogin restores, so it is written before the
      // intercom's list is sent out below.
      session.Account()["flat"] = {{"complex", place.complex},
                                   {"building", place.building},
                                   {"flat", place.flat},
                                   {"floor", floors.at(FloorIndex(place.flat))}};
      // The owner and key holders are not listed as guests, and a returning guest is not listed
      // twice.
      if (!IsOwner(session, flat) && !HasKey(session, flat) && !Contains(flat.at("guests"), AccountId(session))) {
        flat["guests"].push_back(AccountId(session));
      }
      // Recorded on every entry, so that the lists can still name this player when offline.
      server.World()["housing"]["people"][std::to_string(AccountId(session))] = Person(session);
      PacketWriteRequest answer = Event(HousingEvent::EnterFlat);
      answer.addInt(_data.at("flatInterior")).addBool(false).addBool(HasKey(session, flat));
      session.Send(ServerEvent::GetHousingEvent, answer);
      // An owner at home sees his new guest.
      if (Session* owner = Online(flat.at("owner")); owner && owner != &session && IsIn(*owner, place)) {
        SendIntercomInfo(*owner, place);
      }
      return;
    }
    case BuyFlat: return Buy(session, place);
    case SellFlatToDeveloper: return SellToDeveloper(session, place);
    case SellFlatToUser: return SellToUser(session, place, request.getInt());
    case CallInFlat: return Call(session, place);
    case AllowEntry: return Allow(session, place, request.getInt());
    case KickGuest: return Kick(session, place, request.getInt());
    // The enumerators brought in by using enum hide the methods of the same name, hence this->
    // here and below.
    case BuyKeys: return this->BuyKeys(session, place, request.getInt());
    case IssueKey: return this->IssueKey(session, place, request.getInt());
    case RemoveKey: return this->RemoveKey(session, place, request.getInt());
    case PayBill: return this->PayBill(session, place);
    default: return;
  }
}

void Housing::SendBuildingInfo(Session& session, int complex, int building) const {
  // Flat 0 stands in for the building: it exists whenever the building does.
  if (!FlatOf({complex, building, 0}))
    return Log::Info("Player {} asks for building {}, which is none", session.id, building);
  const Json& shape = _data.at("complexes").at(complex);
  const Json& floors = shape.at("floors");
  const int perFloor = static_cast<int>(shape.at("flatsOnFloor").size());
  const Json& flats = Flats(complex, building);
  PacketWriteRequest packet = Event(HousingEvent::SetBuildingInfo);
  // The rate changes by the same step on each floor, so the first and last flats mark the two ends
  // of its range.
  packet.addInt(BillRate(0)).addInt(BillRate(FlatCount() - 1)).addInt(static_cast<int>(floors.size()));
  for (int floor = 0; floor < std::ssize(floors); ++floor) {
    packet.addInt(floors.at(floor)).addInt(perFloor);
    for (int i = 0; i < perFloor; ++i) {
      // The reverse of FloorIndex: with 4 flats on a floor, floor index 2 and i = 1 give id 9.
      const int id = floor * perFloor + i;
      const Json& flat = flats.at(id);
      const bool selling = flat.at("selling");
      packet.addInt(id).addBool(selling);
      // The price is written only for a flat on sale and the owner's fields only for an owned one,
      // each announced by the flag before it. Both can hold at once, when an owner sells.
      if (selling) packet.addInt(flat.at("price"));
      const bool hasOwner = flat.at("owner") != -1;
      packet.addBool(hasOwner);
      if (hasOwner) {
        packet.addBool(IsOwner(session, flat)).addBool(MayEnter(session, {complex, building, id}, flat));
        packet.addString(flat.at("ownerTag").get<std::string>()).addString(flat.at("ownerName").get<std::string>());
      }
    }
  }
  session.Send(ServerEvent::GetHousingEvent, packet);
}

void Housing::WritePerson(PacketWriteRequest& packet, const Json& person, bool isOnline) {
  packet.addInt(person.at("id")).addString(person.at("tag").get<std::string>());
  packet.addString(person.at("name").get<std::string>()).addBool(isOnline);
}

// The owner may ask from anywhere, others only while inside; anyone else gets no answer. Price,
// keys and debt go to the owner alone, while the guest list goes to both.
void Housing::SendIntercomInfo(Session& session, const Place& place) const {
  Json& flat = *FlatOf(place);
  const bool isOwner = IsOwner(session, flat);
  if (!isOwner && !IsIn(session, place)) return;
  AccrueBill(flat);
  const Json& people = server.World()["housing"]["people"];
  const auto personOf = [&](int id) {
    const std::string key = std::to_string(id);
    // Someone never recorded is shown as "?". This also covers a world with no "people" yet, since
    // contains is false on a null value.
    return people.contains(key) ? people.at(key) : Json{{"id", id}, {"name", "?"}, {"tag", ""}};
  };
  PacketWriteRequest packet = Event(HousingEvent::SetIntercomInfo);
  packet.addBool(isOwner);
  if (isOwner) {
    packet.addInt(InstantPrice(flat)).addInt(flat.at("keysMade")).addInt(_data.at("complexes").at(0).at("keyPrice"));
    packet.addInt(flat.at("debt")).addInt(_data.at("complexes").at(0).at("debtsLimit"));
    packet.addInt(static_cast<int>(flat.at("keys").size()));
    for (const int id : flat.at("keys")) WritePerson(packet, personOf(id), Online(id) != nullptr);
  }
  packet.addInt(static_cast<int>(flat.at("guests").size()));
  for (const int id : flat.at("guests")) WritePerson(packet, personOf(id), Online(id) != nullptr);
  session.Send(ServerEvent::GetHousingEvent, packet);
}

void Housing::SendBills(Session& session) const {
  std::vector<std::pair<Place, int>> bills;
  const Json& buildings = _data.at("complexes").at(0).at("buildings");
  for (int building = 0; building < std::ssize(buildings); ++building) {
    // Each owned flat gets an entry, even with a debt of 0, and is brought up to date on the way.
    // Only the buildings of the first complex are searched.
    for (Json& flat : Flats(0, building)) {
      if (!IsOwner(session, flat)) continue;
      AccrueBill(flat);
      bills.push_back({{0, building, flat.at("id")}, flat.at("debt")});
    }
  }
  PacketWriteRequest packet = Event(HousingEvent::SetBills);
  packet.addInt(static_cast<int>(bills.size()));
  for (const auto& [place, debt] : bills)
    packet.addInt(place.complex).addInt(place.building).addInt(place.flat).addInt(debt);
  session.Send(ServerEvent::GetHousingEvent, packet);
}

void Housing::SendMoney(Session& session) {
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

void Housing::Buy(Session& session, const Place& place) {
  Json& flat = *FlatOf(place);
  // Read before the sale, because the flat's price is put back to the base price further down.
  const int price = flat.at("price");
  // Spend stands last in the chain, so money is taken only when the flat is on sale and not the
  // buyer's own. A refusal is answered with the building's current state.
  if (!flat.at("selling") || IsOwner(session, flat) || !Balances::Spend(session, PriceType::Moneys, price)) {
    Log::Info("Player {} could not buy flat {}", session.id, place.flat);
    return SendBuildingInfo(session, place.complex, place.building);
  }
  // Kept before the new owner is written over it; -1 means that the developer sells and nobody is
  // paid.
  const int seller = flat.at("owner");
  if (seller != -1) {
    // The seller is paid where he is; an absent one finds it at his next login.
    if (Session* online = Online(seller)) {
      Balances::Give(*online, PriceType::Moneys, price);
      SendMoney(*online);
    } else {
      for (Json& account : server.Accounts()) {
        if (account.value("id", -1) == seller)
          account["money"] = std::min<int64_t>(account.value("money", 0) + int64_t{price}, INT_MAX);
      }
    }
  }
  // Clears the flat for the buyer: the seller and his guests are put at the door if they are in.
  MoveOutEveryone(place);
  flat["owner"] = AccountId(session);
  flat["ownerName"] = session.avatar.name;
  flat["ownerTag"] = session.avatar.clanTag;
  flat["selling"] = false;
  flat["price"] = BasePrice(place.flat);
  // Old keys, guests and debt do not pass to the buyer, and billing starts from this moment.
  flat["keys"] = Json::array();
  flat["keysMade"] = 0;
  flat["guests"] = Json::array();
  flat["debt"] = 0;
  flat["billedAt"] = UtcMilliseconds();
  server.World()["housing"]["people"][std::to_string(AccountId(session))] = Person(session);
  SendMoney(session);
  SendBuildingInfo(session, place.complex, place.building);
}

void Housing::Call(Session& session, const Place& place) {
  const Json& flat = *FlatOf(place);
  // A flat without an owner has nobody to answer.
  if (flat.at("owner") == -1) return;
  server.World()["housing"]["people"][std::to_string(AccountId(session))] = Person(session);
  PacketWriteRequest call = Event(HousingEvent::AddCall);
  // The caller's account id travels with the call; Allow takes such an id to name whom to let in.
  call.addInt(place.complex).addInt(place.building).addInt(place.flat).addInt(AccountId(session));
  call.addString(session.avatar.clanTag).addString(session.avatar.name);
  std::vector<int> answering{flat.at("owner").get<int>()};
  for (const int key : flat.at("keys")) answering.push_back(key);
  for (const int id : answering) {
    // The owner and all key holders who are online hear the call, but not the caller, who may hold
    // a key himself.
    if (Session* online = Online(id); online && online != &session) online->Send(ServerEvent::GetHousingEvent, call);
  }
}

void Housing::Allow(Session& session, const Place& place, int userId) {
  Json& flat = *FlatOf(place);
  // Key holders may let visitors in as well as the owner.
  if (!IsOwner(session, flat) && !HasKey(session, flat)) return;
  auto& permits = _permits[userId];
  std::erase_if(permits, [](const Permit& permit) { return permit.until <= Time::Real(); });
  // Allowed at time 1000, the permit runs until 1180, and MayEnter accepts it only before that. It
  // is stored even when the visitor is offline.
  permits.push_back({place, Time::Real() + kPermitSeconds});
  if (Session* visitor = Online(userId)) {
    server.World()["housing"]["people"][std::to_string(userId)] = Person(*visitor);
    visitor->Send(ServerEvent::GetHousingEvent,
                  Event(HousingEvent::EntryAccepted).addInt(place.complex).addInt(place.building).addInt(place.flat));
  }
}

void Housing::Kick(Session& session, const Place& place, int userId) {
  Json& flat = *FlatOf(place);
  // Only the owner may put people out, and not himself.
  if (!IsOwner(session, flat) || userId == AccountId(session)) return;
  Erase(flat["guests"], userId);
  // Noted before the key is erased, since it decides whether the guest is told of the loss.
  const bool hadKey = Contains(flat.at("keys"), userId);
  Erase(flat["keys"], userId);
  // The permit goes with the guest entry and the key; if it stayed, he could walk straight back in
  // until it ran out.
  _permits.erase(userId);
  if (Session* guest = Online(userId)) {
    if (hadKey) {
      guest->Send(ServerEvent::GetHousingEvent,
                  Event(HousingEvent::SetRemovedKey).addInt(place.complex).addInt(place.building).addInt(place.flat));
    }
    // A guest who logged out inside is not moved here; OnLogin finds him on neither list and puts
    // him at the door.
    if (IsIn(*guest, place)) MoveOut(*guest, place);
  }
  SendIntercomInfo(session, place);
}

void Housing::BuyKeys(Session& session, const Place& place, int count) {
  Json& flat = *FlatOf(place);
  if (!IsOwner(session, flat) || count < 1 || count > kMaxKeysAtOnce) return;
  // Multiplied in 64 bits: 100 keys at 30,000,000 would be 3,000,000,000, more than an int holds.
  // Such a cost is refused before Spend sees it.
  const int64_t cost = int64_t{_data.at("complexes").at(0).at("keyPrice").get<int>()} * count;
  if (cost > INT_MAX || !Balances::Spend(session, PriceType::Moneys, static_cast<int>(cost))) return;
  flat["keysMade"] = flat.at("keysMade").get<int>() + count;
  SendMoney(session);
  SendIntercomInfo(session, place);
}

void Housing::IssueKey(Session& session, const Place& place, int userId) {
  Json& flat = *FlatOf(place);
  // keysMade counts the keys bought, "keys" those handed out. With 3 made and 3 out none is free;
  // taking one back leaves 2 < 3, so it can be issued again.
  const bool free = std::ssize(flat.at("keys")) < flat.at("keysMade").get<int>();
  // A key goes only to someone on the guest list, and only one to each. He stays on that list, so
  // he is still a guest if the key is taken away. A refusal just sends the unchanged state.
  if (IsOwner(session, flat) && free && Contains(flat.at("guests"), userId) && !Contains(flat.at("keys"), userId)) {
    flat["keys"].push_back(userId);
    if (Session* holder = Online(userId)) {
      holder->Send(ServerEvent::GetHousingEvent,
                   Event(HousingEvent::SetGivenKey).addInt(place.complex).addInt(place.building).addInt(place.flat));
    }
  }
  SendIntercomInfo(session, place);
}

void Housing::RemoveKey(Session& session, const Place& place, int userId) {
  Json& flat = *FlatOf(place);
  // Taking a key back does not move its holder out; Kick does that.
  if (!IsOwner(session, flat) || !Contains(flat.at("keys"), userId)) return;
  Erase(flat["keys"], userId);
  if (Session* holder = Online(userId)) {
    holder->Send(ServerEvent::GetHousingEvent,
                 Event(HousingEvent::SetRemovedKey).addInt(place.complex).addInt(place.building).addInt(place.flat));
  }
  SendIntercomInfo(session, place);
}

void Housing::SellToDeveloper(Session& session, const Place& place) {
  Json& flat = *FlatOf(place);
  if (!IsOwner(session, flat)) return;
  // Brought up to date first, so that the hours since the last look are deducted too. An instant
  // price of 600 with a debt of 150 pays 450; with a debt of 700 it pays 0.
  AccrueBill(flat);
  // What the flat owes is taken from what the developer pays.
  Balances::Give(session, PriceType::Moneys, std::max(InstantPrice(flat) - flat.at("debt").get<int>(), 0));
  MoveOutEveryone(place);
  // billedAt can stay as it is: AccrueBill skips a flat without an owner, and Buy sets it anew.
  flat["owner"] = -1;
  flat["ownerName"] = "";
  flat["ownerTag"] = "";
  flat["selling"] = true;
  flat["price"] = BasePrice(place.flat);
  flat["keys"] = Json::array();
  flat["keysMade"] = 0;
  flat["guests"] = Json::array();
  flat["debt"] = 0;
  SendMoney(session);
}

void Housing::SellToUser(Session& session, const Place& place, int price) {
  Json& flat = *FlatOf(place);
  if (!IsOwner(session, flat)) return;
  // The withdrawal value is tested before the number is taken as a price. An offer below the
  // instant price changes nothing, and the owner keeps the flat until someone buys it.
  if (price == kWithdrawFromSale) {
    flat["selling"] = false;
  } else if (price >= InstantPrice(flat)) {
    flat["selling"] = true;
    flat["price"] = price;
  }
  SendIntercomInfo(session, place);
}

void Housing::PayBill(Session& session, const Place& place) {
  Json& flat = *FlatOf(place);
  if (!IsOwner(session, flat)) return;
  AccrueBill(flat);
  // The debt is paid in full or not at all; when Spend refuses, it stands and the bills sent below
  // still show it.
  if (Balances::Spend(session, PriceType::Moneys, flat.at("debt"))) flat["debt"] = 0;
  SendMoney(session);
  SendBills(session);
}

}  // namespace Velmora::Server
