#include "jobs/errands/work_one_time.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "jobs/errands/errands.h"
#include "navigation/map/icon.h"
#include "places/interiors/interaction_detector.h"
#include "player/player.h"

namespace Velmora {
namespace {

bool IsLocalCharacter(const Collider& other) { return other.GetObject().Get<InteractionDetector>() != nullptr; }

Ref<Errands> TheErrands() {
  const Ref<Player> player = Player::instance();
  return player ? player->Find<Errands>() : nullptr;
}

}  // namespace

RigidBody* WorkOneTime_GameObject::Body() {
  if (!std::exchange(_isRigidbodyLooked, true)) _rigidbody = GetObject().Get<RigidBody>();
  return _rigidbody.Get();
}

void WorkOneTime_GameObject::SetPosition(Vec3 position) {
  RigidBody* body = Body();
  GetObject().SetPosition(position);
  if (body) body->SetVelocity(Vec3(0));
}

void WorkOneTime_GameObject::SetLocalRotation(Quat rotation) {
  const Object* parent = GetObject().Parent();
  if (Body()) {
    GetObject().SetRotation(parent ? parent->Rotation() * rotation : rotation);
  } else {
    GetObject().SetLocalRotation(rotation);
  }
}

void WorkOneTimeArea::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &WorkOneTimeArea::Enter);
  zone.OnTriggerExit.Subscribe(this, &WorkOneTimeArea::Exit);
}

void WorkOneTimeArea::Enter(Collider& other) {
  if (!IsLocalCharacter(other)) return;
  const Ref<Errands> errands = TheErrands();
  if (!errands) return;
  _isInside = true;
  errands->EnterLegacyInteractionArea(*this);
}

void WorkOneTimeArea::Exit(Collider& other) {
  if (IsLocalCharacter(other)) OnDisable();
}

// A point's object goes away under the player once the errand is taken, or when it streams out.
void WorkOneTimeArea::OnDisable() {
  if (!std::exchange(_isInside, false)) return;
  if (const Ref<Errands> errands = TheErrands()) errands->ExitLegacyInteractionArea();
}

WorkOneTime::WorkOneTime(const WorkOneTimeSite& site)
    : id(site.id),
      _mapIcon(IconTypeNamed(site.mapIcon)),
      title(site.title),
      zadanie(site.zadanie),
      warehousePoints(site.warehousePoints) {
  for (const MyTransform& point : site.workPoints) workPoints.push_back({point});
}

void WorkOneTime::EnablePoint(int point) {
  if (point < 0 || point >= std::ssize(workPoints)) return;
  WorkOneTimePoint& at = workPoints[point];
  at.isDisabled = false;
  if (at.rectTransformMiniMap) at.rectTransformMiniMap->GetObject().SetActive(true);
}

void WorkOneTime::DisablePoint(int point) {
  if (point < 0 || point >= std::ssize(workPoints)) return;
  WorkOneTimePoint& at = workPoints[point];
  at.isDisabled = true;
  if (at.go) at.go->GetObject().SetActive(false);
  if (at.rectTransformMiniMap) at.rectTransformMiniMap->GetObject().SetActive(false);
}

}  // namespace Velmora
