#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_style.h"

namespace Velmora {

class EnemieCanvasScript;
class Enemies;

// Keeps a crowd's nameplates apart on the screen: the nearer plate is read, and one that it would cover fades out
// until it stands clear again; then the near plates get their buttons.
class NameplateLayout : public Component {
 public:
  // With the plates, which have placed themselves by then; the name sorts it after them.
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  Ref<Enemies> enemies;

 private:
  struct Placed {
    EnemieCanvasScript* plate;
    float distance;  // metres from the camera
    ui::Box pixels;
  };

  void OnAfterFrame() override;

  // Kept from frame to frame, so that a crowd allocates nothing for its layout.
  Fresh<std::vector<Placed>> _plates;
  Fresh<std::vector<ui::Box>> _taken;
};

}  // namespace Velmora
