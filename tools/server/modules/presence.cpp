#include "server/modules/presence.h"

#include <nlohmann/json.hpp>

#include "server/login_answer.h"

namespace Velmora::Server {
namespace {

constexpr float kStartYaw = 90;  // east

void WriteDescription(PacketWriteRequest& packet, const Session& player) {
  const Avatar& avatar = player.avatar;
  Presence::WriteNames(packet.addInt(player.id), avatar);
  packet.addInt(avatar.skin);
  for (const int place : avatar.topPlaces) packet.addInt(place);
  packet.addInt(avatar.hat).addInt(kNone).addInt(0);  // carries no cargo
  packet.addBool(avatar.seatId != kNone);
  if (avatar.seatId != kNone) packet.addInt(avatar.seatId);
}

}  // namespace

Presence::Presence(GameServer& server) : Module(server) {
  On(ServerAction::SendPlayerTransform, &Presence::Move);
  On(ServerAction::EnterPublicInterior, &Presence::ChangeInterior);
  On(ServerAction::RequestEnemiesInfo, &Presence::Describe);
}

void Presence::WriteNames(PacketWriteRequest& packet, const Avatar& avatar) {
  packet.addString(avatar.name).addString(avatar.clan);
  if (!avatar.clan.empty()) packet.addString(avatar.clanTag);
}

void Presence::NewAccount(Json& account) {
  account["position"] = {kStartPosition.x, kStartPosition.y, kStartPosition.z};
  account["yaw"] = kStartYaw;
  account["interior"] = 0;
}

void Presence::OnLogin(Session& session, LoginAnswer& answer) {
  const Json& account = session.Account();
  const auto [x, y, z] = account.at("position").get<std::array<float, 3>>();
  session.avatar.interiorId = answer.interiorId = account.at("interior");
  session.avatar.position = answer.position = Unoccupied(session, {x, y, z});
  session.avatar.rotation = answer.rotation = {0, account.at("yaw").get<float>(), 0};
  session.avatar.clan = account.value("clan", "");
  session.avatar.clanTag = account.value("clanTag", "");
}

// Two who start in one place would stand inside each other: a newcomer stands a pace or two to the side, away from
// the road, where neither hides the other from the camera behind. One who has signed in and is still loading counts.
Vec3 Presence::Unoccupied(const Session& session, Vec3 position) const {
  constexpr float kPace = 1.3f;  // metres
  constexpr int kPaces = 3;
  const auto isTaken = [&](Vec3 place) {
    bool taken = false;
    server.ForEachPlayer([&](const Session& other) {
      taken = taken || (other.id != session.id && other.avatar.interiorId == session.avatar.interiorId &&
                        Distance(other.avatar.position, place) < kPace * 0.8f);
    });
    return taken;
  };
  for (int pace = 0; pace < kPaces; ++pace) {
    const Vec3 place = position - Vec3(0, 0, kPace * static_cast<float>(pace));
    if (!isTaken(place)) return place;
  }
  return position;
}

void Presence::OnLeave(Session& session) {
  // One who leaves at the wheel or in a seat comes back where the car was: its reports moved the avatar along.
  if (!session.IsBot()) {
    const Vec3 position = session.avatar.position;
    session.Account()["position"] = {position.x, position.y, position.z};
  }
  // Clients take a player out of view on this message, which otherwise means getting into or out of a car; a car that
  // is left behind is removed by its own message.
  if (session.avatar.carId == kNone) {
    server.SendToOnlookers(session, ServerEvent::getEnterExitCarEnemy, PacketWriteRequest().addInt(session.id));
  }
}

void Presence::Move(Session& session, PacketReadRequest& request) {
  const double time = request.getDouble();
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const bool isGesturing = request.getBool();
  const bool isAway = request.getBool();
  // A passenger goes on reporting, but is shown by the car.
  if (session.avatar.carId != kNone || !IsFinite(position) || !IsFinite(rotation)) return;

  session.avatar.position = position;
  session.avatar.rotation = rotation;
  if (!session.IsBot()) {
    Json& account = session.Account();
    account["position"] = {position.x, position.y, position.z};
    account["yaw"] = rotation.y;
    account["interior"] = session.avatar.interiorId;
  }
  if (session.avatar.invisible) return;
  PacketWriteRequest sample;
  sample.addInt(session.id).addVec3(position).addVec3(rotation).addDouble(time).addBool(isGesturing).addBool(isAway);
  server.SendToOnlookers(session, ServerEvent::getPlayers, sample);
}

void Presence::ChangeInterior(Session& session, PacketReadRequest& request) {
  session.avatar.interiorId = request.getInt();
}

void Presence::Describe(Session& session, PacketReadRequest& request) {
  std::vector<const Session*> players;
  for (int left = request.getShortCount(sizeof(int32_t)); left > 0; --left) {
    const Session* player = server.Find(request.getInt());
    if (player && player->IsLoaded() && player->avatar.carId == kNone && !player->avatar.invisible) {
      players.push_back(player);
    }
  }
  PacketWriteRequest answer;
  answer.addShort(static_cast<int16_t>(players.size()));
  for (const Session* player : players) WriteDescription(answer, *player);
  session.Send(ServerEvent::getPlayersInit, answer);
}

}  // namespace Velmora::Server
