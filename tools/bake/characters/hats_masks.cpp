// What is worn on the face.

#include "bake/characters/hat_parts.h"

namespace Velmora::Bake {
namespace {

namespace P = Palette;

// A little up and out from the eye position that the hat parts share. Only the marks that use it
// follow a change there; other masks give their eyes in plain numbers.
constexpr Vec2 kEye(kHatEyeX + 0.004f, kHatEyeY + 0.005f);
constexpr float kLensZ = 0.128f;

// A face on a strap.
Shell Face(MeshBuilder& mesh, Color32 color) {
  // The shell's front lies at 0.075 + 0.098 = 0.173. Noses and snouts on the masks start behind
  // that depth, so that their open ends are buried in it. GasMask drops the returned shell at
  // once; the others go on to put marks on it.
  Band(mesh, P::kCharcoal, 0.16f, 0.178f, 0.133f);
  return Shell(mesh, color, {0, 0.125f, 0.075f}, {0.128f, 0.158f, 0.098f});
}

void Masquerade(MeshBuilder& mesh) {
  Shell face = Face(mesh, P::kCream);
  // Marks takes the outline for one side and repeats it on the other, while Mark takes one that
  // already spans the middle, such as the mouth from -0.042 to 0.042.
  face.Marks(P::kBlack, {{0.022f, 0.148f}, {0.048f, 0.164f}, {0.08f, 0.15f}, {0.05f, 0.141f}})
      .Marks(P::kCharcoal, {{0.018f, 0.182f}, {0.055f, 0.208f}, {0.09f, 0.19f}, {0.055f, 0.195f}})
      .Marks(P::kGold, {{0.05f, 0.132f}, {0.06f, 0.112f}, {0.05f, 0.092f}, {0.04f, 0.112f}})
      .Mark(P::kCharcoal, {{-0.042f, 0.068f}, {0, 0.06f}, {0.042f, 0.068f}, {0, 0.046f}});
  mesh.Paint(P::kCream).Cone({0, 0.11f, 0.16f}, {0, 0.1f, 0.195f}, 0.022f, 0.004f, 4);
}

void Goalkeeper(MeshBuilder& mesh) {
  Shell face = Face(mesh, P::kWhite);
  face.Marks(P::kBlack, OvalOutline(kEye, {0.028f, 0.021f}))
      .Marks(P::kBlue, {{0.012f, 0.19f}, {0.012f, 0.25f}, {0.028f, 0.245f}, {0.028f, 0.19f}});
  // The holes keep to one side, as Marks supplies the other. The nearest are centred at 0.016 with
  // radius 0.007, so the pairs do not meet in the middle. The temporary list lives as long as the
  // loop.
  for (const Vec2& hole :
       Outline{{0.016f, 0.09f}, {0.048f, 0.095f}, {0.016f, 0.06f}, {0.046f, 0.064f}, {0.016f, 0.032f}}) {
    face.Marks(P::kCharcoal, OvalOutline(hole, Vec2(0.007f), 5));
  }
}

void GasMask(MeshBuilder& mesh) {
  Face(mesh, P::kOlive);
  mesh.Mirrored([&] {
    Plate(mesh, P::kCharcoal, OvalOutline({0.054f, 0.16f}, Vec2(0.046f), 10), 0.13f, 0.045f);
    // Has the same centre as the rim and a radius smaller by 0.012, which leaves the rim visible
    // all round.
    Plate(mesh, P::kSky, OvalOutline({0.054f, 0.16f}, Vec2(0.034f), 10), 0.172f);
    mesh.Paint(P::kGrey).Cylinder({0.06f, 0.05f, 0.14f}, {0.115f, 0.025f, 0.185f}, 0.04f, 8);
  });
  mesh.Paint(P::kCharcoal).Cone({0, 0.07f, 0.15f}, {0, 0.045f, 0.215f}, 0.045f, 0.032f, 8);
}

void Demon(MeshBuilder& mesh) {
  // Marks has no layer number, so the order of the calls matters: the pupil follows the yellow of
  // the eye and the teeth follow the mouth. Mouth and teeth begin at x = 0, where their mirrored
  // halves join.
  Face(mesh, P::kRed)
      .Marks(P::kYellow, {{0.02f, 0.142f}, {0.082f, 0.175f}, {0.078f, 0.146f}, {0.05f, 0.135f}})
      .Marks(P::kBlack, OvalOutline({0.054f, 0.149f}, Vec2(0.009f), 6))
      .Marks(P::kBlack, {{0.01f, 0.152f}, {0.02f, 0.178f}, {0.095f, 0.21f}, {0.088f, 0.184f}})
      .Marks(P::kBlack, {{0, 0.075f}, {0.07f, 0.09f}, {0.05f, 0.04f}, {0, 0.03f}})
      .Marks(P::kWhite, {{0, 0.074f}, {0.035f, 0.08f}, {0.035f, 0.066f}, {0, 0.06f}});
  mesh.Paint(P::kWine).Sphere({0, 0.112f, 0.172f}, {0.028f, 0.02f, 0.022f}, 6, 3);
  mesh.Mirrored([&] {
    Horn(mesh, P::kCream, {{0.06f, 0.22f, 0.11f, 0.028f}, {0.1f, 0.3f, 0.13f, 0.02f}, {0.09f, 0.38f, 0.12f, 0}});
    // The tusks take the cream that the horn above leaves as paint.
    mesh.Cone({0.046f, 0.04f, 0.15f}, {0.058f, 0.1f, 0.178f}, 0.012f, 0, 4);
  });
}

void Fox(MeshBuilder& mesh) {
  Face(mesh, P::kWhite)
      .Marks(P::kRed, {{0.018f, 0.14f}, {0.045f, 0.172f}, {0.1f, 0.185f}, {0.068f, 0.14f}})
      .Marks(P::kBlack, {{0.028f, 0.146f}, {0.05f, 0.162f}, {0.082f, 0.17f}, {0.06f, 0.15f}})
      .Marks(P::kRed, {{0.058f, 0.1f}, {0.108f, 0.122f}, {0.108f, 0.106f}})
      .Marks(P::kRed, {{0.056f, 0.08f}, {0.102f, 0.09f}, {0.098f, 0.075f}})
      .Mark(P::kRed, {{0, 0.19f}, {0.015f, 0.215f}, {0, 0.25f}, {-0.015f, 0.215f}});
  mesh.Paint(P::kWhite).Cone({0, 0.085f, 0.14f}, {0, 0.07f, 0.235f}, 0.055f, 0.016f, 6);
  // Sits over the end of the snout with the same radius, 0.016, and so closes it.
  mesh.Paint(P::kBlack).Sphere({0, 0.073f, 0.238f}, 0.016f, 6, 4);
  mesh.Mirrored([&] {
    Plate(mesh, P::kWhite, {{0.025f, 0.26f}, {0.115f, 0.37f}, {0.115f, 0.19f}}, 0.085f, 0.025f);
    Plate(mesh, P::kRed, {{0.058f, 0.268f}, {0.103f, 0.328f}, {0.103f, 0.24f}}, 0.108f);
  });
}

void Clown(MeshBuilder& mesh) {
  Face(mesh, P::kWhite)
      .Marks(P::kPurple, {{0.05f, 0.225f}, {0.078f, 0.155f}, {0.05f, 0.1f}, {0.022f, 0.155f}})
      .Marks(P::kBlack, OvalOutline(kEye, {0.018f, 0.014f}))
      .Marks(P::kWine, {{0, 0.075f}, {0.045f, 0.08f}, {0.092f, 0.112f}, {0.062f, 0.04f}, {0, 0.015f}})
      .Marks(P::kYellow, {{0, 0.066f}, {0.03f, 0.068f}, {0.015f, 0.036f}})
      .Marks(P::kYellow, {{0.03f, 0.068f}, {0.062f, 0.08f}, {0.046f, 0.046f}});
  mesh.Paint(P::kRed).Sphere({0, 0.112f, 0.18f}, 0.028f, 7, 5);
  mesh.Mirrored([&] {
    mesh.Paint(P::kLime).Sphere({0.135f, 0.22f, 0.03f}, 0.062f, 6, 4).Sphere({0.15f, 0.15f, 0}, 0.048f, 6, 4);
  });
}

// `lens` is the right one, about its own middle.
void Glasses(MeshBuilder& mesh, Color32 frame, Color32 glass, const Outline& lens, float rim) {
  // Scales about the lens's own middle before moving it in front of the eye, so the rim grows on
  // all sides. `rim` is a share, not a width: with 0.14 the point (0.052, 0.024) lands at x =
  // 0.115 for the frame and 0.108 for the glass.
  const auto placed = [&](float scale) {
    Outline outline;
    for (const Vec2& point : lens) outline.push_back(Vec2(0.056f, kHatEyeY) + point * scale);
    return outline;
  };
  mesh.Mirrored([&] {
    Plate(mesh, frame, placed(1 + rim), kLensZ);
    // Slightly in front of the frame, which is a full plate without a hole and would otherwise
    // cover the glass.
    Plate(mesh, glass, placed(1), kLensZ + 0.002f);
    // The bar starts at the middle line, so that it and its mirror image bridge the nose. The next
    // beam takes over near its outer end and runs back past the ear.
    mesh.Paint(frame).Beam({0, 0.16f, kLensZ + 0.003f}, {0.112f, 0.16f, kLensZ}, 0.006f, 0.008f);
    mesh.Beam({0.11f, 0.16f, kLensZ}, {0.124f, 0.158f, -0.015f}, 0.006f, 0.009f);
  });
}

}  // namespace

// Returns false, with nothing drawn, for a hat that is no mask; DrawGlasses does the same for its
// own kinds.
bool DrawMask(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    case Anonymus: Masquerade(mesh); break;
    case HockeyMask: Goalkeeper(mesh); break;
    case GasMask: Bake::GasMask(mesh); break;
    case JapaneseDemonMask: Demon(mesh); break;
    case JapanFoxMask: Fox(mesh); break;
    case ScaryClownMask: Clown(mesh); break;
    default: return false;
  }
  return true;
}

bool DrawGlasses(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    case GlassesSport:
      Glasses(mesh, P::kWhite, P::kOrange,
              {{-0.054f, 0.022f}, {0.052f, 0.024f}, {0.044f, -0.016f}, {-0.01f, -0.028f}, {-0.054f, 0}}, 0.14f);
      break;
    // The star is centred on the origin because Glasses does the placing.
    case GlassesStar: Glasses(mesh, P::kYellow, P::kPurple, StarOutline({}, 0.047f), 0.32f); break;
    case RaysAviation:
      Glasses(mesh, P::kGold, P::kPine,
              {{-0.038f, 0.022f},
               {0.03f, 0.025f},
               {0.043f, 0.005f},
               {0.034f, -0.03f},
               {0.008f, -0.037f},
               {-0.03f, -0.012f}},
              0.12f);
      break;
    case RaysClubman:
      Glasses(mesh, P::kSilver, P::kCharcoal,
              {{-0.036f, 0.02f},
               {0.04f, 0.02f},
               {0.036f, -0.016f},
               {0.02f, -0.028f},
               {-0.018f, -0.028f},
               {-0.033f, -0.014f}},
              0.1f);
      mesh.Mirrored([&] {
        // Lies 0.002 in front of the glass, which is itself 0.002 in front of the frame.
        Plate(mesh, P::kBark, {{0.012f, 0.158f}, {0.016f, 0.174f}, {0.11f, 0.177f}, {0.1f, 0.152f}}, kLensZ + 0.004f);
      });
      break;
    case DisguiseGlasses:
      Glasses(mesh, P::kBlack, Rgb(0xD4E8F0), OvalOutline({}, Vec2(0.033f), 10), 0.28f);
      mesh.Paint(P::kCoral).Sphere({0, 0.115f, 0.14f}, {0.026f, 0.036f, 0.036f}, 7, 5);
      mesh.Mirrored([&] {
        Plate(mesh, P::kBlack, {{0.016f, 0.185f}, {0.025f, 0.212f}, {0.08f, 0.218f}, {0.108f, 0.185f}}, kLensZ, 0.016f);
        // The moustache starts at x = 0 so that its halves join, while the brows above start at
        // 0.016 and stay apart.
        Plate(mesh, P::kBlack, {{0, 0.094f}, {0.04f, 0.092f}, {0.066f, 0.062f}, {0, 0.068f}}, kLensZ - 0.008f, 0.02f);
      });
      break;
    default: return false;
  }
  return true;
}

}  // namespace Velmora::Bake
