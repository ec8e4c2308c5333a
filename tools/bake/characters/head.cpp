/*
 * Builds a character's head in layers on one skull form: skin, face, beard and hair. DrawHead
 * makes the form once, and beard and hair take their shapes from it with some thickness added, so
 * they follow any change to the skull. Paint and bone are state of the mesh that carries over from
 * call to call, which makes the order of the steps matter. Far heads get fewer sides and no face.
 * DrawBlankHead reuses the same skull, nose and ears in whatever paint the caller has set.
 */
#include "bake/characters/body.h"
#include "bake/characters/form.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using Detail = Look::Detail;
using Hair = Look::Hair;

constexpr float kCrownY = 0.28f, kEyeY = 0.145f, kFaceZ = 0.112f;
constexpr float kScalp = 0.008f;  // the thickness of hair that fits under any hat
constexpr float kFullHair = 0.022f;

// Each row starts with a height, half a width, the front and the back. The front stays at kFaceZ
// from 0.04 to 0.2, and the flat marks of the face have to keep within that stretch to lie on the
// skin.
Form Skull(Level level) {
  return {{{0, 0.048f, 0.098f, 0.01f},
           {0.04f, 0.086f, kFaceZ, -0.05f, true},
           {0.1f, 0.108f, kFaceZ, -0.102f},
           {0.2f, 0.112f, kFaceZ, -0.12f},
           {0.255f, 0.09f, 0.085f, -0.098f, true},
           {kCrownY, 0.05f, 0.045f, -0.055f}},
          level == Level::Near ? 10 : 6,
          level == Level::Near};
}

// A flat mark on the face; `layer` lifts it clear of those below.
void Mark(MeshBuilder& mesh, Color32 color, int layer, const Outline& outline) {
  Ring ring;
  // Layer 2 lies at 0.1144 and layer 3 at 0.1156, so the iris shows on the white of the eye.
  // Overlapping marks need different layers.
  for (const Vec2& point : outline) ring.emplace_back(point, kFaceZ + 0.0012f * static_cast<float>(layer));
  mesh.Paint(color).Polygon(ring, kForward);
}

Outline Oval(Vec2 centre, Vec2 radii) {
  Outline oval;
  for (const Vec3& point : Circle({}, kForward, 1, 6)) oval.push_back(centre + Vec2(point.y, point.x) * radii);
  return oval;
}

void DrawEar(MeshBuilder& mesh) {
  mesh.Taper({0.108f, 0.1f, 0}, {0.014f, 0.018f}, {0.116f, 0.155f, -0.008f}, {0.024f, 0.036f});
}

void DrawNose(MeshBuilder& mesh, float size) {
  // `size` scales how far the nose sticks out and how wide it is, but not its height. At 1.1 the
  // tip is at 0.1406 and the wing at 0.0198.
  const Vec3 bridge(0, kEyeY, kFaceZ), tip(0, 0.103f, kFaceZ + 0.026f * size), wing(0.018f * size, 0.096f, kFaceZ);
  mesh.Mirrored([&] { mesh.Polygon({bridge, tip, wing}, kRight).Polygon({tip, wing, {0, wing.y, wing.z}}, kDown); });
}

void DrawFace(MeshBuilder& mesh, const Look& look) {
  const bool slim = look.figure == Look::Figure::Slim;
  const float brow = slim ? 0.006f : 0.011f;
  // A mohawk's colour is kept off the brows, which get a plain brown instead.
  const Color32 browColor = look.hair == Hair::Mohawk ? Palette::kBark : Shade(look.hairColor, 0.8f);
  mesh.Mirrored([&] {
    if (slim) Mark(mesh, Palette::kBlack, 1, {{0.024f, 0.15f}, {0.034f, 0.165f}, {0.066f, 0.164f}, {0.058f, 0.146f}});
    Mark(mesh, Palette::kWhite, 2, Oval({0.043f, kEyeY}, {0.02f, 0.017f}));
    Mark(mesh, look.eyes, 3, Oval({0.041f, kEyeY}, {0.0115f, 0.0145f}));
    Mark(mesh, browColor, 1, {{0.021f, 0.175f}, {0.022f, 0.176f + brow}, {0.054f, 0.179f + brow}, {0.066f, 0.175f}});
    if (look.Has(Detail::Moustache)) {
      Mark(mesh, Shade(look.hairColor, 0.92f), 7, {{0, 0.094f}, {0.028f, 0.092f}, {0.048f, 0.068f}, {0, 0.079f}});
    }
    DrawEar(mesh.Paint(look.skin));
    if (look.Has(Detail::Earrings)) mesh.Paint(Palette::kGold).Sphere({0.115f, 0.086f, 0}, 0.014f, 4, 2);
  });
  // Stays outside the mirrored block because DrawNose mirrors itself. The lips below span both
  // sides and are also drawn once.
  DrawNose(mesh.Paint(Shade(look.skin, 0.95f)), slim ? 0.8f : 1.1f);
  const Color32 lips = Mix(look.skin, slim ? Rgb(0xB8323C) : Rgb(0x5E2420), 0.75f);
  // Layer 6 lifts the lips by 0.0072, which clears the beard's thickness of 0.005. The moustache,
  // on layer 7, clears the lips in turn.
  Mark(mesh, lips, 6, {{-0.03f, 0.072f}, {0, 0.067f}, {0.03f, 0.072f}, {0.015f, 0.056f}, {-0.015f, 0.056f}});
}

// Covers the jaw up to a line that rises from under the nose to the ears.
void DrawBeard(MeshBuilder& mesh, const Form& skull, float thickness, float length) {
  std::vector<Ring> rings = {skull.RingAt(-length, thickness), skull.RingAt(0.04f, thickness),
                             skull.RingAt(0.1f, thickness)};
  const Ring cheeks = skull.RingAt(0.082f, thickness), nape = skull.RingAt(0.06f);
  // Reshapes the upper edge, which starts level at 0.1. Points at the front, beyond z = 0.1008,
  // drop to 0.082, under the nose; points behind -0.0336 drop to 0.06 and lie flat on the skin.
  // The sides stay at ear height. Swapping by index works because the rings come from the same
  // form.
  for (size_t i = 0; i < cheeks.size(); ++i) {
    if (cheeks[i].z > kFaceZ * 0.9f) rings[2][i] = cheeks[i];
    if (cheeks[i].z < -kFaceZ * 0.3f) rings[2][i] = nape[i];
  }
  mesh.Loft(rings, false).Polygon(rings[0], kDown);
}

// Heights of the hairline at the forehead, above the ears and at the nape.
std::function<float(Vec2)> Hairline(float forehead, float temple, float nape) {
  return [=](Vec2 around) {
    // `around.y` is near 1 at the face and near -1 at the nape. With 0.222, 0.155 and 0.06, a
    // value of 0.5 gives 0.1885, halfway between forehead and temple.
    return around.y > 0.8f ? forehead : around.y > 0.3f ? (forehead + temple) / 2 : around.y > -0.3f ? temple : nape;
  };
}

// Hair that hangs behind the face down to `length`.
void DrawCurtain(MeshBuilder& mesh, float length, float forward) {
  const auto slice = [](float y, float width, float front, float back) {
    return Ring{{width * 0.9f, y, front},  {width, y, (front + back) / 2},  {width * 0.55f, y, back},
                {-width * 0.55f, y, back}, {-width, y, (front + back) / 2}, {-width * 0.9f, y, front}};
  };
  // The slices go from the bottom up, so `length` has to stay below 0.08. Their points match in
  // number and order, as the loft joins them.
  mesh.Loft({slice(length, 0.125f, forward, -0.15f), slice(0.08f, 0.146f, 0.035f, -0.146f),
             slice(0.2f, 0.13f, 0.06f, -0.133f)});
}

// Falls from the parting across the temple.
void DrawLock(MeshBuilder& mesh) {
  mesh.Loft({Circle({0.01f, 0.262f, 0.085f}, {1, -0.3f, 0.1f}, 0.03f, 4),
             Circle({0.078f, 0.218f, 0.1f}, {0.7f, -0.7f, -0.1f}, 0.034f, 4),
             Circle({0.112f, 0.125f, 0.06f}, {0.2f, -1, -0.2f}, 0.008f, 4)});
}

void DrawHair(MeshBuilder& mesh, const Form& skull, const Look& look, int sides) {
  mesh.Paint(look.hairColor);
  switch (look.hair) {
    // Leaves before the full layer, so a fringe is the thin layer only, with or without a hat.
    case Hair::Fringe: skull.DrawAbove(mesh, Hairline(0.262f, 0.15f, 0.07f), kScalp); return;
    case Hair::Mohawk: mesh.Paint(Mix(look.skin, Palette::kCharcoal, 0.35f)); break;
    case Hair::Bob: DrawCurtain(mesh, 0.02f, 0.04f); break;
    case Hair::Long: DrawCurtain(mesh, -0.17f, -0.1f); break;
    case Hair::Ponytail:
      mesh.Loft(
          {Circle({0, 0.17f, -0.11f}, kForward, 0.022f, 5), Circle({0, 0.15f, -0.18f}, {0, 0.8f, 0.6f}, 0.048f, 5),
           Circle({0, 0.02f, -0.19f}, {0, 1, 0.05f}, 0.04f, 5), Circle({0, -0.1f, -0.165f}, {0, 1, 0.05f}, 0.006f, 5)});
      break;
    default: break;
  }
  skull.DrawAbove(mesh, Hairline(look.hair == Hair::Bob ? 0.192f : 0.222f, 0.155f, 0.06f), kScalp);
  // What is drawn up to here belongs to the head and remains under a built-in hat, hanging hair
  // included. The bulky part below is left out for such a hat, and a crop has none.
  if (look.builtInHat != HatType::None || look.hair == Hair::Crop) return;

  // Paints again because the mohawk's shaved scalp has changed the colour.
  mesh.Bone(kHairRegion).Paint(look.hairColor);
  switch (look.hair) {
    case Hair::Mohawk:
      mesh.ExtrudeAcross({{0.11f, 0.22f},
                          {0.15f, 0.33f},
                          {0.07f, 0.32f},
                          {0.05f, 0.39f},
                          {-0.01f, 0.34f},
                          {-0.07f, 0.38f},
                          {-0.1f, 0.3f},
                          {-0.18f, 0.3f},
                          {-0.16f, 0.21f},
                          {-0.2f, 0.16f},
                          {-0.1f, 0.12f}},
                         -0.018f, 0.018f);
      break;
    case Hair::Afro: mesh.Sphere({0, 0.235f, -0.04f}, {0.18f, 0.15f, 0.172f}, sides, sides / 2 + 1); break;
    // Falls through on purpose: a bun also needs the full layer and the locks.
    case Hair::Bun: mesh.Sphere({0, 0.3f, -0.095f}, 0.062f, 6, 4); [[fallthrough]];
    default:
      // Ends higher than the thin layer all round, at the nape 0.11 against 0.06, so the hair
      // thins out towards its edge.
      skull.DrawAbove(mesh, Hairline(0.226f, 0.175f, 0.11f), kFullHair);
      if (look.hair == Hair::Quiff) {
        mesh.Sphere({0.012f, 0.268f, 0.06f}, {0.092f, 0.052f, 0.085f}, 7, 4);
      } else {
        mesh.Mirrored([&] { DrawLock(mesh); });
      }
  }
}

}  // namespace

void DrawHead(MeshBuilder& mesh, const Look& look, Level level) {
  // Keeps the bone and paint changes made below from reaching the caller.
  auto scope = mesh.Push();
  const Form skull = Skull(level);
  skull.Draw(mesh.Bone(kHeadRegion).Paint(look.skin), 0, kCrownY, 0, true);
  if (level == Level::Near) DrawFace(mesh, look);
  if (look.Has(Detail::Beard)) DrawBeard(mesh.Paint(look.hairColor), skull, 0.005f, 0.025f);
  if (look.Has(Detail::Stubble)) DrawBeard(mesh.Paint(Mix(look.skin, look.hairColor, 0.4f)), skull, 0.002f, 0.002f);
  DrawHair(mesh, skull, look, level == Level::Near ? 9 : 5);
}

void DrawBlankHead(MeshBuilder& mesh) {
  Skull(Level::Near).Draw(mesh, 0, kCrownY, 0, true);
  DrawNose(mesh, 1);
  mesh.Mirrored([&] { DrawEar(mesh); }).Cylinder({0, -0.04f, 0}, {0, 0.06f, 0}, 0.052f, 8);
}

}  // namespace Velmora::Bake
