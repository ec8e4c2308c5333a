/*
 * Runs the furniture side of sitting. A group's trigger offers the action button, a press picks a
 * free seat and hands it to the player's SeatsController, and the seat's Changed event later
 * brings the result back to the group, which switches its colliders and renews the offer. Seats
 * are marked as taken elsewhere, not by the press itself.
 */
#include "characters/seats/seat.h"

#include "characters/seats/seats_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/action_button.h"

namespace Velmora {

void Seat::IsOccupied(bool occupied) {
  // Setting the same state twice must not shift the furniture twice.
  if (occupied == _isOccupied) return;
  _isOccupied = occupied;
  if (isMovedObject && movedTransform) {
    // The offset is turned into scene space on each call, so the object returns to its old place
    // only if it has not been rotated in between.
    const Vec3 aside = movedTransform->DirectionToWorld(offset);
    movedTransform->Translate(occupied ? aside : -aside);
  }
  Changed();
}

void SeatGroup::OnStart() {
  for (const Ref<Seat>& seat : places) seat->Changed.Subscribe(this, &SeatGroup::OnSitDown);
  if (auto* trigger = GetObject().Get<Collider>()) {
    trigger->OnTriggerEnter.Subscribe(this, &SeatGroup::EnterZone);
    trigger->OnTriggerExit.Subscribe(this, &SeatGroup::LeaveZone);
  }
}

void SeatGroup::OnDisable() {
  // The action button is hidden only by a group that has an offer on it.
  if (!_isOffered) return;
  _isOffered = false;
  if (const Ref<Player> player = Player::instance()) player->playerUI->_actionButton->Hide();
}

void SeatGroup::Interact() {
  const Ref<Player> player = Player::instance();
  InteriorSeats& seats = player->CurrentSeats();
  if (!seats.CanSit()) return;
  // The cool-down starts even if every seat then proves to be taken.
  seats.SetTimer();
  if (!currentSeat) {
    std::vector<Ref<Seat>> free;
    for (const Ref<Seat>& seat : places) {
      if (!seat->IsOccupied()) free.push_back(seat);
    }
    if (free.empty()) return;
    // Chosen before the server has answered, so the button already offers to get up and a second
    // press withdraws the request.
    currentSeat = Random::Shared().Pick(free);
    player->SeatsController->SitDown(*currentSeat);
  } else {
    player->SeatsController->GetUp();
    // Freeing a granted seat has already cleared this through OnSitDown. A seat that was never
    // granted raises no event, so it is cleared here.
    currentSeat = nullptr;
  }
  Offer();
}

Ref<Seat> SeatGroup::GetSeatById(int id) const {
  for (const Ref<Seat>& seat : places) {
    if (seat->Id() == id) return seat;
  }
  return nullptr;
}

void SeatGroup::OnSitDown() {
  if (!currentSeat) return;
  const bool sitting = currentSeat->IsOccupied();
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(!sitting);
  if (!sitting) currentSeat = nullptr;
  if (_isOffered) Offer();
}

bool SeatGroup::IsLocalCharacter(const Collider& other) const {
  const Ref<Player> player = Player::instance();
  return player && player->transform_PlayerController && &other.GetObject() == player->transform_PlayerController.Get();
}

void SeatGroup::EnterZone(Collider& other) {
  if (!IsLocalCharacter(other)) return;
  _isOffered = true;
  Offer();
}

void SeatGroup::LeaveZone(Collider& other) {
  if (!IsLocalCharacter(other) || !_isOffered) return;
  _isOffered = false;
  Player::instance()->playerUI->_actionButton->Hide();
}

// The offer says what a press would do.
void SeatGroup::Offer() {
  ActionButton& button = *Player::instance()->playerUI->_actionButton;
  button.Hide();
  if (currentSeat) return button.Show([this] { Interact(); }, Term("Seats/GetUp"), "directions_walk");
  button.Show([this] { Interact(); }, Term("Seats/Sit"), "event_seat");
}

void InteriorSeats::OnFrame() {
  // The timer starts at zero, so sitting becomes possible on the first frame.
  if (_canSit) return;
  _timer -= Time::Delta();
  if (_timer <= 0) _canSit = true;
}

void InteriorSeats::SetTimer() {
  _timer = Delay;
  _canSit = false;
}

Ref<Seat> InteriorSeats::GetSeatById(int id) const {
  for (const Ref<SeatGroup>& group : seatGroups) {
    // The first match wins, so ids must be unique across all groups of the interior.
    if (Ref<Seat> seat = group->GetSeatById(id)) return seat;
  }
  return nullptr;
}

SeatPose InteriorSeats::SitDown(int placeId, bool force) {
  if (placeId < 0) return SeatPose::None;
  const Ref<Seat> seat = GetSeatById(placeId);
  if (!seat || (seat->IsOccupied() && !force)) return SeatPose::None;
  // For a forced sitter on a taken seat this changes nothing, and the pose is still returned.
  seat->IsOccupied(true);
  return seat->Pose();
}

void InteriorSeats::GetUp(int placeId) {
  if (const Ref<Seat> seat = GetSeatById(placeId)) seat->IsOccupied(false);
}

}  // namespace Velmora
