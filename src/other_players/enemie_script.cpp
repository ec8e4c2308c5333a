/*
 * Carries out what one remote character is told to do and sounds its steps. Setters write gesture
 * and seat numbers straight to the animator, while taking a seat runs as a routine that may wait
 * over many frames before it sets the pose. The helper components below the character are searched
 * for once and then kept. Each frame can play a footstep unless `_isTransport` is set, which
 * ResetSkin clears together with the seat pose.
 */
#include "other_players/enemie_script.h"

#include "characters/character_animation_parameters.h"
#include "characters/movement/footsteps.h"
#include "characters/rig/away_pose.h"
#include "characters/rig/character_skin.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "characters/seats/seat.h"
#include "characters/seats/seats_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"

namespace Velmora {
namespace {

namespace Parameters = CharacterAnimationParameters;

// A step is heard within this many metres of the local player, one for each metre walked.
constexpr float kHearingDistance = 20;
constexpr float kStride = 1;
constexpr double kStepTestInterval = 0.1;    // seconds
constexpr double kDistanceTestInterval = 1;  // seconds

template <class T>
T& FindOnce(Ref<T>& kept, const Object& root) {
  // The search runs only while nothing is kept, and its result is dereferenced at once, so the
  // component must exist under the root.
  if (!kept) kept = root.GetInChildren<T>(Search::All);
  return *kept;
}

}  // namespace

void EnemieScript::OnWake() { HandCargoChanger().SetAnimator(animator); }

void EnemieScript::SetGesture(int gestureType, int gestureIndex) {
  // Kind and index go in before the trigger, so whatever the trigger starts finds the new numbers.
  animator->SetFloat(Parameters::GestureType, static_cast<float>(gestureType));
  animator->SetFloat(Parameters::GestureIndex, static_cast<float>(gestureIndex));
  animator->SetTrigger(Parameters::OnGesture);
}

void EnemieScript::SetIsAFK(bool value) {
  ChangeAwayPose(_isAFK, value, *animator, HandItemChanger(), HandCargoChanger());
}

void EnemieScript::SetSeatPose(Velmora::SeatPose pose) {
  _seatPose = pose;
  animator->SetFloat(Parameters::SeatPose, static_cast<float>(pose));
}

void EnemieScript::TakeSeat(int seatId) {
  if (GetObject().IsShown()) StartRoutine(SeatPoseRoutine(seatId));
}

Routine EnemieScript::SeatPoseRoutine(int seatId) {
  const Ref<Player> player = Player::instance();
  while (player && player->_interiorChanger->IsLoading()) co_await NextFrame();
  // IsOutside is read after the wait, so a change made during loading still counts. Without a
  // player or a set of seats the character stands.
  InteriorSeats* seats = player ? player->SeatsController->SeatsOf(IsOutside) : nullptr;
  SetSeatPose(seats ? seats->SitDown(seatId, true) : SeatPose::None);
}

void EnemieScript::ResetSkin() {
  _isTransport = false;
  SetSeatPose(SeatPose::None);
}

void EnemieScript::ApplyDrivePoseOffset() {
  // The offset depends on the seat pose, so the pose must be set first. It replaces the local
  // placement, so repeated calls do not add up.
  const TransformState offset = Skin().GetDrivePoseOffset(_seatPose);
  GetObject().SetLocalPosition(offset.Position);
  GetObject().SetLocalEuler(offset.EulerAngles);
}

CharacterSkin& EnemieScript::Skin() { return FindOnce(_skin, GetObject()); }
HandItemChanger& EnemieScript::HandItemChanger() { return FindOnce(_handItemChanger, GetObject()); }
HatChanger& EnemieScript::HatChanger() { return FindOnce(_hatChanger, GetObject()); }
HandCargoChanger& EnemieScript::HandCargoChanger() { return FindOnce(_handCargoChanger, GetObject()); }

void EnemieScript::OnFrame() {
  if (!_isTransport) PlayFootsteps();
}

void EnemieScript::PlayFootsteps() {
  const double now = Time::Now();
  const Vec3 position = GetObject().Position();
  if (now > lastCheckPlayerDist + kDistanceTestInterval) {
    lastCheckPlayerDist = now;
    const Ref<Player> player = Player::instance();
    const Ref<Object> reference = player ? player->GetTransformPlayer() : nullptr;
    dist = reference ? Distance(reference->Position(), position) : kInfinity;
  }
  if (dist >= kHearingDistance || now <= lastCheck + kStepTestInterval) return;
  lastCheck = now;
  // `lastPos` moves only when a step is due, so short moves add up: at 0.4 m per test, the
  // distances 0.4 and 0.8 stay silent and 1.2 sounds.
  if (Distance(position, lastPos) < kStride) return;
  lastPos = position;
  if (const Ref<Footsteps> footsteps = Footsteps::Instance()) footsteps->defaultSurface.PlayRandomClip(position, 1);
}

}  // namespace Velmora
