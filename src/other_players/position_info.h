#pragma once

#include "engine/core/math.h"

namespace Velmora {

// One timed sample of another player or car, recycled through the registry's pool.
struct PositionInfo {
  // Each angle on its own: 360 or more loses 360 once, then 0 or less gains 360 once. So 0 becomes 360, -30 becomes
  // 330 and 370 becomes 10.
  static Vec3 FixRotations(Vec3 euler);

  double time = 0;  // synchronised server time, seconds
  Vec3 pos;         // scene space
  Quat rot;
  Vec3 rot_vect3;  // the Euler angles, fixed as above (cars)

  // A truck's trailer, in the truck's frame.
  bool is_pos_2 = false;
  Vec3 pos_2;
  Quat rot_2;

  bool isLoadObject = false;  // the load is shown
  int LoadObjectId = 0;

  // A race car's.
  bool isRace = false;
  Vec3 rigidVelocity;         // m/s
  Vec3 rigidAngularVelocity;  // degrees per second
};

}  // namespace Velmora
