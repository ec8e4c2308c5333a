/*
 * Moves the object at a pick-up point and switches points on and off. Both setters go through
 * Body(), which looks for the RigidBody once, whichever setter runs first.
 */
#include "jobs/errands/work_one_time.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "navigation/map/icon.h"

namespace Velmora {

RigidBody* WorkOneTime_GameObject::Body() {
  // The flag is set even when no body is found, so an object without one is not searched again.
  if (!std::exchange(_isRigidbodyLooked, true)) _rigidbody = GetObject().Get<RigidBody>();
  return _rigidbody.Get();
}

void WorkOneTime_GameObject::SetPosition(Vec3 position) {
  RigidBody* body = Body();
  GetObject().SetPosition(position);
  // A body that kept its old velocity would drift away from the new place.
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
  // The object is only hidden here; `go` and isActive stay set until WorldWorksOneTime::Visit
  // finds the point disabled and returns the object to its pool.
  if (at.go) at.go->GetObject().SetActive(false);
  if (at.rectTransformMiniMap) at.rectTransformMiniMap->GetObject().SetActive(false);
}

}  // namespace Velmora
