// Who sits in a vehicle, and what its owner decides for them: the doors and the music.

#include <utility>

#include "server/modules/cars.h"

namespace Velmora::Server {
namespace {

// Metres from a car within which a passenger may get in; generous, since clients show cars half a second late.
constexpr float kBoardingRange = 30;

}  // namespace

void Cars::EnterOrExit(Session& session, PacketReadRequest& request) {
  const bool enters = request.getBool();
  if (enters) {
    Car* car = CarOf(session);
    // Entering by this action always means the driver's seat of one's own car, and someone already
    // seated anywhere is ignored without an answer.
    if (!car || session.avatar.carId != kNone) return;
    Seat(session, *car, 0);
  } else {
    Unseat(session);
  }
  session.Send(ServerEvent::getEnterExitCar, PacketWriteRequest().addBool(enters));
}

void Cars::EnterAsPassenger(Session& session, PacketReadRequest& request) {
  Car* car = Find(request.getInt());
  if (!car || car->areDoorsClosed || car->ownerId == session.id || session.avatar.carId != kNone) return;
  if (Distance(car->position, session.avatar.position) > kBoardingRange) return;
  // Starts at the second seat, so a passenger never lands at the wheel. In a full car nothing
  // happens.
  const auto free = std::find(car->seats.begin() + 1, car->seats.end(), kNone);
  if (free != car->seats.end()) Seat(session, *car, free - car->seats.begin());
}

void Cars::Eject(Session& session, PacketReadRequest& request) {
  const int seat = request.getInt();
  const Car* car = CarOf(session);
  // Seat 0 is out of reach here; the owner leaves it through EnterOrExit.
  if (!car || seat < 1 || seat >= std::ssize(car->seats)) return;
  if (Session* passenger = server.Find(car->seats[seat])) Unseat(*passenger);
}

void Cars::SetDoors(Session& session, PacketReadRequest& request) {
  Car* car = CarOf(session);
  if (!car) return;
  car->areDoorsClosed = request.getBool();
  Announce(*car);
}

void Cars::PlayMusic(Session& session, PacketReadRequest& request) {
  Car* car = CarOf(session);
  if (!car) return;
  car->musicTrack = request.getInt();
  // The client sends how far into the track it is. At 100 on the clock and 30 seconds in, the
  // start is 70, from which later onlookers get the right place.
  car->musicStart = GameServer::Now() - request.getFloat();
  Announce(*car);
}

void Cars::StopMusic(Session& session, PacketReadRequest&) {
  Car* car = CarOf(session);
  if (!car) return;
  car->musicTrack = kNone;
  Announce(*car);
}

void Cars::Seat(Session& player, Car& car, size_t seat) {
  // A seat is recorded twice, in the avatar and in the car; Seat and Unseat change both together.
  player.avatar.carId = car.id;
  ChangeSeat(player, car, seat, player.id);
}

void Cars::Unseat(Session& player) {
  // Clears the avatar's side and looks up the car in one step. Someone who isn't seated finds no
  // car, and nothing is announced.
  Car* car = Find(std::exchange(player.avatar.carId, kNone));
  if (car) ChangeSeat(player, *car, std::ranges::find(car->seats, player.id) - car->seats.begin(), kNone);
}

void Cars::ChangeSeat(const Session& player, Car& car, size_t seat, int occupantId) {
  // at() throws for an index past the seats, as when Unseat doesn't find the player among them.
  car.seats.at(seat) = occupantId;
  server.SendToOnlookers(player, ServerEvent::getEnterExitCarEnemy, PacketWriteRequest().addInt(player.id));
  Announce(car);

  Session* owner = server.Find(car.ownerId);
  // The owner, whom Announce leaves out, gets the whole passenger list anew, but not for a change
  // at the wheel.
  if (!owner || seat == 0) return;
  PacketWriteRequest passengers;
  passengers.addShort(static_cast<int16_t>(car.seats.size() - 1));
  for (const int passengerId : std::span(car.seats).subspan(1)) WriteSeat(passengers, passengerId);
  owner->Send(ServerEvent::getEnterCarEnemy, passengers);
}

}  // namespace Velmora::Server
