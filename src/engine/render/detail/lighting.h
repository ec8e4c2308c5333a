#pragma once

#include <vector>

#include "engine/render/detail/render_queue.h"

namespace Velmora {

class Camera;

// The light and the sky that one camera sees this frame.
struct Lighting {
  // A point or a spot light, as content/shaders/lighting.glsl reads it.
  struct Lamp {
    std::array<Vec4, 3> rows;
    Bounds reach;
    float distance;  // from the camera
  };

  explicit Lighting(const Camera& camera);
  // Finds the lamps that shine into the view, nearest first.
  void GatherLamps(const View& view);
  // The light on a white, upward face.
  Vec3 Brightness() const;

  Vec3 toSun = kUp;
  Vec3 sun;  // zero when none shines
  Vec3 ambientAbove;
  Vec3 ambientBelow;
  Vec3 zenith;
  Vec3 horizon;
  Vec3 halo;
  Color cloud;
  float night = 0;
  std::vector<Lamp> lamps;
};

}  // namespace Velmora
