/*
 * Adds the parts that the vehicle designs share, placing them from a few measurements such as a
 * seat row, a door edge or a lamp's centre. Fixed geometry goes into the Drawing's own builders,
 * while things that need a name or a pose of their own become nodes in `cabinParts` or
 * `bodyParts`. The cabin is laid out from the driver's hips: seat, steering wheel, view point and
 * dashboard all follow from that one point. Several functions add less, or nothing, when
 * `car.near` is false.
 */
#include "bake/vehicles/fittings.h"

#include "bake/vehicles/spoilers.h"

namespace Velmora::Bake {
namespace {

constexpr float kSteeringRadius = 0.16f;
constexpr Color32 kMirrorGlass = Rgb(0xB9D3E3);
// Offsets from a seat's hips. The dashboard, the mirror, the view point and the driver's hands are
// all placed through them, so a change here moves the whole driving position.
constexpr Vec3 kHipsToSteering(0, 0.4f, 0.44f), kHipsToEyes(0, 0.68f, 0.02f);

void DrawSeat(MeshBuilder& trim, Vec3 hips) {
  // The move below lasts until `scope` ends, so the seat can be described about hips at the origin
  // without shifting what is drawn afterwards.
  const auto scope = trim.Push();
  trim.Move(hips).ExtrudeAcross(
      {{0.36f, -0.1f}, {0.36f, 0.01f}, {-0.14f, -0.02f}, {-0.27f, 0.5f}, {-0.36f, 0.48f}, {-0.26f, -0.1f}}, -0.23f,
      0.23f);
  trim.Taper({0, 0.49f, -0.32f}, {0.24f, 0.09f}, {0, 0.67f, -0.34f}, {0.2f, 0.07f});
}

Node SteeringWheel(Vec3 position) {
  constexpr float kRim = 0.024f;
  MeshBuilder wheel;
  // Three spokes and a hub in the wheel's plane, then the rim about them.
  wheel.Paint(Rgb(0x8A8F98));
  for (const float degrees : {0.0f, 180.0f, 270.0f}) {
    // The angles give spokes to the right, to the left and down. They end at 0.16 - 0.024 = 0.136,
    // the inner edge of the rim.
    const float angle = degrees * kDegToRad;
    wheel.Beam({}, Vec3(std::cos(angle), std::sin(angle), 0) * (kSteeringRadius - kRim), 0.05f, 0.018f);
  }
  wheel.Paint(kPlastic).Cylinder({0, 0, -0.03f}, {0, 0, 0.025f}, 0.055f, 8);
  wheel.Paint(kChrome).Disc({0, 0, -0.031f}, -kForward, 0.022f, 8);
  wheel.Paint(Rgb(0x3A3C44)).Turn({90, 0, 0}).Smooth(true, 130).Torus({}, kSteeringRadius, kRim, 16, 4);
  // The tilt belongs to the column and the wheel is its child, so the wheel's own rotation stays
  // free and can turn it in its tilted plane.
  Node column = Node("SteeringColumn", position).Turned({20, 0, 0});
  // `data` refers into the column's list of children. Another Add could move that list, so finish
  // with the reference first.
  NodeData& data = column.Add({"SteeringWheel", {}, wheel.Take(kTrim)}).data;
  data.farDistance = 15;
  data.castsShadow = false;
  return column;
}

// A rounded dashboard across the car with the driver's dials, a console between the front seats and the
// mirror at the top of the windscreen. `eyes` is the driver's view point.
void DrawDashboard(Drawing& car, const Seating& seating, float halfWidth, Vec3 eyes) {
  constexpr Color32 kDashTop = Rgb(0x33363E), kDashFace = Rgb(0x474A53), kDial = Rgb(0xE9EEF2);
  // `z` is the reference for the whole dashboard. For hips at z 0.02 the eyes are at 0.04, which
  // puts it at 0.04 + 0.44 + 0.12 = 0.6, or 0.14 ahead of the steering wheel's centre.
  const float top = seating.dashboard, z = eyes.z + kHipsToSteering.z + 0.12f;
  car.Trim(kDashTop).ExtrudeAcross({{z - 0.02f, top - 0.24f},
                                    {z - 0.04f, top - 0.1f},
                                    {z, top - 0.03f},
                                    {z + 0.08f, top},
                                    {z + 0.3f, top - 0.04f},
                                    {z + 0.42f, top - 0.12f}},
                                   -halfWidth, halfWidth);
  car.Trim(kDashFace).ExtrudeAcross({{z - 0.045f, top - 0.13f}, {z - 0.05f, top - 0.09f}, {z - 0.02f, top - 0.085f}},
                                    -halfWidth + 0.05f, halfWidth - 0.05f);
  // The dials stand in the dashboard's face, seen through the wheel.
  const Vec3 dials(eyes.x, top - 0.1f, z - 0.055f);
  for (const float side : {-0.085f, 0.085f}) {
    const Vec3 face(dials.x + side, dials.y, dials.z);
    car.Trim(kCavity).Disc(face, -kForward, 0.07f, 10);
    car.Trim(kDial, 0.8f).Disc(face - Vec3(0, 0, 0.003f), -kForward, 0.058f, 10);
    car.Trim(kTailLamp, 1).Beam(face - Vec3(0, 0, 0.006f), face + Vec3(-0.035f, 0.03f, -0.006f), 0.008f, 0.004f);
  }
  // The screen in the middle, and the console below it down to the floor between the seats.
  car.Trim(Palette::kSky, 1)
      .Polygon({{-0.11f, top - 0.17f, z - 0.035f},
                {-0.11f, top - 0.06f, z - 0.045f},
                {0.11f, top - 0.06f, z - 0.045f},
                {0.11f, top - 0.17f, z - 0.035f}});
  car.Trim(kDashFace).ExtrudeAcross({{z - 0.02f, top - 0.24f},
                                     {z - 0.25f, seating.cushion - 0.05f},
                                     {z - 0.6f, seating.cushion - 0.02f},
                                     {z - 0.6f, seating.cushion - 0.2f},
                                     {z, seating.cushion - 0.2f}},
                                    -0.11f, 0.11f);
  // The rear-view mirror hangs from the roof, its glass towards the driver.
  const Vec3 mirror(0, eyes.y + 0.13f, eyes.z + 0.5f);
  car.Trim(kPlastic).Beam(mirror + Vec3(0, 0.03f, 0.01f), mirror + Vec3(0, 0.16f, 0.05f), 0.025f, 0.02f);
  car.Trim(kPlastic).Loft({{mirror + Vec3(-0.13f, -0.035f, 0.015f), mirror + Vec3(0.13f, -0.035f, 0.015f),
                            mirror + Vec3(0.12f, 0.035f, 0.015f), mirror + Vec3(-0.12f, 0.035f, 0.015f)},
                           {mirror + Vec3(-0.11f, -0.02f, 0.04f), mirror + Vec3(0.11f, -0.02f, 0.04f),
                            mirror + Vec3(0.1f, 0.025f, 0.04f), mirror + Vec3(-0.1f, 0.025f, 0.04f)}});
  car.Trim(kMirrorGlass, 0.5f)
      .Polygon({mirror + Vec3(-0.115f, -0.028f, 0.012f), mirror + Vec3(-0.105f, 0.028f, 0.012f),
                mirror + Vec3(0.105f, 0.028f, 0.012f), mirror + Vec3(0.115f, -0.028f, 0.012f)});
}

// The inside of each door, from the dashboard at `front` back past the last row, so that a look aside from the seat
// meets a door and not the street.
void DrawDoorPanels(Drawing& car, const Seating& seating, float halfWidth, float front) {
  constexpr Color32 kPanel = Rgb(0x3A3C44);
  // Needs at least one row. For rows at 0.02 and -0.7 the panel ends at -1.15, behind the last
  // seat's back.
  const float back = seating.rows.back() - 0.45f, low = seating.cushion - 0.3f, high = seating.dashboard + 0.02f;
  const float armrest = seating.cushion + 0.22f;
  car.Mirrored([&] {
    const float x = halfWidth;
    car.Trim(kPanel).Polygon({{x, low, front}, {x, high, front}, {x, high, back}, {x, low, back}}, -kRight);
    car.Trim(seating.color).Box({x - 0.04f, armrest, (front + back) / 2}, {0.08f, 0.05f, (front - back) * 0.7f});
  });
}

}  // namespace

void AddSeat(Drawing& car, Vec3 hips, Vec3 rightFoot, std::optional<Vec3> rightHand) {
  // Seats are numbered by those already in `cabinParts`, from Seat0. DrawInterior adds the front
  // left one first, so the driver has Seat0. Another top-level part whose name begins with "Seat"
  // would shift the numbers that follow.
  const auto number =
      std::ranges::count_if(car.cabinParts, [](const Node& n) { return n.data.name.starts_with("Seat"); });
  const Vec3 mirror(-1, 1, 1);
  Node seat("Seat" + std::to_string(number), hips);
  seat.Add({"RightFoot", rightFoot});
  seat.Add({"LeftFoot", rightFoot * mirror});
  if (rightHand) {
    seat.Add({"RightHand", *rightHand});
    seat.Add({"LeftHand", *rightHand * mirror});
    // Feet and hands are children, measured from the hips, but the camera stands beside the seat
    // in the list and so needs the full position.
    car.cabinParts.emplace_back("HoodCamera", hips + kHipsToEyes);
  }
  car.cabinParts.push_back(std::move(seat));
}

void DrawInterior(Drawing& car, const Seating& seating, float halfWidth) {
  if (!car.near) return;
  // `rows` must not be empty, and its first entry is taken as the driver's row.
  const Vec3 driver(-seating.x, seating.cushion, seating.rows.front());
  for (float z : seating.rows) {
    for (float x : {-seating.x, seating.x}) {
      // Exact comparison works here and below because both sides come from the same numbers. Front
      // seats have the feet 0.72 ahead of the hips, the others 0.55.
      const Vec3 hips(x, seating.cushion, z), foot(0.12f, -0.04f, z == driver.z ? 0.72f : 0.55f);
      DrawSeat(car.Trim(seating.color), hips);
      AddSeat(car, hips, foot,
              hips == driver ? std::optional(kHipsToSteering + Vec3(kSteeringRadius, 0, -0.05f)) : std::nullopt);
    }
  }
  DrawDashboard(car, seating, halfWidth, driver + kHipsToEyes);
  if (seating.doors) DrawDoorPanels(car, seating, halfWidth, driver.z + kHipsToSteering.z + 0.1f);
  car.cabinParts.push_back(SteeringWheel(driver + kHipsToSteering));
}

void DrawDoors(Drawing& car, const Shell& shell, const Cabin& cabin, const std::vector<float>& edges) {
  if (!car.near) return;
  const auto scope = car.paint.Push();
  for (float z : edges) {
    const Section at = shell.At(z);
    car.Patch(car.paint.Paint(Rgb(0x606060)), View::Side, Rect(z - 0.007f, at.bottom + 0.12f, z + 0.007f, at.belt));
    // The first edge is the front of the foremost door and gets no handle. Each later one closes a
    // door, whose handle lies just ahead of it: edges 0.8, -0.25 and -1.1 give three lines and two
    // handles, the first from -0.18 to -0.02. An empty list leaves only the mirrors.
    if (z != edges.front())
      car.Patch(kPlastic, View::Side, Rect(z + 0.07f, at.belt - 0.15f, z + 0.23f, at.belt - 0.115f), 2);
  }
  const Section at = shell.At(cabin.screenFoot - 0.22f);
  // Clears the grey of the shut lines, which the mirror housings would otherwise take on.
  car.paint.Paint({});
  car.Mirrored([&] {
    const Vec3 root(at.halfWidth - 0.13f, at.belt + 0.04f, at.z), head = root + Vec3(0.17f, 0.05f, -0.02f);
    car.Trim(kPlastic).Beam(root, head, 0.04f, 0.025f);
    car.paint.Loft({{head + Vec3(-0.07f, -0.04f, -0.03f), head + Vec3(0.1f, -0.03f, -0.05f),
                     head + Vec3(0.09f, 0.06f, -0.05f), head + Vec3(-0.07f, 0.06f, -0.03f)},
                    {head + Vec3(-0.05f, -0.02f, 0.05f), head + Vec3(0.06f, -0.01f, 0.03f),
                     head + Vec3(0.06f, 0.04f, 0.03f), head + Vec3(-0.05f, 0.04f, 0.05f)}});
    car.Trim(kMirrorGlass, 0.5f)
        .Polygon({head + Vec3(-0.06f, -0.03f, -0.036f), head + Vec3(0.09f, -0.02f, -0.056f),
                  head + Vec3(0.08f, 0.05f, -0.056f), head + Vec3(-0.06f, 0.05f, -0.036f)},
                 -kForward);
  });
}

void DrawPlates(Drawing& car, float frontHeight, float rearHeight) {
  for (auto [view, y] : {std::pair(View::Front, frontHeight), std::pair(View::Rear, rearHeight)}) {
    if (y <= 0) continue;
    car.Detail(Palette::kWhite, view, Rect(0, y - 0.05f, 0.21f, y + 0.05f), 3);
    car.Detail(Palette::kSlate, view, Rect(0.02f, y - 0.022f, 0.16f, y + 0.022f), 4);
  }
}

void DrawGrille(Drawing& car, const Outline& opening, int bars, Color32 barColor) {
  car.Patch(kCavity, View::Front, opening);
  Bounds box;
  for (Vec2 point : opening) box.Add(Vec3(point, 0));
  for (int i = 1; i <= bars; ++i) {
    // Dividing by `bars + 1` keeps bars off the edges: three in an opening from 0.53 to 0.7 stand
    // at 0.5725, 0.615 and 0.6575. The cast prevents an integer division, which would give 0 for
    // every bar.
    const float y = Lerp(box.min.y, box.max.y, static_cast<float>(i) / (bars + 1));
    car.Detail(barColor, View::Front, Rect(0, y - 0.008f, box.max.x - 0.05f, y + 0.008f), 2);
  }
}

void DrawExhausts(Drawing& car, Vec3 tip, float radius) {
  if (!car.near) return;
  car.Mirrored([&] {
    car.Trim(kChrome).Loft({Circle(tip, kForward, radius, 6), Circle(tip + Vec3(0, 0, 0.2f), kForward, radius, 6)});
    car.Trim(kCavity).Disc(tip - Vec3(0, 0, 0.004f), -kForward, radius * 0.75f, 6);
  });
}

void DrawSpotlamp(Drawing& car, Vec3 centre, float radius) {
  // The housing is for the near drawing, but the lit disc is drawn at both levels. Nothing is
  // mirrored here, so a caller wanting a pair has to do it.
  if (car.near) car.Trim(kPlastic).Cone(centre, centre - Vec3(0, 0, radius), radius, radius * 0.6f, 8);
  car.Trim(kHeadlamp, 1).Disc(centre + Vec3(0, 0, 0.006f), kForward, radius * 0.82f, 8);
}

void DrawRoofRack(Drawing& car, const Cabin& cabin, float rear, float front) {
  const float x = cabin.roofHalfWidth * 0.85f, y = cabin.height + 0.07f;
  car.Mirrored([&] {
    car.Trim(kPlastic).ExtrudeAcross({{rear - 0.08f, y - 0.15f},
                                      {rear, y},
                                      {front, y},
                                      {front + 0.12f, y - 0.15f},
                                      {front - 0.04f, y - 0.035f},
                                      {rear + 0.04f, y - 0.035f}},
                                     x - 0.02f, x + 0.02f);
  });
}

void DrawBullBar(Drawing& car, Vec3 foot, float height) {
  const Vec3 head = foot + Vec3(-0.05f, height, 0.03f), mirror(-1, 1, 1);
  car.Mirrored([&] { car.Trim(kPlastic).Beam(foot, head, 0.06f); });
  // This bar already spans both sides, so it stays outside Mirrored.
  car.Trim(kPlastic).Beam(head, head * mirror, 0.06f);
}

void DrawSpareWheel(Drawing& car, Vec3 centre, Vec3 facing) {
  // The size comes from the car's own wheels, so `car.axles` must be set before this call.
  const WheelShape& wheel = car.axles.wheel;
  const Vec3 half = Normalized(facing) * (wheel.width * 0.4f);
  car.Trim(Palette::kRubber).Cylinder(centre - half, centre + half, wheel.radius * 0.9f, 12);
  car.accent.Cone(centre + half, centre + half * 1.3f, wheel.radius * 0.55f, wheel.radius * 0.45f, 12);
}

void AddSpoilerMount(Drawing& car, Vec3 position, float halfSpan) {
  // One factor scales all three axes, so a wider spoiler also grows deeper and taller.
  car.bodyParts.emplace_back("SpoilerMount", position).data.scale = Vec3(halfSpan / kSpoilerHalfSpan);
}

void AddRisingSpoiler(Drawing& car, Vec3 position, float halfSpan) {
  constexpr float kLift = 0.2f;
  Coachwork wing;
  wing.Mirrored([&] {
    // The stands reach from 0 down to -0.24. Raised by 0.2, they still end 0.04 below the closed
    // position, so no gap shows under them.
    wing.Trim(kPlastic).Box({halfSpan * 0.55f, -kLift / 2 - 0.02f, 0}, {0.03f, kLift + 0.04f, 0.09f});
  });
  // The stands are taken before the blade is drawn, which keeps the two in separate meshes. As
  // their child, the blade rises with them and can still tilt by itself.
  Node stands("SpoilerStands", position, wing.Take());
  wing.accent.ExtrudeAcross({{0.15f, 0}, {0.05f, 0.03f}, {-0.15f, 0.035f}, {-0.13f, -0.01f}}, -halfSpan, halfSpan);
  stands.Add({"SpoilerBlade", {}, wing.Take()});

  Node group("RisingSpoiler");
  // The four markers hold poses and no mesh. Those for the stands are in the group's space, those
  // for the blade are relative to the stands, which is why BladeClosed has no position.
  group.children = {std::move(stands),
                    {"StandsClosed", position},
                    {"StandsOpened", position + Vec3(0, kLift, -0.03f)},
                    {"BladeClosed"},
                    Node("BladeOpened").Turned({16, 0, 0})};
  car.bodyParts.push_back(std::move(group));
}

}  // namespace Velmora::Bake
