/*
 * Shows a value as lit cells and, where there is a label, as text such as "3/5". SetMaxValue adds
 * or destroys cells until their number fits, and SetValue lights them from the left. The builder
 * makes the template cell that the others are copied from.
 */
#include "uikit/widgets/cells_progress_bar.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"

namespace Velmora {

void Cell::SetValue(bool on) {
  _enabled->SetActive(on);
  _disabled->SetActive(!on);
}

void CellsProgressBar::SetMaxValue(int maxValue) {
  _maxValue = maxValue;
  while (std::ssize(_cells) < maxValue) {
    _cells.emplace_back(Instantiate(*_cellPrefab, {.parent = &GetObject(), .active = true}));
  }
  // A negative maximum counts as zero here, so the loop ends at an empty row.
  for (; std::ssize(_cells) > std::max(maxValue, 0); _cells.pop_back()) DestroyNow(_cells.back()->GetObject());
  UpdateText();
}

void CellsProgressBar::SetValue(int value) {
  _value = value;
  // A value of 3 lights cells 0 to 2; one above the number of cells lights them all.
  for (int i = 0; i < std::ssize(_cells); ++i) _cells[i]->SetValue(i < value);
  UpdateText();
}

void CellsProgressBar::UpdateText() {
  if (_valueText) _valueText->SetText(Format("{0}/{1}", _value, _maxValue));
}

CellsProgressBar& BuildCellsProgressBar(ui::Node parent, std::string name) {
  const auto row = ui::Row(parent, std::move(name)).Gap(4);
  // The template stays hidden and is not counted in _cells; its copies are switched on as they are
  // made.
  const auto cell = ui::Stack(row, "Cell").Height(10).MinWidth(10).Grow().Hidden();
  auto& bar = row.Add<CellsProgressBar>();
  bar._cellPrefab = cell.Add<Cell>();
  bar._cellPrefab->_enabled = ui::Shape(cell, "On", ui::Theme::kAccent).Round().Hidden();
  bar._cellPrefab->_disabled = ui::Shape(cell, "Off", ui::Theme::Track(parent->IsOnDark())).Round();
  return bar;
}

}  // namespace Velmora
