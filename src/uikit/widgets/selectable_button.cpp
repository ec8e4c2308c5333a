/*
 * Passes clicks of the button on its object to its own event and colours the image and label; a
 * click by itself does not change the selection.
 */
#include "uikit/widgets/selectable_button.h"

#include "engine/ui/widgets/button.h"

namespace Velmora {

void SelectableButton::OnWake() {
  if (auto* button = GetObject().Get<ui::Button>()) button->OnClick.Subscribe(this, [this] { _event(); });
  // Paints the starting state, unselected unless Select came earlier.
  SetSelected(_isSelected);
}

void SelectableButton::SetSelected(bool selected) {
  _isSelected = selected;
  const Color color = selected ? _selectedColor : _unselectedColor;
  if (auto* image = GetObject().Get<ui::Image>()) image->SetColor(color);
  if (auto* text = GetObject().GetInChildren<ui::Label>(Search::All)) text->SetColor(color);
}

}  // namespace Velmora
