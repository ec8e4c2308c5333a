/*
 * Maps a number in a range to a point along a track and back. HandlePoint gives the place for a
 * value, Paint draws the fill and the knob there, and HandlePointer inverts the same mapping to
 * set the value under the pointer. The bool `vertical` doubles as an axis index: [vertical] is
 * along the track and [!vertical] across it.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/core/math.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

constexpr float kHandleRadius = 14;
constexpr float kTrackWidth = 8;

}  // namespace

Slider::Slider(Look look) : fillColor(Theme::kAccent), _look(look) {
  SetColor(kClear);
  fadesWhenDisabled = look == Look::Handle;
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) OnChanged(_value);
}

void Slider::SetValueSilently(float value) {
  // NaN differs even from itself, so a stored one would make SetValue raise OnChanged on each
  // call.
  if (std::isnan(value)) value = _min;
  _value = Clamp(_wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, _min, _max);
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  _min = min;
  _max = max;
  _wholeNumbers = wholeNumbers;
  // OnChanged is raised if the new range moves the value.
  SetValue(_value);
}

Vec2 Slider::HandlePoint(float value) const {
  // The travel stops a handle's radius short of each end, so the knob stays inside. On a slider
  // 228 long from 0, with a range of 0 to 10, the value 2.5 lies at 14 + 200 / 4 = 64.
  const Box travel = LocalBox().Grown(_look == Look::Handle ? -kHandleRadius : 0);
  Vec2 point = travel.Center();
  point[vertical] = Lerp(travel.min[vertical], travel.max[vertical], InverseLerp(_min, _max, value));
  return point;
}

void Slider::Paint(Painter& painter) {
  Control::Paint(painter);
  const Vec2 handle = HandlePoint(_value);
  Box track = LocalBox();
  if (_look == Look::Bar) return PaintBar(painter, track, handle[vertical]);

  track.min[!vertical] = handle[!vertical] - kTrackWidth / 2;
  track.max[!vertical] = handle[!vertical] + kTrackWidth / 2;
  PaintBar(painter, track, handle[vertical]);
  const Box knob = Box{handle, handle}.Grown(kHandleRadius);
  if (IsPressed()) painter.Shape(knob.Grown(6), kRound, fillColor.WithAlpha(0.2f));
  painter.Shape(knob, kRound, fillColor);
  painter.Shape(knob.Grown(-4), kRound, kWhite);
}

void Slider::HandlePointer(PointerAction action, const PointerEvent& event) {
  Control::HandlePointer(action, event);
  if (action != PointerAction::Down && action != PointerAction::Drag) return;
  const float along = ScreenToLocal(event.position)[vertical];
  SetValue(Lerp(_min, _max, InverseLerp(HandlePoint(_min)[vertical], HandlePoint(_max)[vertical], along)));
}

void Slider::PaintBar(Painter& painter, const Box& track, float filledTo) const {
  painter.Shape(track, kRound, Theme::Track(IsOnDark()));
  // The fill keeps its round ends, and slides out of the track's start while it is shorter than they are.
  Box filled = track;
  filled.max[vertical] = filledTo;
  // On a track 8 thick starting at 0, a fill up to 3 runs from -5 to 3, and the clip hides what
  // lies before 0.
  filled.min[vertical] = std::min(track.min[vertical], filledTo - track.Size()[!vertical]);
  const Painter::State state = painter.Save();
  if (filled.min != track.min) painter.Clip(track, kRound);
  if (filledTo > track.min[vertical]) painter.Shape(filled, kRound, fillColor);
  painter.Restore(state);
}

}  // namespace Velmora::ui
