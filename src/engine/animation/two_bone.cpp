#include "engine/animation/two_bone.h"

namespace Velmora {

Vec3 PlaceMiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend) {
  constexpr float kSlack = 0.001f;  // a limb that is quite straight or quite folded has no bend plane
  const Vec3 along = Normalized(target - root);
  const float distance = Clamp(Distance(root, target), std::abs(upperLength - lowerLength) * (1 + kSlack),
                               (upperLength + lowerLength) * (1 - kSlack));
  const Vec3 reach = along * distance;
  const Vec3 outwards = Normalized(glm::cross(reach, glm::cross(bend, reach)));
  const float run = (Square(upperLength) + Square(distance) - Square(lowerLength)) / (2 * distance);
  return root + along * run + outwards * std::sqrt(Square(upperLength) - Square(run));
}

}  // namespace Velmora
