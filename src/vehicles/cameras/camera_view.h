#pragma once

#include "engine/core/math.h"

namespace Velmora {

class Object;

// A followed vehicle, the player's own or another's, as the cameras see it.
struct CameraSubject {
  const Object* object = nullptr;
  Vec3 velocity;       // m/s, in scene space
  Vec3 focus;          // the point to look at, in scene space
  float distance = 0;  // m from which the whole vehicle is seen well
};

// Where a camera is to be, in scene space.
struct CameraView {
  static CameraView LookingAt(Vec3 position, Vec3 target, float fieldOfView) {
    return {position, LookRotation(target - position), fieldOfView};
  }

  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

}  // namespace Velmora
