/*
 * Holds an on/off state and draws it as a switch, checkbox or radio mark. Taps and calls from code
 * change `_on` through Set, which also switches off the others in the group. OnFrame moves
 * `_shown` after it, and Paint blends the mark by `_shown`.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/core/time.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/theme.h"

namespace Velmora::ui {
namespace {

constexpr float kSwitchSeconds = 0.12f;
constexpr Vec2 kSwitchSize{58, 34};
constexpr Vec2 kCheckboxSize{30, 30};

}  // namespace

void ToggleGroup::Add(Toggle& toggle) {
  _toggles.push_back(toggle);
  toggle._group = this;
}

Toggle::Toggle(Look look) : _look(look) { SetColor(kClear); }

Vec2 Toggle::MarkSize() const { return _look == Look::Switch ? kSwitchSize : kCheckboxSize; }

// A full change takes 0.12 seconds.
void Toggle::OnFrame() { _shown = MoveTowards(_shown, _on, Time::Delta() / kSwitchSeconds); }

void Toggle::Paint(Painter& painter) {
  Control::Paint(painter);
  const Vec2 corner(LocalBox().min.x, LocalBox().Center().y - MarkSize().y / 2);
  const Box mark{corner, corner + MarkSize()};
  const Color track = Theme::Track(IsOnDark());
  if (_look == Look::Switch) {
    painter.Shape(mark, kRound, Lerp(track, Theme::kAccent, _shown));
    // The knob travels 58 - 34 = 24 units.
    const Vec2 knob = corner + Vec2(SmoothStep(0, 1, _shown) * (kSwitchSize.x - kSwitchSize.y), 0);
    return painter.Shape(Box{knob, knob + kSwitchSize.y}.Grown(-4), kRound, kWhite);
  }
  const float rounding = _look == Look::Radio ? kRound : 8;
  painter.Border(mark, rounding, 2, track.WithAlpha(track.a * (1 - _shown)));
  painter.Shape(mark, rounding, Theme::kAccent.WithAlpha(_shown));
  if (_look == Look::Radio) return painter.Shape(mark.Grown(-9), kRound, kWhite.WithAlpha(_shown));
  Sprite::Icon("check").Paint(painter, mark.Grown(-3), Sprite::Fit::Contain, kWhite.WithAlpha(_shown));
}

void Toggle::OnTap(const PointerEvent&) {
  // In a group, a tap on the toggle that is on does nothing unless `allowsNone` is set.
  if (!_on || !_group || _group->allowsNone) SetOn(!_on);
}

void Toggle::Set(bool on, bool raises) {
  if (on == _on) return;
  _on = on;
  if (on && _group) {
    // Loops over a copy, because a listener may add to the group meanwhile. The others are
    // switched off before this toggle raises its own event.
    for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
      if (other && other.Get() != this) other->Set(false, raises);
    }
  }
  if (raises) OnChanged(on);
}

}  // namespace Velmora::ui
