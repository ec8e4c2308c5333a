#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace Velmora::ui {

/// A width or height that follows the content, or the anchors where they are apart.
inline constexpr float kAuto = std::numeric_limits<float>::lowest();
inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// An upright rectangle; y is up.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Box Grown(float by) const { return {min - by, max + by}; }
};

/// Distances from the four edges of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// The room that content asks for along one axis.
struct Extent {
  float least = 0;  ///< With less, something has to be shrunk or cut.
  float wanted = 0;
};

/// How an element places its children.
enum class Flow : uint8_t {
  Stack,   ///< Each by its own anchors, which at first fill the element.
  Row,     ///< Left to right.
  Column,  ///< Top to bottom.
  Grid,    ///< In cells of one width, row after row.
};

/// Where children go in the room left over. The start is the left or the top.
enum class Align : uint8_t {
  Start,
  Center,
  End,
  Stretch,  ///< Across the flow the children fill the room; along it, the gaps do.
};

/// All that decides an element's rectangle and those of its children. Lengths are in canvas units.
struct LayoutStyle {
  Vec2 size{kAuto, kAuto};
  Vec2 minSize{0};
  Vec2 maxSize{kUnlimited, kUnlimited};
  float grow = 0;         ///< Its share of the room left along its parent's row or column.
  bool floating = false;  ///< Placed by its anchors whatever the parent's flow, and takes no room.
  Vec2 anchorMin{0, 0};   ///< Fractions of the parent.
  Vec2 anchorMax{1, 1};
  Edges margin;            ///< Kept clear inside anchors that are apart.
  Vec2 pivot{0.5f, 0.5f};  ///< Its own point that sits at the anchor, and about which it turns and scales.

  Flow flow = Flow::Stack;
  Edges padding;  ///< Ignored by floating children.
  float gap = 0;
  Align along = Align::Start;
  Align across = Align::Stretch;
  float cellWidth = 100;  ///< A grid has as many columns at least this wide as fit,
  int columns = 0;        ///< unless their number is given.
};

}  // namespace Velmora::ui
