#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A round instrument: an arc and a needle that run clockwise along its rim, which leaves the middle for a figure.
class Gauge : public Component {
 public:
  // The scale is centred on the top and spans `sweep` degrees, with a tick every `tickAngle`; 0 for none.
  // What is added to the gauge's object afterwards stands in a centred column.
  static Gauge& Build(ui::Node parent, std::string name, float size, float sweep, float tickAngle = 0);

  // Degrees from the start of the scale.
  void SetNeedle(float angle);
  ui::Image& Arc() const { return *_arc; }

 private:
  Ref<ui::Image> _arc;
  Ref<ui::Element> _needle;
  float _sweep = 0;
};

}  // namespace Velmora
