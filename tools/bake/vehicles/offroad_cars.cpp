/*
 * Draws a pickup and an off-roader in the manner of the road cars: axles, cabin, shell with its
 * wells, interior, doors, then lamps and bumpers. Each has a second version when `car.variant` is
 * 1. The parts common to both versions come first, and an early return separates them from the
 * extras, which are placed by hand against the numbers of the cabin and shell above.
 */
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

void DrawSteps(Drawing& car, float x, float y, float length) {
  car.Mirrored([&] { car.Trim(kPlastic).Box({x, y, 0}, {0.2f, 0.05f, length}); });
}

void DrawLampRow(Drawing& car, Vec3 centre) {
  car.Mirrored([&] {
    // Mirroring gives four lamps at x -0.42, -0.14, 0.14 and 0.42, evenly 0.28 apart. That holds
    // only while `centre` has x 0.
    for (float x : {0.14f, 0.42f}) DrawSpotlamp(car, centre + kRight * x, 0.095f);
  });
}

}  // namespace

void DrawPickup(Drawing& car) {
  const bool dune = car.variant == 1;
  car.axles = {3.2f, 1.68f, {RimStyle::Steel, 0.42f, 0.29f, 0.56f}};
  const Cabin cabin{.screenFoot = 0.95f,
                    .roofFront = 0.52f,
                    .roofRear = -0.5f,
                    .rearFoot = -0.62f,
                    .height = 1.88f,
                    .roofHalfWidth = 0.7f,
                    .rearPillar = 0.2f,
                    .rearDrop = 0,
                    .bow = 0.12f,
                    .accentRoof = true,
                    .accentPillars = true};
  // Two wells are cut: the load bed from -2.6 to -0.75 and the cabin from -0.62 to 0.95. The 0.13
  // between them remains as the wall behind the seats.
  const Shell shell{.sections = {{-2.65f, 0.95f, 0.55f, 1.28f, 0},
                                 {-2.1f, 0.98f, 0.46f, 1.28f, 0},
                                 {-0.62f, 0.98f, 0.38f, 1.28f, 0},
                                 {0.95f, 0.98f, 0.38f, 1.26f, 0.06f},
                                 {2.1f, 0.98f, 0.44f, 1.21f, 0.06f},
                                 {2.35f, 0.93f, 0.48f, 1.16f, 0.04f}},
                    .wells = {{-2.6f, -0.75f, 0.92f}, {cabin.rearFoot, cabin.screenFoot, 0.55f}},
                    .noseBow = 0.06f,
                    .tailBow = 0.01f,
                    .archGap = 0.09f,
                    .flare = dune ? 0.08f : 0.03f,
                    .plasticArches = dune};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.85f, {0.05f}, 0.42f, Palette::kLeather, 1.33f}, 0.82f);
  DrawDoors(car, shell, cabin, {0.9f, -0.42f});

  if (!dune) car.Patch(car.accent, View::Side, Rect(-2.6f, 0.97f, 2.3f, 1.09f));
  car.Patch(kChrome, View::Front, Rect(0, 0.74f, 0.85f, 1.09f));
  // The openings take 2 to lie over the chrome panel, and leave a bar 0.03 high between them.
  for (float y : {0.78f, 0.93f}) car.Patch(kCavity, View::Front, Rect(0.02f, y, 0.52f, y + 0.12f), 2);
  car.Headlamp(Rect(0.57f, 0.88f, 0.81f, 1.05f));
  car.Patch(car.Trim(kIndicator, 1), View::Front, Rect(0.57f, 0.78f, 0.81f, 0.85f), 2);
  car.TailLamp(Rect(0.72f, 0.9f, 0.86f, 1.16f));
  car.ReverseLamp(Rect(0.72f, 0.81f, 0.86f, 0.88f));
  car.Patch(car.accent, View::Rear, Rect(0, 0.97f, 0.68f, 1.09f));
  DrawPlates(car, 0, 0.8f);
  for (float z : {2.42f, -2.7f})
    car.Trim(dune ? kPlastic : kChrome).BevelBox({0, 0.6f, z}, {1.92f, 0.17f, 0.26f}, 0.05f);
  if (!dune) return;

  DrawSteps(car, 1.0f, 0.38f, 1.9f);
  DrawBullBar(car, {0.5f, 0.62f, 2.55f}, 0.55f);
  // The same helper makes a hoop behind the cabin. Its top corner comes out at x 0.69, height 1.95
  // and z -0.79, where the sloping stay on the next line begins, so move the two together.
  DrawBullBar(car, {0.74f, 1.25f, -0.82f}, 0.7f);
  car.Mirrored([&] { car.Trim(kPlastic).Beam({0.69f, 1.93f, -0.8f}, {0.86f, 1.27f, -1.9f}, 0.06f); });
  // With radius 0.095 the lamps reach down to 1.965, just above the middle of the hoop's crossbar
  // at 1.95.
  DrawLampRow(car, {0, 2.06f, -0.72f});
  // This direction leans the wheel back in the bed. Its length does not matter, as DrawSpareWheel
  // normalises it.
  DrawSpareWheel(car, {0, 1.25f, -1.75f}, {0, 1, -0.6f});
}

void DrawOffroader(Drawing& car) {
  const bool expedition = car.variant == 1;
  car.axles = {2.6f, 1.62f, {RimStyle::Mud, 0.43f, 0.3f, 0.54f}};
  const Cabin cabin{.screenFoot = 0.66f,
                    .roofFront = 0.46f,
                    .roofRear = -1.88f,
                    .rearFoot = -1.94f,
                    .height = 2.02f,
                    .roofHalfWidth = 0.7f,
                    .pillars = {-0.25f, -1.1f},
                    .rearPillar = 0.16f,
                    .rearDrop = 0,
                    .bow = 0.04f,
                    .accentRoof = true};
  const Shell shell{.sections = {{-1.95f, 0.88f, 0.52f, 1.32f, 0},
                                 {-0.7f, 0.9f, 0.42f, 1.32f, 0},
                                 {0.66f, 0.9f, 0.42f, 1.3f, 0.05f},
                                 {0.8f, 0.9f, 0.42f, 1.24f, 0.1f},
                                 {1.92f, 0.87f, 0.52f, 1.19f, 0.08f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.6f}},
                    .noseBow = 0.04f,
                    .tailBow = 0.01f,
                    .archGap = 0.09f,
                    .flare = 0.08f,
                    .plasticArches = true};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.92f, {-0.08f, -0.85f}, 0.38f, Palette::kEarth, 1.37f}, 0.74f);
  DrawDoors(car, shell, cabin, {0.62f, -0.25f, -1.0f});

  DrawGrille(car, Rect(0, 0.78f, 0.4f, 1.14f), 4, Palette::kGrey);
  car.Patch(kPlastic, View::Front, Rect(0.45f, 0.82f, 0.76f, 1.11f));
  car.Headlamp(Oval({0.605f, 0.965f}, {0.115f, 0.115f}));
  car.Patch(car.Trim(kIndicator, 1), View::Front, Oval({0.68f, 0.75f}, {0.045f, 0.045f}, 6));
  car.TailLamp(Rect(0.64f, 0.86f, 0.77f, 1.08f));
  car.ReverseLamp(Rect(0.64f, 0.76f, 0.77f, 0.83f));
  for (float z : {2.04f, -2.02f}) car.Trim(kPlastic).BevelBox({0, 0.6f, z}, {1.8f, 0.16f, 0.26f}, 0.04f);
  DrawSteps(car, 0.93f, 0.42f, 1.4f);
  // At 0.9 of the radius 0.43 the tyre reaches down to about 0.71, which clears the rear bumper's
  // top at 0.68.
  DrawSpareWheel(car, {0, 1.1f, -2.14f}, -kForward);
  if (!expedition) return;

  DrawBullBar(car, {0.45f, 0.62f, 2.16f}, 0.56f);
  // The platform spans heights 2.03 to 2.09, just over the roof at 2.02. The loads below have
  // their undersides at 2.08 or 2.09, so they rest on it; raise them with it.
  car.Trim(kPlastic).Box({0, 2.06f, -0.72f}, {1.34f, 0.06f, 2.2f});
  DrawLampRow(car, {0, 2.17f, 0.44f});
  car.Trim(Palette::kStraw).BevelBox({0, 2.21f, -1.15f}, {1.15f, 0.26f, 1.15f}, 0.07f);
  car.Trim(Palette::kRed).Box({0.32f, 2.19f, -0.15f}, {0.34f, 0.2f, 0.48f});
  car.Trim(Palette::kSlate).Box({-0.25f, 2.22f, -0.15f}, {0.55f, 0.26f, 0.55f});
  // Drawn without Mirrored, so this pipe stands on the right side only, from beside the bonnet up
  // to the roof's front edge.
  car.Trim(kPlastic)
      .Beam({0.9f, 1.1f, 0.78f}, {0.77f, 2.02f, 0.52f}, 0.08f)
      .Box({0.77f, 2.05f, 0.56f}, {0.12f, 0.1f, 0.2f});
}

}  // namespace Velmora::Bake
