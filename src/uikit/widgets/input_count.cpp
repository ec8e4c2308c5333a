/*
 * Ties a number to a text field and two step buttons. Parse listens to the field, stores what it
 * reads and raises the event, while SetValue itself writes only the field's text.
 */
#include "uikit/widgets/input_count.h"

#include "engine/core/text.h"
#include "engine/ui/kit.h"

namespace Velmora {

void InputCount::OnWake() {
  // Reads the text that the field already holds, so _value agrees with it from the start.
  Parse(_inputField->GetText());
  _inputField->OnChanged.Subscribe(this, &InputCount::Parse);
  _increaseButton->OnClick.Subscribe(this, &InputCount::AddValue);
  _decreaseButton->OnClick.Subscribe(this, &InputCount::RemoveValue);
}

void InputCount::Parse(const std::string& text) {
  // Empty text and anything with a minus sign count as 0. Other text that is no number leaves the
  // old value and raises no event.
  const std::optional<int> value = text.empty() || text.find('-') != text.npos ? 0 : Text::ParseInt(text);
  if (!value) return;
  _value = *value;
  OnValueChangedEvent();
}

void InputCount::SetValue(int value) { _inputField->SetText(std::to_string(value)); }

void InputCount::AddValue() {
  // Stops at the largest int, since stepping past it would overflow.
  if (_value < std::numeric_limits<int>::max()) SetValue(++_value);
}

void InputCount::RemoveValue() { SetValue(_value = std::max(_value - 1, 0)); }

void InputFieldPreset::OnWake() {
  if (auto* button = GetObject().Get<ui::Button>()) {
    button->OnClick.Subscribe(this, [this] { _inputField->SetText(_value); });
  }
}

InputCount& BuildInputCount(ui::Node parent, std::string name) {
  // Hidden while it is built, because OnWake uses the field and both buttons, which are set only
  // further down.
  const auto row = ui::Row(parent, std::move(name)).Hidden();
  auto& count = row.Add<InputCount>();
  count._decreaseButton = ui::IconButton(row, "Minus", "remove");
  count._inputField = ui::NumberField(row, "Count").Grow();
  count._increaseButton = ui::IconButton(row, "Plus", "add");
  row->SetActive(true);
  return count;
}

}  // namespace Velmora
