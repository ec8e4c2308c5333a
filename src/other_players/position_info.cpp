/*
 * Wraps each Euler angle by at most one turn each way, so -400 becomes only -40.
 */
#include "other_players/position_info.h"

namespace Velmora {
namespace {

float FixRotation(float angle) {
  if (angle >= 360) angle -= 360;
  if (angle <= 0) angle += 360;
  return angle;
}

}  // namespace

Vec3 PositionInfo::FixRotations(Vec3 euler) {
  return {FixRotation(euler.x), FixRotation(euler.y), FixRotation(euler.z)};
}

}  // namespace Velmora
