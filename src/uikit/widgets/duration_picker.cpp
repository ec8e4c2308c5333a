/*
 * Opens a window with a number field and hands the chosen minutes to the callback given to Show.
 * The buttons work between Initialize and Dispose, which subscribe and unsubscribe them. Closing
 * the window calls nothing.
 */
#include "uikit/widgets/duration_picker.h"

#include "engine/core/text.h"
#include "engine/ui/kit.h"

namespace Velmora {

void DurationPicker::Initialize() {
  _pickButton->OnClick.Subscribe(this, &DurationPicker::Pick);
  _closeButton->OnClick.Subscribe(this, &DurationPicker::Hide);
}

void DurationPicker::Dispose() {
  _pickButton->OnClick.Unsubscribe(this);
  _closeButton->OnClick.Unsubscribe(this);
}

void DurationPicker::Show(std::function<void(std::chrono::minutes)> onPicked) {
  _durationInputField->SetText("");
  _onPicked = std::move(onPicked);
  Show();
}

void DurationPicker::Pick() {
  const int minutes = Text::ParseInt(_durationInputField->GetText()).value_or(0);
  // Text that does not parse counts as 0 and is turned away here as well.
  if (minutes <= 0) return;
  Hide();
  // The callback is moved out before it runs, so it is called once at most and may itself open the
  // picker again with a new one.
  if (const auto onPicked = std::exchange(_onPicked, nullptr)) onPicked(std::chrono::minutes(minutes));
}

DurationPicker& BuildDurationPicker(ui::Node parent, ui::Words title) {
  const auto window = ui::Window(parent, "DurationPicker", std::move(title), 480);
  auto& picker = window.root.Hidden().Add<DurationPicker>();
  picker._closeButton = window.close;
  picker._durationInputField = ui::NumberField(window, "Minutes", Term("Common/Minutes"));
  picker._pickButton = ui::PrimaryButton(window.footer, "Pick", Term("Common/Select"));
  return picker;
}

}  // namespace Velmora
