#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// The screen after a lost connection: it counts down, and then starts over.
class RestartScene : public Component {
 public:
  // As a root of the scene that is being built.
  static void Build();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<ui::Label> _text;
  double _timeStart = 0;  // frame clock
};

}  // namespace Velmora
