#pragma once

#include "engine/ui/layout_style.h"

// Rows, columns, grids and stacks. Widths are settled first, then heights for those widths.
//
// Along a row or column each child gets what it wants, and those that grow share the rest. When room is short,
// children give way toward their least size; past that, all without a fixed or minimum size are squeezed alike.
namespace Velmora::ui {

class Element;

Extent FlowWidth(Element& element);
Extent FlowHeight(Element& element, float width);
void ArrangeFlow(Element& element);

/// `area` is what the anchors are fractions of, from the parent's bottom left.
void PlaceByAnchors(Element& child, const Box& area);

}  // namespace Velmora::ui
