// Hats with brims, caps and helmets.

#include "bake/characters/hat_parts.h"

namespace Velmora::Bake {
namespace {

namespace P = Palette;

// Calls `draw` that many times, each turned further about the head.
void Around(MeshBuilder& mesh, int times, const std::function<void(int)>& draw) {
  // The scope undoes each turn before the next, so every angle is measured from the start: 6 times
  // gives 0, 60, 120, 180, 240 and 300 degrees. Without it the turns would add up. A count of zero
  // skips the loop and so the division.
  for (int i = 0; i < times; ++i) {
    auto scope = mesh.Push();
    mesh.Turn({0, 360.0f * static_cast<float>(i) / static_cast<float>(times), 0});
    draw(i);
  }
}

// A crown with a flat top.
void Crown(MeshBuilder& mesh, Color32 color, float top, float topRadius) {
  // The profile runs from the brow to the axis as radius and height. Its top edge is bevelled, so
  // `topRadius` has to exceed 0.016. Bucket's 0.315 and 0.128 give (0.128, 0.303), (0.112, 0.315)
  // and (0, 0.315).
  mesh.Paint(color).Lathe({{kHatRadius, kBrowY}, {topRadius, top - 0.012f}, {topRadius - 0.016f, top}, {0, top}},
                          kHatSides);
}

void Cowboy(MeshBuilder& mesh, Color32 felt, Color32 ribbon, float top, float brim) {
  // The last argument grows with the brim to keep the proportions: 0.065 for a brim of 0.25, 0.091
  // for 0.35. The lathe below sets no paint and relies on the felt from this call.
  Brim(mesh, felt, brim, 0.012f, brim * 0.26f);
  // The profile peaks at radius 0.09 and drops 0.03 towards the axis, which makes the dent in the
  // crown.
  mesh.Lathe({{kHatRadius, kBrowY}, {0.125f, top - 0.03f}, {0.09f, top}, {0, top - 0.03f}}, kHatSides);
  Band(mesh, ribbon, kBrowY + 0.01f, kBrowY + 0.036f);
}

void Bucket(MeshBuilder& mesh, Color32 cloth, Color32 ribbon) {
  Crown(mesh, cloth, 0.315f, 0.128f);
  Brim(mesh, Shade(cloth, 0.92f), 0.2f, 0.035f);
  Band(mesh, ribbon, kBrowY + 0.012f, kBrowY + 0.034f);
}

void Pirate(MeshBuilder& mesh) {
  Dome(mesh, P::kCharcoal);
  const Outline front = {{-0.27f, 0.19f}, {-0.2f, 0.29f}, {-0.1f, 0.32f}, {-0.06f, 0.38f}, {0.06f, 0.38f},
                         {0.1f, 0.32f},   {0.2f, 0.29f},  {0.27f, 0.19f}, {0, 0.2f}};
  Outline piping = front;
  // Scales the copy about (0, 0.21), near the lower edge, so the gold shows mostly along the top:
  // (0.06, 0.38) moves up to 0.395, while (0.27, 0.19) sinks by less than 0.002.
  for (Vec2& point : piping) point = (point - Vec2(0, 0.21f)) * Vec2(1.04f, 1.09f) + Vec2(0, 0.21f);
  Plate(mesh, P::kGold, piping, 0.125f, 0.012f);
  Plate(mesh, P::kCharcoal, front, 0.117f, 0.03f);
  // One bone runs across the middle line, so its mirror image completes the cross. Bones, skull
  // and eye sockets sit at 0.147, 0.15 and 0.152, each in front of the last.
  mesh.Mirrored([&] { mesh.Paint(P::kWhite).Beam({-0.05f, 0.235f, 0.147f}, {0.05f, 0.29f, 0.147f}, 0.011f); });
  Plate(mesh, P::kWhite, OvalOutline({0, 0.305f}, {0.034f, 0.036f}), 0.15f);
  mesh.Mirrored([&] { Plate(mesh, P::kBlack, OvalOutline({0.013f, 0.305f}, Vec2(0.009f), 5), 0.152f); });
}

void Captain(MeshBuilder& mesh) {
  Band(mesh, P::kNavy, kBrowY, 0.245f, kHatRadius);
  // Starts at the radius and height where the navy band ends, so no gap opens between them.
  mesh.Paint(P::kWhite).Lathe({{kHatRadius, 0.245f}, {0.185f, 0.295f}, {0.16f, 0.315f}, {0, 0.325f}}, kHatSides);
  Peak(mesh, P::kBlack, 0.07f);
  Band(mesh, P::kGold, 0.208f, 0.218f);
  Plate(mesh, P::kGold, StarOutline({0, 0.258f}, 0.03f), 0.15f, 0.022f);
}

void BaseballCap(MeshBuilder& mesh, Color32 cloth, Color32 peak) {
  Dome(mesh, cloth);
  Peak(mesh, peak);
  mesh.Paint(peak).Sphere({0, 0.326f, 0}, 0.014f, 5, 3);
}

void PatternedCap(MeshBuilder& mesh, Color32 cloth, Color32 pattern) {
  BaseballCap(mesh, cloth, Shade(cloth, 0.75f));
  // Low and high diamonds take turns, one to each side of the cap. This closes evenly only while
  // kHatSides is even; an odd number would put two low ones next to each other.
  Around(mesh, kHatSides, [&](int i) {
    const bool low = i % 2 == 0;
    // Acts within the turn that Around has made, so the move goes outwards from the head. The tilt
    // then leans the diamond back with the dome, more in the upper row, and the plate itself can
    // stay at depth 0.
    mesh.Move(low ? Vec3(0, 0.222f, 0.137f) : Vec3(0, 0.27f, 0.119f)).Turn({low ? -6.0f : -32.0f, 0, 0});
    Plate(mesh, pattern, {{-0.014f, 0}, {0, 0.019f}, {0.014f, 0}, {0, -0.019f}}, 0, 0.004f);
  });
}

void WoollyHat(MeshBuilder& mesh, Color32 wool, Color32 cuff) {
  Dome(mesh, wool, 0.36f);
  Band(mesh, cuff, kBrowY - 0.005f, 0.245f, kHatRadius + 0.01f);
}

void Ushanka(MeshBuilder& mesh) {
  const Color32 fur = Rgb(0x8A7562);
  Crown(mesh, P::kBark, 0.33f, 0.15f);
  mesh.Paint(fur)
      .BevelBox({0, 0.255f, 0.14f}, {0.22f, 0.125f, 0.06f}, 0.02f)
      .BevelBox({0, 0.17f, -0.125f}, {0.24f, 0.17f, 0.06f}, 0.02f);
  mesh.Mirrored([&] { mesh.BevelBox({0.142f, 0.15f, -0.01f}, {0.05f, 0.24f, 0.16f}, 0.022f); });
}

// Covers the skull and the ears and leaves the face open.
void OpenHelmet(MeshBuilder& mesh, Color32 color) {
  Dome(mesh, color, 0.345f, 0.158f);
  // The outline is a plan of the helmet, from the right cheek round the back to the left one. Its
  // last point, (0, -0.04), draws the front edge inwards, which keeps the wall off the face.
  mesh.Extrude({{0.128f, 0.075f},
                {0.155f, 0.04f},
                {0.155f, -0.04f},
                {0.112f, -0.112f},
                {0.04f, -0.155f},
                {-0.04f, -0.155f},
                {-0.112f, -0.112f},
                {-0.155f, -0.04f},
                {-0.155f, 0.04f},
                {-0.128f, 0.075f},
                {0, -0.04f}},
               0.06f, kBrowY);
}

void Goggles(MeshBuilder& mesh, Color32 rim, Color32 glass, float y, float z) {
  mesh.Mirrored([&] {
    // The rim is as wide as its distance from the middle, 0.052, so the two rims just touch over
    // the nose.
    Plate(mesh, rim, OvalOutline({0.052f, y}, {0.052f, 0.04f}), z - 0.03f, 0.045f);
    Plate(mesh, glass, OvalOutline({0.052f, y}, {0.039f, 0.028f}), z + 0.012f);
  });
}

void FullHelmet(MeshBuilder& mesh, Color32 color, Color32 stripe, Color32 visor) {
  mesh.Paint(color).Sphere({0, 0.14f, 0.005f}, {0.165f, 0.195f, 0.185f}, kHatSides, 8);
  mesh.Paint(color).Cone({0, -0.035f, 0.02f}, {0, 0.07f, 0.02f}, 0.125f, 0.158f, kHatSides);
  // Stripe and visor are whole ellipsoids that show only where they break through the shell. The
  // stripe tops out at 0.345 against the shell's 0.335; the visor reaches 0.212 in front against
  // 0.19 but stays inside at the sides, 0.157 against 0.165. A change to the shell's radii has to
  // keep these margins.
  mesh.Paint(stripe).Sphere({0, 0.18f, 0}, {0.075f, 0.165f, 0.192f}, kHatSides, 8);
  mesh.Paint(visor).Sphere({0, 0.15f, 0.05f}, {0.157f, 0.085f, 0.162f}, kHatSides, 5);
  // Runs right through the helmet and sticks out about 0.003 at each side, where it looks like the
  // visor's hinges.
  mesh.Paint(P::kCharcoal).Cylinder({-0.168f, 0.15f, 0.02f}, {0.168f, 0.15f, 0.02f}, 0.022f, 6);
}

}  // namespace

// Returns false, with nothing drawn, for a hat that it does not handle. DrawCap and DrawHelmet
// answer in the same way, so a new hat needs a case in one of them.
bool DrawBrimmedHat(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    // Inside the switch `Cowboy` is the enumerator, which hides the function of that name; hence
    // the `Bake::`.
    case Cowboy: Bake::Cowboy(mesh, P::kLeather, P::kBark, 0.36f, 0.25f); break;
    case CowboyBig: Bake::Cowboy(mesh, P::kCream, P::kWine, 0.47f, 0.35f); break;
    case Pirate: Bake::Pirate(mesh); break;
    case TopHat:
      Brim(mesh, P::kCharcoal, 0.21f, 0, 0.02f);
      Crown(mesh, P::kCharcoal, 0.46f, 0.155f);
      Band(mesh, P::kRed, kBrowY + 0.012f, 0.255f, kHatRadius + 0.006f);
      break;
    case Witch:
      Brim(mesh, Rgb(0x40305C), 0.3f, 0.02f);
      // Each row is a centre and a radius. The first matches the hat's opening, the last closes to
      // a point, and the centres between them drift sideways and back to bend the tip.
      Horn(mesh, Rgb(0x40305C),
           {{0, kBrowY, 0, kHatRadius},
            {0, 0.3f, 0, 0.118f},
            {0, 0.44f, -0.015f, 0.062f},
            {0.03f, 0.54f, -0.06f, 0.03f},
            {0.1f, 0.56f, -0.13f, 0}},
           kHatSides);
      Band(mesh, P::kOrange, kBrowY + 0.012f, 0.245f);
      Plate(mesh, P::kGold, OvalOutline({0, 0.228f}, Vec2(0.036f), 4), 0.146f);
      break;
    case StrawHat:
      Brim(mesh, P::kStraw, 0.28f, 0.025f);
      Dome(mesh, P::kStraw);
      Band(mesh, P::kTeal, kBrowY + 0.012f, 0.238f);
      break;
    case FishermanHat:
      Bucket(mesh, Rgb(0xB9A97C), P::kOlive);
      Horn(mesh, P::kRed, {{0.1f, 0.215f, 0.115f, 0.004f}, {0.105f, 0.255f, 0.11f, 0.018f}, {0.11f, 0.32f, 0.09f, 0}});
      break;
    case PanamaHatGreen: Bucket(mesh, P::kGreen, P::kPine); break;
    case PanamaHatWhite: Bucket(mesh, P::kWhite, P::kSky); break;
    case PanamaHatRave:
      // The glow is set before the first part, so that it covers the whole hat and not just the
      // extra band.
      Bucket(mesh.Glow(1), Rgb(0xE848B8), Rgb(0x4CE8E0));
      Band(mesh, Rgb(0xE8F040), 0.255f, 0.275f, kHatRadius - 0.004f);
      break;
    default: return false;
  }
  return true;
}

bool DrawCap(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    case Captain: Bake::Captain(mesh); break;
    case Cap1: BaseballCap(mesh, P::kRed, P::kWhite); break;
    case Cap2: BaseballCap(mesh, P::kBlue, P::kYellow); break;
    // The half turn comes before the cap is drawn and so brings the peak to the back.
    case Cap3: BaseballCap(mesh.Turn({0, 180, 0}), P::kCharcoal, P::kLime); break;
    case CapLVPink: PatternedCap(mesh, P::kPink, P::kWhite); break;
    case CapLVBrown: PatternedCap(mesh, P::kWood, P::kTeal); break;
    case CapLVBlack: PatternedCap(mesh, P::kCharcoal, P::kSilver); break;
    case Visor:
      // The profile stops at radius 0.1, short of the axis, so the top of the head stays open.
      mesh.Paint(P::kWhite).Lathe({{0.138f, kBrowY}, {kHatRadius, kBrowY}, {0.138f, 0.238f}, {0.1f, 0.23f}}, kHatSides);
      Peak(mesh, P::kCoral, 0.12f);
      break;
    case GatsbyCap:
      Band(mesh, P::kSlate, kBrowY, 0.235f, kHatRadius);
      Peak(mesh, P::kSlate, 0.07f);
      // The ellipsoid is drawn about the origin after the move, so it tilts about its own middle
      // and not about the head's.
      mesh.Paint(P::kRock).Move({0, 0.262f, 0.022f}).Turn({11, 0, 0}).Sphere({}, {0.165f, 0.062f, 0.19f}, kHatSides, 4);
      break;
    case Bandana:
      Dome(mesh, P::kRed, 0.305f, 0.143f);
      Around(mesh, 6, [&](int) { Plate(mesh, P::kWhite, OvalOutline({0, 0.222f}, Vec2(0.013f), 6), 0.134f, 0.004f); });
      mesh.Mirrored([&] {
        Horn(mesh, P::kRed, {{0, 0.21f, -0.135f, 0.02f}, {0.045f, 0.16f, -0.175f, 0.026f}, {0.075f, 0.07f, -0.17f, 0}},
             4);
      });
      break;
    case Beanie: WoollyHat(mesh, P::kOrange, P::kTerracotta); break;
    case Knitted:
      WoollyHat(mesh, P::kBlue, P::kWhite);
      Band(mesh, P::kWhite, 0.275f, 0.292f, 0.136f);
      // Sets no paint: the bobble takes the white of the band before it.
      mesh.Sphere({0, 0.39f, 0}, 0.048f, 7, 5);
      break;
    case Ushanka: Bake::Ushanka(mesh); break;
    case SantaHat:
      Horn(mesh, P::kRed,
           {{0, 0.21f, 0, kHatRadius},
            {0, 0.31f, 0, 0.118f},
            {0.04f, 0.4f, -0.02f, 0.07f},
            {0.13f, 0.41f, -0.04f, 0.04f},
            {0.19f, 0.33f, -0.04f, 0.012f}},
           kHatSides);
      // The fur spans heights 0.188 to 0.252 and hides the lower edge at 0.21. The bobble's centre
      // is about 0.032 from the end of the horn and its radius is 0.042, so it covers the blunt
      // tip.
      mesh.Paint(P::kSnow).Torus({0, 0.22f, 0}, 0.138f, 0.032f).Sphere({0.2f, 0.3f, -0.04f}, 0.042f, 7, 5);
      break;
    case Elf:
      Horn(mesh, P::kGreen,
           {{0, 0.21f, 0, kHatRadius}, {0, 0.3f, 0, 0.115f}, {0, 0.42f, -0.03f, 0.05f}, {0, 0.49f, -0.11f, 0.008f}},
           kHatSides);
      Band(mesh, P::kRed, kBrowY, 0.235f);
      mesh.Paint(P::kGold).Sphere({0, 0.49f, -0.125f}, 0.026f, 6, 4);
      mesh.Mirrored([&] {
        Horn(mesh, Rgb(0xF3C6A2), {{0.11f, 0.12f, 0, 0.02f}, {0.15f, 0.16f, -0.01f, 0.026f}, {0.22f, 0.23f, -0.03f, 0}},
             4);
      });
      break;
    case PartyCone:
      for (int i = 0; i < 5; ++i) {
        // Each stripe starts where the one below ends, since both take height and radius from the
        // same formulas. For i = 1, `low` is 0.2 and `high` 0.4: heights 0.312 to 0.364, radii
        // 0.08 to 0.06.
        const float low = static_cast<float>(i) / 5, high = low + 0.2f;
        mesh.Paint(i % 2 ? P::kYellow : P::kPurple)
            .Cone({0, Lerp(0.26f, 0.52f, low), 0}, {0, Lerp(0.26f, 0.52f, high), 0}, 0.1f * (1 - low),
                  0.1f * (1 - high), kHatSides);
      }
      mesh.Paint(P::kPink).Sphere({0, 0.525f, 0}, 0.026f, 6, 4);
      break;
    default: return false;
  }
  return true;
}

bool DrawHelmet(MeshBuilder& mesh, HatType hat) {
  switch (hat) {
    using enum HatType;
    case HardHat:
      Dome(mesh, P::kYellow, 0.335f);
      Brim(mesh, P::kYellow, 0.168f, 0.004f);
      Peak(mesh, P::kYellow, 0.07f);
      // A narrow ellipsoid that rises to 0.349, above the dome's 0.335, so only a ridge from front
      // to back shows.
      mesh.Paint(P::kGold).Sphere({0, 0.245f, 0}, {0.034f, 0.104f, 0.152f}, 8, 6);
      break;
    case MotoHelmet1: FullHelmet(mesh, P::kRed, P::kWhite, P::kBlack); break;
    case MotoHelmet2: FullHelmet(mesh, P::kCharcoal, P::kLime, P::kGold); break;
    case RabbitRacer:
      FullHelmet(mesh, P::kWhite, P::kPink, P::kNavy);
      mesh.Mirrored([&] { Ear(mesh, P::kWhite, P::kPink, {0.075f, 0.3f, -0.02f}, {0.09f, 0.28f}, 14); });
      break;
    case VintageHelmet:
      OpenHelmet(mesh, P::kLeather);
      Band(mesh, P::kBark, 0.225f, 0.25f, 0.16f);
      Goggles(mesh, P::kSilver, P::kSky, 0.245f, 0.155f);
      break;
    case MotocrossHelmet:
      OpenHelmet(mesh, P::kBlue);
      Goggles(mesh, P::kCharcoal, P::kOrange, 0.15f, 0.125f);
      mesh.Paint(P::kWhite).Extrude(
          {{0.15f, 0.02f}, {0.11f, 0.13f}, {0.035f, 0.21f}, {-0.035f, 0.21f}, {-0.11f, 0.13f}, {-0.15f, 0.02f}},
          -0.005f, 0.085f);
      mesh.Paint(P::kCharcoal).Box({0, 0.04f, 0.21f}, {0.045f, 0.045f, 0.008f});
      // Comes last because the move and the turn would also shift any part drawn after it.
      Peak(mesh.Move({0, 0.045f, 0.07f}).Turn({-20, 0, 0}), P::kWhite, 0.14f);
      break;
    case Watermelon:
      Dome(mesh, P::kLeaf, 0.35f, 0.158f);
      Band(mesh, P::kCream, kBrowY - 0.008f, kBrowY + 0.004f, 0.157f);
      Band(mesh, P::kRed, kBrowY - 0.022f, kBrowY - 0.008f, 0.148f);
      Around(mesh, kHatSides, [&](int) {
        // The rows follow the dome's curve with their centres below its surface. At the bottom
        // 0.143 plus the radius 0.016 reaches 0.159, just past the dome's 0.158, so a new dome
        // size needs new rows.
        Horn(mesh, P::kPine,
             {{0, 0.2f, 0.143f, 0.016f},
              {0, 0.257f, 0.137f, 0.018f},
              {0, 0.307f, 0.108f, 0.014f},
              {0, 0.34f, 0.055f, 0.008f}},
             4);
      });
      Horn(mesh, P::kBark, {{0, 0.345f, 0, 0.01f}, {0.005f, 0.38f, 0, 0.008f}, {0.035f, 0.395f, 0, 0.006f}}, 4);
      break;
    default: return false;
  }
  return true;
}

}  // namespace Velmora::Bake
