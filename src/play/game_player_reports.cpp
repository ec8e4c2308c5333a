// The position reports, by which the server and the other players follow this one.

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "play/game_player.h"
#include "player/interval.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"
#include "vehicles/driving/korvel_truck_trailer.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr double kReportInterval = 0.1;  // seconds
constexpr double kParkedInterval = 0.2;

// How every report begins: when, where in the world, and turned how.
PacketWriteRequest Sample(const Player& player, const Object& object) {
  PacketWriteRequest packet;
  packet.addDouble(player.network->getGameTime() - player.network->currentServerTimeTemp);
  packet.addVec3(player.ToWorld(object.Position())).addVec3(object.Euler());
  return packet;
}

PacketWriteRequest CarSample(const Player& player) {
  constexpr uint8_t kTrailer = 0;
  const Korvel_VehicleController& car = *player.car_Korvel;
  PacketWriteRequest packet = Sample(player, *player.car);
  packet.addBool(car.isAttachedTrailer);
  if (car.isAttachedTrailer) {
    const Object& trailer = car.attachedTrailer->GetObject();
    packet.addByte(kTrailer).addVec3(trailer.LocalPosition()).addVec3(trailer.LocalEuler());
  }
  packet.addByte(player.carPlayer->GetTogglesState().Toggles);
  return packet;
}

}  // namespace

void GamePlayer::SendReports() {
  // The car stands in the tuning garage, high above the street.
  if (playerUI->isTuningGarage()) return;
  const bool isDue = HasPassed(kReportInterval, lastTimeSendData);
  if (isDue) {
    lastTimeSendData = Time::Now();
    if (InCar()) return network->Send(ServerAction::SendCarTransform, CarSample(*this));
    network->Send(ServerAction::SendPlayerTransform, Sample(*this, *transform_PlayerController)
                                                         .addBool(animator->IsInState(CharacterStates::kGestures))
                                                         .addBool(characterInput->IsAFK()));
  }
  // A parked car's report keeps out of the steps that carry the player's, unless it is overdue.
  if (IsCar() && !InCar() && HasPassed(isDue ? 2 * kParkedInterval : kParkedInterval, lastTimeSendDataCar)) {
    lastTimeSendDataCar = Time::Now();
    network->Send(ServerAction::SendCarTransform, CarSample(*this));
  }
}

}  // namespace Velmora
