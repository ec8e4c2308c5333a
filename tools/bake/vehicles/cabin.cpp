/*
 * Builds the glass, pillars and roof over a shell, one half at a time, with the other half
 * mirrored. The ends and the sides are cut into four-cornered panes, each a window with a border
 * of four pieces, or a solid panel. Neighbouring panes get their corners from the same two
 * functions, one for the foot on the shell and one for the head on the roof, so their edges meet.
 * The shell must have its sections before any of this is drawn, since the feet are read from it.
 */
#include "bake/vehicles/cabin.h"

#include <array>

namespace Velmora::Bake {
namespace {

constexpr float kShares[] = {1, Shell::kShoulderShare, 0};
constexpr float kSink = 0.012f;  // of the cabin's foot into the shell, which hides the joint

// A panel with a window in it: corners and margins run first foot, first head, second head, second foot, so that the
// margins are the first upright, the head, the second upright and the foot.
struct Pane {
  std::array<Vec3, 4> corners;
  std::array<float, 4> margins;
  // In the order of the margins: those borders are drawn in the dark cavity colour instead of the
  // frame's.
  std::array<bool, 4> black = {};
};

// The lining is the same face turned inwards, so that the cabin doesn't look hollow through its
// windows. It is drawn only for the near level.
void DrawLined(Drawing& car, MeshBuilder& layer, const Ring& face, Vec3 outward) {
  layer.Polygon(face, outward);
  if (car.near) car.Trim(kUpholstery).Polygon(face, -outward);
}

void DrawPane(Drawing& car, MeshBuilder& frame, const Pane& pane, Vec3 outward) {
  const auto& [a, b, c, d] = pane.corners;
  const auto& [first, head, second, foot] = pane.margins;
  const Vec3 footA = MoveTowards(a, b, foot), headB = MoveTowards(b, a, head);
  const Vec3 footD = MoveTowards(d, c, foot), headC = MoveTowards(c, d, head);
  // A margin takes at most 0.7 of the width it is measured on, so a pane that narrows to a point
  // keeps its window the right way round. Where the edges are 0.05 apart, a margin of 0.08 becomes
  // 0.035.
  auto inset = [](Vec3 from, Vec3 to, float by) {
    return MoveTowards(from, to, std::min(by, Distance(from, to) * 0.7f));
  };
  const Ring window = {inset(footA, footD, first), inset(headB, headC, first), inset(headC, headB, second),
                       inset(footD, footA, second)};
  car.Window().Polygon(window, outward);
  // Border i lies between corner i and the next, which is why margins and black share that order.
  for (size_t i = 0; i < 4; ++i) {
    const size_t next = (i + 1) % 4;
    DrawLined(car, pane.black[i] ? car.Trim(kCavity) : frame,
              {pane.corners[i], pane.corners[next], window[next], window[i]}, outward);
  }
}

// 1 on the centre line and 0 at the edge, so a bow moves the middle and leaves the corners in
// place.
float Bulge(float share) { return 1 - Square(share); }

Vec3 Foot(const Shell& shell, float share, float z, float bow) {
  return shell.Top(share, z + bow * Bulge(share)) - Vec3(0, kSink, 0);
}

// The windscreen or the rear window.
void DrawEnd(Drawing& car, const Cabin& cabin, const Shell& shell, bool front) {
  MeshBuilder& frame = cabin.accentPillars ? car.accent : car.paint;
  const float footZ = front ? cabin.screenFoot : cabin.rearFoot, headZ = front ? cabin.roofFront : cabin.roofRear;
  // The rear window bulges backwards, by half the windscreen's bow but no more than 0.3 of its own
  // slope. With a bow of 0.45 and a slope from -1.45 to -1.9 that is 0.135, not 0.225.
  const float bow = front ? cabin.bow : -std::min(0.5f * cabin.bow, 0.3f * (cabin.roofRear - cabin.rearFoot));
  const Vec3 outward(0, 0.5f, front ? 1 : -1);
  for (size_t i = 0; i < 2; ++i) {
    // The inner margins are 0, so the glass runs on from pane to pane and over the centre line
    // with no post between.
    const Pane pane{{Foot(shell, kShares[i], footZ, bow), cabin.Roof(kShares[i], headZ),
                     cabin.Roof(kShares[i + 1], headZ), Foot(shell, kShares[i + 1], footZ, bow)},
                    {i > 0   ? 0
                     : front ? 0.045f
                             : 0.08f,
                     0.04f, 0, front ? 0.06f : 0.09f},
                    {false, false, false, front}};
    if (front || cabin.rearWindow) {
      DrawPane(car, frame, pane, outward);
    } else {
      DrawLined(car, frame, {pane.corners.begin(), pane.corners.end()}, outward);
    }
  }
}

}  // namespace

Vec3 Cabin::Roof(float share, float z) const {
  const float t = InverseLerp(roofFront, roofRear, z);
  // Only the two ends of the roof are curved, to meet the bowed windows. The exact comparison
  // holds because callers pass roofFront or roofRear itself.
  const float along = z + bow * Bulge(share) * (t == 0 ? 0.5f : t == 1 ? -0.25f : 0);
  // Falls towards the edge, towards both ends and further at the rear. At the front corner of a
  // roof 2.2 high it is 0.055 + 0.035, which gives 2.11.
  const float drop = 0.055f * share * Square(share) + 0.035f * Square(2 * t - 1) + rearDrop * Square(t);
  return {roofHalfWidth * share, height - drop, along};
}

void Cabin::DrawWindscreen(Drawing& car, const Shell& shell) const {
  car.Mirrored([&] { DrawEnd(car, *this, shell, true); });
}

void Cabin::DrawTop(Drawing& car, const Shell& shell) const {
  std::vector<Vec2> posts = {{screenFoot, roofFront}};  // z at the foot and at the head
  // A pillar's head leans 0.06 back but stays 0.1 inside the roof's ends, so that no side panel
  // loses its upper edge.
  for (float z : pillars) posts.emplace_back(z, Clamp(z - 0.06f, roofRear + 0.1f, roofFront - 0.1f));
  posts.emplace_back(rearFoot, roofRear);

  MeshBuilder& frame = accentPillars ? car.accent : car.paint;
  Coachwork roofing;
  car.Mirrored([&] {
    DrawEnd(car, *this, shell, false);
    for (int i = 1; i < std::ssize(posts); ++i) {
      const Vec2 front = posts[i - 1], rear = posts[i];
      const bool first = i == 1, last = i + 1 == std::ssize(posts);
      // The front pillar's margin is measured along the panel, so a sloping pillar needs more of
      // it to look as thick. A run of 0.8 over a rise of 1 gives 1.28, and 0.05 becomes 0.064. The
      // roof must be higher than the belt here, or the division fails.
      const float rake = std::hypot(1.0f, (screenFoot - roofFront) / (height - shell.At(screenFoot).belt));
      // Pillars between two windows are black unless they take the accent colour. One that borders
      // a solid panel keeps the frame's colour.
      const Pane pane{{Foot(shell, 1, front.x, 0), Roof(1, front.y), Roof(1, rear.y), Foot(shell, 1, rear.x, 0)},
                      {first ? 0.05f * rake : 0.035f, 0.035f, last ? rearPillar : 0.035f, 0.03f},
                      {!first && !accentPillars, false, !last && !accentPillars && i < sideWindows, !accentPillars}};
      if (i <= sideWindows) {
        DrawPane(car, frame, pane, kRight);
      } else {
        DrawLined(car, frame, {pane.corners.begin(), pane.corners.end()}, kRight);
      }
      for (size_t s = 0; s < 2; ++s) {
        const Ring panel = {Roof(kShares[s], front.y), Roof(kShares[s], rear.y), Roof(kShares[s + 1], rear.y),
                            Roof(kShares[s + 1], front.y)};
        DrawLined(car, accentRoof ? car.accent : car.paint, panel, kUp);
        roofing.paint.Polygon(panel, kUp);
      }
    }
  });
  // Lets patches be laid on the roof, provided they are drawn after this.
  car.skin.Add(roofing.paint.Take());
}

void Cabin::Draw(Drawing& car, const Shell& shell) const {
  DrawWindscreen(car, shell);
  DrawTop(car, shell);
  // Only the closed cabin adds this box. A car that calls the two pieces separately gets none from
  // them.
  car.AddHull({-roofHalfWidth, shell.At(roofFront).belt, roofRear}, {roofHalfWidth, height, roofFront});
}

}  // namespace Velmora::Bake
