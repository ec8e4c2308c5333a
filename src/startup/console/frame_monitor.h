#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// An overlay with the frame rate and the memory in use, which only the log console switches on.
class FrameMonitor : public Component {
 public:
  // Switched off, as a root of the scene that is being built.
  static Object& Build();

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<ui::Label> _text;
  Stopwatch _sample;
  int _frames = 0;  // in this sample
};

}  // namespace Velmora
