/*
 * Measures and places the children of rows, columns, grids and stacks. Measuring gathers the
 * children's extents into one for the container, while arranging settles a size for each child and
 * calls Place on it, which arranges that child in turn. Rows and columns share one path: items are
 * built, room is distributed among them, and they are lined up. Height measurement settles child
 * widths the same way as arrangement does, so the two must stay in step. Floating children take no
 * part in the flow and are placed by their anchors.
 */
#include "engine/ui/flow_layout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/element.h"

namespace Velmora::ui {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// A child in a row or column, along it.
struct Item {
  Element* element;
  Extent extent;
  float grow;
  float floor;  ///< Not even squeezing goes below this.
  float ceiling;
  float size = 0;

  /// An empty container takes no gap either.
  bool TakesRoom() const { return extent.wanted > 0 || grow > 0; }
};

using Items = std::vector<Item>;

// Measuring and arranging both list children through here, so their order and indices agree.
std::vector<Element*> FlowChildren(Element& element) {
  std::vector<Element*> children;
  for (Element* child : element.ChildElements()) {
    if (!child->Style().floating) children.push_back(child);
  }
  return children;
}

Item MakeItem(Element* child, Extent extent, int axis) {
  const LayoutStyle& style = child->Style();
  // A fixed size has no share, and its floor and ceiling equal it, so it neither grows nor gets
  // squeezed.
  if (style.size[axis] != kAuto) return {child, extent, 0, extent.wanted, extent.wanted};
  return {child, extent, style.grow, style.minSize[axis], style.maxSize[axis]};
}

// Three items that take room with a gap of 8 give 16. The count is signed, so no items give 0
// instead of a negative gap.
float Gaps(const Items& items, float gap) {
  return gap * static_cast<float>(std::max<ptrdiff_t>(std::ranges::count_if(items, &Item::TakesRoom) - 1, 0));
}

// Growing items are sized by share, so the neediest one sets the size of a share for all. Items
// wanting 100 with share 1 and 60 with share 2 need 100 per share, 300 in total; adding up their
// wants would leave the first too small.
Extent Sum(const Items& items, float gap) {
  Extent sum{Gaps(items, gap), Gaps(items, gap)};
  float shares = 0;
  float wantedPerShare = 0;
  for (const Item& item : items) {
    sum.least += item.extent.least;
    shares += item.grow;
    if (item.grow > 0) {
      wantedPerShare = std::max(wantedPerShare, item.extent.wanted / item.grow);
    } else {
      sum.wanted += item.extent.wanted;
    }
  }
  sum.wanted += wantedPerShare * shares;
  return sum;
}

/// Takes up to `excess` from the items, each in proportion to how far it is above its limit. Returns what is left.
float Shrink(Items& items, float excess, float (*limit)(const Item&)) {
  float slack = 0;
  for (const Item& item : items) slack += item.size - limit(item);
  // Also keeps the division below from being by zero.
  if (slack <= 0) return excess;
  // Sizes 100 and 60 with limits of 40 have a slack of 80. An excess of 40 takes half of each
  // one's slack, leaving 70 and 50.
  const float fraction = std::min(excess / slack, 1.f);
  for (Item& item : items) item.size -= (item.size - limit(item)) * fraction;
  return excess - slack * fraction;
}

/// Growing items end in proportion to their shares, except those that their limits hold.
void Grow(Items& items, float spare) {
  std::vector<Item*> open;
  for (Item& item : items) {
    if (item.grow <= 0) continue;
    open.push_back(&item);
    // The sizes already given go back into the pool, so the shares divide the whole room of the
    // growing items and not just the surplus.
    spare += item.size;
  }
  // Each round either ends or fixes one item at its limit and shares the remainder again, so the
  // loop finishes. With 300 for three equal shares and one least size of 150, the first round
  // gives 100 each; that item is then held at 150 and the others get 75. If ceilings hold them
  // all, the rest stays unspent.
  while (!open.empty()) {
    float shares = 0;
    for (const Item* item : open) shares += item->grow;
    for (Item* item : open) item->size = spare * item->grow / shares;
    // Items below their least size are held before those above their ceiling, since raising one
    // takes room from the others and may bring them back under.
    auto held = std::ranges::find_if(open, [](const Item* item) { return item->size < item->extent.least; });
    if (held == open.end())
      held = std::ranges::find_if(open, [](const Item* item) { return item->size > item->ceiling; });
    if (held == open.end()) return;
    Item& item = **held;
    item.size = Clamp(item.size, item.extent.least, item.ceiling);
    spare -= item.size;
    open.erase(held);
  }
}

void Distribute(Items& items, float room, float gap) {
  float excess = Gaps(items, gap) - room;
  // Growing items start from their least size and the others from what they want. The assignment
  // sets the size and adds it to the excess at once.
  for (Item& item : items) excess += item.size = item.grow > 0 ? item.extent.least : item.extent.wanted;
  if (excess <= 0) return Grow(items, -excess);
  excess = Shrink(items, excess, [](const Item& item) { return item.extent.least; });
  // The smaller of floor and size keeps an item's slack from being negative. What remains after
  // this squeeze overflows the container.
  if (excess > 0) Shrink(items, excess, [](const Item& item) { return std::min(item.floor, item.size); });
}

/// The size across a row or column, or in a grid's cell.
float SizeAcross(const Element& child, int axis, float wanted, float room, Align align) {
  const LayoutStyle& style = child.Style();
  if (style.size[axis] != kAuto) return style.size[axis];
  // The limits come last, so a minimum size may exceed the room.
  return Clamp(align == Align::Stretch ? room : std::min(wanted, room), style.minSize[axis], style.maxSize[axis]);
}

// Start and Stretch both lead with nothing. A negative spare gives a negative lead, so centred
// content overflows equally at both ends.
float Lead(float spare, Align align) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

// Without room the sizes stay zero and just the extents are of use, which is enough for measuring
// the row's own width.
Items RowItems(Element& row, std::optional<float> room) {
  Items items;
  for (Element* child : FlowChildren(row)) items.push_back(MakeItem(child, child->Width(), kX));
  if (room) Distribute(items, *room, row.Style().gap);
  return items;
}

float WidthInColumn(Element& child, float room, Align align) {
  return SizeAcross(child, kX, child.Width().wanted, room, align);
}

// A height depends on the width, so each child's width across the column is settled first. Sizes
// along the column are left for the caller to distribute.
Items ColumnItems(Element& column, float width) {
  Items items;
  for (Element* child : FlowChildren(column)) {
    items.push_back(MakeItem(child, child->Height(WidthInColumn(*child, width, column.Style().across)), kY));
  }
  return items;
}

/// The columns of a grid and the heights of its rows.
struct Cells {
  size_t columns = 1;
  float width = 0;
  std::vector<float> heights;
};

Cells GridCells(Element& grid, float width) {
  const LayoutStyle& style = grid.Style();
  // A line of n cells has n - 1 gaps, so one gap is added to the width before dividing. Width 350,
  // cells of 100 and a gap of 10 give 360 / 110, so 3 columns, which then widen to 360 / 3 - 10 =
  // 110.
  const float columns = style.columns > 0
                            ? static_cast<float>(style.columns)
                            : std::max(std::floor((width + style.gap) / (style.cellWidth + style.gap)), 1.f);
  Cells cells{static_cast<size_t>(columns), std::max((width + style.gap) / columns - style.gap, 0.f)};
  size_t index = 0;
  for (Element* child : FlowChildren(grid)) {
    // The first child of each line opens a new row, whose height becomes that of its tallest
    // child.
    if (index++ % cells.columns == 0) cells.heights.push_back(0);
    const float height = child->Height(WidthInColumn(*child, cells.width, Align::Stretch)).wanted;
    cells.heights.back() = std::max(cells.heights.back(), height);
  }
  return cells;
}

/// The part of `area` between a child's anchors, less its margin where they are apart.
Box AnchoredArea(const LayoutStyle& style, const Box& area) {
  Box box{area.min + area.Size() * style.anchorMin, area.min + area.Size() * style.anchorMax};
  // One on an axis where the anchors differ and zero where they meet, so margins drop out around a
  // single anchor point.
  const Vec2 apart(glm::notEqual(style.anchorMin, style.anchorMax));
  box.min += Vec2(style.margin.left, style.margin.bottom) * apart;
  // Margins wider than the area leave an empty box, not an inverted one.
  box.max = glm::max(box.min, box.max - Vec2(style.margin.right, style.margin.top) * apart);
  return box;
}

bool Fills(const LayoutStyle& style, int axis) {
  return style.size[axis] == kAuto && style.anchorMin[axis] != style.anchorMax[axis];
}

float AnchoredWidth(Element& child, const Box& anchored) {
  const LayoutStyle& style = child.Style();
  return Fills(style, kX) ? Clamp(anchored.Size().x, style.minSize.x, style.maxSize.x) : child.Width().wanted;
}

// The addition applies to the second extent alone, so margins or padding can be added while
// comparing.
Extent Larger(Extent a, Extent b, float plus = 0) {
  return {std::max(a.least, b.least + plus), std::max(a.wanted, b.wanted + plus)};
}

/// Calls `place` with each item and its distance from the start of the row or column.
template <class PlaceItem>
void LineUp(const Items& items, float room, const LayoutStyle& style, PlaceItem place) {
  float spare = room - Gaps(items, style.gap);
  for (const Item& item : items) spare -= item.size;
  // A gap of one makes the sum the number of gaps.
  const float gapCount = Gaps(items, 1);
  const bool spreads = style.along == Align::Stretch && gapCount > 0 && spare > 0;
  // Three items of 50 in a room of 200 with a gap of 10 leave 30 spare; over two gaps that makes
  // each 25.
  const float gap = style.gap + (spreads ? spare / gapCount : 0);
  float offset = Lead(spare, style.along);
  for (const Item& item : items) {
    place(item, offset);
    // An item without room is still placed, at the offset of the next one.
    if (item.TakesRoom()) offset += item.size + gap;
  }
}

void ArrangeRow(Element& row, const Box& area) {
  const LayoutStyle& style = row.Style();
  const Vec2 room = area.Size();
  LineUp(RowItems(row, room.x), room.x, style, [&](const Item& item, float offset) {
    const float height = SizeAcross(*item.element, kY, item.element->Height(item.size).wanted, room.y, style.across);
    // The y axis points up, so the lead is measured down from the top edge, while Place takes the
    // bottom left corner.
    const float top = area.max.y - Lead(room.y - height, style.across);
    item.element->Place({area.min.x + offset, top - height}, {item.size, height});
  });
}

void ArrangeColumn(Element& column, const Box& area) {
  const LayoutStyle& style = column.Style();
  const Vec2 room = area.Size();
  Items items = ColumnItems(column, room.x);
  // Must come before lining up, as the sizes are still zero here.
  Distribute(items, room.y, style.gap);
  LineUp(items, room.y, style, [&](const Item& item, float offset) {
    const float width = WidthInColumn(*item.element, room.x, style.across);
    item.element->Place({area.min.x + Lead(room.x - width, style.across), area.max.y - offset - item.size},
                        {width, item.size});
  });
}

void ArrangeGrid(Element& grid, const Box& area) {
  const float gap = grid.Style().gap;
  const Cells cells = GridCells(grid, area.Size().x);
  float top = area.max.y;
  size_t index = 0;
  for (Element* child : FlowChildren(grid)) {
    const size_t column = index % cells.columns;
    // The index moves on here, after the column was taken from it.
    const Vec2 cell(cells.width, cells.heights[index++ / cells.columns]);
    // Stretch ignores the wanted size, so zero will do. A child that is fixed or limited differs
    // from its cell and is centred in it below.
    const Vec2 size(SizeAcross(*child, kX, 0, cell.x, Align::Stretch),
                    SizeAcross(*child, kY, 0, cell.y, Align::Stretch));
    const Vec2 corner(area.min.x + static_cast<float>(column) * (cell.x + gap), top - cell.y);
    child->Place(corner + (cell - size) * 0.5f, size);
    // The next row starts below this one's height, which may differ from row to row.
    if (column + 1 == cells.columns) top -= cell.y + gap;
  }
}

}  // namespace

Extent FlowWidth(Element& element) {
  const LayoutStyle& style = element.Style();
  Extent extent;
  if (style.flow == Flow::Row) {
    extent = Sum(RowItems(element, std::nullopt), style.gap);
  } else {
    for (Element* child : FlowChildren(element))
      extent = Larger(extent, child->Width(), child->Style().margin.Total().x);
  }
  if (style.flow == Flow::Grid) {
    // Without a set number of columns, the grid wants all its children on one line. With three
    // columns, a widest child of 100 and a gap of 10, it wants 3 * 110 - 10 = 320.
    const auto count = static_cast<float>(style.columns > 0 ? style.columns : FlowChildren(element).size());
    const float cell = style.columns > 0 ? extent.wanted : style.cellWidth;
    extent = {std::min(extent.least, cell), std::max(count * (cell + style.gap) - style.gap, extent.least)};
  }
  return Larger({}, extent, style.padding.Total().x);
}

Extent FlowHeight(Element& element, float width) {
  const LayoutStyle& style = element.Style();
  const float room = std::max(width - style.padding.Total().x, 0.f);
  Extent extent;
  switch (style.flow) {
    case Flow::Stack:
      for (Element* child : FlowChildren(element)) {
        // The height of this area is a filler: just its width is read.
        const float childWidth = AnchoredWidth(*child, AnchoredArea(child->Style(), {Vec2(0), Vec2(room)}));
        extent = Larger(extent, child->Height(childWidth), child->Style().margin.Total().y);
      }
      break;
    case Flow::Row:
      // Heights are asked for the widths the children will have once the row is distributed, not
      // for the widths they want.
      for (const Item& item : RowItems(element, room)) extent = Larger(extent, item.element->Height(item.size));
      break;
    case Flow::Column: extent = Sum(ColumnItems(element, room), style.gap); break;
    case Flow::Grid:
      for (const float height : GridCells(element, room).heights) extent.wanted += height + style.gap;
      // Each row added a gap, so the last is taken off; the limit covers a grid with no rows.
      extent.least = extent.wanted = std::max(extent.wanted - style.gap, 0.f);
      break;
  }
  return Larger({}, extent, style.padding.Total().y);
}

void ArrangeFlow(Element& element) {
  const LayoutStyle& style = element.Style();
  // Size must already be the placed one, which Place sees to before it arranges.
  const Box whole{Vec2(0), element.Size()};
  const Vec2 corner(style.padding.left, style.padding.bottom);
  const Box inner{corner, corner + glm::max(whole.max - style.padding.Total(), Vec2(0))};
  if (style.flow == Flow::Row) ArrangeRow(element, inner);
  if (style.flow == Flow::Column) ArrangeColumn(element, inner);
  if (style.flow == Flow::Grid) ArrangeGrid(element, inner);
  for (Element* child : element.ChildElements()) {
    // Floating children are anchored to the whole rectangle, padding included, and stacked ones to
    // the part inside the padding.
    if (child->Style().floating) {
      PlaceByAnchors(*child, whole);
    } else if (style.flow == Flow::Stack) {
      PlaceByAnchors(*child, inner);
    }
  }
}

void PlaceByAnchors(Element& child, const Box& area) {
  const LayoutStyle& style = child.Style();
  const Box anchored = AnchoredArea(style, area);
  // The width comes first because the height may depend on it.
  Vec2 size(AnchoredWidth(child, anchored), 0);
  size.y = Fills(style, kY) ? Clamp(anchored.Size().y, style.minSize.y, style.maxSize.y) : child.Height(size.x).wanted;
  // Where anchors meet, the anchored size is zero and the pivot lands on the anchor: at 100, a
  // size of 40 with pivot 0.5 starts at 80.
  child.Place(anchored.min + (anchored.Size() - size) * style.pivot, size);
}

}  // namespace Velmora::ui
