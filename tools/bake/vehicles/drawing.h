#pragma once

#include "bake/kit/palette.h"
#include "bake/vehicles/node.h"
#include "bake/vehicles/surface.h"
#include "bake/vehicles/wheels.h"

namespace Velmora::Bake {

inline constexpr Color32 kPlastic = Rgb(0x2B2D33), kCavity = Rgb(0x15161A), kChrome = Rgb(0xD9DDE2),
                         kUpholstery = Rgb(0x4A4C55), kHeadlamp = Rgb(0xFFF8E2), kTailLamp = Rgb(0xC81E24),
                         kIndicator = Rgb(0xFFA62B), kFarGlass = Rgb(0x27363F);

// Meshes in the vehicle's four materials, drawn side by side.
struct Coachwork {
  Coachwork();

  MeshBuilder& Trim(Color32 color, float glow = 0) { return trim.Paint(color).Glow(glow); }
  // Draws on both sides.
  void Mirrored(const std::function<void()>& draw);
  MeshData Take();

  MeshBuilder paint;   // takes the owner's first colour
  MeshBuilder accent;  // and the second
  MeshBuilder glass;
  MeshBuilder trim;
};

// Metres. The origin is on the ground midway between the axles.
struct Axles {
  float wheelbase = 0;
  float track = 0;
  WheelShape wheel;
};

// One body of a vehicle at one level of detail, as its design draws it. What all bodies share is taken from the first.
struct Drawing : Coachwork {
  Drawing(int bodyIndex, bool isNear) : variant(bodyIndex), near(isNear) {}

  // Lays a patch on both halves of the skin. One that lies on another needs a higher level.
  void Patch(MeshBuilder& layer, View view, const Outline& outline, int level = 1);
  void Patch(Color32 color, View view, const Outline& outline, int level = 1);
  // The same, left out from afar.
  void Detail(Color32 color, View view, const Outline& outline, int level = 1);
  void Headlamp(const Outline& outline, int level = 2);
  void TailLamp(const Outline& outline, int level = 2);
  void ReverseLamp(const Outline& outline, int level = 2);
  void AddHull(Vec3 low, Vec3 high);
  MeshBuilder& Window() { return near ? glass : Trim(kFarGlass); }

  int variant;  // 0 for the factory body
  bool near;
  Axles axles;  // all zero for a boat
  Surface skin;
  MeshBuilder brakeLamps, reverseLamps;  // laid over the lamps while they are lit
  std::vector<ColliderData> hull;
  std::vector<Node> bodyParts;    // go with this body: spoiler mount, roof, lamp covers
  std::vector<Node> cabinParts;   // ride on the springs whatever the body: seats, steering wheel
  std::vector<Node> groundParts;  // under the root: skis, trailer, propeller
};

}  // namespace Velmora::Bake
