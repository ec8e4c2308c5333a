#pragma once

#include "bake/characters/hats.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {

inline constexpr float kHatRadius = 0.146f, kBrowY = 0.195f, kHatEyeY = 0.145f, kHatEyeX = 0.046f;
inline constexpr int kHatSides = 12;

// A round crown from the brow up to `top`.
void Dome(MeshBuilder& mesh, Color32 color, float top = 0.325f, float radius = kHatRadius);
void Band(MeshBuilder& mesh, Color32 color, float from, float to, float radius = kHatRadius + 0.004f);
// A brim all round, whose edge hangs by `droop` and rises at the sides by `curl`.
void Brim(MeshBuilder& mesh, Color32 color, float radius, float droop = 0, float curl = 0);
// The peak of a cap.
void Peak(MeshBuilder& mesh, Color32 color, float length = 0.11f);
// A band from ear to ear over the crown.
void Headband(MeshBuilder& mesh, Color32 color, float thickness = 0.012f);
// A tapering horn, tail or tip through points given as (x, y, z, radius).
void Horn(MeshBuilder& mesh, Color32 color, const std::vector<Vec4>& spine, int sides = 6);
// A flat oval ear with a lining, leaning outwards by `lean` degrees.
void Ear(MeshBuilder& mesh, Color32 color, Color32 lining, Vec3 base, Vec2 size, float lean);

Outline OvalOutline(Vec2 centre, Vec2 radii, int sides = 8);
Outline StarOutline(Vec2 centre, float radius);
// A thin plate facing forwards.
void Plate(MeshBuilder& mesh, Color32 color, const Outline& outline, float z, float thickness = 0.006f);

// An ellipsoid that can be painted on, as seen from the front.
class Shell {
 public:
  Shell(MeshBuilder& mesh, Color32 color, Vec3 centre, Vec3 radii);

  // The point of the front at (x, y).
  Vec3 At(Vec2 point) const;
  // The outline must be visible whole from its own middle. Each mark lies over the earlier ones.
  Shell& Mark(Color32 color, const Outline& outline);
  // The same on both sides of the middle.
  Shell& Marks(Color32 color, const Outline& outline);

 private:
  MeshBuilder& _mesh;
  Vec3 _centre, _radii;
  float _lift = 0;  // of the latest mark
};

// Each draws the hats of its own family, and tells whether this was one.
bool DrawBrimmedHat(MeshBuilder& mesh, HatType hat);
bool DrawCap(MeshBuilder& mesh, HatType hat);
bool DrawHelmet(MeshBuilder& mesh, HatType hat);
bool DrawCostume(MeshBuilder& mesh, HatType hat);
bool DrawMask(MeshBuilder& mesh, HatType hat);
bool DrawGlasses(MeshBuilder& mesh, HatType hat);
bool DrawHeadband(MeshBuilder& mesh, HatType hat);

}  // namespace Velmora::Bake
