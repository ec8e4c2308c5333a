#include "bake/road_map/map_picture.h"

#include "bake/road_map/height_grid.h"
#include "bake/road_map/map_frame.h"

namespace Velmora::Bake {
namespace {

using Plan::BlockKind;
using Plan::Flat;
using Plan::RightOf;
using Plan::RoadKind;

constexpr Color kDeepSea = Color::Hex(0x8ec3e0);
constexpr Color kShallowSea = Color::Hex(0xb4dbee);
constexpr Color kShore = Color::Hex(0xf1e7c8);
constexpr Color kLowland = Color::Hex(0xe4eccf);
constexpr Color kUpland = Color::Hex(0xe9dfc5);
constexpr Color kSummit = Color::Hex(0xf4f1ea);
constexpr Color kPlace = Color::Hex(0xcdbfab);

Color BlockColor(BlockKind kind) {
  switch (kind) {
    case BlockKind::Downtown: return Color::Hex(0xd8cbb8);
    case BlockKind::Rows: return Color::Hex(0xe0d4c2);
    case BlockKind::Towers: return Color::Hex(0xd3cbc4);
    case BlockKind::Houses: return Color::Hex(0xe8dcc8);
    case BlockKind::Village: return Color::Hex(0xe9dac0);
    case BlockKind::Industry: return Color::Hex(0xd4d0dc);
    case BlockKind::Park: return Color::Hex(0xb4dc98);
    case BlockKind::Square: return Color::Hex(0xece6da);
  }
  return Color::Hex(0xe6e1d8);
}

constexpr float kBlockEdge = 2.5f;  // metres of a block's darker rim, where its buildings stand

// How a kind of road is drawn: metres from its centre line to the edge of its fill and of its casing. Roads are drawn
// a little wider than they are, so that a street reads at the smallest zoom.
struct RoadInk {
  float fill;
  float casing;
  Color fillColor;
  Color casingColor;
};

RoadInk InkOf(RoadKind kind) {
  switch (kind) {
    case RoadKind::Highway: return {9, 13, Color::Hex(0xf7c867), Color::Hex(0xc98f34)};
    case RoadKind::Avenue: return {9, 12.5f, Color::Hex(0xfff1bd), Color::Hex(0xb8a77c)};
    case RoadKind::Street: return {6, 9, Color::Hex(0xffffff), Color::Hex(0xaba295)};
  }
  return {};
}

class Canvas {
 public:
  Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  Color& At(int column, int row) { return _pixels[static_cast<size_t>(row) * _width + column]; }

  // The middle of a pixel, in map units.
  static Vec2 MapAt(int column, int row) {
    return {MapFrame::kMin.x + (column + 0.5f) * MapPicture::kUnitsPerPixel,
            MapFrame::kMax.y - (row + 0.5f) * MapPicture::kUnitsPerPixel};
  }
  static Vec2 PixelAt(Vec2 map) {
    return {(map.x - MapFrame::kMin.x) / MapPicture::kUnitsPerPixel,
            (MapFrame::kMax.y - map.y) / MapPicture::kUnitsPerPixel};
  }

  // Covers, with edges smoothed over a pixel, whatever lies within `radius` pixels of the segment; a coverage layer
  // keeps the largest cover so that overlapping pieces of one road do not darken each other.
  void Segment(std::vector<float>& layer, Vec2 from, Vec2 to, float radius) const {
    const Vec2 low = glm::floor(glm::min(from, to) - radius - 1.0f);
    const Vec2 high = glm::ceil(glm::max(from, to) + radius + 1.0f);
    const Vec2 along = to - from;
    const float length2 = std::max(glm::dot(along, along), 1e-6f);
    for (int row = std::max(0, static_cast<int>(low.y)); row <= std::min(_height - 1, static_cast<int>(high.y));
         ++row) {
      for (int column = std::max(0, static_cast<int>(low.x)); column <= std::min(_width - 1, static_cast<int>(high.x));
           ++column) {
        const Vec2 point(column + 0.5f, row + 0.5f);
        const float t = Clamp01(glm::dot(point - from, along) / length2);
        const float cover = Clamp01(radius + 0.5f - glm::length(point - (from + along * t)));
        float& kept = layer[static_cast<size_t>(row) * _width + column];
        kept = std::max(kept, cover);
      }
    }
  }

  void Blend(const std::vector<float>& layer, Color color) {
    for (size_t i = 0; i < _pixels.size(); ++i) {
      if (layer[i] > 0) _pixels[i] = Lerp(_pixels[i], color, layer[i]);
    }
  }

  // Fills a rectangle of map units, which may be turned, with smoothed edges.
  void Area(const Plan::Area& area, Color color, float opacity = 1) {
    const Vec2 reach = glm::abs(RightOf(area.forward)) * area.halfSize.x + glm::abs(area.forward) * area.halfSize.y;
    const Vec2 centre = MapFrame::ToMap(area.centre);
    const Vec2 a = PixelAt(centre - reach / 2.0f);
    const Vec2 b = PixelAt(centre + reach / 2.0f);
    const Vec2 low = glm::floor(glm::min(a, b)) - 1.0f;
    const Vec2 high = glm::ceil(glm::max(a, b)) + 1.0f;
    for (int row = std::max(0, static_cast<int>(low.y)); row <= std::min(_height - 1, static_cast<int>(high.y));
         ++row) {
      for (int column = std::max(0, static_cast<int>(low.x)); column <= std::min(_width - 1, static_cast<int>(high.x));
           ++column) {
        // Metres outside the rectangle, in pixels.
        const float outside = area.Distance(MapFrame::ToWorld(MapAt(column, row))) / (2 * MapPicture::kUnitsPerPixel);
        const float cover = Clamp01(0.5f - outside) * opacity;
        if (cover > 0) At(column, row) = Lerp(At(column, row), color, cover);
      }
    }
  }

  ImageData Take() const {
    ImageData image{.width = _width, .height = _height};
    image.pixels.reserve(_pixels.size());
    for (const Color& color : _pixels) image.pixels.push_back(Color32::From(color.WithAlpha(1)));
    return image;
  }

 private:
  int _width;
  int _height;
  std::vector<Color> _pixels;
};

Color Ground(const Plan::WorldPlan& plan, const HeightGrid& heights, Vec2 map) {
  const float sea = plan.relief.SeaLevel();
  const float height = heights.At(map);
  // The water line, smoothed over about a pixel.
  const float land = Clamp01((height - sea) / 0.6f + 0.5f);
  const Color water = Lerp(kShallowSea, kDeepSea, (sea - height) / Plan::Relief::kSeaDepth);
  Color ground = height - sea < 1.5f ? kShore : Lerp(kLowland, kUpland, (height - sea - 20) / 120);
  ground = Lerp(ground, kSummit, (height - sea - 200) / 80);
  // Light from the north-west, as on a printed map.
  const Vec2 slope = heights.Slope(map) * 0.5f;  // per metre
  const float shade = glm::dot(glm::normalize(Vec3(-slope.x, 1, -slope.y)), glm::normalize(Vec3(-1, 1.6f, 1)));
  ground = ground.Scaled(0.82f + 0.2f * Clamp01(shade));
  return Lerp(water, ground, land);
}

}  // namespace

ImageData MapPicture::Draw(const Plan::WorldPlan& plan, const HeightGrid& heights) {
  const Vec2 extent = (MapFrame::kMax - MapFrame::kMin) / static_cast<float>(kUnitsPerPixel);
  Canvas canvas(static_cast<int>(extent.x), static_cast<int>(extent.y));
  for (int row = 0; row < canvas.Height(); ++row) {
    for (int column = 0; column < canvas.Width(); ++column) {
      canvas.At(column, row) = Ground(plan, heights, Canvas::MapAt(column, row));
    }
  }
  for (const Plan::Block& block : plan.blocks) {
    const Color fill = BlockColor(block.kind);
    canvas.Area(block.Ground(), fill.Scaled(0.88f));
    canvas.Area(block.Ground().Grown(-kBlockEdge), fill);
  }
  for (const Plan::Place& place : plan.places) {
    // Empty plots wait for what will be built on them.
    const bool drawn = place.kind != Plan::PlaceKind::Spot && place.kind != Plan::PlaceKind::Beach &&
                       place.kind != Plan::PlaceKind::Plot;
    if (drawn) canvas.Area(place.ground, kPlace);
  }

  constexpr float kMetresPerPixel = 2.0f * kUnitsPerPixel;
  const auto pixel = [](Vec3 world) { return Canvas::PixelAt(MapFrame::ToMap(Flat(world))); };
  const auto drawRoads = [&](RoadKind kind, bool casing) {
    const RoadInk ink = InkOf(kind);
    const float radius = (casing ? ink.casing : ink.fill) / kMetresPerPixel;
    std::vector<float> layer(static_cast<size_t>(canvas.Width()) * canvas.Height());
    for (const Plan::Road& road : plan.roads.Roads()) {
      if (road.kind != kind) continue;
      for (size_t i = 1; i < road.sections.size(); ++i) {
        canvas.Segment(layer, pixel(road.sections[i - 1].centre), pixel(road.sections[i].centre), radius);
      }
    }
    // Junctions are the roads' meeting places: a disc as wide as the road closes the gap between their mouths.
    for (const Plan::Junction& junction : plan.roads.Junctions()) {
      for (const Plan::Arm& arm : junction.arms) {
        if (plan.roads.Roads()[arm.road].kind != kind) continue;
        canvas.Segment(layer, pixel(junction.position), pixel(arm.mouth.centre), radius);
      }
    }
    canvas.Blend(layer, casing ? ink.casingColor : ink.fillColor);
  };
  for (const RoadKind kind : {RoadKind::Street, RoadKind::Avenue, RoadKind::Highway}) drawRoads(kind, true);
  for (const RoadKind kind : {RoadKind::Street, RoadKind::Avenue, RoadKind::Highway}) drawRoads(kind, false);
  return canvas.Take();
}

}  // namespace Velmora::Bake
