#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

namespace Velmora {

enum class Orientation { VERTICAL, HORIZONTAL };

// The geometry of a RecyclerView. Lengths are canvas units along the list, from its first row, whichever way it runs.
class LayoutManager {
 public:
  // Makes the object, which must have a scroll view, hold a grid for the rows.
  LayoutManager(Object& list, Orientation orientation, bool isReverse, Vec2 spacing);

  ui::ScrollView& ScrollRect() const;
  ui::Element& Grid() const;

  void Attach(ui::Element& row, int index) const;
  // Takes the size of every row from this one, which must be attached.
  void Measure(ui::Element& row, int rowCount);
  void Reset();

  // From one row to the next.
  float GetRowSize() const { return _rowSize; }
  // How far the list can scroll.
  float LimitBottom() const;
  // How many rows the whole screen could hold.
  int ScreenListSize() const;
  int FirstVisibleRow() const;

  float Offset() const;
  void SetOffset(float offset) const;
  void Clamp() const;

 private:
  Ref<ui::ScrollView> _scroll;
  int _axis;        // 0 for x, 1 for y
  Vec2 _direction;  // in which later rows lie
  float _spacing;
  float _rowSize = 1;
  int _rowCount = 0;
};

}  // namespace Velmora
