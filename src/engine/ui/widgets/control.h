#pragma once

#include "engine/ui/image.h"

namespace Velmora::ui {

/// The base of what a player operates. It is its own background, and fades while it is not interactable.
class Control : public Image {
 public:
  bool IsPressed() const { return *_presses > 0; }
  bool IsHovered() const { return *_hovered; }

  bool fadesWhenDisabled = true;

  void OnDisable() override;
  void Paint(Painter& painter) override;
  bool Takes(Gesture gesture) const override { return gesture == Gesture::Press || Image::Takes(gesture); }
  void HandlePointer(PointerAction action, const PointerEvent& event) override;

 protected:
  /// A press and release of a finger or the left button.
  virtual void OnTap(const PointerEvent&) {}
  /// Lightens or darkens the background under the mouse and under a press.
  void PaintHighlight(Painter& painter) const;

 private:
  Fresh<int> _presses;
  Fresh<bool> _hovered;
};

}  // namespace Velmora::ui
