#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Velmora {

// A source of light; the sun and a spot shine along their object's +z. Only one sun counts, and it alone casts
// shadows. Lamps (points and spots) are paid for by the pixel: a surface takes the few that are nearest the camera.
class Light : public Component {
 public:
  enum class Kind { Sun, Point, Spot };

  explicit Light(Kind kind = Kind::Point) : kind(kind) {}

  // The running lights.
  static const std::vector<Light*>& All();

  void OnEnable() override;
  void OnDisable() override;

  Kind kind;
  Color color;
  float intensity = 1;
  float range = 10;        // metres; lamps
  float spotAngle = 60;    // degrees from edge to edge
  bool nightOnly = false;  // a lamp that comes on with the windows
};

}  // namespace Velmora
