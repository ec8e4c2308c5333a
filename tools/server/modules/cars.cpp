// Spawning vehicles, and relaying them to those who see them.

#include "server/modules/cars.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/built_in.h"
#include "protocol/wire/tuning_type.h"
#include "server/modules/presence.h"

namespace Velmora::Server {
namespace {

// The model in the first garage slot of a new account, and so the car that OnLoaded first parks
// for it.
constexpr int kStarterModel = 1;
// The kind of load that is followed by two vectors in a sample; another kind is followed by a
// single byte.
constexpr uint8_t kTrailerLoad = 0;

// How far a car's music carries: by its tuning, and not beyond the car itself without any.
int MusicMode(const Car& car) {
  // Without a track the result is kNone whatever the tuning says. With one, a missing music level
  // and a negative one both give 0.
  if (car.musicTrack == kNone) return kNone;
  const auto level = car.tuning.find(static_cast<int>(TuningType::Music));
  return level == car.tuning.end() ? 0 : std::max(std::get<int>(level->second), 0);
}

// The trailer or the load, and the toggles.
void CopyCarData(PacketReadRequest& from, PacketWriteRequest& to) {
  // Reads and writes in step, since the fields that follow depend on the flag and the kind just
  // copied. Skipping one would shift what the onlookers read after it.
  const bool hasLoad = from.getBool();
  to.addBool(hasLoad);
  if (hasLoad) {
    const uint8_t kind = from.getByte();
    to.addByte(kind);
    if (kind == kTrailerLoad) {
      to.addVec3(from.getVec3());
      to.addVec3(from.getVec3());
    } else {
      to.addByte(from.getByte());
    }
  }
  to.addByte(from.getByte());
}

}  // namespace

// The handlers for getting in and out, doors and music are defined in cars_occupants.cpp; they
// share _carsByOwner with the rest.
Cars::Cars(GameServer& server) : Module(server) {
  On(ServerAction::SpawnCar, &Cars::SpawnFromGarage);
  On(ServerAction::SpawnRentalCar, &Cars::SpawnRental);
  On(ServerAction::SendCarTransform, &Cars::Move);
  On(ServerAction::SendRaceCarTransform, &Cars::MoveRace);
  On(ServerAction::RequestEnemyCarsInfo, &Cars::Describe);
  On(ServerAction::EnterExitCar, &Cars::EnterOrExit);
  On(ServerAction::EnterEnemyCar, &Cars::EnterAsPassenger);
  On(ServerAction::EjectEnemyFromCar, &Cars::Eject);
  On(ServerAction::OpenOrCloseCarDoors, &Cars::SetDoors);
  On(ServerAction::PlayCarMusic, &Cars::PlayMusic);
  On(ServerAction::StopCarMusic, &Cars::StopMusic);
}

const Json* Cars::Spec(int model) {
  // Parsed once, at the first call, and kept for the program's life, so the pointers handed out
  // stay valid.
  static const Json catalogue = Json::parse(BuiltIn::Read("data/cars.json"));
  for (const Json& spec : catalogue.at("cars")) {
    if (spec.at("id") == model) return &spec;
  }
  return nullptr;
}

std::vector<LoginAnswer::GarageSlot> Cars::GarageOf(const Session& session) {
  std::vector<LoginAnswer::GarageSlot> garage;
  for (const Json& stored : session.Account().at("garage")) {
    auto& slot = garage.emplace_back();
    // An empty slot or an unknown model still leaves a default entry behind. The list thus keeps
    // the garage's numbering, which SpawnFromGarage relies on when it indexes by slot.
    const Json* spec = stored.is_null() ? nullptr : Spec(stored.at("model"));
    if (!spec) continue;
    slot.carId = spec->at("id");
    slot.buyPrice = spec->value("buyPrice", 0);
    slot.sellPrice = spec->value("sellPrice", 0);
    slot.tuning = TuningFromJson(stored.value("tuning", Json::object()));
    slot.status = stored.value("market", false) ? 1 : 0;  // on the car market
  }
  return garage;
}

void Cars::NewAccount(Json& account) {
  account["garage"] = Json::array({{{"model", kStarterModel}, {"tuning", Json::object()}}, nullptr, nullptr});
}

void Cars::OnLogin(Session& session, LoginAnswer& answer) { answer.garage = GarageOf(session); }

void Cars::OnLoaded(Session& session) {
  // At the kerb of the avenue's eastbound side, in its outer lane, which traffic leaves free for parking; short of the
  // crossing ahead of where a new account stands, so that the car is in view from the first frame. A client drops its
  // car from 1.5 m higher.
  constexpr Vec3 kKerb(-2093, 174.2f, 6874.3f);
  constexpr Vec3 kEastward(0, 90, 0);
  constexpr float kWalkingDistance = 60;
  const auto garage = GarageOf(session);
  // Bots start there too, but park nothing: their cars would fill the bays.
  if (!parksFirstCar || session.IsBot() || garage.empty() ||
      Distance(session.avatar.position, kKerb) > kWalkingDistance)
    return;
  // Those who start together find their cars one behind the other along the kerb, not in one place.
  constexpr float kBayLength = 7;  // metres
  constexpr int kBays = 7;
  Vec3 bay = kKerb;
  // A bay is free when no car's position lies within 6 m of it. With cars in the first two bays,
  // the third is taken, 14 m back at x = -2107. If all seven are occupied, the last one is used.
  for (int i = 0; i < kBays; ++i) {
    bay = kKerb - Vec3(kBayLength * static_cast<float>(i), 0, 0);
    if (std::ranges::none_of(_carsByOwner,
                             [&](const auto& car) { return Distance(car.second.position, bay) < kBayLength - 1; }))
      break;
  }
  Spawn(session, garage[0].carId, garage[0].tuning, bay, kEastward, 0);
}

void Cars::OnLeave(Session& session) {
  // The player may be sitting in someone else's car, which Remove doesn't touch, so the seat is
  // given up first.
  Unseat(session);
  Remove(session);
}

Car* Cars::CarOf(const Session& owner) {
  // The pointer leads into the map and ends with the car: don't keep it across Remove or Hand.
  const auto found = _carsByOwner.find(owner.id);
  return found == _carsByOwner.end() ? nullptr : &found->second;
}

Car* Cars::Find(int carId) {
  // The map is keyed by owner, so a search by car id has to walk it.
  for (auto& [ownerId, car] : _carsByOwner) {
    if (car.id == carId) return &car;
  }
  return nullptr;
}

Car* Cars::Hand(Session& owner, int model, Vec3 position, Vec3 rotation) {
  const Json* spec = Spec(model);
  // Tested before the old car goes, so a refused spawn leaves the player with the vehicle they
  // had.
  if (!spec || !IsFinite(position) || !IsFinite(rotation)) return nullptr;
  Remove(owner);
  // The seat count comes from the catalogue, one if it names none, and the seats start empty. The
  // fresh id keeps clients from taking this car for the one it replaces.
  return &(_carsByOwner[owner.id] = {.id = _nextCarId++,
                                     .ownerId = owner.id,
                                     .model = model,
                                     .position = position,
                                     .rotation = rotation,
                                     .seats = std::vector(spec->value<size_t>("seats", 1), kNone)});
}

void Cars::Spawn(Session& owner, int model, Tuning tuning, Vec3 position, Vec3 rotation, int garageSlot) {
  const Car* old = CarOf(owner);
  // Must be asked before Hand, which destroys the old car and frees its seats. Only the driver is
  // carried over; passengers of the old car are left standing.
  const bool wasDriving = old && old->seats.front() == owner.id;
  Car* handed = Hand(owner, model, position, rotation);
  if (!handed) return;
  Car& car = *handed;
  car.garageSlot = garageSlot;
  car.tuning = std::move(tuning);
  PacketWriteRequest answer;
  WriteTuning(answer.addInt(model), car.tuning);
  owner.Send(ServerEvent::getSpawnCar, answer.addVec3(position).addVec3(rotation));
  // Follows the spawn message, so the owner knows of the car before the seat changes are
  // announced.
  if (wasDriving) Seat(owner, car, 0);
}

void Cars::HandAtTheWheel(Session& owner, int model, Vec3 position, Vec3 rotation) {
  // Hand clears the seats of the player's own old car only; this also gets them out of another
  // player's.
  Unseat(owner);
  if (Car* car = Hand(owner, model, position, rotation)) Seat(owner, *car, 0);
}

void Cars::Remove(Session& owner) {
  const Car* car = CarOf(owner);
  if (!car) return;
  // Occupants hold the car's id in their avatars. Left in place, it would name a car that is gone
  // and keep them from entering another.
  for (const int playerId : car->seats) {
    if (Session* player = server.Find(playerId)) player->avatar.carId = kNone;
  }
  // Sent before the erase, as it still needs the car's position and id.
  server.SendNear(car->position, ServerEvent::getCarRemove, PacketWriteRequest().addInt(car->id), owner.id);
  _carsByOwner.erase(owner.id);
}

void Cars::Retune(const Session& owner, int garageSlot, const Tuning& tuning) {
  // A car from another slot, or a rental, whose slot is kNone, keeps its tuning.
  const auto found = _carsByOwner.find(owner.id);
  if (found == _carsByOwner.end() || found->second.garageSlot != garageSlot) return;
  found->second.tuning = tuning;
  Announce(found->second);
}

void Cars::SpawnFromGarage(Session& session, PacketReadRequest& request) {
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const int slot = request.getInt();
  // Model and tuning come from the account; the client chooses just the slot and the pose.
  const auto garage = GarageOf(session);
  // A car on the car market stays in the garage until it is sold or withdrawn.
  if (slot < 0 || slot >= std::ssize(garage) || garage[slot].status != 0) return;
  Spawn(session, garage[slot].carId, garage[slot].tuning, position, rotation, slot);
}

// A rental is a car that the shop offers for ads, or a work vehicle; no other car comes for free.
void Cars::SpawnRental(Session& session, PacketReadRequest& request) {
  static const Json offers = Json::parse(BuiltIn::Read("data/cars.json")).at("shop").at("rental");
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const int model = request.getInt();
  const Json* spec = Spec(model);
  // An unknown model fails first, so the spec isn't read through a null pointer.
  const bool rentable = spec && (offers.contains(std::to_string(model)) || spec->value("isRental", false) ||
                                 spec->value("type", "") == "Work");
  if (!rentable) return Log::Info("Player {} may not rent car {}", session.id, model);
  // No garage slot is passed, so Retune never matches a rental to a slot of the garage.
  Spawn(session, model, {}, position, rotation);
}

void Cars::Move(Session& session, PacketReadRequest& request) { Relay(session, request, false); }

void Cars::MoveRace(Session& session, PacketReadRequest& request) { Relay(session, request, true); }

// A race car's sample carries its velocity and spin after the pose, and goes out as a race car's.
void Cars::Relay(Session& session, PacketReadRequest& request, bool isRace) {
  // The pose is read in full before any test; the load and toggles stay unread in the request
  // until CopyCarData takes them over.
  const double time = request.getDouble();
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const Vec3 velocity = isRace ? request.getVec3() : Vec3(0);
  const Vec3 spin = isRace ? request.getVec3() : Vec3(0);
  Car* car = CarOf(session);
  if (!car || !IsFinite(position) || !IsFinite(rotation) || !IsFinite(velocity) || !IsFinite(spin)) return;

  car->position = position;
  car->rotation = rotation;
  // Occupants move with the car, so what depends on their avatars' position, such as the boarding
  // range or nearby chat, follows the drive.
  for (const int playerId : car->seats) {
    if (Session* player = server.Find(playerId)) player->avatar.position = position;
  }
  PacketWriteRequest sample;
  sample.addInt(car->id).addDouble(time).addVec3(position).addVec3(rotation);
  if (isRace) sample.addVec3(velocity).addVec3(spin);
  // Has to come after the pose, and after velocity and spin in a race, because it continues at the
  // place where reading and writing have stopped.
  CopyCarData(request, sample);
  server.SendNear(position, isRace ? ServerEvent::getCarsRace : ServerEvent::getCars, sample, session.id);
}

void Cars::Describe(Session& session, PacketReadRequest& request) {
  std::vector<const Car*> cars;
  for (int left = request.getShortCount(sizeof(int32_t)); left > 0; --left) {
    // Ids of cars that have gone meanwhile are skipped. The cars are therefore collected first, so
    // that the count ahead of them is that of the cars described.
    if (const Car* car = Find(request.getInt())) cars.push_back(car);
  }
  PacketWriteRequest answer;
  answer.addShort(static_cast<int16_t>(cars.size()));
  for (const Car* car : cars) WriteDescription(answer, *car);
  session.Send(ServerEvent::getCarsInit, answer);
}

void Cars::Announce(const Car& car) const {
  PacketWriteRequest description;
  // The same packet as Describe's answer, with a count of one. The owner is left out.
  WriteDescription(description.addShort(1), car);
  server.SendNear(car.position, ServerEvent::getCarsInit, description, car.ownerId);
}

void Cars::WriteDescription(PacketWriteRequest& packet, const Car& car) const {
  // Sent as time into the track, not as a clock value: a track whose beginning lies at 70 on the
  // server's clock is 40 seconds in at 110.
  const double trackTime = car.musicTrack == kNone ? 0 : GameServer::Now() - car.musicStart;
  packet.addInt(car.id).addShort(static_cast<int16_t>(car.model)).addInt(car.ownerId).addBool(car.areDoorsClosed);
  packet.addInt(MusicMode(car)).addInt(car.musicTrack).addFloat(static_cast<float>(trackTime));
  // The seat count goes ahead of the tuning, and the seats themselves come after it.
  WriteTuning(packet.addShort(static_cast<int16_t>(car.seats.size())), car.tuning);
  for (const int playerId : car.seats) WriteSeat(packet, playerId);
}

void Cars::WriteSeat(PacketWriteRequest& packet, int playerId) const {
  const Session* player = server.Find(playerId);
  // An empty seat, or an occupant whose session is gone, is the single value kNone; the look,
  // names and top places follow only a real player.
  packet.addInt(player ? playerId : kNone);
  if (!player) return;
  Presence::WriteNames(packet.addInt(player->avatar.skin).addInt(player->avatar.hat), player->avatar);
  for (const int place : player->avatar.topPlaces) packet.addInt(place);
}

}  // namespace Velmora::Server
