#pragma once

#include <optional>

#include "vehicles/cameras/camera_view.h"

namespace Velmora {

// The place nearest to `wanted` from which scenery does not hide `focus`. It keeps clear of posts too, but comes no
// nearer to `focus` than `nearest` metres for them: a thin post hides little, and a camera pulled in would be in the
// car.
Vec3 Unoccluded(Vec3 focus, Vec3 wanted, float nearest = 0);

// Stands by the road ahead and zooms after the vehicle, then moves on when it has passed or is hidden.
class FixedCamera {
 public:
  CameraView Follow(const CameraSubject& subject);

 private:
  std::optional<Vec3> _position;
};

// Circles the vehicle in a series of slow shots.
class CinematicCamera {
 public:
  CameraView Follow(const CameraSubject& subject);

 private:
  float _seconds = 0;
};

}  // namespace Velmora
