#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class RigidBody;

// The change of velocity per step that turns back a boat leaving the sailing area. Both are in world space.
Vec3 SailingAreaPush(Vec3 position, Vec3 velocity);

// Keeps a hull afloat on the waves, slows it in the water and holds it within the sailing area.
// The coefficients are changes of velocity per fixed step, at full immersion.
class ArchimedWater : public Component {
 public:
  Ref<RigidBody> rigid;
  float hightBoat = 1;  // m; fully immersed when the water stands half of it above the origin
  float coefficient = 1;
  float coefficient_drag = 1;
  float coefficient_drag_side = 1;
  float coefficient_drag_down = 1;
  Vec3 coefficient_angularDrag_2{0.98f, 0.95f, 0.98f};           // share of the turn rate kept, at rest
  Vec3 coefficient_angularDrag_speed_coeff_1{4000, 1000, 4000};  // squared speed at which that is halved
  std::vector<Vec3> pointsForce;                                 // in the hull's space

  float inWater = 0;  // m, up to hightBoat

  void OnFixedStep() override;

 private:
  float Immersion(float waterHeight, Vec3 point) const;
  void ApplyDrag();
  void ApplyBuoyancy(float waterHeight);
  void DampTurning();
};

}  // namespace Velmora
