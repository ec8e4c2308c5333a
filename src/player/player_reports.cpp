// The position reports, by which the server and the other players follow this one.

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "player/interval.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr double kReportInterval = 0.1;  // seconds

// How every report begins: when, where in the world, and turned how.
PacketWriteRequest Sample(const Player& player, const Object& object) {
  PacketWriteRequest packet;
  packet.addDouble(player.network->getGameTime() - player.network->currentServerTimeTemp);
  packet.addVec3(player.ToWorld(object.Position())).addVec3(object.Euler());
  return packet;
}

}  // namespace

void Player::SendReports() {
  if (!HasPassed(kReportInterval, lastTimeSendData)) return;
  lastTimeSendData = Time::Now();
  network->Send(ServerAction::SendPlayerTransform, Sample(*this, *transform_PlayerController)
                                                       .addBool(animator->IsInState(CharacterStates::kGestures))
                                                       .addBool(characterInput->IsAFK()));
}

}  // namespace Velmora
