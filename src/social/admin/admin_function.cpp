/*
 * Connects a tool's popup to whichever of its three buttons are present and gives the tools
 * helpers for number fields. Initialize subscribes the buttons and Dispose undoes exactly that, so
 * the two belong in pairs.
 */
#include "social/admin/admin_function.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

namespace Velmora::UI::Admin {

void AdminFunction::Initialize() {
  // Accept is virtual, so the button runs the tool's own version of it.
  if (acceptButton) acceptButton->OnClick.Subscribe(this, [this] { Accept(); });
  if (cancelButton) cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
  if (closeButton) closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void AdminFunction::Dispose() {
  for (const Ref<ui::Button>& button : {acceptButton, cancelButton, closeButton}) {
    if (button) button->OnClick.Unsubscribe(this);
  }
}

void AdminFunction::ShowWithId(int) { Show(); }

// An absent field reads the same as one that does not parse, so callers need no check of their
// own.
std::optional<int> AdminFunction::Read(const Ref<ui::InputField>& field) {
  return field ? Text::ParseInt(Text::Trim(field->GetText())) : std::nullopt;
}

void AdminFunction::ShowWithIdIn(const Ref<ui::InputField>& field, int id) {
  field->SetText(fmt::format("{}", id));
  Show();
}

void AdminFunction::SetAcceptable(bool acceptable) {
  if (acceptButton) acceptButton->SetInteractable(acceptable);
}

}  // namespace Velmora::UI::Admin
