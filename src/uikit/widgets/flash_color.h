#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// Pulses an image between two colours, to draw the eye. As a beacon it also turns and swells an element.
class FlashColor : public Component {
 public:
  FlashColor(Ref<ui::Image> image, Color colorStart, Color colorEnd)
      : image(image), colorStart(colorStart), colorEnd(colorEnd) {}

  Ref<ui::Image> image;
  Color colorStart;
  Color colorEnd;
  float speed = 2;  // radians a second
  float sdvig = 0;  // phase, radians

  bool isMigalka = false;  // a beacon
  Ref<ui::Element> rectTransformMigalka;
  float speedRotationMigalka = 2;  // degrees a second
  float scaleMigalka = 2;
  float speedScaleMigalka = 2;
  float sdvigScaleMigalka = 0;

 private:
  void OnFrame() override;
};

}  // namespace Velmora
