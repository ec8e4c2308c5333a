/*
 * Shows the chosen option as the control's text and, on a tap, builds a list on a canvas of its
 * own with a row for each option. Tapping a row closes the list and sets the value, which raises
 * OnChanged if it differs. The list also closes when its canvas is clicked, when the options are
 * replaced and when the control is disabled.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/ui/kit/controls.h"
#include "engine/ui/kit/layout.h"

namespace Velmora::ui {
namespace {

constexpr float kListMargin = 6;
constexpr float kTallestList = 400;

/// Below the control or above it, wherever there is more room.
void PlaceBeside(Element& list, const Element& control, Vec2 screen) {
  const Box pixels = control.ScreenBox();
  const Box box{pixels.min / Canvas::ScreenScale(), pixels.max / Canvas::ScreenScale()};
  const float roomAbove = screen.y - box.max.y;
  // The list opens below if it fits there or if there is no more room above. A list needing 212
  // units, with 150 below and 500 above, opens above; with only 100 above it opens below and is
  // cut to 138.
  const bool below = box.min.y >= std::min(roomAbove, list.Height(box.Size().x).wanted + 2 * kListMargin);
  Node(list)
      .At(Anchor::kBottomLeft, {box.min.x, below ? box.min.y - kListMargin : box.max.y + kListMargin})
      .Pivot({0, below})
      .Width(box.Size().x)
      .MaxHeight(std::min((below ? box.min.y : roomAbove) - 2 * kListMargin, kTallestList));
}

}  // namespace

void Dropdown::SetOptions(std::vector<Words> options) {
  Close();
  _options = std::move(options);
  SetValueSilently(_value);
}

void Dropdown::SetValue(int value) {
  const int before = _value;
  SetValueSilently(value);
  if (_value != before) OnChanged(_value);
}

void Dropdown::SetValueSilently(int value) {
  // With no options the value is 0.
  _value = std::clamp(value, 0, std::max(OptionCount() - 1, 0));
  if (label) SetText(_options.empty() ? Words() : _options[_value]);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::OnTap(const PointerEvent&) {
  if (_list || _options.empty()) return;
  const auto canvas = ScreenCanvas(GetObject(), "List", Order::kDropdownList);
  _list = canvas;
  canvas->Pointer().OnClick.Subscribe(this, &Dropdown::Close);

  const auto frame = Card(canvas).Padding(kListMargin).Shadow();
  const auto rows = Scroll(frame, "Options").Gap(2);
  Ref<Element> chosen;
  for (int index = 0; index < OptionCount(); ++index) {
    const auto row = MenuItem(rows, "Option" + std::to_string(index), _options[index]);
    row->SetSelected(index == _value);
    if (index == _value) chosen = row;
    row->OnClick.Subscribe(this, [this, index] {
      Close();
      SetValue(index);
    });
  }
  // PlaceBeside reads the canvas size, so the layout has to come first.
  canvas->LayOutNow();
  PlaceBeside(*frame, *this, canvas->Size());
  rows.view->ScrollIntoView(*chosen);
}

void Dropdown::Close() {
  // The reference is cleared before the list is taken down, so a nested call finds nothing to
  // close.
  if (Object* list = std::exchange(_list, nullptr).Get()) {
    list->Require<Canvas>().SetEnabled(false);
    Destroy(*list);
  }
}

}  // namespace Velmora::ui
