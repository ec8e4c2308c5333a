/*
 * Holds what the vehicle designs share: builders for four materials that are mirrored and joined
 * together, and patches of colour projected onto the finished skin. A design fills the skin first
 * and lays its patches afterwards, with levels deciding which lies on top.
 */
#include "bake/vehicles/drawing.h"

namespace Velmora::Bake {
namespace {

constexpr float kPanelCrease = 34;                      // degrees
constexpr float kNearLift = 0.004f, kFarLift = 0.012f;  // metres for each level of a patch

}  // namespace

Coachwork::Coachwork() {
  for (MeshBuilder* layer : {&paint, &accent, &glass, &trim}) layer->Smooth(true, kPanelCrease);
}

// Runs the drawing twice, so it should only add meshes: a node or collision box added inside would
// appear twice. The scopes end with each pass, so the flip doesn't stay on the builders.
void Coachwork::Mirrored(const std::function<void()>& draw) {
  for (float side : {1.0f, -1.0f}) {
    const MeshBuilder::Scope scopes[] = {paint.Push(), accent.Push(), glass.Push(), trim.Push()};
    for (MeshBuilder* layer : {&paint, &accent, &glass, &trim}) layer->Scale({side, 1, 1});
    draw();
  }
}

MeshData Coachwork::Take() {
  return Join({paint.Take(kPaint), accent.Take(kAccent), glass.Take(kGlass), trim.Take(kTrim)});
}

void Drawing::Patch(MeshBuilder& layer, View view, const Outline& outline, int level) {
  // Level 2 lies 0.008 above the skin from near and 0.024 from afar.
  layer.Mirrored([&] { skin.Project(layer, view, outline, level * (near ? kNearLift : kFarLift)); });
}

void Drawing::Patch(Color32 color, View view, const Outline& outline, int level) {
  Patch(Trim(color), view, outline, level);
}

void Drawing::Detail(Color32 color, View view, const Outline& outline, int level) {
  if (near) Patch(color, view, outline, level);
}

void Drawing::Headlamp(const Outline& outline, int level) { Patch(Trim(kHeadlamp, 1), View::Front, outline, level); }

void Drawing::TailLamp(const Outline& outline, int level) {
  Patch(Trim(kTailLamp, 1), View::Rear, outline, level);
  // One level higher, so that the lit lamp covers the unlit one.
  Patch(brakeLamps.Paint(Rgb(0xFF4A3C)), View::Rear, outline, level + 1);
}

void Drawing::ReverseLamp(const Outline& outline, int level) {
  // The silver lens is dropped from afar, but the lit lamp is kept at both distances.
  Detail(Palette::kSilver, View::Rear, outline, level);
  Patch(reverseLamps, View::Rear, outline, level + 1);
}

void Drawing::AddHull(Vec3 low, Vec3 high) { hull.push_back({.center = (low + high) / 2.0f, .size = high - low}); }

}  // namespace Velmora::Bake
