/*
 * Fills a fixed set of labels in order; _currentIndex counts the cells written since the last
 * Clear.
 */
#include "uikit/text/text_column.h"

#include "engine/ui/label.h"

namespace Velmora {

void TextColumn::AddValue(const std::string& value) {
  if (_currentIndex < _cellsValues.size()) _cellsValues[_currentIndex++]->SetText(value);
}

void TextColumn::Clear(const std::string& value) {
  for (const Ref<ui::Label>& cell : _cellsValues) cell->SetText(value);
  _currentIndex = 0;
}

}  // namespace Velmora
