/*
 * Draws four sports cars, each from a table of body sections and a cabin, then adds lamps, trim
 * and moving parts. Each function sets the axles before drawing the shell, since the shell cuts
 * its arches from them, and draws the shell before its patches, since it provides the skin. The
 * wells borrow the cabin's screenFoot, so the opening ends where the windscreen stands. Variant 1
 * turns two of the cars into racing versions by changing a few values and adding parts at the end.
 */
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

// What is seen through the rear window of a mid-engined car.
const Outline kEngineBay = Rect(0, -1.72f, 0.76f, -0.7f);

// The hood, hinged where it meets the deck so that it can fold down into it.
void AddFoldingRoof(Drawing& car, const Shell& shell, const Cabin& cabin) {
  const Vec3 hinge(0, shell.At(cabin.rearFoot).belt - 0.02f, cabin.rearFoot);
  Drawing hood(0, true);
  // Moving the layers before anything is drawn puts the hinge at the mesh's origin, and the node's
  // position puts it back in place. A rotation of the node then folds the roof about its hinge.
  // Only these three layers are moved, so geometry in another layer would end up displaced by the
  // hinge's position.
  for (MeshBuilder* layer : {&hood.accent, &hood.glass, &hood.trim}) layer->Move(-hinge);
  Cabin cloth = cabin;
  cloth.accentRoof = cloth.accentPillars = true;
  cloth.DrawTop(hood, shell);
  car.bodyParts.emplace_back("FoldingRoof", hinge, hood.Take());
}

// Covers that lie in the bonnet, hinged at their rear edge, with the lamps hanging beneath them.
void AddPopUpLamps(Drawing& car, const Shell& shell, float hingeZ) {
  constexpr float kLength = 0.3f, kOpening = 38;
  const Vec3 hinge = shell.Top(Shell::kShoulderShare, hingeZ), tip = shell.Top(Shell::kShoulderShare, hingeZ + kLength);
  // The angle at which the bonnet falls away towards the nose. For the roadster, the height drops
  // by 0.09 between z 1.36 and 1.66, which gives about 16.7 degrees.
  const float slope = std::atan2(hinge.y - tip.y, kLength) * kRadToDeg;
  // The lower edge of the wedge leaves the hinge at the opening angle below the cover. Once the
  // cover has risen by that angle, this edge lies along the bonnet, so the lamp's whole face is
  // exposed. Here it ends at about (0.201, -0.157).
  const Vec2 chin = Vec2(std::cos(kOpening * kDegToRad), -std::sin(kOpening * kDegToRad)) * kLength * 0.85f;
  Coachwork pods;
  pods.Mirrored([&] {
    pods.paint.ExtrudeAcross({{0, 0}, {kLength, 0}, chin}, 0.33f, 0.62f);
    // The lamp follows the wedge's sloping front, about a centimetre ahead of it so that the paint
    // does not hide it, and 25 mm in from either side.
    const Vec3 top(0, -0.03f, kLength - 0.008f), bottom(0, chin.y + 0.02f, chin.x + 0.022f);
    pods.Trim(kHeadlamp, 1)
        .Polygon({top + kRight * 0.355f, top + kRight * 0.595f, bottom + kRight * 0.595f, bottom + kRight * 0.355f},
                 kForward);
  });
  // The group carries the bonnet's slope, so the poses of its children are relative to the bonnet
  // and a closed cover needs no rotation.
  Node group = Node("PopUpLamps", {0, hinge.y + 0.02f, hingeZ}).Turned({slope, 0, 0});
  // Blinds holds the mesh. The other two are empty nodes that only mark its closed and opened
  // poses.
  group.children = {{"Blinds", {}, pods.Take()}, {"BlindsClosed"}, Node("BlindsOpened").Turned({-kOpening, 0, 0})};
  car.bodyParts.push_back(std::move(group));
}

// Four upright fins, two on either side. Each rises from 0.16 at its front to the given height
// close to z, and they are left out of a distant car.
void DrawDiffuser(Drawing& car, float z, float height) {
  if (!car.near) return;
  car.Mirrored([&] {
    for (float x : {0.16f, 0.46f}) {
      car.Trim(kPlastic).ExtrudeAcross({{z + 0.4f, 0.16f}, {z, 0.16f}, {z + 0.04f, height}}, x, x + 0.025f);
    }
  });
}

// A flat plate 3 cm thick, with z as its front edge. It keeps its full width up to 0.2 behind that
// edge and then narrows to 60 percent.
void DrawSplitter(Drawing& car, float halfWidth, float z) {
  car.Trim(kPlastic).Extrude({{-halfWidth, z - 0.5f},
                              {-halfWidth, z - 0.2f},
                              {-halfWidth * 0.6f, z},
                              {halfWidth * 0.6f, z},
                              {halfWidth, z - 0.2f},
                              {halfWidth, z - 0.5f}},
                             0.13f, 0.16f);
}

}  // namespace

void DrawMuscle(Drawing& car) {
  const bool dragster = car.variant == 1;
  car.axles = {2.8f, 1.64f, {RimStyle::Star, 0.35f, 0.28f, 0.64f}};
  const Cabin cabin{.screenFoot = 0.45f,
                    .roofFront = -0.05f,
                    .roofRear = -0.92f,
                    .rearFoot = -1.85f,
                    .height = 1.34f,
                    .roofHalfWidth = 0.62f,
                    .rearPillar = 0.5f,
                    .bow = 0.14f};
  // Sections must run from tail to nose, as Shell::At searches them in that order. The well takes
  // both its ends from the cabin, so moving the cabin's feet moves the opening too.
  const Shell shell{.sections = {{-2.32f, 0.86f, 0.42f, 0.96f, 0.02f},
                                 {-1.8f, 0.95f, 0.27f, 0.97f, 0.02f},
                                 {-1.2f, 0.96f, 0.2f, 0.98f, 0.02f},
                                 {-0.7f, 0.93f, 0.2f, 0.91f, 0.03f},
                                 {0.45f, 0.93f, 0.2f, 0.91f, 0.04f},
                                 {1.8f, 0.95f, 0.22f, 0.88f, 0.04f},
                                 {2.22f, 0.9f, 0.28f, 0.84f, 0.02f}},
                    .wells = {{cabin.rearFoot, cabin.screenFoot, 0.3f}},
                    .noseBow = 0.07f,
                    .tailBow = 0.03f,
                    .flare = dragster ? 0.05f : 0.02f};
  shell.Draw(car);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.42f, {-0.38f}, 0.39f, kPlastic, 0.94f}, 0.77f);
  DrawDoors(car, shell, cabin, {0.5f, -0.8f});

  // Outlines are given in the axes of their view: x and z from the top, z and y from the side, x
  // and y from the front or rear. This stripe overshoots the body at both ends, so it covers the
  // full length.
  car.Patch(car.accent, View::Top, Rect(0.05f, -2.5f, 0.28f, 2.4f));
  DrawGrille(car, Rect(0, 0.54f, 0.8f, 0.75f), 2, Palette::kSlate);
  for (float x : {0.49f, 0.69f}) car.Headlamp(Oval({x, 0.645f}, {0.08f, 0.08f}), 3);
  // The dark recess goes on first, and the lamps that follow lie within its borders.
  car.Patch(kCavity, View::Rear, Rect(0, 0.68f, 0.78f, 0.86f));
  for (float x : {0.24f, 0.5f}) car.TailLamp(Rect(x, 0.72f, x + 0.23f, 0.82f));
  car.ReverseLamp(Rect(0.1f, 0.73f, 0.2f, 0.81f));
  car.Trim(kChrome).BevelBox({0, 0.58f, -2.36f}, {1.72f, 0.09f, 0.2f}, 0.035f);
  car.Trim(kChrome).BevelBox({0, 0.48f, 2.27f}, {1.8f, 0.08f, 0.24f}, 0.035f);
  DrawExhausts(car, {0.55f, 0.37f, -2.42f}, 0.05f);
  AddSpoilerMount(car, {0, 0.98f, -2.22f}, 0.76f);

  // Whatever both versions share has to come before this return.
  if (!dragster) {
    car.accent.Taper({0, 0.9f, 1.15f}, {0.6f, 0.8f}, {0, 1.0f, 1.38f}, {0.5f, 0.34f});
    return;
  }
  // The bonnet is about 0.93 high here and the block starts at 0.89, so its base is sunk into the
  // body. The intake above starts 1 cm inside the block for the same reason.
  car.Trim(Palette::kSilver).BevelBox({0, 0.99f, 1.3f}, {0.4f, 0.2f, 0.55f}, 0.04f);
  car.Trim(kChrome).Taper({0, 1.08f, 1.3f}, {0.3f, 0.3f}, {0, 1.21f, 1.36f}, {0.42f, 0.34f});
  for (float x : {-0.12f, 0.0f, 0.12f}) car.Trim(Palette::kRed).Disc({x, 1.15f, 1.52f}, {0, -0.4f, 1}, 0.048f, 8);
  // The pipes end at z 0.85 either way, short of the arches, which reach in to 1.0 from axles at
  // 1.4.
  car.Mirrored([&] { car.Trim(kChrome).Cylinder({0.97f, 0.24f, 0.85f}, {0.97f, 0.24f, -0.85f}, 0.055f, 6); });
  // With its bevel and bow the nose ends at 2.35, so the splitter shows 5 cm in front of it.
  DrawSplitter(car, 0.92f, 2.4f);
  // Fills the space between the splitter's top at 0.16 and the underside of the nose at about
  // 0.29.
  car.Trim(kPlastic).Box({0, 0.22f, 2.1f}, {1.6f, 0.14f, 0.3f});
}

void DrawRoadster(Drawing& car) {
  car.axles = {2.3f, 1.48f, {RimStyle::Classic, 0.31f, 0.22f, 0.7f}};
  const Cabin cabin{.screenFoot = 0.42f,
                    .roofFront = 0.02f,
                    .roofRear = -0.78f,
                    .rearFoot = -1.12f,
                    .height = 1.27f,
                    .roofHalfWidth = 0.56f,
                    .pillars = {-0.55f},
                    .sideWindows = 1,
                    .bow = 0.16f};
  // The well starts at -0.88, not at the cabin's rear foot of -1.12. That leaves a strip of closed
  // deck, with the folding roof's hinge at its rear.
  const Shell shell{.sections = {{-1.82f, 0.72f, 0.3f, 0.77f, 0.03f},
                                 {-1.5f, 0.83f, 0.22f, 0.82f, 0.04f},
                                 {-0.8f, 0.85f, 0.17f, 0.83f, 0.03f},
                                 {0.42f, 0.84f, 0.17f, 0.8f, 0.05f},
                                 {1.3f, 0.84f, 0.17f, 0.76f, 0.03f},
                                 {1.7f, 0.8f, 0.18f, 0.64f, 0.03f},
                                 {1.9f, 0.68f, 0.2f, 0.55f, 0.02f}},
                    .wells = {{-0.88f, cabin.screenFoot, 0.26f}},
                    .noseBow = 0.14f,
                    .archGap = 0.04f};
  shell.Draw(car);
  // Only the windscreen is fixed to the body. The roof is added below as a moving part, and only
  // to a near car, so from a distance the roadster is open.
  cabin.DrawWindscreen(car, shell);
  DrawInterior(car, {0.36f, {-0.38f}, 0.34f, Palette::kLeather, 0.85f}, 0.69f);
  DrawDoors(car, shell, cabin, {0.55f, -0.62f});
  if (car.near) {
    AddFoldingRoof(car, shell, cabin);
    AddPopUpLamps(car, shell, 1.36f);
  }

  car.Patch(kCavity, View::Front, Oval({0, 0.37f}, {0.42f, 0.07f}, 12));
  car.Patch(car.Trim(kIndicator, 1), View::Front, Oval({0.54f, 0.45f}, {0.13f, 0.03f}, 8));
  // Both tail lamps and the reversing lamp fit inside this recess, which spans x 0.22 to 0.72.
  car.Patch(kCavity, View::Rear, Oval({0.47f, 0.62f}, {0.25f, 0.09f}));
  for (float x : {0.44f, 0.6f}) car.TailLamp(Oval({x, 0.62f}, {0.065f, 0.06f}, 8));
  car.ReverseLamp(Oval({0.3f, 0.62f}, {0.04f, 0.04f}, 6));
  car.Detail(kCavity, View::Side, {{0.62f, 0.5f}, {0.74f, 0.5f}, {0.78f, 0.62f}, {0.66f, 0.62f}});
  DrawPlates(car, 0, 0.52f);
  DrawExhausts(car, {0.4f, 0.29f, -1.95f});
  AddSpoilerMount(car, {0, 0.81f, -1.72f}, 0.62f);
}

void DrawWedge(Drawing& car) {
  const bool circuit = car.variant == 1;
  car.axles = {2.7f, 1.72f, {RimStyle::Blade, 0.35f, 0.29f, 0.78f}};
  const Cabin cabin{.screenFoot = 1.05f,
                    .roofFront = 0.12f,
                    .roofRear = -0.62f,
                    .rearFoot = -1.7f,
                    .height = 1.19f,
                    .roofHalfWidth = 0.54f,
                    .pillars = {-0.45f},
                    .sideWindows = 1,
                    .rearDrop = 0,
                    .bow = 0.25f,
                    .accentRoof = circuit};
  // The well ends at -0.7, a metre ahead of the cabin's rear foot, so the body stays closed
  // beneath the rear window. The negative crowns at the front make the bonnet dip between its
  // wings.
  const Shell shell{.sections = {{-2.12f, 0.93f, 0.32f, 0.93f, -0.02f},
                                 {-1.7f, 1.01f, 0.18f, 0.95f, -0.01f},
                                 {-0.9f, 1.01f, 0.14f, 0.92f, 0},
                                 {0.3f, 0.96f, 0.14f, 0.8f, 0},
                                 {1.05f, 1.0f, 0.14f, 0.82f, -0.04f},
                                 {1.5f, 1.0f, 0.14f, 0.81f, -0.1f},
                                 {2.15f, 0.88f, 0.15f, 0.52f, -0.04f}},
                    .wells = {{-0.7f, cabin.screenFoot, 0.2f}},
                    .noseBow = 0.2f,
                    .tailBow = 0.04f,
                    .archGap = 0.03f,
                    .flare = circuit ? 0.05f : 0.012f};
  shell.Draw(car);
  // Darkens the closed deck behind the well, from -0.7 back to -1.72, so that an engine bay seems
  // to lie under the glass.
  car.Detail(kCavity, View::Top, kEngineBay);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.29f, {-0.12f}, 0.36f, kPlastic, 0.8f}, 0.8f);
  DrawDoors(car, shell, cabin, {0.85f, -0.35f});

  car.Patch(kCavity, View::Top, {{0.5f, 2.12f}, {0.76f, 2.06f}, {0.86f, 1.68f}, {0.72f, 1.8f}});
  car.Patch(car.Trim(kHeadlamp, 1), View::Top, {{0.57f, 2.08f}, {0.74f, 2.04f}, {0.8f, 1.8f}, {0.73f, 1.85f}}, 2);
  car.Patch(kCavity, View::Front, {{0.3f, 0.24f}, {0.8f, 0.24f}, {0.8f, 0.42f}, {0.42f, 0.39f}});
  car.Patch(kCavity, View::Front, Rect(0, 0.24f, 0.26f, 0.33f));
  car.Patch(kCavity, View::Side, {{-0.88f, 0.36f}, {-0.62f, 0.33f}, {-0.3f, 0.7f}, {-0.95f, 0.78f}}, 2);
  car.Patch(kCavity, View::Rear, {{0, 0.44f}, {0.7f, 0.44f}, {0.88f, 0.84f}, {0, 0.84f}});
  car.TailLamp({{0.36f, 0.75f}, {0.8f, 0.72f}, {0.84f, 0.81f}, {0.3f, 0.81f}});
  car.ReverseLamp(Rect(0.46f, 0.66f, 0.7f, 0.69f));
  DrawExhausts(car, {0.09f, 0.6f, -2.27f}, 0.065f);
  // The tail ends at -2.22 once its bevel of 0.06 and bow of 0.04 are added, and the fins stop
  // level with it.
  DrawDiffuser(car, -2.22f, 0.42f);
  AddRisingSpoiler(car, {0, 0.93f, -2.0f}, 0.74f);
  AddSpoilerMount(car, {0, 0.93f, -1.98f}, 0.78f);
  // From here on, only the circuit version is drawn.
  if (!circuit) return;

  DrawSplitter(car, 1.0f, 2.5f);
  car.Patch(car.accent, View::Top, {{0, 2.45f}, {0.22f, 2.45f}, {0.5f, 1.25f}, {0, 1.25f}});
  // Starts at 1.1, below the roof's height of 1.19, so that no gap shows under the intake where it
  // comes through.
  car.accent.Taper({0, 1.1f, -0.75f}, {0.4f, 0.9f}, {0, 1.28f, -0.48f}, {0.26f, 0.3f});
  // The skirts reach z 0.925 either way. The arches begin at 0.97, from axles at 1.35 and an arch
  // radius of 0.38, so a longer skirt would run into the wheel openings.
  car.Mirrored([&] { car.Trim(kPlastic).Box({1.0f, 0.15f, 0}, {0.14f, 0.04f, 1.85f}); });
}

void DrawHypercar(Drawing& car) {
  car.axles = {2.7f, 1.72f, {RimStyle::Turbine, 0.35f, 0.29f, 0.8f}};
  const Cabin cabin{.screenFoot = 0.9f,
                    .roofFront = 0.15f,
                    .roofRear = -0.6f,
                    .rearFoot = -1.8f,
                    .height = 1.2f,
                    .roofHalfWidth = 0.5f,
                    .pillars = {-0.5f},
                    .sideWindows = 1,
                    .rearDrop = 0,
                    .bow = 0.36f,
                    .accentRoof = true,
                    .accentPillars = true};
  // The crown is deepest at z 1.35, right above the front axle: the wings stand at 0.87 while the
  // middle lies at 0.71. As in the wedge, the well stops at -0.7 and the engine bay patch covers
  // the deck behind it.
  const Shell shell{.sections = {{-2.3f, 0.82f, 0.4f, 0.8f, 0},
                                 {-1.85f, 0.99f, 0.22f, 0.9f, -0.06f},
                                 {-1.35f, 1.02f, 0.14f, 0.95f, -0.1f},
                                 {-0.75f, 0.98f, 0.14f, 0.87f, -0.02f},
                                 {0.1f, 0.9f, 0.14f, 0.77f, 0},
                                 {0.9f, 0.98f, 0.14f, 0.82f, -0.06f},
                                 {1.35f, 1.01f, 0.14f, 0.87f, -0.16f},
                                 {1.8f, 0.98f, 0.14f, 0.75f, -0.13f},
                                 {2.1f, 0.82f, 0.15f, 0.53f, -0.03f}},
                    .wells = {{-0.7f, cabin.screenFoot, 0.2f}},
                    .noseBow = 0.22f,
                    .tailBow = 0.12f,
                    .archGap = 0.03f,
                    .flare = 0.008f};
  shell.Draw(car);
  car.Detail(kCavity, View::Top, kEngineBay);
  cabin.Draw(car, shell);
  DrawInterior(car, {0.29f, {-0.12f}, 0.32f, Palette::kOrange, 0.78f}, 0.74f);
  DrawDoors(car, shell, cabin, {0.8f});

  car.Patch(car.accent, View::Top, {{0, 2.4f}, {0.12f, 2.4f}, {0.42f, 1.1f}, {0, 1.1f}});
  car.Patch(kCavity, View::Top, Oval({0.73f, 1.9f}, {0.12f, 0.21f}));
  car.Patch(car.Trim(kHeadlamp, 1), View::Top, Oval({0.73f, 1.92f}, {0.07f, 0.15f}, 8), 2);
  car.Patch(kCavity, View::Front, {{0, 0.24f}, {0.74f, 0.24f}, {0.66f, 0.41f}, {0, 0.37f}});
  car.Patch(car.accent, View::Side, {{-0.9f, 0.25f}, {0.9f, 0.25f}, {0.9f, 0.32f}, {-0.55f, 0.72f}, {-0.9f, 0.68f}}, 2);
  // Drawn before the lamps, which sit inside it.
  car.Patch(kCavity, View::Rear, Rect(0, 0.48f, 0.82f, 0.72f));
  for (float x : {0.44f, 0.64f}) car.TailLamp(Oval({x, 0.63f}, {0.075f, 0.065f}, 8));
  car.ReverseLamp(Rect(0.2f, 0.61f, 0.32f, 0.65f));
  // A fin 24 mm thick on the centre line, from the roof to the tail. At z -1.9 the deck's middle
  // is about 0.836 high and the fin's corner is at 0.82, so its rear foot is buried.
  car.accent.ExtrudeAcross({{-0.55f, 1.17f}, {-1.75f, 1.14f}, {-1.9f, 0.82f}, {-0.7f, 1.05f}}, -0.012f, 0.012f);
  // The nose reaches 2.38 with its bevel and bow, so this splitter ends level with its tip.
  // Changing noseBow or the last section means moving it as well.
  DrawSplitter(car, 0.86f, 2.38f);
  // The tail's middle ends at -2.48, so the pipes are placed 4 cm beyond it.
  DrawExhausts(car, {0.07f, 0.6f, -2.52f}, 0.055f);
  DrawDiffuser(car, -2.35f, 0.48f);
  AddRisingSpoiler(car, {0, 0.85f, -2.14f}, 0.7f);
  AddSpoilerMount(car, {0, 0.83f, -2.12f}, 0.76f);
}

}  // namespace Velmora::Bake
