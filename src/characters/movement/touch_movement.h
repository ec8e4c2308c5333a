#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

// What the on-screen stick and buttons ask of the character.
class TouchMovement : public Component {
 public:
  Vec2 stick;  // each axis -1..1; y is away from the camera
  bool run = false;
  bool jump = false;  // stays set until the character has read it

 private:
  void OnDisable() override {
    stick = {};
    jump = false;
  }
};

}  // namespace Velmora
