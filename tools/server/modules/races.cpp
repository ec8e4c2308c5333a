/*
 * Takes the rooms of the open track through a timed cycle of waiting, last call, grid, racing and
 * results, then back to waiting. OnTick compares each room's phaseEnd with the clock to move it
 * on, while the request handlers change who is in a room and can bring on the results early. A
 * phaseEnd above 0 marks a room as busy, and OnTick changes the track only when no room is. Racers
 * are kept by session id and looked up again for each message, so one whose session is gone is
 * skipped.
 */
#include "server/modules/races.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"

namespace Velmora::Server {
namespace {

// The race classes of the catalogue's car types: 0 regular, 1 SUV, 2 sport, 3 super, 4 other.
int ClassOf(const std::string& type) {
  if (type == "Common") return 0;
  if (type == "Offroad") return 1;
  if (type == "Sport") return 2;
  if (type == "Supercar") return 3;
  if (type == "Other") return 4;
  return kNone;
}

}  // namespace

Races::Races(GameServer& server) : Module(server) {
  On(ServerAction::RequestRaceListUpdate, &Races::RequestList);
  On(ServerAction::EnterRace, &Races::Enter);
  On(ServerAction::ExitRace, &Races::Exit);
  On(ServerAction::GetRaceWaypoint, &Races::PassCheckpoint);
  // The rooms must exist before Open runs, as it gives each one its classes. Each id equals the
  // room's index, which Enter relies on.
  for (int id = 0; id < kRoomsPerTrack; ++id) _rooms.push_back({.id = id});
  Open(0);
}

const RaceTrack& Races::Track() const { return RaceCatalogue::BuiltIn().tracks.at(_openTrack); }

int Races::Capacity() const { return static_cast<int>(Track().startPositions.size()); }

// An unknown id changes nothing. Otherwise the racers are told first, since Reset empties the list
// they are found by, and the classes are set here because Reset leaves them alone.
void Races::Open(int trackId) {
  if (!RaceCatalogue::BuiltIn().Track(trackId)) return;
  for (Room& room : _rooms) {
    for (const Racer& racer : room.racers) {
      if (Session* session = server.Find(racer.sessionId))
        session->Send(ServerEvent::getRaceStatus, PacketWriteRequest().addInt(kLeave));
    }
    Reset(room);
    room.classes = RaceCatalogue::BuiltIn().tracks[trackId].classes;
  }
  _openTrack = trackId;
  _trackSince = Time::Real();
  server.ForEachListener(
      [trackId](Session& session) { session.Send(ServerEvent::getRaceRespawn, PacketWriteRequest().addInt(trackId)); });
}

void Races::OnLogin(Session&, LoginAnswer& answer) { answer.raceId = _openTrack; }

void Races::OnLeave(Session& session) { Leave(session.id); }

// On success, found points into the room's racers, so it is stale once that vector changes;
// without a match it is left untouched. Enter turns away a session that already has a room, so
// there is no second match to look for.
Races::Room* Races::RoomOf(int sessionId, Racer** found) {
  for (Room& room : _rooms) {
    for (Racer& racer : room.racers) {
      if (racer.sessionId != sessionId) continue;
      if (found) *found = &racer;
      return &room;
    }
  }
  return nullptr;
}

// While a race runs this counts up instead: 12.5 seconds after the start it gives 12500. In the
// other phases it is the time until phaseEnd, rounded up to a whole millisecond and not below 0.
int Races::MillisecondsLeft(const Room& room) const {
  if (room.phaseEnd <= 0) return 0;
  if (room.status == kRacing) return static_cast<int>((Time::Real() - room.started) * 1000);
  return std::max(0, static_cast<int>(std::ceil((room.phaseEnd - Time::Real()) * 1000)));
}

void Races::RequestList(Session& session, PacketReadRequest& request) {
  const int trackId = request.getInt();
  if (trackId == kInRaceRequest) {
    if (const Room* room = RoomOf(session.id)) SendRoom(session, *room);
    return;
  }
  const RaceTrack* track = RaceCatalogue::BuiltIn().Track(trackId);
  if (!track) return;
  PacketWriteRequest list;
  list.addInt(track->prize).addInt(static_cast<int>(track->startPositions.size()));
  // For a track that is not open, the answer ends after its prize, its number of start slots and a
  // room count of 0.
  if (trackId != _openTrack) {
    list.addInt(0);
  } else {
    list.addInt(static_cast<int>(_rooms.size()));
    for (const Room& room : _rooms) {
      list.addInt(room.id).addBool(room.phaseEnd > 0 && room.status != kResults);
      list.addInt(static_cast<int>(room.racers.size())).addInt(room.status);
      // The name is in the packet only with kResults, so a reader has to look at the status before
      // it. It is empty if nobody finished.
      if (room.status == kResults) list.addString(room.winner);
      list.addInt(MillisecondsLeft(room)).addInt(static_cast<int>(room.classes.size()));
      for (const int carClass : room.classes) list.addInt(carClass);
    }
  }
  session.Send(ServerEvent::getRaceListUpdate, list);
}

bool Races::MayEnter(const Session& session, const Room& room) const {
  if (room.status > kLastCall || static_cast<int>(room.racers.size()) >= Capacity()) return false;
  const Car* car = server.Get<Cars>().CarOf(session);
  // In the driver's seat of a car from the garage: a rented one may not race.
  if (!car || car->garageSlot == kNone || car->seats.empty() || car->seats.front() != session.id) return false;
  const Json* spec = Cars::Spec(car->model);
  // A model without a spec, or with a type that ClassOf does not know, gets kNone and fits only a
  // room whose classes hold that value.
  const int carClass = spec ? ClassOf(spec->value("type", "")) : kNone;
  if (std::ranges::find(room.classes, carClass) == room.classes.end()) return false;
  return Distance(session.avatar.position, Track().startPositions.front().position) <= kEntryReach;
}

void Races::Enter(Session& session, PacketReadRequest& request) {
  const int trackId = request.getInt();
  const int roomId = request.getInt();
  Room* room =
      trackId == _openTrack && roomId >= 0 && roomId < static_cast<int>(_rooms.size()) ? &_rooms[roomId] : nullptr;
  if (!room || RoomOf(session.id) || !MayEnter(session, *room)) {
    return Log::Info("Player {} may not enter race room {} of track {}", session.id, roomId, trackId);
  }
  // Finds the lowest free slot: with 0 and 2 taken it is 1. MayEnter has found fewer racers than
  // start positions, so the slot has a position on the track.
  int slot = 0;
  while (std::ranges::any_of(room->racers, [slot](const Racer& racer) { return racer.slot == slot; })) ++slot;
  room->racers.push_back({.sessionId = session.id, .slot = slot});
  // Only the first entry starts the countdown; later ones join what is left of it.
  if (room->phaseEnd <= 0) room->phaseEnd = Time::Real() + kLobbySeconds;
  session.Send(ServerEvent::getEnterRace, PacketWriteRequest().addInt(slot).addInt(_openTrack).addInt(room->id));
  for (const Racer& racer : room->racers) {
    if (Session* other = server.Find(racer.sessionId)) SendRoom(*other, *room);
  }
}

void Races::Exit(Session& session, PacketReadRequest&) { Leave(session.id); }

// A room left empty before the race begins goes back to waiting. Once it runs, the results start
// as soon as nobody is driving: if one racer has finished and the last other one leaves, the race
// time is not waited out.
void Races::Leave(int sessionId) {
  Room* room = RoomOf(sessionId);
  if (!room) return;
  std::erase_if(room->racers, [sessionId](const Racer& racer) { return racer.sessionId == sessionId; });
  const bool anyDriving = std::ranges::any_of(room->racers, [](const Racer& racer) { return !racer.finished; });
  if (room->racers.empty() && room->status <= kGrid) {
    Reset(*room);
  } else if (!anyDriving && (room->status == kGrid || room->status == kRacing)) {
    SetStatus(*room, kResults, kResultsSeconds);
  }
}

void Races::PassCheckpoint(Session& session, PacketReadRequest& request) {
  const int index = request.getInt();
  request.getDouble();  // the client's clock, which proves nothing
  // The braces fix the order of the three reads; as arguments in parentheses they could be
  // evaluated in any order and mix up the coordinates.
  const Vec3 reported{request.getFloat(), request.getFloat(), request.getFloat()};
  Racer* racer = nullptr;
  Room* room = RoomOf(session.id, &racer);
  // Comparing with next turns down skipped, repeated and negative checkpoints. RoomOf sets racer
  // whenever it returns a room, so the room has to be tested first.
  if (!room || room->status != kRacing || racer->finished || index != racer->next || !IsFinite(reported)) {
    return Log::Info("Player {} reports race checkpoint {} out of turn", session.id, index);
  }
  const RaceTrack& track = Track();
  const Vec3 checkpoint = track.waypoints.at(index);
  const Vec3 from = index == 0 ? track.startPositions.at(racer->slot).position : track.waypoints.at(index - 1);
  const double seconds = Time::Real() - racer->lastPassed;
  const bool isNear =
      Distance(reported, checkpoint) <= kCheckpointReach && Distance(session.avatar.position, checkpoint) <= kCarReach;
  // The straight way from the last checkpoint, or from the racer's own start slot, must fit the
  // time taken: 600 metres need at least 5 seconds.
  const bool isPossible = Distance(from, checkpoint) <= seconds * kFastestMetresPerSecond;
  if (!isNear || !isPossible) return Log::Info("Player {} is not at race checkpoint {}", session.id, index);

  racer->next = index + 1;
  racer->lastPassed = Time::Real();
  if (racer->next < static_cast<int>(track.waypoints.size())) return;
  racer->finished = true;
  // Places follow the order of arrival: a prize of 1000 pays 1000, then 500, then 333.
  const int place = ++room->places;
  if (place == 1) room->winner = session.avatar.name;
  Balances::Give(session, PriceType::Moneys, PrizeFor(track.prize, place));
  session.Send(ServerEvent::getRaceEnd, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
  // Racers who left are no longer in the list and do not hold up the results. SetStatus empties
  // that list, so racer must not be used after it.
  if (std::ranges::all_of(room->racers, [](const Racer& each) { return each.finished; })) {
    SetStatus(*room, kResults, kResultsSeconds);
  }
}

// The status and both times are set before anything is sent, because SendRoom works out its time
// from them.
void Races::SetStatus(Room& room, int status, double seconds) {
  room.status = status;
  room.phaseEnd = Time::Real() + seconds;
  if (status == kRacing) {
    room.started = Time::Real();
    // Times the first leg from the start of the race, not from the entry into the room.
    for (Racer& racer : room.racers) racer.lastPassed = room.started;
  }
  for (const Racer& racer : room.racers) {
    Session* session = server.Find(racer.sessionId);
    if (!session || racer.finished) continue;
    session->Send(ServerEvent::getRaceStatus, PacketWriteRequest().addInt(status));
    SendRoom(*session, room);
  }
  // Those who are sent home are out of the room.
  if (status == kLeave || status == kResults) {
    std::erase_if(room.racers, [](const Racer&) { return true; });
  }
}

// With phaseEnd at 0, OnTick skips the room and the next entry starts a new lobby. The id and the
// classes are kept.
void Races::Reset(Room& room) {
  room.status = kWaiting;
  room.phaseEnd = 0;
  room.started = 0;
  room.places = 0;
  room.winner.clear();
  room.racers.clear();
}

void Races::SendRoom(Session& session, const Room& room) const {
  session.Send(ServerEvent::getRaceRoomUpdate, PacketWriteRequest()
                                                   .addInt(Capacity())
                                                   .addInt(static_cast<int>(room.racers.size()))
                                                   .addInt(room.status)
                                                   .addInt(MillisecondsLeft(room)));
}

void Races::OnTick() {
  const double now = Time::Real();
  bool isBusy = false;
  for (Room& room : _rooms) {
    // Noted before the phase is handled, so a room that is reset in this tick still holds back the
    // track change until a later one.
    isBusy = isBusy || room.phaseEnd > 0;
    if (room.phaseEnd <= 0) continue;
    const double left = room.phaseEnd - now;
    switch (room.status) {
      case kWaiting:
        // Comes 15 seconds after the first entry. phaseEnd stays as it is, so the next case goes
        // on testing the same countdown.
        if (left <= kLastCallSeconds) room.status = kLastCall;
        [[fallthrough]];
      case kLastCall:
        if (left <= 0) SetStatus(room, kGrid, kGridSeconds);
        break;
      case kGrid:
        if (left <= 0) SetStatus(room, kRacing, kRaceSeconds);
        break;
      case kRacing:
        if (left <= 0) {
          // Those still driving get kLeave, where SetStatus would send them kResults. The winner's
          // name stays for the list until Reset.
          for (const Racer& racer : room.racers) {
            if (Session* session = server.Find(racer.sessionId); session && !racer.finished) {
              session->Send(ServerEvent::getRaceStatus, PacketWriteRequest().addInt(kLeave));
            }
          }
          room.racers.clear();
          room.status = kResults;
          room.phaseEnd = now + kResultsSeconds;
        }
        break;
      case kResults:
        if (left <= 0) Reset(room);
        break;
      default: break;
    }
  }
  const int tracks = static_cast<int>(RaceCatalogue::BuiltIn().tracks.size());
  // Wraps round: with 3 tracks, 2 is followed by 0. A busy room can keep a track open beyond
  // kTrackSeconds.
  if (!isBusy && tracks > 1 && now - _trackSince > kTrackSeconds) Open((_openTrack + 1) % tracks);
}

}  // namespace Velmora::Server
