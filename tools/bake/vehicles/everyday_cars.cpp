/*
 * Draws five road vehicles from tables of measurements, one function for each. A function sets the
 * axles, lays out the cabin, gives the shell a well between the cabin's two feet, draws both and
 * then adds seats and doors. Lamps, grilles and plates follow, mostly as flat outlines for one
 * view, in distance from the centre line and height, or z and height for the side. Where
 * `car.variant` is read, 1 picks the second version and other values give the plain one.
 */
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {

void DrawSaloon(Drawing& car) {
  const bool estate = car.variant == 1;
  car.axles = {2.7f, 1.56f, {RimStyle::Classic, 0.33f, 0.23f}};
  // The estate's roof runs back to z -1.8 where the saloon's ends at -0.98, with a second pillar
  // at -1.2. The shell's sections are shared, so both rear feet have to stay ahead of the last one
  // at -2.2.
  const Cabin cabin = estate ? Cabin{0.85f, 0.15f, -1.8f, -2.15f, 1.47f, 0.6f, {-0.25f, -1.2f}, 0.14f}
                             : Cabin{0.85f, 0.15f, -0.98f, -1.65f, 1.45f, 0.59f, {-0.25f}, 0.26f};
  // The well takes its ends from the cabin, so the opening in the body follows whichever one was
  // chosen: -2.15 to 0.85 for the estate, -1.65 to 0.85 for the saloon.
  const Shell shell{{{-2.2f, 0.8f, 0.33f, 0.97f, 0.03f},
                     {-1.85f, 0.88f, 0.25f, 0.99f, 0.04f},
                     {-0.9f, 0.9f, 0.2f, 0.97f, 0.04f},
                     {0.85f, 0.9f, 0.2f, 0.92f, 0.06f},
                     {1.75f, 0.88f, 0.2f, 0.83f, 0.06f},
                     {2.02f, 0.79f, 0.21f, 0.75f, 0.04f}},
                    {{cabin.rearFoot, cabin.screenFoot, 0.3f}}};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.48f, {0.02f, -0.7f}, 0.37f, Rgb(0x8A7B68), 0.96f}, 0.75f);
  DrawDoors(car, shell, cabin, {0.8f, -0.25f, -1.1f});

  DrawGrille(car, {{0, 0.53f}, {0.34f, 0.53f}, {0.41f, 0.7f}, {0, 0.7f}}, 3);
  car.Patch(kCavity, View::Front, {{0, 0.3f}, {0.55f, 0.3f}, {0.46f, 0.44f}, {0, 0.44f}});
  car.Headlamp({{0.42f, 0.59f}, {0.8f, 0.61f}, {0.85f, 0.72f}, {0.46f, 0.7f}});
  car.Patch(car.Trim(kIndicator, 1), View::Front, Rect(0.6f, 0.39f, 0.74f, 0.43f));
  car.TailLamp({{0.42f, 0.76f}, {0.85f, 0.73f}, {0.85f, 0.87f}, {0.36f, 0.87f}});
  car.ReverseLamp(Rect(0.44f, 0.71f, 0.62f, 0.75f));
  car.Detail(kChrome, View::Rear, Rect(0, 0.83f, 0.36f, 0.855f));
  DrawPlates(car, 0.42f, 0.7f);
  DrawExhausts(car, {0.52f, 0.33f, -2.33f});

  // The rack's feet reach 0.08 behind and 0.12 ahead of these ends, from -1.73 to 0.02, which
  // keeps them on the roof between -1.8 and 0.15.
  if (estate) DrawRoofRack(car, cabin, -1.65f, -0.1f);
  AddSpoilerMount(car, estate ? Vec3(0, 1.39f, -1.85f) : Vec3(0, 1.01f, -2.1f), estate ? 0.56f : 0.68f);
}

void DrawHatchback(Drawing& car) {
  const bool rally = car.variant == 1;
  car.axles = {2.4f, 1.48f, {RimStyle::Star, 0.31f, 0.22f}};
  const Cabin cabin{.screenFoot = 0.85f,
                    .roofFront = 0.2f,
                    .roofRear = -1.25f,
                    .rearFoot = -1.62f,
                    .height = 1.46f,
                    .roofHalfWidth = 0.58f,
                    .pillars = {-0.42f},
                    .rearPillar = 0.28f,
                    .rearDrop = 0.04f,
                    .accentRoof = true};
  const Shell shell{.sections = {{-1.68f, 0.78f, 0.28f, 0.98f, 0.02f},
                                 {-1.5f, 0.84f, 0.22f, 1.0f, 0.02f},
                                 {0.85f, 0.85f, 0.19f, 0.9f, 0.06f},
                                 {1.52f, 0.83f, 0.19f, 0.8f, 0.06f},
                                 {1.76f, 0.73f, 0.2f, 0.71f, 0.04f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.3f}},
                    .flare = rally ? 0.06f : 0.02f,
                    .plasticArches = !rally};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.48f, {0.05f, -0.62f}, 0.34f, Palette::kSlate, 0.94f}, 0.7f);
  DrawDoors(car, shell, cabin, {0.76f, -0.42f});

  DrawGrille(car, {{0, 0.3f}, {0.36f, 0.3f}, {0.46f, 0.48f}, {0, 0.48f}}, 2, Palette::kSlate);
  car.Patch(kCavity, View::Front, {{0, 0.58f}, {0.36f, 0.58f}, {0.42f, 0.64f}, {0, 0.64f}});
  car.Patch(kCavity, View::Front, Oval({0.58f, 0.65f}, {0.16f, 0.115f}));
  car.Headlamp(Oval({0.58f, 0.65f}, {0.13f, 0.09f}));
  car.TailLamp({{0.54f, 0.72f}, {0.8f, 0.68f}, {0.8f, 0.9f}, {0.48f, 0.9f}});
  car.ReverseLamp(Rect(0.5f, 0.46f, 0.66f, 0.5f));
  // A height of 0 leaves the rally car's front plate off, because DrawPlates skips heights that
  // are not above zero.
  DrawPlates(car, rally ? 0 : 0.42f, 0.6f);
  AddSpoilerMount(car, {0, 1.37f, -1.27f}, 0.54f);
  if (!rally) return;

  car.Patch(car.accent, View::Top, Rect(0.08f, 1.0f, 0.28f, 1.95f));
  // The disc takes 2 and the dark bar 3, so that the bar lies on top. Both are centred on z 0.2
  // and height 0.6.
  car.Patch(car.accent, View::Side, Oval({0.2f, 0.6f}, {0.2f, 0.2f}, 12), 2);
  car.Detail(kCavity, View::Side, Rect(0.17f, 0.48f, 0.23f, 0.72f), 3);
  car.accent.Taper({0, 1.43f, -0.15f}, {0.36f, 0.4f}, {0, 1.52f, -0.03f}, {0.28f, 0.14f});
  car.Mirrored([&] {
    // Two lamps become four through Mirrored. With radius 0.1 and centres 0.22 apart, neighbours
    // keep a gap of 0.02, also across the middle, and the outer one sits 0.033 further back.
    for (float x : {0.11f, 0.33f}) DrawSpotlamp(car, {x, 0.6f, 2.03f - x * 0.15f}, 0.1f);
    // The flaps are 2.4 apart, like the first number of `car.axles`, so each stands equally far
    // behind its wheel. Change them together.
    for (float z : {0.8f, -1.6f}) car.Trim(Palette::kRed).Box({0.78f, 0.22f, z}, {0.24f, 0.24f, 0.015f});
  });
  DrawExhausts(car, {0.45f, 0.28f, -1.83f}, 0.05f);
}

void DrawElectric(Drawing& car) {
  car.axles = {2.9f, 1.62f, {RimStyle::Aero, 0.35f, 0.24f, 0.76f}};
  const Cabin cabin{.screenFoot = 1.1f,
                    .roofFront = 0.2f,
                    .roofRear = -0.95f,
                    .rearFoot = -2.0f,
                    .height = 1.45f,
                    .roofHalfWidth = 0.58f,
                    .pillars = {-0.25f},
                    .rearPillar = 0.3f,
                    .rearDrop = 0.03f,
                    .bow = 0.26f,
                    .accentRoof = true};
  const Shell shell{.sections = {{-2.25f, 0.8f, 0.36f, 1.02f, 0.03f},
                                 {-1.85f, 0.92f, 0.26f, 1.02f, 0.03f},
                                 {-1.0f, 0.94f, 0.19f, 0.99f, 0.03f},
                                 {1.1f, 0.93f, 0.19f, 0.92f, 0.02f},
                                 {1.85f, 0.9f, 0.19f, 0.82f, 0},
                                 {2.15f, 0.76f, 0.2f, 0.67f, 0.01f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.3f}},
                    .noseBow = 0.18f,
                    .archGap = 0.04f};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.46f, {0.08f, -0.7f}, 0.38f, Palette::kCream, 0.95f}, 0.78f);
  DrawDoors(car, shell, cabin, {0.95f, -0.25f, -1.2f});

  car.Patch(kCavity, View::Front, {{0, 0.56f}, {0.8f, 0.56f}, {0.86f, 0.73f}, {0, 0.62f}});
  // The thin strip runs from the centre line to x 0.55 and the lamp below begins at 0.5, so they
  // overlap and read as one light.
  car.Headlamp(Rect(0, 0.58f, 0.55f, 0.6f));
  car.Headlamp({{0.5f, 0.58f}, {0.78f, 0.6f}, {0.83f, 0.7f}, {0.54f, 0.63f}});
  car.Patch(kCavity, View::Front, {{0, 0.3f}, {0.6f, 0.3f}, {0.5f, 0.38f}, {0, 0.38f}});
  car.Patch(car.Trim(Palette::kTeal, 1), View::Side, Rect(-0.95f, 0.31f, 0.95f, 0.335f), 2);
  car.Patch(kCavity, View::Rear, Rect(0, 0.81f, 0.88f, 0.93f));
  car.TailLamp(Rect(0, 0.845f, 0.86f, 0.9f));
  car.ReverseLamp(Rect(0.45f, 0.5f, 0.68f, 0.53f));
  DrawPlates(car, 0.45f, 0.62f);
  AddSpoilerMount(car, {0, 1.05f, -2.2f}, 0.68f);
}

void DrawCityCar(Drawing& car) {
  car.axles = {2.1f, 1.34f, {RimStyle::Hubcap, 0.29f, 0.18f, 0.64f}};
  const Cabin cabin{.screenFoot = 0.66f,
                    .roofFront = 0.3f,
                    .roofRear = -0.78f,
                    .rearFoot = -1.22f,
                    .height = 1.48f,
                    .roofHalfWidth = 0.52f,
                    .pillars = {-0.3f},
                    .rearPillar = 0.18f,
                    .rearDrop = 0.04f,
                    .accentRoof = true};
  const Shell shell{.sections = {{-1.5f, 0.62f, 0.27f, 0.72f, 0.05f},
                                 {-1.38f, 0.73f, 0.22f, 0.85f, 0.06f},
                                 {-1.18f, 0.76f, 0.2f, 0.92f, 0.06f},
                                 {0.66f, 0.76f, 0.2f, 0.9f, 0.08f},
                                 {1.25f, 0.74f, 0.21f, 0.84f, 0.08f},
                                 {1.46f, 0.66f, 0.24f, 0.75f, 0.06f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.3f}},
                    .flare = 0.03f};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.48f, {0.0f, -0.58f}, 0.29f, Palette::kWine, 0.95f}, 0.61f);
  DrawDoors(car, shell, cabin, {0.62f, -0.34f});

  car.Mirrored([&] {
    // The housing narrows backwards from 0.125 to 0.1. The lens starts with radius 0.1 and closes
    // to a point 0.03 ahead, which leaves a chrome rim 0.025 wide.
    car.Trim(kChrome).Cone({0.46f, 0.68f, 1.61f}, {0.46f, 0.68f, 1.3f}, 0.125f, 0.1f, 10);
    car.Trim(kHeadlamp, 1).Cone({0.46f, 0.68f, 1.61f}, {0.46f, 0.68f, 1.64f}, 0.1f, 0, 10);
    // `end` flips the sign of z, so one set of numbers gives both bumpers. The corner piece starts
    // at x 0.49, inside the straight piece that ends at 0.5, which closes the joint.
    for (float end : {1.0f, -1.0f}) {
      car.Trim(kChrome).Beam({0, 0.36f, 1.67f * end}, {0.5f, 0.36f, 1.62f * end}, 0.06f);
      car.Trim(kChrome).Beam({0.49f, 0.36f, 1.625f * end}, {0.72f, 0.36f, 1.44f * end}, 0.06f);
    }
  });
  // The outer end is worked out from the height: y 0.54 gives x 0.22 and y 0.59 gives 0.27, so the
  // upper bar is the longer one.
  for (float y : {0.54f, 0.59f}) car.Patch(kChrome, View::Front, Rect(0, y, y - 0.32f, y + 0.02f));
  car.Patch(car.Trim(kIndicator, 1), View::Front, Oval({0.5f, 0.48f}, {0.04f, 0.04f}, 6));
  car.Detail(kChrome, View::Side, Rect(-1.2f, 0.72f, 1.2f, 0.74f));
  car.TailLamp(Oval({0.5f, 0.6f}, {0.06f, 0.1f}, 8));
  car.ReverseLamp(Oval({0.5f, 0.45f}, {0.04f, 0.03f}, 6));
  DrawPlates(car, 0, 0.52f);
}

void DrawVan(Drawing& car) {
  const bool camper = car.variant == 1;
  car.axles = {2.7f, 1.62f, {RimStyle::Hubcap, 0.35f, 0.22f, 0.62f}};
  const Cabin cabin{.screenFoot = 1.9f,
                    .roofFront = 1.55f,
                    .roofRear = -2.0f,
                    .rearFoot = -2.14f,
                    .height = 2.05f,
                    .roofHalfWidth = 0.72f,
                    .pillars = {0.75f, -0.2f, -1.15f},
                    .rearPillar = 0.2f,
                    .sideWindows = camper ? 3 : 4,
                    .accentRoof = true,
                    .accentPillars = true};
  const Shell shell{.sections = {{-2.16f, 0.87f, 0.32f, 1.3f, 0.01f},
                                 {-1.9f, 0.93f, 0.26f, 1.3f, 0.01f},
                                 {1.78f, 0.93f, 0.26f, 1.3f, 0.02f},
                                 {2.02f, 0.85f, 0.28f, 1.28f, 0.02f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.6f}},
                    .noseBow = 0.18f};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.92f, {1.0f, -0.2f}, 0.42f, Palette::kLeather, 1.36f}, 0.74f);
  DrawDoors(car, shell, cabin, {1.75f, 0.75f, -0.4f});

  // The three bands share a lower edge at 1.17, so the two-tone line meets at the corners. Their
  // upper edges pass the belt at 1.3, so no stripe of main paint shows above them.
  car.Patch(car.accent, View::Side, Rect(-2.3f, 1.17f, 1.8f, 1.32f));
  car.Patch(car.accent, View::Front, Rect(0, 1.17f, 0.95f, 1.35f));
  car.Patch(car.accent, View::Rear, Rect(0, 1.17f, 0.95f, 1.35f));
  DrawGrille(car, Rect(0, 0.72f, 0.74f, 0.98f), 3);
  // The lamp lies within the grille opening, whose bars use 2 and reach x 0.69, so it takes 3 to
  // come out over them.
  car.Headlamp(Oval({0.58f, 0.85f}, {0.11f, 0.11f}), 3);
  car.Patch(car.Trim(kIndicator, 1), View::Front, Rect(0.52f, 0.6f, 0.74f, 0.66f));
  car.TailLamp(Rect(0.62f, 0.72f, 0.76f, 1.02f));
  car.ReverseLamp(Rect(0.62f, 0.63f, 0.76f, 0.7f));
  DrawPlates(car, 0.58f, 0.66f);
  for (float z : {2.14f, -2.24f}) car.accent.BevelBox({0, 0.42f, z}, {1.78f, 0.13f, 0.32f}, 0.05f);
  if (!camper) return;

  // The raised roof is a wedge in z and height, 2.55 at the front and 2.1 at the back. Its foot at
  // 2.0 is below the roof's 2.05, so no gap opens under it.
  car.Trim(Palette::kStraw).ExtrudeAcross({{0.9f, 2.0f}, {0.8f, 2.55f}, {-1.8f, 2.1f}, {-1.8f, 2.0f}}, -0.56f, 0.56f);
  car.accent.Beam({0, 2.6f, 0.92f}, {0, 2.12f, -1.9f}, 1.26f, 0.08f);
  car.Trim(Palette::kCoral).Cylinder({0.8f, 1.98f, -1.6f}, {0.8f, 1.98f, 0.6f}, 0.07f, 6);
  DrawSpareWheel(car, {0, 1.02f, -2.36f}, -kForward);
}

}  // namespace Velmora::Bake
