/*
 * Lets job markers notice the local player, and animates trees that fall and saplings that grow.
 * An ordinary marker waits for a collider to enter its trigger and passes itself to PlayerWorks; a
 * quest point and a checkpoint ignore the trigger and measure the distance instead, one in the
 * frame step and the other in the fixed step. The two animations keep a start time, negative while
 * idle, and work out the pose from the time elapsed.
 */
#include "jobs/work_objects.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "jobs/player_works.h"
#include "jobs/races/races.h"
#include "player/player.h"

namespace Velmora {

bool IsLocalCharacter(const Player& player, const Collider& other) {
  return player.transform_PlayerController && &other.GetObject() == player.transform_PlayerController.Get();
}

void Waypoint::OnWake() {
  if (auto* zone = GetObject().Get<Collider>()) zone->OnTriggerEnter.Subscribe(this, &Waypoint::Enter);
}

// A step that leaves its point shown runs again on the next frame, as the script expects.
void Waypoint::OnFrame() {
  if (!isQuest || !player || !player->quests) return;
  const Ref<Object> here = player->GetTransformPlayer();
  if (here && Distance(here->Position(), GetObject().Position()) < distance) player->quests->GetEvent(questEventId);
}

void Waypoint::OnFixedStep() {
  if (!isRace || !player) return;
  const Ref<Object> body = player->GetTransformPlayer();
  if (!body || Distance(body->Position(), GetObject().Position()) >= distance) return;
  if (const Ref<Races> races = player->Find<Races>()) races->GetWaypoint();
}

void Waypoint::Enter(Collider& other) {
  if (isQuest || isRace) return;
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(*player, other)) return;
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->EnterColliderWaypointEvent(*this);
}

void Felling::Fell(float delay, Vec3 from) {
  _fallStart = Time::Now() + std::max(0.0f, delay);
  Vec3 away = GetObject().Position() - from;
  away.y = 0;
  // With `from` straight above, below or at the tree there is no direction left to normalize, so
  // it falls the way the object faces.
  if (Length(away) < 0.01f) away = GetObject().Forward();
  // It turns about the horizontal axis square to the way it falls.
  _axis = Normalized(glm::cross(kUp, Normalized(away)));
}

void Felling::OnEnable() {
  _trunk = GetObject().FindDescendant("Trunk");
  _fallStart = -1;
  if (_trunk) _trunk->SetLocalRotation({1, 0, 0, 0});
}

void Felling::OnFrame() {
  if (_fallStart < 0 || !_trunk) return;
  // Until the delay is over the quotient is negative and clamps to 0, so the trunk stays upright;
  // 0.55 s into the fall t is 0.5 and the angle 88 * 0.25 = 22.
  const float t = std::clamp(static_cast<float>((Time::Now() - _fallStart) / kFallSeconds), 0.0f, 1.0f);
  // It leans slowly, then drops: the angle grows with the square of the time.
  const Vec3 localAxis = GetObject().DirectionToLocal(_axis);
  _trunk->SetLocalRotation(AngleAxis(88 * t * t, localAxis));
}

void Sprouting::Sprout() {
  _start = Time::Now();
  GetObject().SetLocalScale(Vec3(0.05f));
}

void Sprouting::OnFrame() {
  if (_start < 0) return;
  const float t = std::clamp(static_cast<float>((Time::Now() - _start) / kGrowSeconds), 0.0f, 1.0f);
  // Growth is quick at first and eases out: at half time the scale is 0.05 + 0.95 * 0.75 = 0.7625.
  GetObject().SetLocalScale(Vec3(0.05f + 0.95f * (1 - (1 - t) * (1 - t))));
  if (t >= 1) _start = -1;
}

}  // namespace Velmora
