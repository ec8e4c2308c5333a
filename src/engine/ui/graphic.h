#pragma once

#include "engine/core/color.h"
#include "engine/ui/element.h"

namespace Velmora::ui {

/// An element that is drawn in a colour: an image or a label.
class Graphic : public Element {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  Color _color = kWhite;
};

}  // namespace Velmora::ui
