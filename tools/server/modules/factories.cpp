/*
 * Keeps the set of built sites and one stock for each factory profession, both mirrored in the
 * world store: the constructor reads them back and Keep writes them. Players move resources
 * between their account and a stock, and the tick turns input into output in timed batches. A
 * factory works only once a site of its profession is built. Building takes two requests in order:
 * the end of the delivery job leaves a mark for the session, and EndWorkThird uses that mark to
 * call Build, which tells the listeners.
 */
#include "server/modules/factories.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/game_rules.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/works.h"

namespace Velmora::Server {
namespace {

constexpr int kBuildingLevel = 1;
constexpr int kBuildingTask = 0;
constexpr int kNoProfession = -1;  // the first number of getFactoryUpdate when the request named no factory
constexpr double kCheckEvery = 1;  // seconds between looks at the factories' clocks

// The second number of getCancelRequest for a request of this module.
enum class Refusal { NotBuilt = 1, NotEnough = 2, NoSuchFactory = 3 };

int ResourceOf(const Session& session, int type) { return session.Account().at("resources").at(type); }

void SetResource(Session& session, int type, int count) { session.Account().at("resources").at(type) = count; }

// Adds the counts in the order of the account's array and returns the packet, so that a caller can
// go on adding to it.
PacketWriteRequest& AddBalances(PacketWriteRequest& packet, const Session& session) {
  for (const Json& count : session.Account().at("resources")) packet.addInt(count.get<int>());
  return packet;
}

}  // namespace

Factories::Factories(GameServer& server) : Module(server), _catalogue(WorkCatalogue::BuiltIn()) {
  // Before Works, so that the job is still there to be read when it ends.
  On(ServerAction::EndWork, &Factories::NoteEndedJob);
  On(ServerAction::EndWorkThird, &Factories::EndWorkThird);
  On(ServerAction::RequestFactoryInfo, &Factories::RequestFactoryInfo);
  On(ServerAction::RequestFactoriesListUpdate, &Factories::RequestFactoriesListUpdate);
  On(ServerAction::FactoryAddResources, &Factories::FactoryAddResources);
  On(ServerAction::FactoryRemoveResources, &Factories::FactoryRemoveResources);

  const Json& world = server.World();
  // Ids that the catalogue does not know as building sites are dropped here, and Build adds only
  // ones it has checked. IsRunning and SendFactoriesList rely on this: they use the site of each
  // built id without a null check.
  for (const Json& id : world.value("buildings", Json::array())) {
    if (const WorkSite* site = _catalogue.Site(id.get<int>()); site && site->isBuild) _built.insert(site->id);
  }
  for (const FactoryKind& factory : _catalogue.factories) {
    // Makes a stock for every factory of the catalogue, even with nothing stored, so later lookups
    // by a factory's profession find one.
    Stock& stock = _stocks[factory.professionId];
    const Json kept =
        world.value("factories", Json::object()).value(std::to_string(factory.professionId), Json::object());
    stock.input = std::max(0, kept.value("input", 0));
    // The capacity may be lower than when the stock was stored, so the output is cut to fit.
    stock.output = std::clamp(kept.value("output", 0), 0, factory.outputCapacity);
    // Below zero means that no batch was running, which is also what a missing value gives.
    const double elapsed = kept.value("batchElapsed", -1.0);
    // The clock is rebuilt from the seconds already worked, so the time the server was down does
    // not count. The cap at batchSeconds leaves an overlong value as a batch that is just
    // finished.
    if (elapsed >= 0) stock.batchStart = GameServer::Now() - std::min<double>(elapsed, factory.batchSeconds);
  }
}

const Factories::Stock* Factories::StockOf(int professionId) const {
  const auto found = _stocks.find(professionId);
  return found == _stocks.end() ? nullptr : &found->second;
}

// Several sites may share a profession; one of them built is enough.
bool Factories::IsRunning(const FactoryKind& factory) const {
  return std::ranges::any_of(_built, [&](int id) { return _catalogue.Site(id)->professionId == factory.professionId; });
}

// Returns what the account still holds, or -1 if the factory does not run. The amount is held to
// what the account has: with 30 held, asking for 50 moves 30 and returns 0, and a negative amount
// moves nothing.
int Factories::AddInput(Session& session, int professionId, int amount) {
  const FactoryKind* factory = _catalogue.Factory(professionId);
  if (!factory || !IsRunning(*factory)) return -1;
  const int held = ResourceOf(session, factory->inputResource);
  const int moved = std::clamp(amount, 0, held);
  _stocks[professionId].input += moved;
  SetResource(session, factory->inputResource, held - moved);
  Keep();
  return held - moved;
}

// Moves the whole output to the account and returns its new count, or -1 if the factory does not
// run. Emptying the store also makes room for a batch that was waiting.
int Factories::TakeOutput(Session& session, int professionId) {
  const FactoryKind* factory = _catalogue.Factory(professionId);
  if (!factory || !IsRunning(*factory)) return -1;
  Stock& stock = _stocks[professionId];
  // Summed in 64 bits and capped, as the account's count is an int.
  const int held = static_cast<int>(
      std::min<int64_t>(int64_t{ResourceOf(session, factory->outputResource)} + stock.output, INT32_MAX));
  stock.output = 0;
  SetResource(session, factory->outputResource, held);
  Keep();
  return held;
}

// Takes the site's resources from the builder's account and marks it built for everyone. Returns
// false, with nothing changed, for a site that is unknown, not for building, built already or not
// affordable.
bool Factories::Build(Session& session, int siteId) {
  const WorkSite* site = _catalogue.Site(siteId);
  if (!site || !site->isBuild || IsBuilt(siteId)) return false;
  // All types are checked before any is taken. If a site needs 10 of type 0 and 5 of type 1 and
  // the player has 10 and 4, he keeps both.
  for (int type = 0; type < kResourceTypeCount; ++type) {
    if (ResourceOf(session, type) < site->resources_for_build[type]) return false;
  }
  for (int type = 0; type < kResourceTypeCount; ++type) {
    SetResource(session, type, ResourceOf(session, type) - site->resources_for_build[type]);
  }
  _built.insert(siteId);
  Keep();
  Log::Info("Player {} has built site {}", session.id, siteId);

  // Given before the packet is filled, so the level and experience sent are the new ones.
  Balances::GiveExperience(session, site->create_exp_add);
  const Json& account = session.Account();
  session.Send(ServerEvent::getAddExp, PacketWriteRequest()
                                           .addInt(account.at("level"))
                                           .addInt(account.at("exp"))
                                           .addInt(site->create_exp_add)
                                           .addInt(0));
  server.ForEachListener([this](Session& listener) { SendBuildings(listener); });
  return true;
}

void Factories::OnLogin(Session&, LoginAnswer& answer) {
  for (const int id : _built) answer.buildings.emplace_back(id, kBuildingLevel);
}

void Factories::OnLeave(Session& session) { _deliveredBuilding.erase(session.id); }

// Looks at the factories about once a second. Each look can finish one batch and start the next,
// in that order, so a factory with enough input does not idle until the following look.
void Factories::OnTick() {
  const double now = GameServer::Now();
  if (now < _nextCheck) return;
  _nextCheck = now + kCheckEvery;
  // A running batch's clock is kept too, so that a restart goes on where it was.
  bool running = false;
  for (const FactoryKind& factory : _catalogue.factories) {
    if (!IsRunning(factory)) continue;
    Stock& stock = _stocks[factory.professionId];
    // Adds the output without a capacity check, because room for it was made sure of when the
    // batch began. A batchStart of -1 means that none is running.
    if (stock.batchStart >= 0 && now - stock.batchStart >= factory.batchSeconds) {
      stock.output += factory.outputPerBatch;
      stock.batchStart = -1;
      // Set even if no new batch follows, since the larger output must still be saved.
      running = true;
    }
    // The input is taken at the start, and only if the result will fit. With a capacity of 100, 95
    // in store and 10 per batch, 105 is too much: the factory waits and its input stays.
    if (stock.batchStart < 0 && stock.input >= factory.inputPerBatch &&
        stock.output + factory.outputPerBatch <= factory.outputCapacity) {
      stock.input -= factory.inputPerBatch;
      stock.batchStart = now;
    }
    running = running || stock.batchStart >= 0;
  }
  if (running) Keep();
}

// Writes the built sites and all stocks anew, so call it after any change to either. A batch is
// stored as elapsed seconds, or -1 for none, and not as its start, which means nothing on the
// clock of a later run.
void Factories::Keep() {
  Json& world = server.World();
  world["buildings"] = _built;
  Json& factories = world["factories"] = Json::object();
  for (const auto& [profession, stock] : _stocks) {
    const double elapsed = stock.batchStart < 0 ? -1 : GameServer::Now() - stock.batchStart;
    factories[std::to_string(profession)] = {
        {"input", stock.input}, {"output", stock.output}, {"batchElapsed", elapsed}};
  }
}

// The factory window of a profession: its batch, its stores and the running batch's clock.
void Factories::RequestFactoryInfo(Session& session, PacketReadRequest& request) {
  const int profession = request.getInt();
  const FactoryKind* factory = _catalogue.Factory(profession);
  // An unknown factory and one not yet built get the same answer, a packet with kNoProfession
  // alone.
  if (!factory || !IsRunning(*factory)) {
    session.Send(ServerEvent::getFactoryUpdate, PacketWriteRequest().addInt(kNoProfession));
    return;
  }
  const Stock& stock = _stocks[profession];
  session.Send(ServerEvent::getFactoryUpdate,
               PacketWriteRequest()
                   .addInt(profession)
                   .addInt(factory->inputPerBatch)
                   .addInt(factory->outputPerBatch)
                   .addInt(stock.input)
                   .addInt(stock.output)
                   .addInt(factory->outputCapacity)
                   .addFloat(stock.batchStart < 0 ? -1 : static_cast<float>(GameServer::Now() - stock.batchStart))
                   .addFloat(factory->batchSeconds));
}

void Factories::RequestFactoriesListUpdate(Session& session, PacketReadRequest&) { SendFactoriesList(session); }

// Sends one flag for each place in the list, then the player's resources. The two store counts
// follow a flag only for a built factory, so the packet's length varies and a reader must go by
// the flags.
void Factories::SendFactoriesList(Session& session) const {
  PacketWriteRequest packet;
  packet.addInt(kFactoriesListCount);
  for (int index = 0; index < kFactoriesListCount; ++index) {
    const int profession = kFactoriesListFirstProfession + index;
    const bool built =
        std::ranges::any_of(_built, [&](int id) { return _catalogue.Site(id)->professionId == profession; });
    packet.addBool(built);
    const Stock* stock = StockOf(profession);
    if (built && stock) packet.addInt(stock->input).addInt(stock->output);
  }
  session.Send(ServerEvent::getFactoriesWindowUpdate, AddBalances(packet, session));
}

// The factories list's remote delivery, which a watched ad pays for: the index is the list's.
void Factories::FactoryAddResources(Session& session, PacketReadRequest& request) {
  const int index = request.getInt();
  const int amount = request.getInt();
  const FactoryKind* factory = _catalogue.Factory(kFactoriesListFirstProfession + index);
  // The range is checked as well as the lookup, because an index outside the list could still lead
  // to a profession that has a factory.
  if (index < 0 || index >= kFactoriesListCount || !factory) {
    return Works::Cancel(session, static_cast<int>(ServerAction::FactoryAddResources), int(Refusal::NoSuchFactory));
  }
  // AddInput would quietly move less than was asked; this refuses instead, so what moves is
  // exactly the amount.
  if (amount < 1 || amount > kMostResourcesAtOnce || amount > ResourceOf(session, factory->inputResource)) {
    return Works::Cancel(session, static_cast<int>(ServerAction::FactoryAddResources), int(Refusal::NotEnough));
  }
  // Only a negative result is a refusal: 0 means that the player gave his last.
  if (AddInput(session, factory->professionId, amount) < 0) {
    return Works::Cancel(session, static_cast<int>(ServerAction::FactoryAddResources), int(Refusal::NotBuilt));
  }
  SendFactoriesList(session);
}

void Factories::FactoryRemoveResources(Session& session, PacketReadRequest& request) {
  const int index = request.getInt();
  const FactoryKind* factory = _catalogue.Factory(kFactoriesListFirstProfession + index);
  if (index < 0 || index >= kFactoriesListCount || !factory) {
    return Works::Cancel(session, static_cast<int>(ServerAction::FactoryRemoveResources), int(Refusal::NoSuchFactory));
  }
  // An empty store is no refusal: nothing moves and the list is sent as usual.
  if (TakeOutput(session, factory->professionId) < 0) {
    return Works::Cancel(session, static_cast<int>(ServerAction::FactoryRemoveResources), int(Refusal::NotBuilt));
  }
  SendFactoriesList(session);
}

// A building site is built when its building delivery has been made: the client ends that job and then names the
// site. So the end of a job at a site still to be built, with a delivery counted, is remembered for the one that
// follows.
void Factories::NoteEndedJob(Session& session, PacketReadRequest&) {
  // Cleared first, so that a mark lasts no longer than the next job's end, whatever that job was.
  _deliveredBuilding.erase(session.id);
  const Works::Job* job = server.Get<Works>().Current(session);
  // A count below 1 means that the job ended before a delivery was made, which earns no building.
  if (!job || job->task != kBuildingTask || job->count < 1) return;
  if (const WorkSite* site = _catalogue.Site(job->site); site && site->isBuild && !IsBuilt(site->id)) {
    _deliveredBuilding[session.id] = site->id;
  }
}

void Factories::EndWorkThird(Session& session, PacketReadRequest& request) {
  const int siteId = request.getInt();
  const auto delivered = _deliveredBuilding.find(session.id);
  const bool made = delivered != _deliveredBuilding.end() && delivered->second == siteId;
  // The mark is used up before Build is tried, so a player short of resources must deliver again.
  // A request that names another site leaves the mark in place.
  if (made) _deliveredBuilding.erase(delivered);
  if (!made || !Build(session, siteId)) {
    Log::Info("Player {} may not build site {}", session.id, siteId);
    Works::Cancel(session, static_cast<int>(ServerAction::EndWorkThird), int(Refusal::NotEnough));
  }
}

// The built sites, with the balances of the one who hears it, which building may have changed.
void Factories::SendBuildings(Session& session) const {
  // The order is money, resources, the number of sites, then an id and a level for each.
  PacketWriteRequest packet;
  packet.addInt(session.Account().at("money"));
  AddBalances(packet, session).addInt(static_cast<int>(_built.size()));
  for (const int id : _built) packet.addInt(id).addInt(kBuildingLevel);
  session.Send(ServerEvent::getBuildConstruction, packet);
}

}  // namespace Velmora::Server
