#pragma once

#include <string>
#include <vector>

#include "jobs/catalogue/race_catalogue.h"
#include "server/module.h"

namespace Velmora::Server {

// The street races: one open track at a time, its rooms, their countdowns, the checkpoints that each racer passes in
// order, and the prize, paid as the new balance. A room starts once its lobby time has run out, with however many
// racers it has, so one player can race alone.
class Races : public Module {
 public:
  // Room statuses.
  enum Status : int { kWaiting = 0, kLastCall = 1, kGrid = 2, kRacing = 3, kResults = 4, kLeave = 5 };

  static constexpr int kRoomsPerTrack = 2;
  static constexpr double kLobbySeconds = 20;             // from the first entry to the grid
  static constexpr double kLastCallSeconds = 5;           // the end of the lobby
  static constexpr double kGridSeconds = 10;              // the countdown on the start line
  static constexpr double kRaceSeconds = 600;             // after which those still driving are sent home
  static constexpr double kResultsSeconds = 15;           // the winner is shown in the list
  static constexpr double kTrackSeconds = 1800;           // the open track changes when no room is busy
  static constexpr float kEntryReach = 50;                // metres from the first start slot
  static constexpr float kCheckpointReach = 25;           // from a checkpoint, of the reported position
  static constexpr float kCarReach = 60;                  // and of the car as the server last saw it
  static constexpr double kFastestMetresPerSecond = 120;  // no car covers the way between two checkpoints faster
  static constexpr int kInRaceRequest = -5;

  explicit Races(GameServer& server);

  // Opens that track, and tells everyone.
  void Open(int trackId);
  int OpenTrack() const { return _openTrack; }
  // The prize for a place, 1 for the winner.
  static int PrizeFor(int prize, int place) { return place >= 1 ? prize / place : 0; }

  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

 private:
  struct Racer {
    int sessionId = kNone;
    int slot = 0;
    int next = 0;           // the checkpoint to be passed
    double lastPassed = 0;  // when the last was, or the start
    bool finished = false;
  };
  struct Room {
    int id = 0;
    std::vector<int> classes;
    int status = kWaiting;
    double phaseEnd = 0;  // when the lobby, the grid, the race or the results end; 0 while nobody waits
    double started = 0;
    int places = 0;  // handed out so far
    std::string winner;
    std::vector<Racer> racers;
  };

  void RequestList(Session& session, PacketReadRequest& request);
  void Enter(Session& session, PacketReadRequest& request);
  void Exit(Session& session, PacketReadRequest& request);
  void PassCheckpoint(Session& session, PacketReadRequest& request);

  const RaceTrack& Track() const;
  int Capacity() const;
  Room* RoomOf(int sessionId, Racer** racer = nullptr);
  void Leave(int sessionId);
  void SetStatus(Room& room, int status, double seconds);
  void Reset(Room& room);
  void SendRoom(Session& session, const Room& room) const;
  int MillisecondsLeft(const Room& room) const;
  bool MayEnter(const Session& session, const Room& room) const;

  int _openTrack = 0;
  double _trackSince = 0;
  std::vector<Room> _rooms;
};

}  // namespace Velmora::Server
