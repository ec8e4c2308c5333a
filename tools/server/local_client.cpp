/*
 * Plays the part of a networked client by building its request packets and feeding them straight
 * to GameServer::ReceivePacket. The constructor hands over the link, keeps the id that the server
 * assigns, then sends the login followed by the loaded report, in that order. Fields go out by
 * position and without names, so their order here has to match what the server's handlers read.
 */
#include "server/local_client.h"

namespace Velmora::Server {
namespace {

// The shared head of the transform reports: the server's time, then position and rotation.
PacketWriteRequest Sample(Vec3 position, Vec3 rotation) {
  return PacketWriteRequest().addDouble(GameServer::Now()).addVec3(position).addVec3(rotation);
}

}  // namespace

LocalClient::LocalClient(GameServer& server, const std::string& deviceId, std::unique_ptr<Link> link)
    : _server(server), _id(server.Accept(std::move(link)).id) {
  PacketWriteRequest login;
  login.addByte(0).addByte(0).addString(deviceId).addString(deviceId).addInt(0).addString(deviceId);
  Send(ServerAction::OnTestInternet, login.addString("").addBool(true));
  Send(ServerAction::OnPlayerLoad);
}

// Looks the session up by id on each call, so that a dropped client gives an exception and not a
// dangling reference.
Session& LocalClient::GetSession() const {
  Session* session = _server.Find(_id);
  if (!session) throw std::logic_error("The server has dropped this client");
  return *session;
}

void LocalClient::Send(ServerAction action, const PacketWriteRequest& packet) {
  _server.ReceivePacket(_id, packet.getBytesF(static_cast<uint8_t>(action), 0).value());
}

void LocalClient::ReportOnFoot(Vec3 position, Vec3 rotation, bool isGesturing, bool isAway) {
  Send(ServerAction::SendPlayerTransform, Sample(position, rotation).addBool(isGesturing).addBool(isAway));
}

void LocalClient::ReportCar(Vec3 position, Vec3 rotation, uint8_t toggles) {
  const bool hasLoad = false;
  Send(ServerAction::SendCarTransform, Sample(position, rotation).addBool(hasLoad).addByte(toggles));
}

// After the sample, a shown load of cargo 3 is true, 1, 3, 0 and a hidden one true, 2, 3, 0.
// ReportCar sends false at that place and then its toggles.
void LocalClient::ReportLoadedCar(Vec3 position, Vec3 rotation, bool isLoadShown, int cargoKind) {
  constexpr uint8_t kLoadShown = 1, kLoadHidden = 2;
  Send(ServerAction::SendCarTransform, Sample(position, rotation)
                                           .addBool(true)
                                           .addByte(isLoadShown ? kLoadShown : kLoadHidden)
                                           .addByte(static_cast<uint8_t>(cargoKind))
                                           .addByte(0));
}

void LocalClient::SpawnCar(int garageSlot, Vec3 position, Vec3 rotation) {
  Send(ServerAction::SpawnCar, PacketWriteRequest().addVec3(position).addVec3(rotation).addInt(garageSlot));
}

void LocalClient::EnterOwnCar() { Send(ServerAction::EnterExitCar, PacketWriteRequest().addBool(true)); }

void LocalClient::LeaveCar(Vec3 position) {
  Send(ServerAction::EnterExitCar,
       PacketWriteRequest().addBool(false).addVec3(position).addFloat(0).addBool(false).addBool(false));
}

}  // namespace Velmora::Server
