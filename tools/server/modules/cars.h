#pragma once

#include <map>
#include <vector>

#include "server/car_tuning.h"
#include "server/login_answer.h"
#include "server/module.h"

namespace Velmora::Server {

// A vehicle that stands in the world. Each player has at most one.
struct Car {
  int id = kNone;  // new with every spawn
  int ownerId = kNone;
  int model = 0;
  int garageSlot = kNone;  // none for a rental or a boat
  Tuning tuning;
  Vec3 position;               // world space
  Vec3 rotation;               // Euler angles
  std::vector<int> seats;      // who sits in each; the first is the driver's
  bool areDoorsClosed = true;  // as a client shows a new car, until its driver opens them
  int musicTrack = kNone;
  double musicStart = 0;  // on the server's clock: when the track was, or would have been, at its beginning
};

// Vehicles in the world: spawning, getting in and out, passengers, doors and music, and the relay to those who see
// them. Owns "garage", a list of slots that are each null or {"model": 1, "tuning": {...}}.
class Cars : public Module {
 public:
  explicit Cars(GameServer& server);

  // A player who arrives at the start finds the first car of their garage waiting at the kerb.
  bool parksFirstCar = false;

  // The entry of content/data/cars.json; null for an unknown model.
  static const Json* Spec(int model);
  static std::vector<LoginAnswer::GarageSlot> GarageOf(const Session& session);

  // Null when the player has none out.
  Car* CarOf(const Session& owner);
  // Replaces the player's vehicle, under the driver if there is one, and tells the owner.
  void Spawn(Session& owner, int model, Tuning tuning, Vec3 position, Vec3 rotation, int garageSlot = kNone);
  // The same for a vehicle that the owner's client spawns by itself, as it does a work car: the owner is not told.
  Car* Hand(Session& owner, int model, Vec3 position, Vec3 rotation);
  // The same with the player at the wheel, as a one-time truck run's; the others see it.
  void HandAtTheWheel(Session& owner, int model, Vec3 position, Vec3 rotation);
  // Takes the player's vehicle out of the world. The owner's client is not told.
  void Remove(Session& owner);
  // The tuning of a garage slot has changed: the player's car from that slot, if it is out, shows it to onlookers.
  void Retune(const Session& owner, int garageSlot, const Tuning& tuning);

  void NewAccount(Json& account) override;
  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLoaded(Session& session) override;
  void OnLeave(Session& session) override;

 private:
  void SpawnFromGarage(Session& session, PacketReadRequest& request);
  void SpawnRental(Session& session, PacketReadRequest& request);
  void Move(Session& session, PacketReadRequest& request);
  void MoveRace(Session& session, PacketReadRequest& request);
  void Relay(Session& session, PacketReadRequest& request, bool isRace);
  void EnterOrExit(Session& session, PacketReadRequest& request);
  void EnterAsPassenger(Session& session, PacketReadRequest& request);
  void Eject(Session& session, PacketReadRequest& request);
  void SetDoors(Session& session, PacketReadRequest& request);
  void PlayMusic(Session& session, PacketReadRequest& request);
  void StopMusic(Session& session, PacketReadRequest& request);
  void Describe(Session& session, PacketReadRequest& request);

  Car* Find(int carId);
  void Seat(Session& player, Car& car, size_t seat);
  void Unseat(Session& player);
  void ChangeSeat(const Session& player, Car& car, size_t seat, int occupantId);
  // Describes the car anew to those who see it.
  void Announce(const Car& car) const;
  void WriteDescription(PacketWriteRequest& packet, const Car& car) const;
  void WriteSeat(PacketWriteRequest& packet, int playerId) const;

  std::map<int, Car> _carsByOwner;
  int _nextCarId = 1;
};

}  // namespace Velmora::Server
