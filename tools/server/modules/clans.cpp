/*
 * Keeps clans as JSON records in the server's world and answers client requests about them:
 * founding, joining, ranks, deposits, boosters and the auction of businesses. A clan's member list
 * decides who belongs; SetMembership copies the clan's id, name and tag to the account and the
 * live avatar, so handlers change the record first and call it afterwards. Handlers find the
 * caller's clan through OwnClan and test rights with Has before they change, log and answer.
 * OnTick closes auctions and pays income once the times stored in the world have passed.
 */
#include "server/modules/clans.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/clan_names.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "vehicles/catalogue/fuel_station_data.h"

namespace Velmora::Server {
namespace {

// AddHistory drops the oldest entry beyond this, which also bounds the history that WriteHistory
// sends whole.
constexpr size_t kHistoryKept = 100;
constexpr size_t kIncomeKept = 50;

// The boosters that a clan can buy, with their price options: option id, currency, price, days, discount.
struct BoosterOption {
  // Ids run from 1 to 8 across both offers, so one id names a single option.
  int id;
  ClanCurrencyType currency;
  int price;
  int days;
  // Sent to the client beside the price. A purchase charges the price as it stands and takes
  // nothing further off.
  int discount;
};
struct BoosterOffer {
  ClanBoosterType type;
  float multiplier;
  std::vector<BoosterOption> options;
};
const std::vector<BoosterOffer>& Offers() {
  using enum ClanCurrencyType;
  // Built at the first call and kept for the program's life.
  static const std::vector<BoosterOffer> offers{
      {ClanBoosterType::BusinessMoneys,
       1.5f,
       {{1, Diamond, 50, 7, 0}, {2, Diamond, 180, 30, 15}, {3, Coin, 150000, 7, 0}, {4, Coin, 540000, 30, 10}}},
      {ClanBoosterType::BusinessExp,
       2.0f,
       {{5, Diamond, 40, 7, 0}, {6, Diamond, 150, 30, 15}, {7, Coin, 120000, 7, 0}, {8, Coin, 430000, 30, 10}}},
  };
  return offers;
}

// A missing key gives the fallback, so a field may be absent from a record. A key that holds a
// string or null makes the JSON library throw.
int Int(const Json& json, const char* key, int otherwise = 0) { return json.value(key, otherwise); }

// A station that can be owned: one on land, whose screen asks who owns it.
bool IsGasStation(int id) {
  // An id that the catalogue doesn't know gives null and counts as no station.
  const FuelStationEntry* station = FuelStationData::BuiltIn().Station(id);
  return station && station->kind != FuelStationKind::Pier;
}
// Starts an answer with its verdict. After true the caller may append more; a refusal is this flag
// alone.
PacketWriteRequest Ok(bool ok) { return PacketWriteRequest().addBool(ok); }

}  // namespace

// ServerAction::Clan is a shared entry: Routed reads its first byte to choose among the booster
// and business requests.
Clans::Clans(GameServer& server) : Module(server) {
  On(ServerAction::CheckClanNameAvailability, &Clans::CheckName);
  On(ServerAction::CreateClan, &Clans::Create);
  On(ServerAction::CheckClanEnabled, &Clans::CheckEnabled);
  On(ServerAction::OpenClanCard, &Clans::OpenCard);
  On(ServerAction::KickPlayerFromClan, &Clans::Kick);
  On(ServerAction::DeleteClan, &Clans::Delete);
  On(ServerAction::AdminDeleteClan, &Clans::AdminDelete);
  On(ServerAction::ExitClan, &Clans::Exit);
  On(ServerAction::EnterClan, &Clans::Enter);
  On(ServerAction::ChangeClan, &Clans::Change);
  On(ServerAction::AdminChangeClan, &Clans::AdminChange);
  On(ServerAction::AddMoneysToClan, &Clans::AddMoneys);
  On(ServerAction::UpgradeClanPlayersCapacity, &Clans::Upgrade);
  On(ServerAction::OpenClanTop, &Clans::OpenTop);
  On(ServerAction::EditClanPlayerRoles, &Clans::EditRoles);
  On(ServerAction::AcceptPlayerToClan, &Clans::Accept);
  On(ServerAction::TransferClan, &Clans::Transfer);
  On(ServerAction::Clan, &Clans::Routed);
  On(ServerAction::RequestBusinessList, &Clans::BusinessList);
  On(ServerAction::MakeBusinessBet, &Clans::BusinessBet);
  On(ServerAction::RequestBuildingOwner, &Clans::BuildingOwner);
}

void Clans::NewAccount(Json& account) {
  // clanId names the clan joined, clanRequest the closed clan whose decision is awaited.
  account["clanId"] = kNoClanId;
  account["clanRequest"] = kNoClanId;
}

void Clans::OnLogin(Session& session, LoginAnswer& answer) {
  // The clan's member list outranks the account. A clanId whose clan is gone, or doesn't list this
  // account, is reset and the client is told that it has no clan. For a confirmed member, name and
  // tag are copied anew, which replaces a stale copy.
  Json& account = session.Account();
  Json* clan = FindClan(Int(account, "clanId", kNoClanId));
  Json* member = clan ? MemberOf(*clan, AccountId(session)) : nullptr;
  if (!member) {
    account["clanId"] = kNoClanId;
    answer.clanId = kNoClanId;
    answer.clanRole = kNoClanRole;
    return;  // the plate keeps what the account says
  }
  answer.clanId = Int(*clan, "id");
  answer.clanRole = Int(*member, "role");
  session.avatar.clan = account["clan"] = clan->at("name").get<std::string>();
  session.avatar.clanTag = account["clanTag"] = clan->at("tag").get<std::string>();
}

void Clans::OnTick() {
  // The first tick starts both clocks. Without these defaults the reads below would find null and
  // throw.
  Json& world = server.World();
  const int64_t now = GameServer::UtcMilliseconds();
  if (!world.contains("auctionEnds")) world["auctionEnds"] = now + kAuctionMilliseconds;
  if (!world.contains("nextIncome")) world["nextIncome"] = now + kIncomeMilliseconds;
  if (now >= world["auctionEnds"].get<int64_t>()) EndAuction();
  if (now >= world["nextIncome"].get<int64_t>()) PayIncome();
}

// --- Records ---

Json& Clans::List() const {
  // Creates the record at first use, even for a read. "next" is the id that Create hands out; it
  // only grows, so an id left behind by a deleted clan doesn't come to name a later one.
  Json& world = server.World();
  if (!world.contains("clans")) world["clans"] = {{"next", 1}, {"list", Json::object()}};
  return world["clans"];
}

Json& Clans::Businesses() const {
  // Starts empty; BusinessList fills it as businesses are listed.
  Json& world = server.World();
  if (!world.contains("businesses")) world["businesses"] = Json::object();
  return world["businesses"];
}

Json* Clans::FindClan(int clanId) const {
  // Clans are keyed by their id in decimal, 12 as "12". The pointer leads into the world's record
  // and dangles once the clan is deleted.
  Json& list = List()["list"];
  const auto found = list.find(std::to_string(clanId));
  return found == list.end() ? nullptr : &*found;
}

const Json& Clans::AllClans() const { return List()["list"]; }

void Clans::WriteMembership(PacketWriteRequest& packet, const Json& account) const {
  // Without a confirmed membership the packet gets kNoClanId and nothing more. Otherwise id, name,
  // tag, type and role are written, so a reader must test the id before reading on.
  Json* clan = FindClan(Int(account, "clanId", kNoClanId));
  const Json* member = clan ? MemberOf(*clan, Int(account, "id", kNone)) : nullptr;
  if (!member) {
    packet.addInt(kNoClanId);
    return;
  }
  packet.addInt(Int(*clan, "id")).addString(clan->value("name", "")).addString(clan->value("tag", ""));
  packet.addInt(Int(*clan, "type")).addInt(Int(*member, "role"));
}

Json* Clans::MemberOf(Json& clan, int accountId) const {
  // The pointer leads into the member array. Adding or removing a member can invalidate it, so
  // look the member up again after either.
  for (Json& member : clan["members"])
    if (Int(member, "id") == accountId) return &member;
  return nullptr;
}

// A bot's too, so that bots found, join and are named in clans as players are.
Json* Clans::AccountById(int accountId) const { return server.FindAccount(accountId); }

// A bot in the world is online as well; what is sent to it goes nowhere.
Session* Clans::Online(int accountId) const {
  // A session that hasn't finished loading counts as offline: it gets no clan packets through here
  // and shows as offline in member lists.
  Session* session = server.FindByAccount(accountId);
  return session && session->IsLoaded() ? session : nullptr;
}

// Members, requests and history name people by account id, which also holds while they are
// offline. The session id serves in SendPlate, for onlookers.
int Clans::AccountId(const Session& session) { return session.Account().at("id"); }

int Clans::ClanIdOf(const Session& session) const { return Int(session.Account(), "clanId", kNoClanId); }

Json* Clans::OwnClan(const Session& session) const {
  // Both sides must agree, the account's clanId and the clan's member list. Handlers rely on this
  // when they dereference MemberOf for the caller without a test.
  Json* clan = FindClan(ClanIdOf(session));
  return clan && MemberOf(*clan, AccountId(session)) ? clan : nullptr;
}

bool Clans::Has(const Session& session, ClanRight right) const {
  Json* clan = OwnClan(session);
  if (!clan) return false;
  const Json& member = *MemberOf(*clan, AccountId(session));
  // The leader passes before the digits are looked at, so the rights of 0 stored at founding take
  // nothing away.
  if (Int(member, "role") == kClanLeader) return true;
  // Rights are one number whose decimal digits are the rights held: 24 grants rights 2 and 4 and
  // no others. A negative number is read as 0.
  const std::string digits = std::to_string(std::max(Int(member, "rights"), 0));
  return digits.find(static_cast<char>('0' + static_cast<int>(right))) != std::string::npos;
}

bool Clans::IsNameTaken(const std::string& text, bool isName, int exceptClan) const {
  // Letter case is ignored, so "Wolves" blocks "wolves". Names are compared with names and tags
  // with tags, so a tag may equal another clan's name. exceptClan lets a clan keep its own name or
  // change just the case of its letters.
  const std::string wanted = Text::ToLower(text);
  for (const Json& clan : List()["list"])
    if (Int(clan, "id") != exceptClan && Text::ToLower(clan.at(isName ? "name" : "tag").get<std::string>()) == wanted)
      return true;
  return false;
}

void Clans::AddHistory(Json& clan, ClanHistoryKind kind, int user1, int user2, const std::string& text,
                       int value) const {
  Json& history = clan["history"];
  // The clock's milliseconds are stored as seconds. user1 is the one who acted and user2 the one
  // concerned; kNone stands for nobody, as in income entries.
  history.push_back({{"kind", static_cast<int>(kind)},
                     {"user1", user1},
                     {"user2", user2},
                     {"text", text},
                     {"value", value},
                     {"time", GameServer::UtcMilliseconds() / 1000}});
  if (history.size() > kHistoryKept) history.erase(history.begin());
}

void Clans::SetMembership(int accountId, int clanId, int role) const {
  // Brings the account, the live avatar and the onlookers' plate in line with a clan's record; the
  // member list is the caller's to change. An id without a record clears id, name and tag, which
  // is how members leave.
  Json* account = AccountById(accountId);
  if (!account) return;
  const Json* clan = FindClan(clanId);
  (*account)["clanId"] = clan ? clanId : kNoClanId;
  (*account)["clan"] = clan ? clan->at("name").get<std::string>() : "";
  (*account)["clanTag"] = clan ? clan->at("tag").get<std::string>() : "";
  // Joining ends the wait for a request; leaving a clan doesn't touch one.
  if (clan) (*account)["clanRequest"] = kNoClanId;
  // For someone offline only the account changes, and OnLogin fills the avatar from the clan
  // later.
  if (Session* session = Online(accountId)) {
    session->avatar.clan = (*account)["clan"];
    session->avatar.clanTag = (*account)["clanTag"];
  }
  (void)role;
  SendPlate(accountId);
}

void Clans::SendPlate(int accountId) const {
  Session* session = Online(accountId);
  if (!session) return;
  PacketWriteRequest packet;
  packet.addInt(session->id).addString(session->avatar.clan);
  // The tag follows only a name that isn't empty, so a reader must take an empty name as the
  // packet's end.
  if (!session->avatar.clan.empty()) packet.addString(session->avatar.clanTag);
  server.SendToOnlookers(*session, ServerEvent::ChangeClanEnemy, packet);
}

void Clans::RemoveMember(Json& clan, int accountId) const {
  Json& members = clan["members"];
  for (auto it = members.begin(); it != members.end(); ++it)
    if (Int(*it, "id") == accountId) {
      // Erasing invalidates the iterator, so the loop has to stop here.
      members.erase(it);
      break;
    }
  // Runs even if no entry was found, so the account loses its clan either way.
  SetMembership(accountId, kNoClanId, kNoClanRole);
}

void Clans::DeleteClan(int clanId) {
  Json* clan = FindClan(clanId);
  if (!clan) return;
  // The ids are copied out first, because erasing the record destroys the list that holds them.
  std::vector<int> members;
  for (const Json& member : (*clan)["members"]) members.push_back(Int(member, "id"));
  List()["list"].erase(std::to_string(clanId));
  for (const int id : members) SetMembership(id, kNoClanId, kNoClanRole);
  // Businesses refer to clans by id. Those the clan owned become nobody's, and where it was the
  // best bidder no clan is left to win or to be refunded.
  for (Json& business : Businesses()) {
    if (Int(business, "owner", kNone) == clanId) business["owner"] = kNone;
    if (Int(business, "betClan", kNone) == clanId) business["betClan"] = kNone;
  }
}

void Clans::GiveExperience(Json& clan, int amount) const {
  // Level n costs n times kExpPerClanLevel, and the remainder carries on. With a step of S, a
  // level 1 clan that reaches 3.5 S pays S and then 2 S, and ends at level 3 with 0.5 S. The sum
  // is kept in 64 bits, so it can't overflow before the loop has reduced it.
  int level = Int(clan, "level", 1);
  int64_t exp = int64_t{Int(clan, "exp")} + std::max(amount, 0);
  while (exp >= int64_t{level} * kExpPerClanLevel && level < INT_MAX) exp -= int64_t{level++} * kExpPerClanLevel;
  clan["level"] = level;
  clan["exp"] = static_cast<int>(exp);
  // The total used for ranking isn't reduced by gaining a level, and it stops at INT_MAX. A
  // negative amount counts as 0.
  clan["expTop"] = static_cast<int>(std::min<int64_t>(int64_t{Int(clan, "expTop")} + std::max(amount, 0), INT_MAX));
}

double Clans::Multiplier(const Json& clan, ClanBoosterType type) const {
  const Json& boosters = clan.value("boosters", Json::object());
  const std::string key = std::to_string(static_cast<int>(type));
  // A booster that was never bought or has run out multiplies by 1, so callers needn't ask first.
  // The key is tested before it is read, since indexing a const JSON object by a missing key is
  // undefined.
  if (!boosters.contains(key) || boosters[key].get<int64_t>() <= GameServer::UtcMilliseconds()) return 1;
  for (const BoosterOffer& offer : Offers())
    if (offer.type == type) return offer.multiplier;
  return 1;
}

// --- Writing ---

void Clans::WriteMembers(PacketWriteRequest& packet, const Json& clan) const {
  packet.addInt(static_cast<int>(clan["members"].size()));
  for (const Json& member : clan["members"]) {
    const int id = Int(member, "id");
    // An account that can't be found is still written, as level 1 and "?", so that the entries
    // match the count ahead of them.
    const Json* account = AccountById(id);
    packet.addInt(id).addInt(Int(member, "role")).addInt(Int(member, "rights"));
    packet.addInt(account ? Int(*account, "level", 1) : 1);
    packet.addString(account ? account->value("name", "?") : "?");
    packet.addInt(Int(member, "exp")).addBool(Online(id) != nullptr);
  }
}

void Clans::WriteRequests(PacketWriteRequest& packet, const Json& clan) const {
  packet.addInt(static_cast<int>(clan["requests"].size()));
  for (const Json& request : clan["requests"]) {
    const int id = request.get<int>();
    const Json* account = AccountById(id);
    packet.addInt(id).addInt(account ? Int(*account, "level", 1) : 1);
    packet.addString(account ? account->value("name", "?") : "?");
  }
}

void Clans::WriteHistory(PacketWriteRequest& packet, const Json& clan) const {
  packet.addInt(static_cast<int>(clan["history"].size()));
  for (const Json& entry : clan["history"]) {
    // The second name's place is shared: a text, such as a clan's new name, goes before the name
    // of user2, and without either the string is empty. Player names are looked up at this moment,
    // so old entries show a player's present name.
    const int user1 = Int(entry, "user1", kNone), user2 = Int(entry, "user2", kNone);
    const Json* first = AccountById(user1);
    const Json* second = AccountById(user2);
    const std::string text = entry.value("text", "");
    packet.addInt(Int(entry, "kind")).addInt(user1).addInt(user2);
    packet.addString(first ? first->value("name", "?") : "");
    packet.addString(!text.empty() ? text : second ? second->value("name", "?") : "");
    packet.addInt(Int(entry, "value")).addLong(entry.value("time", int64_t{0}));
  }
}

void Clans::WriteCard(PacketWriteRequest& packet, const Json& clan, const Session& viewer, bool isEnter) const {
  // The packet doesn't mark its optional parts. Which of them follow depends on the viewer's
  // membership, role and rights and on isEnter, so the client must make the same choices in the
  // same order.
  const int clanId = Int(clan, "id");
  packet.addBool(true).addInt(clanId).addString(clan.at("name").get<std::string>());
  packet.addString(clan.at("tag").get<std::string>());
  packet.addInt(static_cast<int>(clan["members"].size())).addInt(Int(clan, "limit", kClanFirstLimit));
  packet.addInt(Int(clan, "type")).addBool(clan.value("open", true)).addInt(Int(clan, "icon"));
  const int level = Int(clan, "level", 1);
  packet.addInt(level).addInt(Int(clan, "exp")).addInt(level * kExpPerClanLevel);
  int place = 1;
  // Counts the clans with a higher total, so equals share a place: totals of 500, 300, 300 and 200
  // give places 1, 2, 2 and 4.
  for (const Json& other : List()["list"]) place += Int(other, "expTop") > Int(clan, "expTop");
  packet.addInt(place).addInt(Int(clan, "expTop"));
  packet.addString("");
  // MemberOf takes a mutable clan; the cast serves the lookup, and nothing is written through the
  // result.
  const Json* member = ClanIdOf(viewer) == clanId ? MemberOf(const_cast<Json&>(clan), AccountId(viewer)) : nullptr;
  packet.addBool(member != nullptr);
  // Members get the clan's money and their own rights. Others get the id of the clan they have
  // asked to join instead.
  if (member) {
    packet.addInt(Int(clan, "money")).addInt(Int(*member, "rights"));
  } else {
    packet.addInt(Int(viewer.Account(), "clanRequest", kNoClanId));
  }
  WriteMembers(packet, clan);
  // The client reads the requests as its own role and rights say it may see them; one who is not a member gets none.
  const Json* own = OwnClan(viewer);
  // This is the role in the viewer's own clan, not in the one shown. A leader of clan 3 who opens
  // clan 5 therefore gets a request list with a count of 0; without it the client would read past
  // the packet's end. On entering, the role doesn't count.
  const int viewerRole =
      isEnter || !own ? kNoClanRole : Int(*MemberOf(*const_cast<Json*>(own), AccountId(viewer)), "role");
  const bool mayKick = member && std::to_string(std::max(Int(*member, "rights"), 0)).find('4') != std::string::npos;
  if (viewerRole == kClanLeader || mayKick) {
    if (member)
      WriteRequests(packet, clan);
    else
      packet.addInt(0);
  }
  if (member) WriteHistory(packet, clan);
  // The role closes the packet on entering only, when the membership is new.
  if (isEnter) packet.addInt(member ? Int(*member, "role") : kNoClanRole);
}

void Clans::SendCard(Session& session, const Json& clan, bool isEnter) const {
  PacketWriteRequest packet;
  WriteCard(packet, clan, session, isEnter);
  // isEnter picks the event as well as the parts written by WriteCard, so the two can't disagree.
  session.Send(isEnter ? ServerEvent::OpenClan_ID_Enter : ServerEvent::OpenClan_ID, packet);
}

void Clans::SendBoosters(Session& session, const Json& clan) const {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ClanResponse::BoostersInfo)).addInt(static_cast<int>(Offers().size()));
  const Json& boosters = clan.value("boosters", Json::object());
  for (const BoosterOffer& offer : Offers()) {
    packet.addInt(static_cast<int>(offer.type)).addFloat(offer.multiplier);
    packet.addInt(static_cast<int>(offer.options.size()));
    for (const BoosterOption& option : offer.options)
      packet.addInt(option.id)
          .addInt(static_cast<int>(option.currency))
          .addInt(option.price)
          .addInt(option.days)
          .addInt(option.discount);
    const std::string key = std::to_string(static_cast<int>(offer.type));
    // An expiry of 0 stands for never bought and always lies in the past. The time is sent only
    // after a true flag.
    const int64_t expiry = boosters.contains(key) ? boosters[key].get<int64_t>() : 0;
    const bool active = expiry > GameServer::UtcMilliseconds();
    packet.addBool(active);
    if (active) packet.addLong(expiry);
  }
  session.Send(ServerEvent::GetClanEvent, packet);
}

void Clans::SendBusinesses(Session& session, const Json& clan) const {
  // Gathered before writing, because the count goes ahead of the entries.
  std::vector<std::pair<int, int>> owned;
  for (const auto& [key, business] : Businesses().items())
    if (Int(business, "owner", kNone) == Int(clan, "id"))
      owned.emplace_back(Int(business, "kind"), Int(business, "id"));
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ClanResponse::BusinessesInfo)).addInt(static_cast<int>(owned.size()));
  for (const auto& [kind, id] : owned) packet.addInt(kind).addInt(id);
  session.Send(ServerEvent::GetClanEvent, packet);
}

// --- Requests ---

void Clans::CheckName(Session& session, PacketReadRequest& request) {
  const bool isName = request.getBool();
  const std::string text = request.getString();
  const int requestId = request.getInt();
  Json* own = OwnClan(session);
  const bool valid = isName ? IsValidClanName(text) : IsValidClanTag(text);
  // The caller's own clan is excepted, so its present name counts as available. The request id
  // goes back as it came, so that an answer can be matched to its question.
  const bool available = valid && !IsNameTaken(text, isName, own ? Int(*own, "id") : kNone);
  session.Send(ServerEvent::getCheckNameMiniNameClan,
               PacketWriteRequest().addBool(isName).addInt(requestId).addBool(available));
}

void Clans::Create(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const std::string name = request.getString(), tag = request.getString();
  const int icon = request.getInt();
  const int closed = request.getInt();
  Json& account = session.Account();
  const bool valid = type >= 0 && type < kClanTypeCount && IsValidClanName(name) && IsValidClanTag(tag) &&
                     IsClanIcon(icon) && !IsNameTaken(name, true, kNone) && !IsNameTaken(tag, false, kNone) &&
                     !OwnClan(session) && Int(account, "level", 1) >= kClanFoundingLevel;
  // The price table is indexed only once the icon has passed IsClanIcon; an invalid request gets
  // an empty price and is refused below.
  const Clan_Icon price = valid ? kClanIcons[icon] : Clan_Icon{};
  const int moneys = kClanFoundingPrice + price.moneys;
  if (!valid || Balances::Amount(session, PriceType::Moneys) < moneys ||
      Balances::Amount(session, PriceType::Diamonds) < price.diamonds) {
    return session.Send(ServerEvent::getCreateClan, Ok(false));
  }
  // Both balances have been compared with the full price by now, so nobody pays in one currency
  // and is then refused for the other.
  Balances::Spend(session, PriceType::Moneys, moneys);
  Balances::Spend(session, PriceType::Diamonds, price.diamonds);
  Json& clans = List();
  const int id = clans["next"].get<int>();
  clans["next"] = id + 1;
  Json clan{{"id", id},
            {"name", name},
            {"tag", tag},
            {"type", type},
            {"open", !closed},
            {"icon", icon},
            {"money", 0},
            {"level", 1},
            {"exp", 0},
            {"expTop", 0},
            {"limit", kClanFirstLimit},
            {"members", Json::array({{{"id", AccountId(session)}, {"role", kClanLeader}, {"rights", 0}, {"exp", 0}}})},
            {"requests", Json::array()},
            {"history", Json::array()},
            {"boosters", Json::object()}};
  AddHistory(clan, ClanHistoryKind::Create, AccountId(session), kNone, "", 0);
  clans["list"][std::to_string(id)] = std::move(clan);
  // Must follow the insertion: SetMembership finds the clan by its id and would otherwise clear
  // the founder's membership instead of setting it.
  SetMembership(AccountId(session), id, kClanLeader);
  session.Send(ServerEvent::getCreateClan, Ok(true)
                                               .addInt(id)
                                               .addInt(Balances::Amount(session, PriceType::Moneys))
                                               .addInt(Balances::Amount(session, PriceType::Diamonds)));
}

void Clans::CheckEnabled(Session& session, PacketReadRequest&) {
  session.Send(ServerEvent::CheckClanEnabled, Ok(true));
}

void Clans::OpenCard(Session& session, PacketReadRequest& request) {
  const Json* clan = FindClan(request.getInt());
  if (!clan) return session.Send(ServerEvent::OpenClan_ID, Ok(false));
  SendCard(session, *clan, false);
}

void Clans::Kick(Session& session, PacketReadRequest& request) {
  const int target = request.getInt();
  Json* clan = OwnClan(session);
  if (!clan || !Has(session, ClanRight::Kick) || target == AccountId(session)) return;
  Json& requests = (*clan)["requests"];
  // One action serves two cases: a target with a pending request is turned down, a member is
  // removed. The request is looked at first. A target who is neither, or who leads the clan, gets
  // the caller no answer.
  const auto pending = std::find(requests.begin(), requests.end(), Json(target));
  Json* member = MemberOf(*clan, target);
  if (pending != requests.end()) {
    requests.erase(pending);
    // Cleared only if it still points to this clan, as the account may have asked another since.
    if (Json* account = AccountById(target); account && Int(*account, "clanRequest", kNone) == Int(*clan, "id"))
      (*account)["clanRequest"] = kNoClanId;
  } else if (member && Int(*member, "role") != kClanLeader) {
    RemoveMember(*clan, target);
    AddHistory(*clan, ClanHistoryKind::Kick, AccountId(session), target, "", 0);
    if (Session* kicked = Online(target)) kicked->Send(ServerEvent::GetDeleteFromClanMy);
  } else {
    return;
  }
  // Looked up after the removal, which shifts the member array and would invalidate an earlier
  // pointer.
  const Json& self = *MemberOf(*clan, AccountId(session));
  PacketWriteRequest packet;
  packet.addInt(Int(*clan, "type")).addInt(static_cast<int>((*clan)["members"].size())).addInt(Int(*clan, "limit"));
  packet.addInt(Int(self, "rights"));
  for (const Json& member : (*clan)["members"]) {
    const int id = Int(member, "id");
    const Json* account = AccountById(id);
    packet.addInt(id).addInt(Int(member, "role")).addInt(Int(member, "rights"));
    packet.addInt(account ? Int(*account, "level", 1) : 1).addString(account ? account->value("name", "?") : "?");
    packet.addInt(Int(member, "exp")).addBool(Online(id) != nullptr);
  }
  WriteRequests(packet, *clan);
  session.Send(ServerEvent::GetDeleteFromClan, packet);
}

void Clans::Delete(Session& session, PacketReadRequest&) {
  Json* clan = OwnClan(session);
  // A leader can delete the clan only when alone in it; while others remain, the request is
  // ignored.
  if (!clan || Int(*MemberOf(*clan, AccountId(session)), "role") != kClanLeader || (*clan)["members"].size() != 1)
    return;
  DeleteClan(Int(*clan, "id"));
  session.Send(ServerEvent::GetDeleteClan);
}

void Clans::AdminDelete(Session& session, PacketReadRequest& request) {
  const int clanId = request.getInt();
  if (!server.options.admin || !FindClan(clanId)) return;
  // DeleteClan destroys the member list, yet the members are told afterwards, so their ids are
  // copied first.
  std::vector<int> members;
  for (const Json& member : (*FindClan(clanId))["members"]) members.push_back(Int(member, "id"));
  DeleteClan(clanId);
  for (const int id : members)
    if (Session* online = Online(id)) online->Send(ServerEvent::GetDeleteClan);
  (void)session;
}

void Clans::Exit(Session& session, PacketReadRequest&) {
  Json* clan = OwnClan(session);
  // A leader can't leave, which would strand the clan without one: Transfer passes the lead on,
  // and Delete ends the clan.
  if (!clan || Int(*MemberOf(*clan, AccountId(session)), "role") == kClanLeader) return;
  RemoveMember(*clan, AccountId(session));
  AddHistory(*clan, ClanHistoryKind::Exit, AccountId(session), kNone, "", 0);
  session.Send(ServerEvent::GetExitClan);
}

void Clans::Enter(Session& session, PacketReadRequest& request) {
  Json* clan = FindClan(request.getInt());
  // The limit counts members, not requests, so a full clan accepts neither newcomers nor new
  // requests.
  if (!clan || OwnClan(session) || (*clan)["members"].size() >= static_cast<size_t>(Int(*clan, "limit"))) return;
  const int id = AccountId(session);
  if (clan->value("open", true)) {
    (*clan)["members"].push_back({{"id", id}, {"role", kClanLowestRank}, {"rights", 0}, {"exp", 0}});
    AddHistory(*clan, ClanHistoryKind::Enter, id, kNone, "", 0);
    // The newcomer is in the list and on the account by the time the card is written, so it
    // includes the parts meant for members.
    SetMembership(id, Int(*clan, "id"), kClanLowestRank);
    return SendCard(session, *clan, true);
  }
  // A closed clan takes a request; one pending request at a time.
  if (Json* earlier = FindClan(Int(session.Account(), "clanRequest", kNoClanId))) {
    // The earlier request may be to this same clan. It is then removed here and added again below,
    // so asking twice leaves one entry.
    Json& requests = (*earlier)["requests"];
    requests.erase(std::remove(requests.begin(), requests.end(), Json(id)), requests.end());
  }
  Json& requests = (*clan)["requests"];
  if (std::find(requests.begin(), requests.end(), Json(id)) == requests.end()) requests.push_back(id);
  session.Account()["clanRequest"] = Int(*clan, "id");
  SendCard(session, *clan, false);
}

void Clans::Change(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const std::string name = request.getString(), tag = request.getString();
  const int icon = request.getInt();
  const int closed = request.getInt();
  Json* clan = OwnClan(session);
  // The leader, or a member given right 1, which opens the clan's settings; the one who saves pays.
  if (!clan || !Has(session, ClanRight::Menu)) return session.Send(ServerEvent::getChangeClan, Ok(false));
  const int clanId = Int(*clan, "id");
  // Compared before anything is written, because these flags decide the price, the history entries
  // and whether the new name or tag must be free.
  const bool nameChanged = name != clan->at("name").get<std::string>();
  const bool tagChanged = tag != clan->at("tag").get<std::string>();
  const bool iconChanged = icon != Int(*clan, "icon");
  const bool valid = type >= 0 && type < kClanTypeCount && IsValidClanName(name) && IsValidClanTag(tag) &&
                     IsClanIcon(icon) && !(nameChanged && IsNameTaken(name, true, clanId)) &&
                     !(tagChanged && IsNameTaken(tag, false, clanId));
  // Name and tag are charged separately, so changing both and keeping the icon costs twice
  // kClanRenamePrice. An unchanged icon is free, and the price table is indexed only for a valid
  // one.
  const int moneys = (nameChanged ? kClanRenamePrice : 0) + (tagChanged ? kClanRenamePrice : 0) +
                     (iconChanged && valid ? kClanIcons[icon].moneys : 0);
  const int diamonds = iconChanged && valid ? kClanIcons[icon].diamonds : 0;
  if (!valid || Balances::Amount(session, PriceType::Moneys) < moneys ||
      Balances::Amount(session, PriceType::Diamonds) < diamonds)
    return session.Send(ServerEvent::getChangeClan, Ok(false));
  Balances::Spend(session, PriceType::Moneys, moneys);
  Balances::Spend(session, PriceType::Diamonds, diamonds);
  const int me = AccountId(session);
  // Entries carry the new value: the name or tag as text, the icon or the closed flag as a number.
  if (nameChanged) AddHistory(*clan, ClanHistoryKind::ChangeName, me, kNone, name, 0);
  if (tagChanged) AddHistory(*clan, ClanHistoryKind::ChangeTag, me, kNone, tag, 0);
  if (iconChanged) AddHistory(*clan, ClanHistoryKind::ChangeIcon, me, kNone, "", icon);
  // "Open" equal to "closed" means a change. An open clan that is sent closed = 1 compares true
  // with true and is logged; with closed = 0 the two differ and nothing has changed.
  if (clan->value("open", true) == static_cast<bool>(closed))
    AddHistory(*clan, ClanHistoryKind::ChangeIsOpen, me, kNone, "", closed);
  (*clan)["type"] = type;
  (*clan)["name"] = name;
  (*clan)["tag"] = tag;
  (*clan)["icon"] = icon;
  (*clan)["open"] = !closed;
  // Accounts and avatars hold copies of the name and tag, so they are renewed once the record
  // holds the new ones.
  for (const Json& member : (*clan)["members"]) SetMembership(Int(member, "id"), clanId, Int(member, "role"));
  session.Send(ServerEvent::getChangeClan, Ok(true)
                                               .addInt(clanId)
                                               .addInt(Balances::Amount(session, PriceType::Moneys))
                                               .addInt(Balances::Amount(session, PriceType::Diamonds)));
}

void Clans::AdminChange(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const std::string name = request.getString(), tag = request.getString();
  const int icon = request.getInt();
  const int closed = request.getInt();
  // The clan's id comes last in this request, after the same five fields that Change reads. This
  // change costs nothing and leaves no history entry.
  Json* clan = FindClan(request.getInt());
  if (!server.options.admin || !clan || type < 0 || type >= kClanTypeCount || !IsValidClanName(name) ||
      !IsValidClanTag(tag) || !IsClanIcon(icon) || IsNameTaken(name, true, Int(*clan, "id")) ||
      IsNameTaken(tag, false, Int(*clan, "id")))
    return session.Send(ServerEvent::getChangeClan, Ok(false));
  (*clan)["type"] = type;
  (*clan)["name"] = name;
  (*clan)["tag"] = tag;
  (*clan)["icon"] = icon;
  (*clan)["open"] = !closed;
  for (const Json& member : (*clan)["members"]) SetMembership(Int(member, "id"), Int(*clan, "id"), Int(member, "role"));
  session.Send(ServerEvent::getChangeClan, Ok(true)
                                               .addInt(Int(*clan, "id"))
                                               .addInt(Balances::Amount(session, PriceType::Moneys))
                                               .addInt(Balances::Amount(session, PriceType::Diamonds)));
}

void Clans::AddMoneys(Session& session, PacketReadRequest& request) {
  const int amount = request.getInt();
  Json* clan = OwnClan(session);
  // Spend stands last, so money is taken only when the other tests have passed, and its failure
  // ends the deposit.
  if (!clan || amount < kClanSmallestDeposit || !Balances::Spend(session, PriceType::Moneys, amount)) return;
  (*clan)["money"] = static_cast<int>(std::min<int64_t>(int64_t{Int(*clan, "money")} + amount, INT_MAX));
  // Experience comes in whole points: what is left below the price of one still reaches the clan's
  // money but earns nothing. The clan and the depositor's own entry gain the same points.
  const int gained = static_cast<int>(amount / kClanDepositPerExperience);
  GiveExperience(*clan, gained);
  Json& member = *MemberOf(*clan, AccountId(session));
  member["exp"] = static_cast<int>(std::min<int64_t>(int64_t{Int(member, "exp")} + gained, INT_MAX));
  AddHistory(*clan, ClanHistoryKind::AddMoneys, AccountId(session), kNone, "", amount);
  // Read after GiveExperience, which may have raised it, so the threshold sent belongs to the new
  // level.
  const int level = Int(*clan, "level");
  session.Send(ServerEvent::getAddMoneysClan, PacketWriteRequest()
                                                  .addInt(Balances::Amount(session, PriceType::Moneys))
                                                  .addInt(Int(*clan, "money"))
                                                  .addInt(level)
                                                  .addInt(Int(*clan, "exp"))
                                                  .addInt(level * kExpPerClanLevel)
                                                  .addInt(gained));
  PacketWriteRequest history;
  WriteHistory(history, *clan);
  session.Send(ServerEvent::GetUpdateClanHistory, history);
}

void Clans::Upgrade(Session& session, PacketReadRequest&) {
  Json* clan = OwnClan(session);
  if (!clan || !Has(session, ClanRight::Boosters)) return;
  const int limit = Int(*clan, "limit", kClanFirstLimit);
  // The price follows from the present limit, so it is worked out before the limit is raised. The
  // clan's money pays, not the member's.
  const int price = ClanCapacityPrice(limit);
  if (Int(*clan, "money") < price) return;
  (*clan)["money"] = Int(*clan, "money") - price;
  (*clan)["limit"] = limit + kClanLimitStep;
  AddHistory(*clan, ClanHistoryKind::UpgradeMaxPlayers, AccountId(session), kNone, "", limit + kClanLimitStep);
  session.Send(ServerEvent::getUpgradeMaxPlayers, PacketWriteRequest()
                                                      .addInt(static_cast<int>((*clan)["members"].size()))
                                                      .addInt(limit + kClanLimitStep)
                                                      .addInt(Int(*clan, "money")));
  // The history shows the upgrade at once, as it shows a deposit.
  PacketWriteRequest history;
  WriteHistory(history, *clan);
  session.Send(ServerEvent::GetUpdateClanHistory, history);
}

void Clans::OpenTop(Session& session, PacketReadRequest&) {
  const Json& list = List()["list"];
  PacketWriteRequest packet;
  packet.addInt(static_cast<int>(list.size()));
  // Clans go out in the record's order. The last value of each, expTop, is the total by which
  // WriteCard ranks them.
  for (const Json& clan : list)
    packet.addInt(Int(clan, "id"))
        .addString(clan.at("name").get<std::string>())
        .addString(clan.at("tag").get<std::string>())
        .addInt(Int(clan, "type"))
        .addInt(Int(clan, "level", 1))
        .addInt(static_cast<int>(clan["members"].size()))
        .addInt(Int(clan, "limit"))
        .addBool(clan.value("open", true))
        .addInt(Int(clan, "expTop"));
  session.Send(ServerEvent::getTopClan, packet);
}

void Clans::EditRoles(Session& session, PacketReadRequest& request) {
  const int target = request.getInt();
  const int role = request.getInt();
  const int rights = request.getInt();
  Json* clan = OwnClan(session);
  // Nobody edits their own entry, and the leader's can't be edited at all, so a member with this
  // right can't promote themselves.
  if (!clan || !Has(session, ClanRight::EditMembers) || target == AccountId(session)) return;
  Json* member = MemberOf(*clan, target);
  if (!member || Int(*member, "role") == kClanLeader) return;
  // Only the digits 1 to 4, once each, in ascending order.
  std::string digits;
  // Goes through the permitted digits, not through those sent: 4214 comes out as 124, while 5678,
  // or a number of 0 or less, comes out as 0.
  for (const char digit : std::string("1234"))
    if (rights > 0 && std::to_string(rights).find(digit) != std::string::npos) digits += digit;
  const int cleanRights = digits.empty() ? 0 : std::stoi(digits);
  const int me = AccountId(session);
  // A role out of range is passed over, and the rights below are still applied. An unchanged value
  // adds no history entry.
  if (role >= 1 && role <= kClanLowestRank && role != Int(*member, "role")) {
    (*member)["role"] = role;
    AddHistory(*clan, ClanHistoryKind::EditRole, me, target, "", role);
    if (Session* online = Online(target))
      online->Send(ServerEvent::getEditPlayerClanMy, PacketWriteRequest().addInt(role));
  }
  if (cleanRights != Int(*member, "rights")) {
    (*member)["rights"] = cleanRights;
    AddHistory(*clan, ClanHistoryKind::EditRights, me, target, "", cleanRights);
  }
  SendCard(session, *clan, false);
}

void Clans::Accept(Session& session, PacketReadRequest& request) {
  const int target = request.getInt();
  Json* clan = OwnClan(session);
  if (!clan || !Has(session, ClanRight::Kick)) return;
  Json& requests = (*clan)["requests"];
  const auto pending = std::find(requests.begin(), requests.end(), Json(target));
  // Room is tested at acceptance, since the clan may have filled up after the request was made.
  // The request then stays pending.
  if (pending == requests.end() || (*clan)["members"].size() >= static_cast<size_t>(Int(*clan, "limit"))) return;
  // From here on the request is gone, also when the account no longer exists or belongs to another
  // clan.
  requests.erase(pending);
  Json* account = AccountById(target);
  if (!account) return;
  if (FindClan(Int(*account, "clanId", kNoClanId))) return;  // joined another meanwhile
  (*clan)["members"].push_back({{"id", target}, {"role", kClanLowestRank}, {"rights", 0}, {"exp", 0}});
  AddHistory(*clan, ClanHistoryKind::AcceptPlayer, AccountId(session), target, "", 0);
  SetMembership(target, Int(*clan, "id"), kClanLowestRank);
  if (Session* online = Online(target))
    online->Send(ServerEvent::getPlayerClanAcceptMy,
                 PacketWriteRequest().addInt(Int(*clan, "id")).addInt(kClanLowestRank));
  SendCard(session, *clan, false);
}

void Clans::Transfer(Session& session, PacketReadRequest& request) {
  const int target = request.getInt();
  Json* clan = OwnClan(session);
  if (!clan || Int(*MemberOf(*clan, AccountId(session)), "role") != kClanLeader || target == AccountId(session)) return;
  // The target must already be a member. Both roles change within this call: the former leader
  // drops to the lowest rank, and the stored rights of both stay as they were.
  Json* member = MemberOf(*clan, target);
  if (!member) return;
  (*member)["role"] = kClanLeader;
  (*MemberOf(*clan, AccountId(session)))["role"] = kClanLowestRank;
  AddHistory(*clan, ClanHistoryKind::EditRole, AccountId(session), target, "", kClanLeader);
  if (Session* online = Online(target))
    online->Send(ServerEvent::getEditPlayerClanMy, PacketWriteRequest().addInt(kClanLeader));
  session.Send(ServerEvent::getTransferClan);
}

void Clans::Routed(Session& session, PacketReadRequest& request) {
  // The two info requests name a clan and work for anyone's, while a purchase goes to the caller's
  // own. An unknown clan, type or option gets no answer.
  switch (static_cast<ClanRequest>(request.getByte())) {
    case ClanRequest::GetBoostersInfo:
      if (const Json* clan = FindClan(request.getInt())) SendBoosters(session, *clan);
      return;
    case ClanRequest::GetBusinessesInfo:
      if (const Json* clan = FindClan(request.getInt())) SendBusinesses(session, *clan);
      return;
    case ClanRequest::BuyBooster: {
      const auto type = static_cast<ClanBoosterType>(request.getInt());
      const int optionId = request.getInt();
      Json* clan = OwnClan(session);
      if (!clan || !Has(session, ClanRight::Boosters)) return;
      for (const BoosterOffer& offer : Offers()) {
        // Type and option must both match, so an option id can't buy a booster other than the one
        // it is listed under.
        if (offer.type != type) continue;
        for (const BoosterOption& option : offer.options) {
          if (option.id != optionId) continue;
          // Coins come out of the clan's money, diamonds out of the buyer's own balance. Either
          // way a failure to pay returns before the booster changes.
          if (option.currency == ClanCurrencyType::Coin) {
            if (Int(*clan, "money") < option.price) return;
            (*clan)["money"] = Int(*clan, "money") - option.price;
            AddHistory(*clan, ClanHistoryKind::BuyBooster, AccountId(session), kNone, "", option.price);
          } else if (!Balances::Spend(session, PriceType::Diamonds, option.price)) {
            return;
          } else {
            // The buyer's own balances, which the clan's answers do not carry.
            Garage::SendGarage(session);
          }
          Json& boosters = (*clan)["boosters"];
          const std::string key = std::to_string(static_cast<int>(type));
          // Time adds up: with 3 days left, an option of 7 days puts the expiry 10 days off. A
          // booster that has run out counts from now, not from its old expiry.
          const int64_t from = std::max(boosters.value(key, int64_t{0}), GameServer::UtcMilliseconds());
          // Computed in 64 bits, as 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
          boosters[key] = from + int64_t{option.days} * 86400 * 1000;
          SendBoosters(session, *clan);
          session.Send(ServerEvent::GetClanEvent, PacketWriteRequest()
                                                      .addByte(static_cast<uint8_t>(ClanResponse::MoneyChanged))
                                                      .addInt(Int(*clan, "money")));
          return;
        }
      }
      return;
    }
  }
}

// --- Businesses ---

std::string Clans::BusinessKey(int kind, int id) const { return std::to_string(kind) + "/" + std::to_string(id); }

bool Clans::IsBusiness(int kind, int id) const {
  // A job site counts if the work catalogue knows it. A kind that is neither a job site nor a gas
  // station is refused.
  if (kind == kBusinessJobSite) return WorkCatalogue::BuiltIn().Site(id) != nullptr;
  return kind == kBusinessGasStation && IsGasStation(id);
}

void Clans::BusinessList(Session& session, PacketReadRequest& request) {
  const int tab = request.getInt();
  Json& businesses = Businesses();
  const WorkCatalogue& works = WorkCatalogue::BuiltIn();
  // Records a business the first time it is listed and leaves a known one alone, so its owner and
  // bets survive. BusinessBet refuses what isn't recorded, so a list must have been requested
  // before the first bet.
  const auto offer = [&](int kind, int id) {
    // The slash keeps kind 1 with id 12, "1/12", apart from kind 11 with id 2, "11/2".
    const std::string key = BusinessKey(kind, id);
    if (!businesses.contains(key))
      businesses[key] = {{"kind", kind}, {"id", id}, {"owner", kNone}, {"bet", 0}, {"betId", 0}, {"betClan", kNone}};
  };
  for (const WorkSite& site : works.sites)
    if (site.id >= 0) offer(kBusinessJobSite, site.id);
  // Then the stations on land, where the station's screen opens: the piers fill boats and are nobody's.
  for (const FuelStationEntry& station : FuelStationData::BuiltIn().stations)
    if (IsGasStation(station.id)) offer(kBusinessGasStation, station.id);
  const Json* own = OwnClan(session);
  // kNone for someone without a clan. The auction tab tests for it, since a business without a bid
  // holds kNone too and would otherwise show as the viewer's own bid.
  const int ownId = own ? Int(*own, "id") : kNone;
  PacketWriteRequest packet;
  packet.addInt(tab);
  if (tab == kBusinessAuctionTab) {
    // An auction past its end shows 0 seconds until OnTick closes it.
    const int64_t left =
        std::max<int64_t>(0, server.World().value("auctionEnds", int64_t{0}) - GameServer::UtcMilliseconds());
    packet.addInt(static_cast<int>(left / 1000)).addInt(own ? Int(*own, "money") : 0);
    packet.addInt(static_cast<int>(businesses.size()));
    for (const Json& business : businesses)
      packet.addInt(Int(business, "kind"))
          .addInt(Int(business, "id"))
          .addInt(kIncomeMoneys)
          .addInt(kIncomeExp)
          .addInt(Int(business, "bet"))
          .addInt(Int(business, "betId"))
          .addBool(ownId != kNone && Int(business, "betClan", kNone) == ownId);
  } else if (tab == kBusinessOwnersTab) {
    packet.addInt(static_cast<int>(businesses.size()));
    for (const Json& business : businesses) {
      packet.addInt(Int(business, "kind")).addInt(Int(business, "id")).addInt(kIncomeMoneys).addInt(kIncomeExp);
      // Without a living owner the entry ends at kOwnerNone, and no type or name is written.
      const Json* owner = FindClan(Int(business, "owner", kNone));
      if (owner)
        packet.addInt(kOwnerClan).addInt(Int(*owner, "type")).addString(owner->at("name").get<std::string>());
      else
        packet.addInt(kOwnerNone);
    }
  } else if (tab == kBusinessHistoryTab && own) {
    packet.addInt(Int(*own, "type")).addString(own->at("name").get<std::string>());
    // The list is absent until the first payment, hence the empty default.
    const Json& income = own->value("income", Json::array());
    packet.addInt(static_cast<int>(income.size()));
    for (const Json& entry : income)
      packet.addInt(Int(entry, "kind"))
          .addInt(Int(entry, "id"))
          .addString(entry.value("date", ""))
          .addInt(Int(entry, "moneys"))
          .addInt(Int(entry, "exp"))
          .addInt(kOwnerClan);
  } else {
    // Starts the packet anew and so drops the tab number already written. An unknown tab ends
    // here, and so does the history tab for someone without a clan.
    packet = PacketWriteRequest().addInt(kBusinessErrorTab);
  }
  session.Send(ServerEvent::getBusinessUpdateResult, packet);
}

void Clans::BusinessBet(Session& session, PacketReadRequest& request) {
  // The flag still has to be read, because the fields after it are found by their position.
  request.getBool();  // every bet is the clan's
  const int betId = request.getInt();
  const int amount = request.getInt();
  const int id = request.getInt();
  const int kind = request.getInt();
  Json* clan = OwnClan(session);
  if (!clan || Int(*MemberOf(*clan, AccountId(session)), "role") != kClanLeader || !IsBusiness(kind, id)) return;
  Json& businesses = Businesses();
  // Tested before the lookup below, since indexing a mutable JSON object by a missing key would
  // create an empty entry.
  if (!businesses.contains(BusinessKey(kind, id))) return;
  Json& business = businesses[BusinessKey(kind, id)];
  // A bet made on a list that has changed since, or not above the best, is refused.
  if (betId != Int(business, "betId") || amount <= Int(business, "bet") || Int(*clan, "money") < amount) return;
  // The beaten clan is refunded before the new bet is taken, and the money is read afresh in
  // between, so a clan may outbid itself. With 1500 on hand, raising its own bet from 1000 to 1500
  // returns 1000, takes 1500 and leaves 1000. The test above still asks for the full new amount on
  // hand.
  if (Json* outbid = FindClan(Int(business, "betClan", kNone)))
    (*outbid)["money"] =
        static_cast<int>(std::min<int64_t>(int64_t{Int(*outbid, "money")} + Int(business, "bet"), INT_MAX));
  (*clan)["money"] = Int(*clan, "money") - amount;
  business["bet"] = amount;
  // Makes lists sent earlier out of date: of two bets made against id 4, the first moves it to 5
  // and the second is refused.
  business["betId"] = betId + 1;
  business["betClan"] = Int(*clan, "id");
}

void Clans::BuildingOwner(Session& session, PacketReadRequest& request) {
  const int target = request.getInt();
  const int id = request.getInt();
  // A target other than the gas station's is taken as a job site. The target goes back as it came.
  const int kind = target == kOwnerForGasStation ? kBusinessGasStation : kBusinessJobSite;
  PacketWriteRequest packet;
  packet.addInt(target);
  const Json& businesses = Businesses();
  const std::string key = BusinessKey(kind, id);
  // A business that has not been listed yet has no entry and therefore no owner; the key is tested
  // first because the object is const here.
  const Json* owner = businesses.contains(key) ? FindClan(Int(businesses[key], "owner", kNone)) : nullptr;
  if (owner)
    packet.addInt(kOwnerClan).addInt(Int(*owner, "type")).addString(owner->at("name").get<std::string>());
  else
    packet.addInt(kOwnerNone);
  session.Send(ServerEvent::getOwnerBuildingResult, packet);
}

void Clans::EndAuction() {
  for (Json& business : Businesses()) {
    // The best bidder's clan takes over. Without a bid the present owner stays. The winning bet
    // isn't returned, as it was taken from the clan's money when it was made.
    if (FindClan(Int(business, "betClan", kNone))) business["owner"] = business["betClan"];
    business["bet"] = 0;
    // Counts on instead of going back to 0, so a bet based on a list from the auction just ended
    // is refused.
    business["betId"] = Int(business, "betId") + 1;
    business["betClan"] = kNone;
  }
  server.World()["auctionEnds"] = GameServer::UtcMilliseconds() + kAuctionMilliseconds;
}

void Clans::PayIncome() {
  // Taken once, so the payments of one round carry the same date.
  const std::string date = FormatDate(Time::Utc(), "dd.MM.yyyy HH:mm");
  for (const Json& business : Businesses()) {
    Json* clan = FindClan(Int(business, "owner", kNone));
    if (!clan) continue;
    // The fraction is cut off after multiplying: an amount of 101 at 1.5 would give 151.
    const int moneys = static_cast<int>(kIncomeMoneys * Multiplier(*clan, ClanBoosterType::BusinessMoneys));
    const int exp = static_cast<int>(kIncomeExp * Multiplier(*clan, ClanBoosterType::BusinessExp));
    (*clan)["money"] = static_cast<int>(std::min<int64_t>(int64_t{Int(*clan, "money")} + moneys, INT_MAX));
    GiveExperience(*clan, exp);
    AddHistory(*clan, ClanHistoryKind::BusinessIncome, kNone, kNone, "", moneys);
    // Create writes no "income"; indexing adds a null here and push_back turns it into an array at
    // the first payment.
    Json& income = (*clan)["income"];
    income.push_back({{"kind", Int(business, "kind")},
                      {"id", Int(business, "id")},
                      {"date", date},
                      {"moneys", moneys},
                      {"exp", exp}});
    if (income.size() > kIncomeKept) income.erase(income.begin());
  }
  // Counted from the present, so after a long pause one payment is made, not one for each interval
  // missed.
  server.World()["nextIncome"] = GameServer::UtcMilliseconds() + kIncomeMilliseconds;
}

}  // namespace Velmora::Server
