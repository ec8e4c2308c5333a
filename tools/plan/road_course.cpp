/*
 * Gives one road its sections between two fixed mouths. The control points become a curve, the
 * curve is cut into even steps, and each step gets a height. Paved roads keep the start's height
 * throughout, while others follow the relief after their grade is limited, their ends are levelled
 * and the profile is blurred.
 */
#include "plan/road_course.h"

#include <algorithm>

#include "plan/relief.h"

namespace Velmora::Plan {
namespace {

constexpr float kSectionSpacing = 6;
constexpr int kStepsPerBend = 96;
constexpr float kMaxGrade = 0.085f;
constexpr float kLeastHeightAboveSea = 1.6f;
// Three passes of a 17-section mean turn the sharpest change of grade into a crest of some 800 m radius.
constexpr int kBlurRadius = 8;
constexpr int kBlurPasses = 3;
// Comes to 20 sections, about 120 m, held level at each end before blurring.
constexpr int kLevelSections = kBlurRadius * kBlurPasses - 4;

// Each control point bends the line between the midpoints of its two neighbouring legs. Adjoining
// bends share a midpoint and its direction, so they meet without a kink.
std::vector<Vec2> Curve(Vec2 from, const std::vector<Vec2>& via, Vec2 to) {
  std::vector<Vec2> line{from};
  for (size_t i = 0; i < via.size(); ++i) {
    const Vec2 entry = (via[i] + (i == 0 ? from : via[i - 1])) * 0.5f;
    const Vec2 exit = (via[i] + (i + 1 == via.size() ? to : via[i + 1])) * 0.5f;
    // Later bends skip step 0, which would repeat the last point of the bend before.
    for (int step = i == 0 ? 0 : 1; step <= kStepsPerBend; ++step) {
      line.push_back(Bezier(entry, via[i], exit, static_cast<float>(step) / kStepsPerBend));
    }
  }
  line.push_back(to);
  return line;
}

// Evenly spaced points of a line, both ends included.
std::vector<Vec2> Resample(const std::vector<Vec2>& line, float& spacing) {
  std::vector<float> along{0};
  for (size_t i = 1; i < line.size(); ++i) along.push_back(along.back() + glm::distance(line[i - 1], line[i]));
  // A line of 100 m gets 17 steps of 5.88 m, so the spacing differs a little from road to road.
  const int count = std::max(1, static_cast<int>(std::lround(along.back() / kSectionSpacing)));
  spacing = along.back() / static_cast<float>(count);

  std::vector<Vec2> points;
  size_t piece = 0;
  for (int i = 0; i < count; ++i) {
    const float metres = spacing * static_cast<float>(i);
    while (along[piece + 1] < metres) ++piece;
    const float t = (metres - along[piece]) / (along[piece + 1] - along[piece]);
    points.push_back(line[piece] + (line[piece + 1] - line[piece]) * t);
  }
  // Copied rather than computed, so rounding cannot carry the search past the last piece.
  points.push_back(line.back());
  return points;
}

// Limits the rise between neighbours, cutting and filling in equal shares.
void LimitGrade(std::vector<float>& heights, float rise) {
  std::vector<float> cut = heights;
  std::vector<float> filled = heights;
  const auto limit = [&](size_t index, size_t neighbour) {
    cut[index] = std::min(cut[index], cut[neighbour] + rise);
    filled[index] = std::max(filled[index], filled[neighbour] - rise);
  };
  // One sweep each way spreads the limit from every point to both sides. With a rise of 1, heights
  // 0, 10, 0 are cut to 0, 1, 0 and filled to 9, 10, 9, which average 4.5, 5.5, 4.5.
  for (size_t i = 1; i < heights.size(); ++i) limit(i, i - 1);
  for (size_t i = heights.size() - 1; i > 0; --i) limit(i - 1, i);
  for (size_t i = 0; i < heights.size(); ++i) heights[i] = (cut[i] + filled[i]) * 0.5f;
}

void Blur(std::vector<float>& heights) {
  // Reads from a copy, so values already blurred do not feed into the next ones.
  const std::vector<float> source = heights;
  const int last = static_cast<int>(source.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    double sum = 0;
    for (int offset = -kBlurRadius; offset <= kBlurRadius; ++offset) sum += source[std::clamp(i + offset, 0, last)];
    heights[i] = static_cast<float>(sum / (2 * kBlurRadius + 1));
  }
}

std::vector<float> Heights(const std::vector<Vec2>& points, float spacing, float first, float last,
                           const Relief& relief) {
  std::vector<float> heights;
  for (const Vec2& point : points) {
    heights.push_back(std::max(relief.Height(point), relief.SeaLevel() + kLeastHeightAboveSea));
  }
  const float rise = kMaxGrade * spacing;
  LimitGrade(heights, rise);
  const int count = static_cast<int>(heights.size());
  const auto keepWithinReach = [&](float& height, float level, int sectionsAway) {
    // There is no slack in the first 20 sections; at section 25, with 0.51 m per section, it is
    // 2.55 m.
    const float slack = rise * static_cast<float>(std::max(0, sectionsAway - kLevelSections));
    height = std::clamp(height, level - slack, level + slack);
  };
  for (int i = 0; i < count; ++i) {
    keepWithinReach(heights[i], first, i);
    // Applied second, so the end's level wins where the two ranges do not overlap.
    keepWithinReach(heights[i], last, count - 1 - i);
  }
  for (int pass = 0; pass < kBlurPasses; ++pass) Blur(heights);
  return heights;
}

}  // namespace

void LayCourse(Road& road, const RoadSection& start, const RoadSection& end, const Relief& relief) {
  const std::vector<Vec2> points = Resample(Curve(Flat(start.centre), road.via, Flat(end.centre)), road.spacing);
  const std::vector<float> heights = ProfileOf(road.kind).paved
                                         ? std::vector<float>(points.size(), start.centre.y)
                                         : Heights(points, road.spacing, start.centre.y, end.centre.y, relief);
  road.sections = {start};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    // The direction comes from the points on both sides, which is why the loop leaves out the
    // ends; those are the given mouths.
    road.sections.push_back({AtHeight(points[i], heights[i]), glm::normalize(points[i + 1] - points[i - 1])});
  }
  road.sections.push_back(end);
}

}  // namespace Velmora::Plan
