/*
 * Models the box truck, the lorry with its trailer, the flatbed and the tanker out of boxes,
 * cylinders and skin patches, in metres with x to the right, y up and z forward. A design sets its
 * axles first, either itself or through DrawCab, because DrawChassis and Trailer place mudguards,
 * lamps and wheels from them. What goes into cabinParts rides on the springs and what goes into
 * groundParts does not, as VehicleModel hangs the two on different nodes. Within Mirrored only the
 * right-hand part is given.
 */
#include "bake/vehicles/cargo.h"
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

// Rails, a tank, and mudguards over the rear wheels.
void DrawChassis(Drawing& car, float rear, float front) {
  // The axles must be set by now. The box truck's give a radius of 0.43, a rear axle at z = -1.7
  // and wheels centred on x = 0.9.
  const float radius = car.axles.wheel.radius, axle = -car.axles.wheelbase / 2, x = car.axles.track / 2;
  car.Trim(kPlastic).Box({0, radius * 1.55f, (rear + front) / 2}, {1.0f, 0.26f, front - rear});
  car.Trim(kCavity).Beam({-x, radius, axle}, {x, radius, axle}, 0.2f);
  car.Trim(kPlastic).Box({0, radius * 1.4f, rear}, {2 * x + 0.3f, 0.18f, 0.1f});
  car.Mirrored([&] {
    car.Trim(Palette::kSilver)
        .Smooth(true, 50)
        .Cylinder({x - 0.12f, radius * 1.25f, -0.75f}, {x - 0.12f, radius * 1.25f, 0.45f}, radius * 0.55f, 8);
    // The mudguard's outline in (z, y) runs up over the tyre and back along an inner edge that
    // shares its two feet, so the sheet narrows to nothing at hub height. For a radius of 0.43 the
    // tyre's top is at 0.86, the inner edge at 0.94 and the outer edge at 0.98.
    const float reach = radius + 0.12f, top = 2 * radius + 0.12f;
    car.Trim(kPlastic).ExtrudeAcross({{axle - reach, radius},
                                      {axle - reach * 0.6f, top},
                                      {axle + reach * 0.6f, top},
                                      {axle + reach, radius},
                                      {axle + reach * 0.56f, top - 0.04f},
                                      {axle - reach * 0.56f, top - 0.04f}},
                                     x - 0.25f, x + 0.2f);
    car.Trim(kTailLamp, 1).Box({x - 0.05f, radius * 1.4f, rear - 0.04f}, {0.3f, 0.11f, 0.04f});
  });
  // Each brake lamp is a centimetre larger than the tail lamp and its back face lies 5 mm further
  // out, so that it covers the tail lamp once its node is made active.
  car.brakeLamps.Paint(Rgb(0xFF4A3C)).Mirrored([&] {
    car.brakeLamps.Box({x - 0.05f, radius * 1.4f, rear - 0.045f}, {0.31f, 0.12f, 0.04f});
  });
  car.reverseLamps.Mirrored([&] {
    car.reverseLamps.Box({x - 0.3f, radius * 1.4f, rear - 0.045f}, {0.12f, 0.11f, 0.04f});
  });
}

// A closed load box with a slanting stripe, and doors at the back.
void DrawLoadBox(Coachwork& box, Vec3 low, Vec3 high, Color32 color) {
  // The corners must lie evenly about x = 0: the skirt and the door gap are centred there, and the
  // side parts are placed from high.x and mirrored.
  const Vec3 size = high - low, centre = (low + high) / 2.0f;
  box.Trim(color).BevelBox(centre, size, 0.05f);
  // The skirt stands a centimetre proud on every side, which keeps its faces out of the plane of
  // the box's own.
  box.Trim(Palette::kSlate).Box({0, low.y + 0.04f, centre.z}, {size.x + 0.02f, 0.12f, size.z + 0.02f});
  box.Trim(Palette::kSlate).Box({0, centre.y, low.z}, {0.03f, size.y - 0.1f, 0.03f});
  box.Mirrored([&] {
    // Turns shares of the length (from the back) and of the height into a point 15 mm outside the
    // right wall, so the stripe fits a box of any size. On the box truck at(0.58, 0.38) is z =
    // -0.85, y = 1.76.
    auto at = [&](float along, float up) { return Vec3(high.x + 0.015f, low.y + size.y * up, low.z + size.z * along); };
    box.accent.Polygon(
        {at(0.02f, 0.2f), at(0.02f, 0.38f), at(0.58f, 0.38f), at(0.8f, 0.92f), at(0.92f, 0.92f), at(0.63f, 0.2f)},
        kRight);
    // Runs parallel to the slanting part of the accent stripe, 3% of the length ahead of it, so a
    // strip of the wall shows between them.
    box.Trim(Palette::kTeal).Polygon({at(0.66f, 0.2f), at(0.95f, 0.92f), at(0.98f, 0.92f), at(0.69f, 0.2f)}, kRight);
    box.Trim(Palette::kGrey).Box({0.3f, centre.y, low.z - 0.02f}, {0.04f, size.y - 0.2f, 0.04f});
    box.Trim(kIndicator, 1).Box({high.x - 0.15f, high.y - 0.12f, centre.z}, {0.12f, 0.05f, size.z + 0.03f});
  });
}

// Its origin is on the ground under the coupling.
Node Trailer(const Axles& axles, float couplingZ) {
  // The box reaches 0.9 ahead of the coupling. With the lorry's coupling at z = -1.5 its front
  // wall stands at -0.6, clear of the exhaust stacks at 0.5.
  constexpr Vec3 kLow(-1.24f, 1.3f, -8.0f), kHigh(1.24f, 3.85f, 0.9f);
  constexpr float kAxles[] = {-5.5f, -6.7f};
  const float radius = axles.wheel.radius, x = axles.track / 2;
  Coachwork body;
  DrawLoadBox(body, kLow, kHigh, Palette::kWhite);
  body.Trim(kPlastic).Box({0, 1.0f, -5.0f}, {1.1f, 0.6f, 5.8f}).Box({0, 0.75f, kLow.z + 0.05f}, {2.4f, 0.22f, 0.1f});
  body.Mirrored([&] {
    body.Trim(Palette::kSilver).Box({1.18f, 0.85f, -3.5f}, {0.04f, 0.5f, 2.4f});
    body.Trim(kTailLamp, 1).Box({0.95f, 0.75f, kLow.z}, {0.36f, 0.13f, 0.04f});
  });
  // Unseen within the tyres, and there to stand for them from afar.
  body.Mirrored([&] {
    for (float z : kAxles)
      body.Trim(Palette::kRubber).Cylinder({x - 0.15f, radius, z}, {x, radius, z}, radius * 0.95f, 8);
  });
  Node trailer("Trailer", {0, 0, couplingZ}, body.Take());
  // Raising the centre by 0.1 and taking 0.2 off the height moves only the underside: the collider
  // spans y = 1.5 to 3.85, where the box itself begins at 1.3.
  trailer.data.colliders = {
      {.center = (kLow + kHigh) / 2.0f + Vec3(0, 0.1f, 0), .size = kHigh - kLow - Vec3(0, 0.2f, 0)}};
  trailer.Add({"Coupling", {0, 1.2f, 0}});

  // Drawn after the body's mesh has been taken, so that the legs get a node of their own. They end
  // 5.5 cm above the ground, and their tops run just into the box's floor.
  body.Mirrored([&] { body.Trim(kPlastic).Box({0.7f, 0.68f, -1.9f}, {0.12f, 1.25f, 0.12f}); });
  trailer.Add({"Legs", {}, body.Take()});
  for (float z : kAxles) {
    // The half turn that points a left wheel's outer face outwards sits on the tyre, not on
    // TrailerWheel, so the axes of TrailerWheel are the same on both sides.
    for (float side : {-1.0f, 1.0f}) {
      trailer.Add({"TrailerWheel", {x * side, radius, z}})
          .Add(WheelNode("Tyre", axles.wheel).Turned({0, side < 0 ? 180 : 0, 0}));
    }
  }
  return trailer;
}

// The box truck's cab, which the flatbed and the tanker share.
void DrawCab(Drawing& car) {
  // Set here rather than in each design, so a design that shares this cab must call it before
  // DrawChassis.
  car.axles = {3.4f, 1.8f, {RimStyle::Steel, 0.43f, 0.3f, 0.58f}};
  const Cabin cabin{.screenFoot = 2.5f,
                    .roofFront = 2.2f,
                    .roofRear = 1.02f,
                    .rearFoot = 0.98f,
                    .height = 2.3f,
                    .roofHalfWidth = 0.82f,
                    .rearPillar = 0.3f,
                    .rearDrop = 0,
                    .bow = 0.1f,
                    .rearWindow = false};
  const Shell shell{.sections = {{0.98f, 1.04f, 0.42f, 1.5f, 0},
                                 {2.35f, 1.04f, 0.42f, 1.42f, 0.02f},
                                 {2.6f, 0.98f, 0.42f, 1.4f, 0.02f}},
                    .wells = {{1.0f, cabin.screenFoot, 0.85f}},
                    .noseBow = 0.08f,
                    .tailBow = 0.01f,
                    .archGap = 0.07f,
                    .plasticArches = true};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {1.15f, {1.55f}, 0.48f, Palette::kSlate, 1.52f}, 0.86f);
  DrawDoors(car, shell, cabin, {2.33f, 1.22f});
  DrawGrille(car, Rect(0, 0.8f, 0.54f, 1.08f), 3, Palette::kGrey);
  // Outlines for the front begin at the centre line, since Surface keeps only the right half of
  // the skin and the mirror image supplies the rest.
  car.Patch(car.accent, View::Front, Rect(0, 1.16f, 1.1f, 1.28f));
  car.Headlamp(Rect(0.6f, 0.82f, 0.88f, 0.97f));
  car.Patch(car.Trim(kIndicator, 1), View::Front, Rect(0.6f, 1.0f, 0.88f, 1.06f));
  car.Trim(kPlastic).BevelBox({0, 0.56f, 2.64f}, {2.06f, 0.3f, 0.34f}, 0.06f);
  // The wind deflector climbs from the roof to 2.85, a little under the box truck's load box,
  // whose top is at 3.0.
  car.paint.Taper({0, 2.22f, 1.6f}, {1.55f, 1.15f}, {0, 2.85f, 1.12f}, {1.7f, 0.2f});
}

}  // namespace

// These two let the tow truck use the helpers above. The cab has to come first, because the
// chassis reads the axles that it sets.
void DrawTruckCab(Drawing& car) { DrawCab(car); }
void DrawTruckChassis(Drawing& car, float rear, float front) { DrawChassis(car, rear, front); }

void DrawBoxTruck(Drawing& car) {
  DrawCab(car);
  constexpr Vec3 kLow(-1.1f, 1.0f, -3.2f), kHigh(1.1f, 3.0f, 0.85f);
  DrawChassis(car, -3.1f, 1.0f);
  DrawLoadBox(car, kLow, kHigh, Palette::kCream);
  // Starts at 0.5 and not at the box's floor, so that the rails and the tank beneath it are
  // covered too.
  car.AddHull({kLow.x, 0.5f, kLow.z}, kHigh);
}

void DrawLorry(Drawing& car) {
  car.axles = {3.6f, 2.05f, {RimStyle::Steel, 0.52f, 0.36f, 0.6f}};
  const Cabin cabin{.screenFoot = 2.85f,
                    .roofFront = 2.68f,
                    .roofRear = 0.72f,
                    .rearFoot = 0.7f,
                    .height = 3.1f,
                    .roofHalfWidth = 1.02f,
                    .pillars = {1.65f},
                    .sideWindows = 1,
                    .rearDrop = 0,
                    .bow = 0.1f,
                    .rearWindow = false};
  const Shell shell{.sections = {{0.7f, 1.22f, 0.42f, 2.1f, 0},
                                 {2.65f, 1.22f, 0.42f, 2.05f, 0.01f},
                                 {2.92f, 1.15f, 0.4f, 2.04f, 0.01f}},
                    .wells = {{0.72f, cabin.screenFoot, 1.5f}},
                    .noseBow = 0.08f,
                    .tailBow = 0.01f,
                    .archGap = 0.08f,
                    .plasticArches = true};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {1.82f, {1.9f}, 0.6f, Palette::kSlate, 2.16f}, 1.02f);
  DrawDoors(car, shell, cabin, {2.62f, 1.6f});
  DrawGrille(car, {{0, 0.85f}, {0.6f, 0.85f}, {0.78f, 1.72f}, {0, 1.72f}}, 0);
  // The bars lengthen with height to follow the grille's slanting side, ending about 5 cm short of
  // it: at y = 1.0 the bar ends at 0.58 and the grille at 0.63, at y = 1.6 they end at 0.70 and
  // 0.76.
  for (float y : {1.0f, 1.2f, 1.4f, 1.6f})
    car.Patch(kChrome, View::Front, Rect(0, y - 0.03f, 0.38f + y * 0.2f, y + 0.03f), 2);
  car.Headlamp({{0.7f, 0.78f}, {1.04f, 0.78f}, {1.04f, 1.02f}, {0.74f, 0.96f}});
  // Seen from the side the points are (z, y), so this band is deepest at the back of the cab and
  // narrows towards the front.
  car.Patch(car.accent, View::Side, {{0.7f, 1.35f}, {2.6f, 1.6f}, {2.6f, 1.72f}, {0.7f, 1.72f}}, 2);
  car.Trim(kChrome).BevelBox({0, 0.56f, 2.96f}, {2.36f, 0.3f, 0.34f}, 0.06f);
  // Its top at 3.8 comes just below the trailer's roof at 3.85.
  car.paint.Taper({0, 3.0f, 1.68f}, {2.0f, 1.92f}, {0, 3.8f, 1.1f}, {1.9f, 0.75f});
  car.accent.Beam({0, 3.04f, 2.65f}, {0, 2.94f, 2.98f}, 2.0f, 0.04f);
  car.Mirrored([&] {
    car.Trim(kChrome).Cylinder({1.0f, 0.9f, 0.5f}, {1.0f, 3.6f, 0.5f}, 0.08f, 6);
    for (float x : {0.25f, 0.7f}) DrawSpotlamp(car, {x, 3.16f, 2.68f}, 0.09f);
  });

  // Lies 0.3 ahead of the rear axle at -1.8. The plate drawn here tops out at 1.28, 2 cm under the
  // trailer's floor, so the two heights must change together.
  constexpr float kCouplingZ = -1.5f;
  DrawChassis(car, -2.65f, 0.8f);
  car.Trim(kCavity).Cylinder({0, 0.9f, kCouplingZ}, {0, 1.28f, kCouplingZ}, 0.45f, 8);
  // Kept low on purpose of the trailer, whose collider starts at 1.5 and passes over this one.
  car.AddHull({-1.15f, 0.5f, -2.65f}, {1.15f, 1.05f, 0.7f});
  // VehicleModel reads ground parts from the near drawing alone, so the far one need not build a
  // trailer.
  if (car.near) car.groundParts.push_back(Trailer(car.axles, kCouplingZ));
}

// A flat deck with a boom and hook at the back, which carries crates strapped to the deck.
void DrawFlatbed(Drawing& car) {
  DrawCab(car);
  constexpr float kDeck = 1.05f, kRear = -3.3f, kFront = 0.85f;
  DrawChassis(car, -3.1f, 1.0f);
  car.paint.BevelBox({0, kDeck, (kRear + kFront) / 2}, {2.2f, 0.14f, kFront - kRear}, 0.03f);
  car.Trim(Palette::kSlate).Box({0, kDeck - 0.12f, (kRear + kFront) / 2}, {2.0f, 0.1f, kFront - kRear - 0.2f});
  car.Mirrored([&] {
    car.accent.Box({1.08f, kDeck + 0.12f, (kRear + kFront) / 2}, {0.06f, 0.1f, kFront - kRear});
    // Gives five posts a side, at z = -2.9, -2.1, -1.3, -0.5 and 0.3.
    for (float z = kRear + 0.4f; z < kFront; z += 0.8f)
      car.Trim(Palette::kSilver).Box({1.1f, kDeck + 0.02f, z}, {0.05f, 0.08f, 0.08f});
  });
  car.accent.BevelBox({0, kDeck + 0.7f, kFront - 0.05f}, {2.1f, 1.2f, 0.1f}, 0.02f);
  // The tow bar: a boom that folds under the deck, its arm and hook.
  car.Trim(Palette::kYellow).Beam({0, kDeck - 0.2f, kRear}, {0, 0.7f, kRear - 0.9f}, 0.22f, 0.18f);
  car.Trim(Palette::kCharcoal).Box({0, 0.62f, kRear - 1.0f}, {1.4f, 0.12f, 0.18f});
  car.Mirrored([&] { car.Trim(Palette::kCharcoal).Box({0.62f, 0.55f, kRear - 1.15f}, {0.1f, 0.14f, 0.32f}); });
  car.Trim(kChrome).Torus({0, 0.5f, kRear - 1.12f}, 0.08f, 0.025f, 8, 4);
  car.Trim(kIndicator, 1).Box({0, 3.05f, 1.1f}, {0.9f, 0.1f, 0.2f});
  car.AddHull({-1.1f, 0.5f, kRear}, {1.1f, kDeck + 0.1f, kFront});

  // What it carries: crates and a wrapped box, strapped down.
  Node load("Load", {0, kDeck + 0.07f, 0});
  // Measured from the load's origin, which is on the deck's upper face (half of its 0.14 thickness
  // above kDeck). The straps below use the same two z values, so a row of crates and its strap
  // must be moved together.
  const Vec3 places[] = {{-0.55f, 0, -0.2f}, {0.55f, 0, -0.2f}, {0, 0, -1.6f}};
  const int kinds[] = {1, 2, 7};
  for (int i = 0; i < 3; ++i) load.Add({"Crate" + std::to_string(i), places[i], ForkCargo(kinds[i], kTrim)});
  MeshBuilder straps;
  straps.Paint(Palette::kOrange);
  for (float z : {-0.2f, -1.6f}) straps.Box({0, 1.3f, z}, {2.24f, 0.03f, 0.08f});
  load.Add({"Straps", {}, straps.Take(kTrim)});
  // As a cabin part the load sways with the body instead of staying level with the ground.
  car.cabinParts.push_back(std::move(load));
}

// A tank with its walkway, ladder and hose reel.
void DrawTanker(Drawing& car) {
  DrawCab(car);
  DrawChassis(car, -3.1f, 1.0f);
  constexpr float kRear = -3.2f, kFront = 0.75f, kAxis = 1.95f, kRadius = 0.95f;
  // The barrel spans y = 1.0 to 2.9. The flattened spheres that follow share its radius and close
  // its ends, each bulging 0.25 beyond it.
  car.paint.Smooth(true, 40).Cylinder({0, kAxis, kRear}, {0, kAxis, kFront}, kRadius, 16).Smooth(false);
  car.paint.Smooth(true, 40).Sphere({0, kAxis, kFront}, Vec3(kRadius, kRadius, 0.25f), 16, 6).Smooth(false);
  car.paint.Smooth(true, 40).Sphere({0, kAxis, kRear}, Vec3(kRadius, kRadius, 0.25f), 16, 6).Smooth(false);
  for (float z : {-2.4f, -1.2f, 0.0f})
    car.accent.Cylinder({0, kAxis, z - 0.06f}, {0, kAxis, z + 0.06f}, kRadius + 0.02f, 16);
  car.Trim(Palette::kSilver)
      .Box({0, kAxis + kRadius + 0.03f, (kRear + kFront) / 2}, {0.6f, 0.04f, kFront - kRear - 0.4f});
  car.Mirrored([&] {
    car.Trim(Palette::kSilver)
        .Beam({0.3f, kAxis + kRadius + 0.35f, kRear + 0.3f}, {0.3f, kAxis + kRadius + 0.35f, kFront - 0.3f}, 0.03f);
    // The posts start 0.12 below the crown because the tank curves away: at x = 0.3 its surface is
    // at about 2.85, and the feet at 2.78 are sunk in it.
    for (float z = kRear + 0.3f; z < kFront - 0.2f; z += 0.9f) {
      car.Trim(Palette::kSilver).Beam({0.3f, kAxis + kRadius - 0.12f, z}, {0.3f, kAxis + kRadius + 0.35f, z}, 0.03f);
    }
    car.Trim(Palette::kSlate).Box({1.0f, 0.95f, -1.2f}, {0.12f, 0.5f, 1.6f});
  });
  // The ladder stands at z = -3.48, just behind the rear dome, which reaches -3.45.
  car.Trim(Palette::kSilver).Beam({0.4f, 0.6f, kRear - 0.28f}, {0.4f, kAxis + kRadius, kRear - 0.28f}, 0.04f);
  car.Trim(Palette::kSilver).Beam({-0.4f, 0.6f, kRear - 0.28f}, {-0.4f, kAxis + kRadius, kRear - 0.28f}, 0.04f);
  for (float y = 0.8f; y < kAxis + kRadius; y += 0.35f)
    car.Trim(Palette::kSilver).Beam({-0.4f, y, kRear - 0.28f}, {0.4f, y, kRear - 0.28f}, 0.03f);
  car.Trim(Palette::kCharcoal).Cylinder({-1.1f, 0.95f, -2.7f}, {-0.8f, 0.95f, -2.7f}, 0.32f, 12);
  // The reel is on the left side only, hence outside Mirrored. Its red face looks left and lies a
  // centimetre clear of the drum's end.
  car.Trim(Palette::kRed).Disc({-1.11f, 0.95f, -2.7f}, -kRight, 0.2f, 10);
  car.AddHull({-1.0f, 0.5f, kRear - 0.2f}, {1.0f, kAxis + kRadius, kFront + 0.2f});
}

}  // namespace Velmora::Bake
