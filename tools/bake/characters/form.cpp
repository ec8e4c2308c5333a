/*
 * Turns a column of cross-sections into mesh surfaces. At interpolates a section at a given
 * height, RingAt fits the outline to it, and the drawing methods join such rings or lay strips
 * along them. Asking for the same height with a larger grow gives a layer that follows the body
 * beneath.
 */
#include "bake/characters/form.h"

namespace Velmora::Bake {
namespace {

// Lists one half from front to back, then mirrors it in reverse to close the loop. Only 4, 6 and
// 10 sides match the lists.
Outline Shape(int sides) {
  Outline shape = sides == 4   ? Outline{{0.85f, 0.85f}, {0.85f, -0.85f}}
                  : sides == 6 ? Outline{{0.55f, 0.95f}, {1.04f, 0}, {0.55f, -0.95f}}
                               : Outline{{0.6f, 1}, {0.93f, 0.58f}, {1, -0.08f}, {0.83f, -0.68f}, {0.38f, -1}};
  for (int i = sides / 2 - 1; i >= 0; --i) shape.push_back(shape[i] * Vec2(-1, 1));
  return shape;
}

}  // namespace

Form::Form(std::vector<Section> sections, int sides, bool keepFine, float x)
    : _sections(std::move(sections)), _shape(Shape(sides)), _x(x) {
  if (!keepFine) std::erase_if(_sections, [](const Section& section) { return section.isFine; });
}

// The search skips the first and last sections, so there is a section on either side even when
// only two exist. Heights beyond the ends use the outermost pair.
Section Form::At(float y) const {
  const auto above = std::ranges::lower_bound(_sections.begin() + 1, _sections.end() - 1, y, {}, &Section::y);
  const Section &low = *(above - 1), &high = *above;
  const float t = InverseLerp(low.y, high.y, y);
  return {y, Lerp(low.halfWidth, high.halfWidth, t), Lerp(low.front, high.front, t), Lerp(low.back, high.back, t)};
}

Ring Form::RingAt(float y, float grow) const {
  const Section section = At(y);
  const float middle = (section.front + section.back) / 2, halfDepth = (section.front - section.back) / 2;
  Ring ring;
  for (const Vec2& point : _shape) {
    ring.emplace_back(_x + point.x * (section.halfWidth + grow), y, middle + point.y * (halfDepth + grow));
  }
  return ring;
}

std::vector<float> Form::Heights(float from, float to) const {
  std::vector<float> heights = {from};
  for (const Section& section : _sections) {
    // Strict comparisons keep a section that lies exactly on an end from giving a second ring
    // there.
    if (section.y > from && section.y < to) heights.push_back(section.y);
  }
  heights.push_back(to);
  return heights;
}

void Form::Draw(MeshBuilder& mesh, float from, float to, float grow, bool closed) const {
  std::vector<Ring> rings;
  for (const float y : Heights(from, to)) rings.push_back(RingAt(y, grow));
  mesh.Loft(rings, closed);
}

// The edge function receives a point of the unit outline, not a position. Points below the edge
// are raised onto it, so all rings keep the same number of points.
void Form::DrawAbove(MeshBuilder& mesh, const std::function<float(Vec2)>& edgeHeight, float grow) const {
  std::vector<Ring> rings;
  for (const Section& section : _sections) {
    Ring& ring = rings.emplace_back();
    for (size_t i = 0; i < _shape.size(); ++i) {
      const float y = std::max(section.y, edgeHeight(_shape[i]));
      ring.push_back(RingAt(y, grow)[i] +
                     Vec3(0, grow * SmoothStep(_sections.back().y * 0.7f, _sections.back().y, y), 0));
    }
  }
  mesh.Loft(rings, false).Polygon(rings.back(), kUp);
}

// The sign of lift picks front or back and also the way the strip faces.
void Form::DrawStrip(MeshBuilder& mesh, float x, Vec2 heights, Vec2 halfWidths, float lift) const {
  const auto edge = [&](float y, float side) {
    const float halfWidth = Lerp(halfWidths.x, halfWidths.y, InverseLerp(heights.x, heights.y, y));
    return Vec3(_x + x + side * halfWidth, y, (lift > 0 ? At(y).front : At(y).back) + lift);
  };
  const std::vector<float> ys = Heights(heights.x, heights.y);
  for (size_t i = 1; i < ys.size(); ++i) {
    mesh.Polygon({edge(ys[i - 1], -1), edge(ys[i], -1), edge(ys[i], 1), edge(ys[i - 1], 1)}, {0, 0, lift});
  }
}

}  // namespace Velmora::Bake
