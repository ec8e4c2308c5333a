#pragma once

#include "engine/ui/widgets/control.h"

namespace Velmora::ui {

/// A value in a range, shown as a track with a handle or as a plain bar.
class Slider : public Control {
 public:
  enum class Look : uint8_t {
    Handle,
    Bar,  ///< Fills its rectangle and takes no input.
  };

  explicit Slider(Look look = Look::Handle);

  Event<float> OnChanged;

  float Value() const { return _value; }
  /// Held within the range. Raises `OnChanged` on a real change.
  void SetValue(float value);
  void SetValueSilently(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  /// Sets the value again, so that it is held within the new range.
  void SetRange(float min, float max, bool wholeNumbers = false);
  /// Where the handle is for a value, in the slider's frame.
  Vec2 HandlePoint(float value) const;

  Color fillColor;
  bool vertical = false;  ///< The minimum is then at the bottom.

  void Paint(Painter& painter) override;
  bool Takes(Gesture gesture) const override { return _look == Look::Handle && gesture != Gesture::Wheel; }
  void HandlePointer(PointerAction action, const PointerEvent& event) override;

 private:
  void PaintBar(Painter& painter, const Box& track, float filledTo) const;

  Look _look;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  float _value = 0;
};

}  // namespace Velmora::ui
