/*
 * Turns planned roads and junctions into drawn and drivable surfaces. AddRoad cuts a road into
 * short pieces and AddJunction makes one piece per junction; each piece has its own Paver, which
 * takes world coordinates, gathers polygons in a sketch and is put among the pieces at the end.
 * Everything beside a carriageway is described by Edge cuts and built by Paver::Verge, for
 * straight stretches and junction corners alike. Code works on the right-hand side of a road, and
 * the left is had by reversing its sections.
 */
#include "bake/world/grounds.h"
#include "bake/world/scenery.h"
#include "plan/noise.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;
using Plan::kKerbHeight;
using Plan::RoadKind;
using Plan::RoadProfile;
using Plan::RoadSection;

// Spans between neighbouring sections, not sections. AddRoad anchors a piece at its second
// section, which is the middle for a value of 2.
constexpr size_t kSectionsPerPiece = 2;
constexpr int kCornerSteps = 4;
constexpr float kKerbWidth = 0.3f;
constexpr float kSkirtWidth = 1.6f;  // the slope from a road's edge down into the terrain
constexpr float kSkirtDepth = 0.32f;
// Keeps markings from flickering against the surface they lie on. Kerb tops and slabs use half of
// it.
constexpr float kPaintLift = 0.012f;
constexpr float kLineWidth = 0.16f;
constexpr float kCrossingLength = 3.4f;
constexpr Color32 kTarmac = Rgb(0x626167);
constexpr Color32 kKerbStone = Rgb(0xD8D4CC);
constexpr Color32 kShoulder = Rgb(0xB3A589);
constexpr Color32 kRoadPaint = Rgb(0xEDEAE0);

// A cut across what lies beside a carriageway, from the gutter outward.
struct Edge {
  Vec3 gutter;
  Vec3 back;   // the far side of the pavement or shoulder, at the carriageway's level
  float kerb;  // metres high; 0 for a shoulder

  // Needs back and gutter to differ, so a profile's outer edge must lie beyond its half width.
  Vec3 Outward() const { return glm::normalize(back - gutter); }
};

Edge RightEdge(const RoadSection& section, const RoadProfile& profile) {
  return {section.At(profile.halfWidth), section.At(profile.Outer()), profile.paved ? kKerbHeight : 0};
}

// The hash depends on the position in whole metres, so a place keeps its shade between runs. An
// amount of 0.014 gives factors from 0.986 to 1.014.
float Mottle(Vec3 world, float amount) {
  return 1 + amount * (2 * Plan::Hash01(RoundToInt(world.x), RoundToInt(world.z), 31) - 1);
}

// Draws road surfaces given in world coordinates into one piece.
class Paver {
 public:
  Paver(const Plan::WorldPlan& plan, Vec3 near, bool isHighway)
      : _plan(plan), _origin(glm::round(near) + kUp), _isHighway(isHighway) {}

  // The same polygon goes into the visible body and into the paving, so the two cannot drift
  // apart.
  void Surface(const Ring& corners, Color32 color) {
    const Ring local = Local(corners);
    _sketch.body.Paint(color).Polygon(local);
    _sketch.paving.Polygon(local);
  }

  // Paint is lifted and left out of the paving, so markings do not change the surface underneath.
  void Paint(const Ring& corners, Color32 color = kRoadPaint) {
    (_isHighway ? _sketch.body : _sketch.trim).Paint(color).Polygon(Local(corners, kPaintLift));
  }

  // A painted strip along the road between two offsets from its centre line.
  void Stripe(const RoadSection& a, const RoadSection& b, float left, float right, Color32 color = kRoadPaint) {
    // The corners go up the left side and back down the right, the same way round as in PaveHalf,
    // so left must be the smaller offset.
    Paint({a.At(left), b.At(left), b.At(right), a.At(right)}, color);
  }

  // The kerb and pavement, or the shoulder, that lies to the right of a gutter running from a to b.
  void Verge(const Edge& a, const Edge& b) {
    const Vec3 backA = a.back + kUp * a.kerb;
    const Vec3 backB = b.back + kUp * b.kerb;
    // Tests the sum because the kerb may fade out round a corner from pavement to shoulder. A
    // strip with a kerb at one end is still built as pavement; one without any becomes shoulder.
    if (a.kerb + b.kerb > 0) {
      // The kerb leans back a little, so that wheels and feet ride up it.
      const Vec3 lipA = a.gutter + kUp * a.kerb + a.Outward() * 0.05f;
      const Vec3 lipB = b.gutter + kUp * b.kerb + b.Outward() * 0.05f;
      const Vec3 innerA = lipA + a.Outward() * kKerbWidth;
      const Vec3 innerB = lipB + b.Outward() * kKerbWidth;
      _sketch.paving.Polygon(Local({a.gutter, b.gutter, lipB, lipA})).Polygon(Local({lipA, lipB, backB, backA}));
      _sketch.body.Paint(kPavingStone).Polygon(Local({lipA, lipB, backB, backA}));
      _sketch.body.Paint(Shade(kKerbStone, 0.8f)).Polygon(Local({a.gutter, b.gutter, lipB, lipA}));
      // An overlay on the pavement, which already starts at the lip, so there is no hole beneath
      // it.
      _sketch.detail.Paint(kKerbStone).Polygon(Local({lipA, lipB, innerB, innerA}, kPaintLift / 2));
    } else {
      Surface({a.gutter, b.gutter, backB, backA}, kShoulder);
    }
    const Vec3 footA = a.back + a.Outward() * kSkirtWidth + kDown * kSkirtDepth;
    const Vec3 footB = b.back + b.Outward() * kSkirtWidth + kDown * kSkirtDepth;
    // The skirt is dropped if either foot falls inside a block, where it would cut into the
    // block's ground.
    if (!IsInBlock(footA) && !IsInBlock(footB)) Surface({backA, backB, footB, footA}, Mix(kGrass, kLeaf, 0.2f));
  }

  // Picks out some of a straight pavement's slabs in another shade.
  void Slabs(const Edge& a, const Edge& b) {
    constexpr float kSlabSize = 1.5f;
    constexpr float kShare = 0.3f;
    // Starts just past the kerb stones, using the same 0.05 lean and kerb width as Verge.
    const Vec3 start = a.gutter + kUp * a.kerb + a.Outward() * (kKerbWidth + 0.05f);
    const Vec3 width = a.back + kUp * a.kerb - start;
    const Vec3 length = b.gutter - a.gutter;
    // Slabs are stretched to fill the pavement with whole ones: 4 m across gives 3 columns of 1.33
    // m. A side too short for half a slab rounds to 0, and then the loops draw nothing.
    const Int2 count(RoundToInt(Length(width) / kSlabSize), RoundToInt(Length(length) / kSlabSize));
    const Vec3 across = width / static_cast<float>(count.x);
    const Vec3 along = length / static_cast<float>(count.y);
    for (int column = 0; column < count.x; ++column) {
      // Walks a chequerboard, so that no two picked slabs share a side.
      for (int row = column % 2; row < count.y; row += 2) {
        const Vec3 at = start + across * static_cast<float>(column) + along * static_cast<float>(row);
        // Half of the slabs are on the chequerboard, so keeping 0.6 of them picks out 0.3 of the
        // whole.
        if (Plan::Hash01(RoundToInt(at.x), RoundToInt(at.z), 32) > 2 * kShare) continue;
        // The factor lies between 0.93 and 0.98, so a picked slab is darker than the pavement
        // round it.
        _sketch.detail.Paint(Shade(kPavingStone, Mottle(at, 0.025f) - 0.045f));
        _sketch.detail.Polygon(Local({at, at + along, at + along + across, at + across}, kPaintLift / 2));
      }
    }
  }

  // Putting the shape at the origin undoes the subtraction in Local. Call it last, once all
  // surfaces are in the sketch.
  void PutInto(Pieces& pieces) { Site(pieces).Put(_sketch.Finish(), _origin); }

 private:
  // Takes the ring by value because it shifts the corners in place, and callers still use theirs.
  Ring Local(Ring corners, float lift = 0) const {
    for (Vec3& corner : corners) corner = corner - _origin + kUp * lift;
    return corners;
  }

  bool IsInBlock(Vec3 point) const {
    return std::ranges::any_of(_plan.blocks,
                               [&](const Plan::Block& block) { return block.Ground().Contains(Plan::Flat(point)); });
  }

  const Plan::WorldPlan& _plan;
  Vec3 _origin;     // above the road, so that none of it counts as casting a shadow
  bool _isHighway;  // its markings are needed from afar
  Sketch _sketch;
};

// The right half of the road between two sections.
void PaveHalf(Paver& paver, const RoadProfile& profile, const RoadSection& a, const RoadSection& b, Color32 tarmac) {
  paver.Surface({a.centre, b.centre, b.At(profile.halfWidth), a.At(profile.halfWidth)}, tarmac);
  paver.Verge(RightEdge(a, profile), RightEdge(b, profile));
  // Slabs assumes a straight strip, so it is called here and not for junction corners.
  if (profile.paved) paver.Slabs(RightEdge(a, profile), RightEdge(b, profile));
}

void MarkLanes(Paver& paver, const Plan::Road& road, size_t index) {
  const RoadSection& a = road.sections[index];
  const RoadSection& b = road.sections[index + 1];
  // Halfway to the next section. A line drawn to here instead of to b leaves the other half of the
  // span bare, which makes it dashed.
  const RoadSection middle = road.SectionAt((static_cast<float>(index) + 0.5f) * road.spacing);
  const float halfWidth = ProfileOf(road.kind).halfWidth;
  const auto line = [&](const RoadSection& to, float offset, Color32 color = kRoadPaint) {
    paver.Stripe(a, to, offset - kLineWidth / 2, offset + kLineWidth / 2, color);
  };
  switch (road.kind) {
    case RoadKind::Avenue:
      for (const float side : {-1.0f, 1.0f}) {
        // Two lines centred 0.16 either side of the middle and 0.16 wide cover 0.08 to 0.24, which
        // leaves a gap of 0.16 between them.
        line(b, side * kLineWidth, Mix(kYellow, kRoadPaint, 0.2f));
        line(middle, side * halfWidth / 2);
      }
      break;
    case RoadKind::Street: line(middle, 0); break;
    case RoadKind::Highway:
      // Dashes a whole span long, with a bare span after each.
      if (index % 2 == 0) line(b, 0);
      for (const float side : {-1.0f, 1.0f}) line(b, side * (halfWidth - 0.35f));
      break;
  }
}

// A zebra crossing just outside a junction, with the line at which arriving traffic stops.
void MarkCrossing(Paver& paver, const RoadSection& mouth, float halfWidth) {
  constexpr float kPitch = 1.1f;
  const auto ahead = [&](float metres) {
    // Adds no height, so the crossing is level with the mouth. The road has to stay straight and
    // level for the 5 m that the markings cover.
    return RoadSection{mouth.centre + Plan::AtHeight(mouth.forward * metres, 0), mouth.forward};
  };
  // A half width of 7 gives 13.6 / 1.1, so 12 bars. They are centred on the road, from -6.05 to
  // 6.05, and each is half a pitch wide.
  const int bars = FloorToInt((2 * halfWidth - 0.4f) / kPitch);
  for (int bar = 0; bar < bars; ++bar) {
    const float middle = (static_cast<float>(bar) - static_cast<float>(bars - 1) / 2) * kPitch;
    paver.Stripe(ahead(0), ahead(kCrossingLength), middle - kPitch / 4, middle + kPitch / 4);
  }
  // The mouth faces away from the junction, so arriving traffic is on its left, at negative
  // offsets. The line ends 0.3 short of the gutter.
  paver.Stripe(ahead(kCrossingLength + 1.2f), ahead(kCrossingLength + 1.6f), 0.3f - halfWidth, 0);
}

// The edge of a junction between an arm and the next one clockwise, as seen by traffic that arrives by the latter.
std::vector<Edge> Corner(const Edge& from, Vec2 arriving, const Edge& to, Vec2 leaving) {
  const auto meeting = [&](Vec3 a, Vec3 b) {
    return Plan::AtHeight(Plan::Meeting(Plan::Flat(a), arriving, Plan::Flat(b), leaving), a.y);
  };
  const Vec3 gutterCorner = meeting(from.gutter, to.gutter);
  const Vec3 backCorner = meeting(from.back, to.back);
  const bool square = from.kerb > 0 && to.kerb > 0;  // pavements run right up to the block's corner
  std::vector<Edge> edges;
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float t = static_cast<float>(step) / kCornerSteps;
    // A square back runs straight to the corner and straight on, and meets it at t = 0.5. That is
    // step 2 of 4; an odd kCornerSteps would miss the corner and cut it off. The gutter is merely
    // drawn towards its corner and stays round.
    const Vec3 back = !square    ? Plan::Bezier(from.back, backCorner, to.back, t)
                      : t < 0.5f ? Lerp(from.back, backCorner, 2 * t)
                                 : Lerp(backCorner, to.back, 2 * t - 1);
    edges.push_back({Plan::Bezier(from.gutter, gutterCorner, to.gutter, t), back, Lerp(from.kerb, to.kerb, t)});
  }
  return edges;
}

}  // namespace

void AddRoad(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Road& road) {
  const RoadProfile& profile = ProfileOf(road.kind);
  const size_t last = road.sections.size() - 1;
  for (size_t first = 0; first < last; first += kSectionsPerPiece) {
    // With 6 sections there are 5 spans, so the last piece has one span and is anchored at its
    // end, section 5, which still exists.
    Paver paver(plan, road.sections[first + 1].centre, !profile.paved);
    for (size_t i = first; i < std::min(first + kSectionsPerPiece, last); ++i) {
      const RoadSection& a = road.sections[i];
      const RoadSection& b = road.sections[i + 1];
      const Color32 tarmac = Shade(kTarmac, Mottle(a.centre, 0.014f));
      PaveHalf(paver, profile, a, b, tarmac);
      // Reversing both sections makes the left side the right one. They also swap places, so that
      // the strip still runs forward and its polygons keep their winding.
      PaveHalf(paver, profile, b.Reversed(), a.Reversed(), tarmac);
      // Paved roads leave their first and last spans bare of lane lines, to make room for the
      // crossings that AddJunction paints there.
      if (!profile.paved || (i > 0 && i + 1 < last)) MarkLanes(paver, road, i);
    }
    paver.PutInto(pieces);
  }
}

void AddJunction(Pieces& pieces, const Plan::WorldPlan& plan, const Plan::Junction& junction) {
  // A corner needs two different arms; with one, the next arm would be that same arm again.
  if (junction.arms.size() < 2) return;
  Paver paver(plan, junction.position, false);
  const auto profileOf = [&](const Plan::Arm& arm) { return ProfileOf(plan.roads.Roads()[arm.road].kind); };
  // The floor is a fan of triangles round the junction's position. The order of a and b sets the
  // winding, so it must be the same in each call.
  const auto fan = [&](Vec3 a, Vec3 b) { paver.Surface({junction.position, a, b}, kTarmac); };
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    const Plan::Arm& out = junction.arms[i];
    const Plan::Arm& in = junction.arms[(i + 1) % junction.arms.size()];
    const RoadSection arriving = in.mouth.Reversed();
    // The corner follows traffic that comes in by the next arm and turns off into this one,
    // keeping to its right-hand gutter.
    const std::vector<Edge> edges = Corner(RightEdge(arriving, profileOf(in)), arriving.forward,
                                           RightEdge(out.mouth, profileOf(out)), out.mouth.forward);
    // The fan goes from this arm's centre to the next one's, which is backwards through the edges,
    // while Verge takes them in order. One round over the arms closes the floor.
    fan(out.mouth.centre, edges.back().gutter);
    fan(edges.front().gutter, in.mouth.centre);
    for (size_t step = 0; step + 1 < edges.size(); ++step) {
      fan(edges[step + 1].gutter, edges[step].gutter);
      paver.Verge(edges[step], edges[step + 1]);
    }
    // Each arm is the outgoing one exactly once, so it gets one crossing. Highways get none.
    if (profileOf(out).paved) MarkCrossing(paver, out.mouth, profileOf(out).halfWidth);
  }
  paver.PutInto(pieces);
}

}  // namespace Velmora::Bake
