#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Map;

// The zoom of the full map, by the mouse wheel and by pinching, about the point under the cursor or the fingers.
// Zoom is the content's scale.
class ZoomMap : public Component {
 public:
  float CurrentZoom() const;
  // 1 at the smallest zoom, 0 at the largest.
  float ZoomProgress() const;
  void Zoom(float increment, Vec2 screenPosition);

  float _zoomSpeed = 0.05f;  // per pixel of a pinch, squared in
  float _maxZoom = 1;        // where a pixel of the picture is two units wide, and still looks sharp
  float _wheelStep = 0.1f;   // zoom per notch of the wheel
  Ref<Map> map;
  Ref<ui::Element> _content;
  Ref<ui::Element> _surface;  // takes the wheel

  Event<> OnChangeZoom;

 private:
  void OnWake() override;
  void OnFrame() override;

  float _initialDistance = -1;  // pixels between two fingers; -1 none
};

}  // namespace Velmora
