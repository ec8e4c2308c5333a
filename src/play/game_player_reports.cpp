// The position reports, by which the server and the other players follow this one.

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "play/game_player.h"
#include "player/interval.h"
#include "player/player_ui.h"
#include "player/race_state.h"
#include "protocol/network.h"
#include "vehicles/car_player.h"
#include "vehicles/cargo/transport_cargos.h"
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

// After the pose comes what the vehicle tows or carries: a trailer's pose in the truck's frame, or whether a work
// vehicle's load is shown and the kind of cargo on it.
// A race car's carries its body's velocity and spin after the pose (m/s and rad/s), so that the others can run it on
// between samples.
PacketWriteRequest CarSample(const Player& player, bool isRace = false) {
  enum : uint8_t { kTrailer = 0, kLoadShown = 1, kLoadHidden = 2 };
  const Korvel_VehicleController& car = *player.car_Korvel;
  PacketWriteRequest packet = Sample(player, *player.car);
  if (isRace) {
    const bool moving = player.rigid && !player.rigid->IsKinematic();
    packet.addVec3(moving ? player.rigid->Velocity() : Vec3(0));
    packet.addVec3(moving ? player.rigid->AngularVelocity() : Vec3(0));
  }
  if (car.isAttachedTrailer) {
    const Object& trailer = car.attachedTrailer->GetObject();
    packet.addBool(true).addByte(kTrailer).addVec3(trailer.LocalPosition()).addVec3(trailer.LocalEuler());
  } else if (car.loadObject) {
    const int kind = car.TransportCargo ? car.TransportCargo->CurrentCargoTypeIndex() : 0;
    packet.addBool(true).addByte(car.loadObject->IsActive() ? kLoadShown : kLoadHidden);
    packet.addByte(static_cast<uint8_t>(std::clamp(kind, 0, 255)));
  } else {
    packet.addBool(false);
  }
  packet.addByte(player.carPlayer->GetTogglesState().Toggles);
  return packet;
}

}  // namespace

void GamePlayer::SendReports() {
  // The car stands in the tuning garage, high above the street.
  // Nor is the player anywhere for the others while the introductory quest runs.
  if (playerUI->isTuningGarage() || IsQuestRunning(*this)) return;
  const bool isDue = HasPassed(kReportInterval, lastTimeSendData);
  if (isDue) {
    lastTimeSendData = Time::Now();
    if (InCar()) {
      const Ref<RaceState> race = Find<RaceState>();
      if (race && race->inRaceReady) return network->Send(ServerAction::SendRaceCarTransform, CarSample(*this, true));
      return network->Send(ServerAction::SendCarTransform, CarSample(*this));
    }
    network->Send(ServerAction::SendPlayerTransform, Sample(*this, *GetTransformPlayer())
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
