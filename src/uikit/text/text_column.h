#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// A column of a table, whose cells are filled from the top.
class TextColumn : public Component {
 public:
  explicit TextColumn(std::vector<Ref<ui::Label>> cellsValues) : _cellsValues(std::move(cellsValues)) {}

  // Ignored once every cell is filled.
  void AddValue(const std::string& value);
  // Writes the value into every cell, and starts again at the first.
  void Clear(const std::string& value);

 private:
  std::vector<Ref<ui::Label>> _cellsValues;
  size_t _currentIndex = 0;
};

}  // namespace Velmora
