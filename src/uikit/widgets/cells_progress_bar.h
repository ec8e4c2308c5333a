#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// One step of a CellsProgressBar.
class Cell : public Component {
 public:
  void SetValue(bool on);

  Ref<Object> _enabled;
  Ref<Object> _disabled;
};

// A level shown as a row of cells, of which the first few are lit.
class CellsProgressBar : public Component {
 public:
  // New cells are lit only by the next SetValue.
  void SetMaxValue(int maxValue);
  void SetValue(int value);
  int MaxValue() const { return _maxValue; }
  int Value() const { return _value; }

  Ref<Cell> _cellPrefab;
  Ref<ui::Label> _valueText;  // optional

 private:
  void UpdateText();

  std::vector<Ref<Cell>> _cells;
  int _maxValue = 0;
  int _value = 0;
};

CellsProgressBar& BuildCellsProgressBar(ui::Node parent, std::string name);

}  // namespace Velmora
