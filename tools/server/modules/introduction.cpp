#include "server/modules/introduction.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/game_rules.h"
#include "server/login_answer.h"

namespace Velmora::Server {
namespace {

constexpr const char* kDoneKey = "introDone";

// The town's square, the harbour's quay and the village's green: open ground, a short walk from work.
constexpr std::array<Introduction::Place, kSpawnLocationCount> kPlaces = {{
    {{-1945, 175.4f, 6956}, 180},
    {{-3750, 151.93f, 7130}, 270},
    {{1958, 152, 1945}, 270},
}};

}  // namespace

Introduction::Introduction(GameServer& server) : Module(server) {
  On(ServerAction::SendNewLocation, &Introduction::SendNewLocation);
  On(ServerAction::EndStartQuest, &Introduction::EndStartQuest);
}

const Introduction::Place& Introduction::SpawnPlace(int id) { return kPlaces.at(static_cast<size_t>(id)); }

void Introduction::NewAccount(Json& account) { account[kDoneKey] = false; }

void Introduction::OnLogin(Session& session, LoginAnswer& answer) {
  answer.introductionDone = session.Account().value(kDoneKey, false);
}

// Only a newcomer chooses; for anyone else this would be a free ride across the island.
void Introduction::SendNewLocation(Session& session, PacketReadRequest& request) {
  const int id = request.getInt();
  if (session.Account().value(kDoneKey, false) || id < 0 || id >= kSpawnLocationCount) {
    return Log::Info("Player {} may not start at location {}", session.id, id);
  }
  const Place& place = SpawnPlace(id);
  session.avatar.position = place.position;
  session.avatar.rotation = {0, place.yaw, 0};
  session.Account()["position"] = {place.position.x, place.position.y, place.position.z};
  session.Account()["yaw"] = place.yaw;
  session.Send(ServerEvent::getSetLocation, PacketWriteRequest().addVec3(place.position).addVec3({0, place.yaw, 0}));
}

void Introduction::EndStartQuest(Session& session, PacketReadRequest& request) {
  if (request.getBool()) session.Account()[kDoneKey] = true;
}

}  // namespace Velmora::Server
