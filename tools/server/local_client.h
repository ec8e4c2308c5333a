#pragma once

#include <string>

#include "server/game_server.h"

namespace Velmora::Server {

// A player inside the server's process who sends the requests that a real client would: a bot, or a test's second
// player. It must not outlive the server.
class LocalClient {
 public:
  // Logs in and reports itself loaded. Without a link it is a bot, which hears nothing and whose account is kept apart
  // from the players'.
  LocalClient(GameServer& server, const std::string& deviceId, std::unique_ptr<Link> link = nullptr);

  int Id() const { return _id; }
  // Throws once the client has been dropped.
  Session& GetSession() const;
  void Send(ServerAction action, const PacketWriteRequest& packet = {});

  // Positions are in world space, rotations Euler angles.
  void ReportOnFoot(Vec3 position, Vec3 rotation, bool isGesturing = false, bool isAway = false);
  void ReportCar(Vec3 position, Vec3 rotation, uint8_t toggles = 0);
  // A work vehicle's report: whether its load is shown, and the kind of cargo on it.
  void ReportLoadedCar(Vec3 position, Vec3 rotation, bool isLoadShown, int cargoKind);
  void SpawnCar(int garageSlot, Vec3 position, Vec3 rotation);
  void EnterOwnCar();
  void LeaveCar(Vec3 position);
  void Quit() { _server.Drop(_id); }

 private:
  GameServer& _server;
  int _id;
};

}  // namespace Velmora::Server
