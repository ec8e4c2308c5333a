/*
 * Places rows along one axis and converts between scroll offsets and row numbers. A direction
 * vector covers all four ways a list can run, so the other methods need no separate cases. Measure
 * must run before the offsets and limits mean anything, as it sets the row size and count they
 * use.
 */
#include "uikit/lists/layout_manager.h"

#include "engine/ui/kit/layout.h"

namespace Velmora {

LayoutManager::LayoutManager(Object& list, Orientation orientation, bool isReverse, Vec2 spacing)
    : _scroll(list.Require<ui::ScrollView>()),
      _axis(orientation == Orientation::VERTICAL ? 1 : 0),
      _direction((_axis == 1 ? Vec2(0, -1) : Vec2(1, 0)) * (isReverse ? -1.0f : 1.0f)),
      _spacing(spacing[_axis]) {
  if (_scroll->content) DestroyNow(_scroll->content->GetObject());
  _scroll->content = ui::Stack(*_scroll, "Grid");
  _scroll->vertical = _axis == 1;
  _scroll->horizontal = _axis == 0;
  // The grid is only as large as the list, and the rows hang out of it.
  _scroll->clamped = false;
}

ui::ScrollView& LayoutManager::ScrollRect() const { return *_scroll; }
ui::Element& LayoutManager::Grid() const { return *_scroll->content; }

void LayoutManager::Attach(ui::Element& row, int index) const {
  Object& object = row.GetObject();
  object.SetParent(&Grid().GetObject(), Keep::LocalPose);
  object.SetName(std::to_string(index));
  object.SetActive(true);

  // It spans the list's breadth, at the edge where the list begins.
  const Vec2 start = 0.5f - _direction * 0.5f;
  // For a downward list, start is (0.5, 1) and halfBreadth is (0.5, 0), so the anchors run from
  // (0, 1) to (1, 1), the top edge.
  const Vec2 halfBreadth = 0.5f - glm::abs(_direction) * 0.5f;
  ui::Node(row).Anchors(start - halfBreadth, start + halfBreadth).Pivot(start);
  row.SetPosition(_direction * _rowSize * static_cast<float>(index));
}

void LayoutManager::Measure(ui::Element& row, int rowCount) {
  _scroll->StopMovement();
  _scroll->LayOutNow();
  // The spacing is part of the row size, and the minimum of 1 keeps the divisions by it valid.
  _rowSize = std::max(1.0f, row.Size()[_axis] + _spacing);
  _rowCount = rowCount;
}

void LayoutManager::Reset() {
  _scroll->StopMovement();
  _rowCount = 0;
  SetOffset(0);
}

float LayoutManager::LimitBottom() const {
  // No spacing follows the last row: 10 rows at 60 with spacing 10 in a list 400 long give 600 -
  // 10 - 400 = 190.
  return std::max(0.0f, _rowSize * _rowCount - _spacing - _scroll->Size()[_axis]);
}

int LayoutManager::ScreenListSize() const { return FloorToInt(_scroll->GetCanvas()->Size()[_axis] / _rowSize); }

// Rounds to the nearest row: with rows at 60, offset 80 gives row 1 and offset 100 gives row 2.
int LayoutManager::FirstVisibleRow() const { return RoundToInt(Velmora::Clamp(Offset(), 0, LimitBottom()) / _rowSize); }

float LayoutManager::Offset() const { return -glm::dot(Grid().Position(), _direction); }

void LayoutManager::SetOffset(float offset) const { Grid().SetPosition(-_direction * offset); }

void LayoutManager::Clamp() const {
  const float held = Velmora::Clamp(Offset(), 0, LimitBottom());
  if (held == Offset()) return;
  SetOffset(held);
  _scroll->StopMovement();
}

}  // namespace Velmora
