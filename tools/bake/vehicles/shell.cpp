/*
 * Builds a car body by slicing it along z and stitching each slice to the next. Sections are
 * interpolated into cuts, whose panels and closed ends go into a private skin first; that skin is
 * then copied both to the car's visible layers and to its skin. Underside, well linings and wheel
 * arches follow straight into the car, so they stay out of the skin. Only the right half is
 * computed, inside Mirrored. The axles must be set on the drawing beforehand, because the arches
 * are worked out from them when the drawer is constructed.
 */
#include "bake/vehicles/shell.h"

#include <array>

namespace Velmora::Bake {
namespace {

// Both the body's cuts and the arch lip step through the half circle with this count, 30 degrees
// at a time, so their corners meet at the same z. Changing it in one place only would open gaps
// between them.
constexpr int kArchSegments = 6;
constexpr float kEndBevel = 0.06f, kSillHeight = 0.11f, kLowestHull = 0.27f;

// The right half of a cut, from the sill up the side and in over the top.
enum Line { kSill, kSillTop, kWaist, kEdgeOuter, kEdgeInner, kShoulder, kCentre, kLineCount };

struct Cut {
  float z;
  std::array<Vec3, kLineCount> points;
  float archHeight;  // 0 away from the arches
};

class ShellDrawer {
 public:
  ShellDrawer(const Shell& shell, Drawing& car)
      : _shell(shell), _car(car), _wheel(car.axles.wheel), _archRadius(_wheel.radius + shell.archGap) {
    for (float z : {-car.axles.wheelbase / 2, car.axles.wheelbase / 2}) {
      // An axle at or beyond the first or last section gets no arch.
      if (z > shell.sections.front().z && z < shell.sections.back().z) _axles.push_back(z);
    }
  }

  void Draw() {
    const std::vector<Cut> cuts = Cuts();
    _skin.Mirrored([&] {
      for (size_t i = 1; i < cuts.size(); ++i) Panels(cuts[i - 1], cuts[i]);
      End(cuts.front(), -_shell.tailBow);
      End(cuts.back(), _shell.noseBow);
    });
    const MeshData paint = _skin.paint.Take(), trim = _skin.trim.Take();
    _car.paint.Append(paint);
    _car.trim.Append(trim);
    _car.skin.Add(paint);
    _car.skin.Add(trim);

    _car.Mirrored([&] {
      for (size_t i = 1; i < cuts.size(); ++i) Underside(cuts[i - 1], cuts[i]);
      // This leaves only the lambda. A distant car keeps its closed top and flat underside, and
      // gets neither tubs nor arches.
      if (!_car.near) return;
      for (const Well& well : _shell.wells) Tub(well, cuts);
      for (float axle : _axles) Arch(axle);
    });
  }

 private:
  // Height of the arch circle at z, centred on the hub, which sits one wheel radius above the
  // ground. With a radius of 0.35 and a gap of 0.05 the circle's radius is 0.4, so above the axle
  // the result is 0.75. At the circle's feet the rise is about zero and the result is 0, which
  // leaves the sill whole there.
  float ArchHeight(float z) const {
    for (float axle : _axles) {
      const float rise = Square(_archRadius) - Square(z - axle);
      if (rise > 0.001f && _car.near) return _wheel.radius + std::sqrt(rise);
    }
    return 0;
  }

  Cut CutOf(const Section& section, float bow) const {
    const auto [z, half, bottom, belt, crown] = section;
    // The waist lies 0.17 under the belt, but not below mid-height: bottom 0.2 and belt 0.9 give
    // 0.73, while a shallow 0.6 to 0.8 gives 0.7. The sill's top is held 0.02 beneath it so that
    // the lines keep their order.
    const float waist = std::max(belt - 0.17f, (bottom + belt) / 2), inner = half - Shell::kEdge;
    Cut cut{z,
            {{{half - 0.06f, bottom, z},
              {half - 0.025f, std::min(bottom + kSillHeight, waist - 0.02f), z},
              {half, waist, z},
              {half - 0.04f, belt - 0.045f, z},
              {inner, belt, z},
              {inner * Shell::kShoulderShare, belt + crown * 0.6f, z + bow / 2},
              {0, belt + crown, z + bow}}},
            ArchHeight(z)};
    // Points under the arch collapse onto its edge. Strips between collapsed points have no area,
    // and that is what cuts the wheel opening out of the side.
    for (Line line : {kSill, kSillTop, kWaist}) {
      if (cut.points[line].y < cut.archHeight) cut.points[line] = {half - 0.005f, cut.archHeight, z};
    }
    return cut;
  }

  std::vector<Cut> Cuts() const {
    std::vector<float> places;
    for (const Section& section : _shell.sections) places.push_back(section.z);
    if (_car.near) {
      for (const Well& well : _shell.wells) places.insert(places.end(), {well.rear, well.front});
      // Steps are even in angle, not in z, so cuts crowd together near the arch's feet where the
      // curve is steepest.
      for (float axle : _axles) {
        for (int i = 0; i <= kArchSegments; ++i)
          places.push_back(axle + _archRadius * std::cos(kPi * i / kArchSegments));
      }
    }
    // Sorting comes first because unique compares neighbours only, and the difference b - a is
    // meaningful only in ascending order. Places closer than 2 mm merge, which avoids sliver
    // panels.
    std::ranges::sort(places);
    places.erase(std::unique(places.begin(), places.end(), [](float a, float b) { return b - a < 0.002f; }),
                 places.end());

    // An extra, slightly smaller cut beyond each end forms the bevel. It takes the same bow as its
    // neighbour, negative at the tail, so the rounded edge keeps an even width.
    auto end = [&](Section section, float direction, float bow) {
      section = {section.z + direction * kEndBevel, section.halfWidth - 0.07f, section.bottom + 0.01f,
                 section.belt - 0.05f, section.crown};
      return CutOf(section, direction * bow);
    };
    std::vector<Cut> cuts = {end(_shell.sections.front(), -1, _shell.tailBow)};
    for (float z : places) {
      cuts.push_back(CutOf(_shell.At(z), z == places.front()  ? -_shell.tailBow
                                         : z == places.back() ? _shell.noseBow
                                                              : 0));
    }
    cuts.push_back(end(_shell.sections.back(), 1, _shell.noseBow));
    return cuts;
  }

  MeshBuilder& LayerOf(int line) { return line == kSill ? _skin.Trim(kPlastic) : _skin.paint; }

  // Joins two neighbouring cuts strip by strip. Over a well it stops at the inner edge, drawing
  // four strips instead of six, which leaves the top open. Testing the midpoint avoids deciding
  // whether a cut on the well's own border is inside.
  void Panels(const Cut& rear, const Cut& front) {
    const float middle = (rear.z + front.z) / 2;
    const bool open = _car.near && std::ranges::any_of(_shell.wells, [&](const Well& well) {
                        return middle > well.rear && middle < well.front;
                      });
    for (int line = kSill; line < (open ? kEdgeInner : kCentre); ++line) {
      LayerOf(line).Quad(rear.points[line], rear.points[line + 1], front.points[line + 1], front.points[line]);
    }
  }

  // Closes an end with a grid of two columns: from the side to the shoulder's x, then to the
  // centre. The columns move out by half the bow and the full bow, as the cut's top points do in
  // CutOf, so the cap meets the top without a gap. The sign of the bow also gives the direction to
  // face.
  void End(const Cut& cut, float bow) {
    auto point = [&](int line, int column) {
      if (line == kEdgeInner) return cut.points[kEdgeInner + column];
      const Vec3 edge = cut.points[line];
      // Taking the lower height keeps the cap under the top line where a negative crown makes the
      // middle dip.
      return Vec3(column == 0 ? edge.x : cut.points[kEdgeInner + column].x,
                  std::min(edge.y, cut.points[kEdgeInner + column].y), edge.z + bow * column / 2);
    };
    for (int line = kSill; line < kEdgeInner; ++line) {
      for (int column = 0; column < 2; ++column) {
        LayerOf(line).Polygon(
            {point(line, column), point(line + 1, column), point(line + 1, column + 1), point(line, column + 1)},
            {0, 0, bow});
      }
    }
  }

  // The inner wall of the wheel house, 0.14 inside the tyre. A track of 1.64 and a width of 0.28
  // give 0.54.
  float WheelHouseX() const { return _car.axles.track / 2 - _wheel.width / 2 - 0.14f; }

  // Runs from the sill to the centre line, but within an arch only to the wheel house wall. There
  // the sill points already lie on the arch, so the same quad becomes the roof over the wheel.
  void Underside(const Cut& rear, const Cut& front) {
    MeshBuilder& trim = _car.Trim(kCavity);
    const bool inArch = rear.archHeight > 0 || front.archHeight > 0;
    auto inward = [&](const Cut& cut) {
      return Vec3(inArch ? WheelHouseX() : 0, std::min(cut.points[kSill].y, cut.points[kShoulder].y - 0.03f), cut.z);
    };
    trim.Quad(rear.points[kSill], front.points[kSill], inward(front), inward(rear));
  }

  void Tub(const Well& well, const std::vector<Cut>& cuts) {
    MeshBuilder& trim = _car.Trim(kPlastic);
    auto floor = [&](const Cut& cut, float share) {
      // The floor climbs over a wheel arch that reaches into the well, staying 0.02 above it.
      return Vec3(cut.points[kEdgeInner].x * share, std::max(well.floor, cut.archHeight + 0.02f), cut.z);
    };
    const Cut* previous = nullptr;
    for (const Cut& cut : cuts) {
      // The tolerance exceeds the 2 mm within which Cuts merges places, so a well still finds its
      // end cut when a close neighbour replaced it.
      if (cut.z < well.rear - 0.003f || cut.z > well.front + 0.003f) continue;
      const auto& top = cut.points;
      if (previous) {
        trim.Quad(previous->points[kEdgeInner], floor(*previous, 0.98f), floor(cut, 0.98f), top[kEdgeInner]);
        trim.Quad(floor(*previous, 0.98f), floor(*previous, 0), floor(cut, 0), floor(cut, 0.98f));
      }
      // The first cut gets the rear wall, facing forward, and the last gets the front wall, facing
      // back. This must run before previous is updated.
      if (!previous || cut.z > well.front - 0.003f) {
        trim.Polygon({top[kEdgeInner], top[kShoulder], top[kCentre], floor(cut, 0), floor(cut, 0.98f)},
                     previous ? -kForward : kForward);
      }
      previous = &cut;
    }
  }

  // The lip around a wheel, and the wall behind it.
  void Arch(float axle) {
    const float lip = _shell.plasticArches ? 0.075f : 0.03f;
    // Steps -1 and kArchSegments + 1 are feet: they share the z of the arc's ends but drop to the
    // sill and tuck in by 0.02.
    auto point = [&](int step, float extra, float out) {
      const float angle = kPi * std::clamp(step, 0, kArchSegments) / kArchSegments, radius = _archRadius + extra;
      const float z = axle + radius * std::cos(angle);
      const Section section = _shell.At(z);
      const bool foot = step < 0 || step > kArchSegments;
      const float sill = std::max(section.bottom, std::min(section.bottom + kSillHeight, _wheel.radius));
      const float y =
          foot ? sill : Clamp(_wheel.radius + radius * std::sin(angle), section.bottom, section.belt - 0.03f);
      return Vec3(section.halfWidth + out - (foot ? 0.02f : 0), y, z);
    };
    Ring wall;
    for (int step = -1; step <= kArchSegments + 1; ++step) {
      const Vec3 edge = point(step, 0, 0);
      const float ceiling = _shell.Top(Shell::kShoulderShare, edge.z).y - 0.03f;
      const bool foot = step < 0 || step > kArchSegments;
      wall.emplace_back(WheelHouseX(), foot ? _shell.At(edge.z).bottom : std::min(edge.y, ceiling), edge.z);
      if (step < 0) continue;
      auto band = [&](MeshBuilder& layer, Vec2 inner, Vec2 outer) {
        layer.Quad(point(step, inner.x, inner.y), point(step, outer.x, outer.y), point(step - 1, outer.x, outer.y),
                   point(step - 1, inner.x, inner.y));
      };
      MeshBuilder& layer = _shell.plasticArches ? _car.Trim(kPlastic) : _car.paint;
      // The first band is the lip's face, starting 12 mm inside the opening. The second slopes
      // back until its outer edge is 0.05 beneath the body side, which hides the seam.
      band(layer, {-0.012f, _shell.flare}, {lip, _shell.flare});
      band(layer, {lip, _shell.flare}, {lip + 0.035f, -0.05f});
    }
    _car.Trim(kCavity).Polygon(wall, kRight);
  }

  const Shell& _shell;
  Drawing& _car;
  // Declared before _archRadius, whose initialiser reads it; members are initialised in this
  // order.
  const WheelShape& _wheel;
  float _archRadius;
  std::vector<float> _axles;  // z
  Coachwork _skin;
};

}  // namespace

// Needs at least two sections in ascending z. The search ends at the last section, so there is a
// pair to blend even beyond the nose. With sections at -2, 0 and 2, z = 1 picks the last two and
// blends them halfway.
Section Shell::At(float z) const {
  const auto next = std::find_if(sections.begin() + 1, sections.end() - 1, [z](const Section& s) { return s.z >= z; });
  const Section &a = next[-1], &b = *next;
  const float t = InverseLerp(a.z, b.z, z);
  return {z, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.bottom, b.bottom, t), Lerp(a.belt, b.belt, t),
          Lerp(a.crown, b.crown, t)};
}

// Follows the same profile as CutOf: the full crown at the centre, 0.6 of it at the shoulder, none
// at the edge. A share of 0.36 is halfway to the shoulder and gets 0.8 of the crown. The bow of
// the ends is not included.
Vec3 Shell::Top(float share, float z) const {
  const Section section = At(z);
  const float rise = share < kShoulderShare ? Lerp(1, 0.6f, share / kShoulderShare)
                                            : Lerp(0.6f, 0, InverseLerp(kShoulderShare, 1, share));
  return {(section.halfWidth - kEdge) * share, section.belt + section.crown * rise, z};
}

void Shell::Draw(Drawing& car) const {
  ShellDrawer(*this, car).Draw();
  const Section middle = At((sections.front().z + sections.back().z) / 2);
  // One box stands for the whole body: the middle section's width and belt, and the full length
  // with both bevels. Its underside is held at 0.27 or higher, even where the body hangs lower.
  car.AddHull({-middle.halfWidth, std::max(middle.bottom, kLowestHull), sections.front().z - kEndBevel},
              {middle.halfWidth, middle.belt, sections.back().z + kEndBevel});
}

}  // namespace Velmora::Bake
