/*
 * Takes the local player through sitting down and getting up. The request only remembers the seat;
 * the server's grant marks it as occupied, stores where the character stood and locks the
 * controls, and from then on each frame pins the character to the seat. A current seat that is
 * occupied is therefore what counts as sitting. Messages about other players go through the
 * RemoteSeats registry, which knows their seats.
 */
#include "characters/seats/seats_controller.h"

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "characters/movement/character_motor.h"
#include "characters/seats/remote_seats.h"
#include "characters/seats/seat.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/feature_codes.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

namespace Parameters = CharacterAnimationParameters;

}  // namespace

SeatsController::SeatsController(Player& player) : _player(player) {}

void SeatsController::SitDown(Seat& seat) {
  if (!_player->isLoadPlayerProcess) return;
  currentSeat = seat;
  _player->network->Send(ServerAction::Seats,
                         PacketWriteRequest().addByte(static_cast<uint8_t>(SeatsRequest::SitDown)).addInt(seat.Id()));
}

void SeatsController::GetUp() {
  if (!_player->isLoadPlayerProcess) return;
  _player->network->Send(ServerAction::Seats, PacketWriteRequest().addByte(static_cast<uint8_t>(SeatsRequest::GetUp)));
  if (!currentSeat) return;
  // A seat that was asked for and never granted leaves the character where it stands.
  const bool wasGranted = currentSeat->IsOccupied();
  const Ref<Seat> seat = std::exchange(currentSeat, nullptr);
  // `lastPosition` is written only by a grant, so without one it could send the character back to
  // an older spot.
  if (!wasGranted) return;
  seat->IsOccupied(false);
  ResetInputs();
  _player->transform_PlayerController->SetPosition(lastPosition);
  _player->IsTeleporting = true;
}

bool SeatsController::IsSitting() const { return currentSeat && currentSeat->IsOccupied(); }

void SeatsController::OnFrame() {
  // Repeated each frame, so that the character follows a seat that moves.
  if (IsSitting()) PinToSeat();
}

void SeatsController::PinToSeat() {
  const Object& seat = currentSeat->GetObject();
  _player->transform_PlayerController->SetPose(seat.Position(), seat.Rotation());
}

// Undoes BlockInputs step by step: a lock added there needs its release here.
void SeatsController::ResetInputs() {
  CharacterInput& input = *_player->characterInput;
  input.EnsureCharacterController();
  input.SetLockBasicInput(false);
  CharacterMotor& motor = input.Motor();
  motor.UnlockMovement();
  motor.disableCheckGround = false;
  if (motor.body) motor.body->SetKinematic(false);
  if (_player->animator) _player->animator->SetFloat(Parameters::SeatPose, 0);
}

void SeatsController::BlockInputs() {
  // The player may have got up while ChangeSkinBlockInputs was waiting.
  if (!currentSeat) return;
  CharacterInput& input = *_player->characterInput;
  input.SetLockBasicInput(true);
  CharacterMotor& motor = input.Motor();
  motor.LockMovement();
  motor.disableCheckGround = true;
  // A kinematic body is not moved by gravity or forces, which would otherwise pull against the
  // pinned pose.
  if (motor.body) motor.body->SetKinematic(true);
  if (_player->animator) _player->animator->SetFloat(Parameters::SeatPose, static_cast<float>(currentSeat->Pose()));
  PinToSeat();
}

Routine SeatsController::ChangeSkinBlockInputs() {
  // Looks the parts up again on each try, since they may appear in different frames. The input is
  // tested before its motor is used.
  auto ready = [this] {
    const Ref<CharacterInput>& input = _player->characterInput;
    return input && _player->animator && input->Motor().body;
  };
  while (!ready()) co_await NextFrame();
  BlockInputs();
}

void SeatsController::SitDown(PacketReadRequest& packet) {
  const int seatId = packet.getInt();
  packet.getBool();  // carries nothing for the client
  // Drops a grant that no longer fits. If the player asked for seat 3, got up and asked for seat
  // 5, a late grant of 3 changes nothing.
  if (!currentSeat || currentSeat->Id() != seatId || currentSeat->IsOccupied()) return;
  // Must be stored before BlockInputs, which moves the character onto the seat.
  lastPosition = _player->transform_PlayerController->Position();
  currentSeat->IsOccupied(true);
  BlockInputs();
}

// The avatar takes the seat itself, once it is shown and no interior is loading.
void SeatsController::RemotePlayerSitDown(PacketReadRequest& packet) {
  const int playerId = packet.getInt();
  const int seatId = packet.getInt();
  const bool isOutside = packet.getBool();
  if (const Ref<RemoteSeats> remote = _player->Find<RemoteSeats>()) remote->SitDownRemote(playerId, seatId, isOutside);
}

void SeatsController::RemotePlayerGetUp(PacketReadRequest& packet) {
  // Read in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const int playerId = packet.getInt();
  GetUp(playerId, packet.getBool());
}

void SeatsController::GetUp(int playerId, bool isOutside) {
  const Ref<RemoteSeats> remote = _player->Find<RemoteSeats>();
  const std::optional<int> seatId = remote ? remote->GetUpRemote(playerId, isOutside) : std::nullopt;
  // An answer of -1 passes this test, but then matches no seat as long as ids start from zero.
  if (!seatId) return;
  if (InteriorSeats* seats = SeatsOf(isOutside)) seats->GetUp(*seatId);
}

// An interior's seats are there only while the player is inside it.
InteriorSeats* SeatsController::SeatsOf(bool isOutside) const {
  if (isOutside) return _player->_worldSeats.Get();
  InteriorSeats& current = _player->CurrentSeats();
  // CurrentSeats giving the outdoor set means that there is no interior whose seats could be
  // freed.
  return &current == _player->_worldSeats.Get() ? nullptr : &current;
}

}  // namespace Velmora
