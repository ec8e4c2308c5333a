// Whole heads, hoods shaped like animals, and headbands.

#include "bake/characters/hat_parts.h"

namespace Velmora::Bake {
namespace {

namespace P = Palette;

// The middle of the pumpkin, snowman and furry heads, whose marks are all placed by (x, y) around
// it.
constexpr Vec3 kHeadCentre(0, 0.14f, 0);

// `centre` is that of the eye on the positive side. The pupil reaches about 1.16 radii from the
// centre, so it stands out of the white, and it looks slightly up and outwards.
void GooglyEyes(MeshBuilder& mesh, Vec3 centre, float radius) {
  mesh.Mirrored([&] {
    mesh.Paint(P::kWhite).Sphere(centre, radius, 7, 5);
    mesh.Paint(P::kBlack).Sphere(centre + radius * Vec3(0.2f, 0.1f, 0.62f), radius / 2, 6, 4);
  });
}

void Pumpkin(MeshBuilder& mesh) {
  Shell shell(mesh, P::kOrange, kHeadCentre, {0.205f, 0.178f, 0.2f});
  // The ribs run round the sides and back and leave 124 degrees open in front, where the face is
  // marked on the smooth shell. Their x and z radii are equal, so they need no turning of their
  // own.
  for (const float yaw : {62.0f, 100.0f, 140.0f, 180.0f, 220.0f, 260.0f, 298.0f}) {
    mesh.Paint(Shade(P::kOrange, 0.92f))
        .Sphere(kHeadCentre + FromEuler(0, yaw, 0) * Vec3(0, 0, 0.105f), {0.115f, 0.165f, 0.115f}, 6, 5);
  }
  Horn(mesh, P::kPine, {{0, 0.3f, 0, 0.032f}, {0.005f, 0.36f, 0, 0.02f}, {0.04f, 0.39f, 0, 0.016f}});
  // Set after rind, ribs and stem, so that only the carved marks glow.
  mesh.Glow(1);
  const Color32 hollow = Rgb(0x4A2410);
  shell.Marks(hollow, {{0.03f, 0.155f}, {0.07f, 0.225f}, {0.11f, 0.155f}})
      .Mark(hollow, {{-0.02f, 0.115f}, {0, 0.148f}, {0.02f, 0.115f}});
  // The mouth takes two outlines a side, joined along x = 0.055. As one outline its middle would
  // be near (0.047, 0.069), from where the notch at (0.028, 0.058) hides the corner at (0, 0.035),
  // which Mark does not allow.
  shell.Marks(hollow, {{0, 0.08f}, {0.03f, 0.095f}, {0.055f, 0.075f}, {0.055f, 0.04f}, {0.028f, 0.058f}, {0, 0.035f}});
  shell.Marks(hollow, {{0.055f, 0.075f}, {0.12f, 0.11f}, {0.09f, 0.058f}, {0.055f, 0.04f}});
}

void Snowman(MeshBuilder& mesh) {
  Shell shell(mesh, P::kSnow, kHeadCentre, Vec3(0.19f));
  shell.Marks(P::kBlack, OvalOutline({0.062f, 0.19f}, Vec2(0.021f)));
  // Three coals a side make a smile that rises from 0.058 to 0.092. Each pair is a new layer, so
  // the outermost lies 6 mm off the ball.
  for (const Vec2& coal : Outline{{0.02f, 0.058f}, {0.056f, 0.068f}, {0.086f, 0.092f}})
    shell.Marks(P::kBlack, OvalOutline(coal, Vec2(0.011f), 5));
  // The carrot starts about 2 cm inside the ball, so its base stays hidden.
  mesh.Paint(P::kOrange).Cone({0, 0.135f, 0.17f}, {0, 0.125f, 0.33f}, 0.03f, 0, 6);
  mesh.Paint(P::kRed).Torus({0, -0.02f, 0}, 0.1f, 0.035f, 8);
  mesh.Paint(P::kSlate).Cone({0.02f, 0.29f, 0}, {0.05f, 0.43f, 0}, 0.115f, 0.085f, 10);
}

void FurryHead(MeshBuilder& mesh, Color32 fur, Color32 muzzle, Color32 nose) {
  // The glint must follow the pupil, since later marks lie on top. Ears and teeth are left to the
  // caller, which is what tells bunny from bear.
  Shell(mesh, fur, kHeadCentre, {0.19f, 0.182f, 0.185f})
      .Marks(P::kBlack, OvalOutline({0.07f, 0.185f}, {0.019f, 0.025f}))
      .Marks(P::kWhite, OvalOutline({0.075f, 0.194f}, Vec2(0.007f), 5));
  mesh.Paint(muzzle).Sphere({0, 0.09f, 0.16f}, {0.082f, 0.06f, 0.065f});
  mesh.Paint(nose).Sphere({0, 0.118f, 0.215f}, {0.028f, 0.02f, 0.018f}, 6, 4);
}

// The wearer looks out from under the upper jaw.
void Jaws(MeshBuilder& mesh, Color32 hide, float snout) {
  mesh.Paint(hide).Sphere({0, 0.16f, -0.055f}, {0.168f, 0.185f, 0.14f}, 10, 6);
  // The lowest point of this jaw is at 0.18, above the eyes at kHatEyeY, so the face stays free.
  // Its tip reaches 0.04 + snout forwards.
  mesh.Sphere({0, 0.275f, 0.04f}, {0.165f, 0.095f, snout}, 10, 6);
  mesh.Mirrored([&] {
    // Starting at 11 degrees with steps of 22 keeps the spacing even across the middle, where the
    // mirrored teeth meet.
    for (const float yaw : {11.0f, 33.0f, 55.0f, 77.0f}) {
      // At 0.8 of the jaw's outline the roots are buried in it. The underside is there at about
      // 0.218 and the tips at 0.173, so some 4.5 cm of tooth shows.
      const Vec3 gum = Vec3(0, 0.235f, 0.04f) + FromEuler(0, yaw, 0) * kForward * Vec3(0.165f, 0, snout) * 0.8f;
      mesh.Paint(P::kWhite).Cone(gum, gum - Vec3(0, 0.062f, 0), 0.022f, 0, 4);
    }
  });
}

void Dino(MeshBuilder& mesh, Color32 hide, Color32 plates) {
  Jaws(mesh, hide, 0.21f);
  GooglyEyes(mesh, {0.085f, 0.355f, 0.08f}, 0.04f);
  mesh.Mirrored([&] { mesh.Paint(Shade(hide, 0.55f)).Sphere({0.04f, 0.315f, 0.21f}, 0.014f, 5, 3); });
  // The minus sign tips the plates backwards, from almost upright to below level at the back of
  // the head. They start 0.15 from the centre, inside the hide.
  for (const float pitch : {5.0f, 32.0f, 60.0f, 88.0f, 116.0f}) {
    const Vec3 outwards = FromEuler(-pitch, 0, 0) * kUp, centre(0, 0.18f, -0.02f);
    mesh.Paint(plates).Cone(centre + outwards * 0.15f, centre + outwards * 0.27f, 0.042f, 0, 4);
  }
}

void Shark(MeshBuilder& mesh) {
  const Color32 hide = Rgb(0x6890B4);
  Jaws(mesh, hide, 0.23f);
  mesh.Paint(P::kWhite).Sphere({0, 0.005f, 0.03f}, {0.14f, 0.04f, 0.14f}, 10, 4);
  mesh.Mirrored([&] {
    mesh.Paint(P::kBlack).Sphere({0.118f, 0.305f, 0.15f}, 0.02f, 6, 4);
    // The final radius of 0 brings the fin to a point.
    Horn(mesh, hide, {{0.14f, 0.13f, -0.04f, 0.05f}, {0.22f, 0.09f, -0.06f, 0.03f}, {0.28f, 0.02f, -0.09f, 0}}, 4);
  });
  // The corners (0.06, 0.35) and (-0.12, 0.3) lie inside the head and root the fin there; the two
  // offsets centre its thickness on the middle.
  mesh.Paint(hide).ExtrudeAcross({{0.06f, 0.35f}, {-0.02f, 0.46f}, {-0.12f, 0.5f}, {-0.09f, 0.4f}, {-0.12f, 0.3f}},
                                 -0.014f, 0.014f);
}

void Squid(MeshBuilder& mesh, Color32 color) {
  mesh.Paint(color).Lathe({{0, kBrowY}, {0.155f, kBrowY}, {0.16f, 0.29f}, {0.12f, 0.42f}, {0, 0.58f}}, 10);
  Plate(mesh, Shade(color, 0.88f), {{-0.19f, 0.44f}, {0, 0.6f}, {0.19f, 0.44f}, {0, 0.38f}}, -0.012f, 0.024f);
  GooglyEyes(mesh, {0.065f, 0.275f, 0.128f}, 0.044f);
  // Four yaws, mirrored, make eight tentacles, and none comes nearer to the front than 62 degrees,
  // which leaves the face open.
  for (const float yaw : {62.0f, 96.0f, 130.0f, 164.0f}) {
    mesh.Mirrored([&] {
      // The spine begins inside the body, whose radius there is over 0.15, hangs down to 0.03 and
      // then curls outwards.
      Horn(mesh.Turn({0, yaw, 0}), color,
           {{0, 0.22f, 0.128f, 0.03f}, {0, 0.11f, 0.15f, 0.026f}, {0, 0.03f, 0.17f, 0.018f}, {0, 0.03f, 0.23f, 0.004f}},
           5);
    });
  }
}

}  // namespace

bool DrawCostume(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    // `using enum` makes Pumpkin and Shark name the hats here and hides the functions of the same
    // name, hence the Bake:: before those two calls.
    case Pumpkin: Bake::Pumpkin(mesh); break;
    case SnowmanHead: Snowman(mesh); break;
    case BunnyHead:
      FurryHead(mesh, P::kWhite, P::kSnow, P::kPink);
      mesh.Mirrored([&] {
        Ear(mesh, P::kWhite, P::kPink, {0.075f, 0.29f, 0}, {0.11f, 0.32f}, 12);
        mesh.Paint(P::kCream).Box({0.013f, 0.035f, 0.198f}, {0.023f, 0.045f, 0.01f});
      });
      break;
    case Bear:
      FurryHead(mesh, P::kLeather, P::kSand, P::kBlack);
      mesh.Mirrored([&] { Ear(mesh, P::kLeather, P::kSand, {0.115f, 0.26f, 0}, Vec2(0.125f), 32); });
      break;
    case Dino1: Dino(mesh, P::kGreen, P::kYellow); break;
    case Dino2: Dino(mesh, P::kPurple, P::kPink); break;
    case Dino3: Dino(mesh, P::kOrange, P::kTeal); break;
    case Shark: Bake::Shark(mesh); break;
    case Squid1: Squid(mesh, P::kCoral); break;
    case Squid2: Squid(mesh, P::kSky); break;
    // Returns before anything is drawn, as DrawHat needs in order to go on to the next family.
    default: return false;
  }
  return true;
}

bool DrawHeadband(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    case HeadbandDeer:
      Headband(mesh, P::kRed);
      mesh.Mirrored([&] {
        Horn(mesh, P::kWood,
             {{0.06f, 0.28f, 0, 0.018f}, {0.1f, 0.37f, 0, 0.016f}, {0.18f, 0.44f, 0, 0.014f}, {0.2f, 0.52f, 0, 0.006f}},
             5);
        // Both side branches start within the main one and are thinner than it there, so the
        // joints are hidden.
        Horn(mesh, P::kWood, {{0.1f, 0.37f, 0, 0.014f}, {0.07f, 0.46f, 0.02f, 0.006f}}, 5);
        Horn(mesh, P::kWood, {{0.16f, 0.42f, 0, 0.013f}, {0.26f, 0.44f, 0, 0.006f}}, 5);
        Ear(mesh, P::kLeather, P::kCream, {0.115f, 0.25f, 0}, {0.06f, 0.11f}, 68);
      });
      break;
    case HeadphonesCat:
      Headband(mesh, P::kPink, 0.018f);
      mesh.Mirrored([&] {
        mesh.Paint(P::kPink).Cylinder({0.11f, 0.13f, 0}, {0.165f, 0.13f, 0}, 0.06f, 10);
        Plate(mesh, P::kPink, {{0.035f, 0.3f}, {0.115f, 0.39f}, {0.125f, 0.25f}}, -0.012f, 0.024f);
        Plate(mesh.Glow(1), Rgb(0x8CE8F0), {{0.062f, 0.305f}, {0.106f, 0.355f}, {0.111f, 0.282f}}, 0.01f);
        // Has no Paint of its own: it takes the glowing colour of the plate before it, so it must
        // stay after that. It lies 2 mm outside the end of the cup to keep the two surfaces apart.
        mesh.Disc({0.167f, 0.13f, 0}, kRight, 0.036f, 10);
      });
      break;
    case Earmuffs:
      Headband(mesh, P::kTeal);
      // Reaches from x = 0.088 to 0.192 and so swallows the end of the band at 0.124.
      mesh.Mirrored([&] { mesh.Paint(P::kSnow).Sphere({0.14f, 0.13f, 0}, {0.052f, 0.07f, 0.07f}); });
      break;
    case BunnyEars:
      Headband(mesh, P::kPink);
      // The base (0.06, 0.29) lies on the line of the band, so the ears grow out of it.
      mesh.Mirrored([&] { Ear(mesh, P::kWhite, P::kPink, {0.06f, 0.29f, 0}, {0.09f, 0.27f}, 13); });
      break;
    default: return false;
  }
  return true;
}

}  // namespace Velmora::Bake
