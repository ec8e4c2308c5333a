/*
 * Models trees, shrubs, stones, hay and patches of grass or crops in code, each as one shape
 * around the origin. Every builder function fills a Sketch, mostly with the help of Trunk and
 * Lump, and finishes it into a shape. Grow calls the builders in one go and hands a single random
 * generator from one to the next, so the order of those calls affects how the plants look.
 * Plants::Get runs Grow on first use and returns the same set from then on.
 */
#include "bake/world/plants.h"

#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr float kRootDepth = 0.8f;  // keeps a trunk in the ground on a slope

// A lumpy icosahedron, lighter on top.
void Lump(MeshBuilder& mesh, Rng& rng, Vec3 centre, Vec3 radii, Color32 color) {
  // Two rings of five corners plus a point at either end give 20 faces. The end points are not
  // jittered, so a lump reaches exactly radii.y above its centre and 0.8 of that below it, which
  // lets callers place it precisely.
  constexpr int kAround = 5;
  const float turn = rng.Range(0.0f, 2 * kPi);
  const auto corner = [&](float step, float y) {
    const float angle = turn + step * 2 * kPi / kAround;
    return centre + Vec3(0.92f * std::sin(angle), y, 0.92f * std::cos(angle)) * radii * rng.Range(0.86f, 1.12f);
  };
  Ring upper;
  Ring lower;
  for (int i = 0; i < kAround; ++i) {
    upper.push_back(corner(static_cast<float>(i), 0.5f));
    // Half a step round from the upper ring, so that lower[i] sits between upper[i] and upper[i +
    // 1], as the faces below assume.
    lower.push_back(corner(static_cast<float>(i) + 0.5f, -0.42f));
  }
  const auto face = [&](Vec3 a, Vec3 b, Vec3 c, float shade) {
    // The second argument is three times the offset of the face's middle from the centre, so it
    // points outward whichever way the corners wind.
    mesh.Paint(Shade(color, shade * rng.Range(0.96f, 1.04f))).Polygon({a, b, c}, a + b + c - 3.0f * centre);
  };
  for (int i = 0; i < kAround; ++i) {
    const int next = (i + 1) % kAround;
    face(centre + kUp * radii.y, upper[i], upper[next], 1.1f);
    face(upper[i], upper[next], lower[i], 1.03f);
    face(lower[i], lower[next], upper[next], 0.97f);
    face(centre - kUp * radii.y * 0.8f, lower[i], lower[next], 0.9f);
  }
}

void Trunk(Sketch& sketch, float radius, float height, int sides, Color32 color = kBark) {
  sketch.body.Paint(color).Lathe({{radius * 1.25f, -kRootDepth}, {radius * 0.7f, height}}, sides);
  // The post starts as deep as the trunk does, so the root depth is added to its height: a trunk
  // of 4 gets a post of 4.8, from -0.8 up to 4.
  sketch.Post(kDown * kRootDepth, radius * 1.3f, height + kRootDepth);
}

ShapePtr Broadleaf(Rng& rng, Color32 leaves, int lumps) {
  Sketch tree;
  Trunk(tree, 0.26f, 4, lumps > 2 ? 5 : 3);
  // The crown's lowest point is 5.4 - 0.8 * 2.7 = 3.24, below the trunk's top at 4, so no gap
  // shows between them.
  Lump(tree.body, rng, {0, 5.4f, 0}, {2.7f, 2.7f, 2.7f}, leaves);
  const float turn = rng.Range(0.0f, 2 * kPi);
  // The crown above counts as the first lump, and the others are spread evenly round it: 4 lumps
  // put three of them 120 degrees apart. With 1 the loop does not run, so the division by lumps -
  // 1 is never reached.
  for (int i = 1; i < lumps; ++i) {
    const float angle = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(lumps - 1);
    const Vec3 centre(1.7f * std::sin(angle), rng.Range(4.1f, 4.9f), 1.7f * std::cos(angle));
    Lump(tree.trim, rng, centre, Vec3(rng.Range(1.6f, 1.9f)), Shade(leaves, rng.Range(0.9f, 1.08f)));
  }
  return tree.Finish();
}

ShapePtr Pine(Color32 needles, float height) {
  Sketch tree;
  Trunk(tree, 0.28f, 2.6f, 3);
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    // For a height of 11 the tiers start at 1.98, 4.4 and 6.82 and are 4.4 tall, so each upper one
    // hides the tip below it, and the last ends at 11.22.
    const float bottom = height * (0.18f + 0.22f * t);
    // The turn carries over from tier to tier. 30 degrees is half a step of a six-sided cone,
    // which sets the corners of one tier over the sides of the last.
    tree.body.Turn({0, 30, 0}).Paint(Shade(needles, 0.92f + 0.1f * t));
    tree.body.Cone(kUp * bottom, kUp * (bottom + height * 0.4f), 2.7f - 0.65f * t, 0, 6);
  }
  return tree.Finish();
}

ShapePtr Cypress() {
  Sketch tree;
  Trunk(tree, 0.18f, 1.2f, 4);
  tree.body.Paint(Mix(kPine, kLeaf, 0.3f)).Lathe({{0, 0.7f}, {1.05f, 2}, {0.85f, 5.2f}, {0, 9}}, 6);
  return tree.Finish();
}

ShapePtr Palm() {
  constexpr int kFronds = 8;
  const Vec3 crown(0.9f, 7, 0);
  Sketch tree;
  tree.body.Paint(Shade(kWood, 0.85f))
      .Loft({Circle(kDown * kRootDepth, kUp, 0.3f, 5), Circle({0.2f, 3.5f, 0}, kUp, 0.2f, 5),
             Circle(crown, kUp, 0.15f, 5)},
            false);
  // The post is upright although the trunk leans, which works because the trunk has moved just 0.2
  // sideways at a height of 3.5.
  tree.Post({}, 0.35f, 4);
  for (int i = 0; i < kFronds; ++i) {
    // Undoes the move and turn after each frond; otherwise the next would start from the tip of a
    // growing chain of transforms.
    const auto scope = tree.body.Push();
    tree.body.Move(crown).Turn({i % 2 ? 14 : -10, i * 360 / kFronds, 0}).Paint(Shade(kLeaf, i % 2 ? 0.9f : 1.1f));
    Sheet(tree.body, {{0, 0, 0}, {-0.55f, 0.6f, 1.7f}, {0.55f, 0.6f, 1.7f}});
    Sheet(tree.body, {{-0.55f, 0.6f, 1.7f}, {0, -0.6f, 3.7f}, {0.55f, 0.6f, 1.7f}});
  }
  return tree.Finish();
}

ShapePtr FruitTree(Rng& rng) {
  Sketch tree;
  Trunk(tree, 0.16f, 1.8f, 4);
  Lump(tree.body, rng, {0, 2.8f, 0}, {1.9f, 1.5f, 1.9f}, Mix(kLeaf, kLime, 0.3f));
  return tree.Finish();
}

ShapePtr Bush(Rng& rng) {
  Sketch bush;
  Lump(bush.trim, rng, {0, 0.45f, 0}, {1.1f, 0.85f, 1.1f}, Shade(kLeaf, 0.95f));
  return bush.Finish();
}

ShapePtr Rock(Rng& rng) {
  Sketch rock;
  // Copied before the first Lump draws from rng, so that the collider repeats the same numbers and
  // matches the visible rock corner for corner.
  Rng same = rng;
  Lump(rock.body, rng, {0, 0.2f, 0}, {1.3f, 0.9f, 1}, kRock);
  Lump(rock.solid, same, {0, 0.2f, 0}, {1.3f, 0.9f, 1}, kRock);
  return rock.Finish();
}

// Sunk into the ground, with a gentle crown and its steep flanks below the underside of a car.
ShapePtr Stone(Rng& rng) {
  Sketch stone;
  Rng same = rng;
  // The peak is at -0.16 + 0.5 = 0.34 for every stone, since Lump does not jitter it. Raising
  // either number lifts the stone towards the underside of a car.
  Lump(stone.body, rng, {0, -0.16f, 0}, {1.2f, 0.5f, 0.95f}, Shade(kRock, 1.05f));
  Lump(stone.solid, same, {0, -0.16f, 0}, {1.2f, 0.5f, 0.95f}, kRock);
  return stone.Finish();
}

ShapePtr HayBale() {
  Sketch bale;
  bale.body.Paint(Shade(kStraw, 1.05f)).Cylinder({-0.7f, 0.7f, 0}, {0.7f, 0.7f, 0}, 0.85f, 9);
  Stand(bale.solid, {}, {1.4f, 1.5f, 1.5f});
  return bale.Finish();
}

// Clumps of grass, with flower heads of one colour among them.
ShapePtr Tufts(Rng& rng, Color32 flowers) {
  constexpr int kClumps = 12;
  constexpr float kRadius = 5;
  Sketch patch;
  MeshBuilder& mesh = patch.detail;
  for (int clump = 0; clump < kClumps; ++clump) {
    const auto scope = mesh.Push();
    mesh.Move({rng.Range(-kRadius, kRadius), -0.08f, rng.Range(-kRadius, kRadius)});
    for (int blade = 0; blade < 3; ++blade) {
      const Vec3 tip(rng.Range(-0.1f, 0.1f), rng.Range(0.45f, 0.75f), 0.32f);
      // Turns add up within a clump, so each blade points 95 to 145 degrees on from the one before
      // and the three fan out.
      mesh.Turn({0, rng.Range(95.0f, 145.0f), 0}).Paint(Shade(Mix(kGrass, kLime, blade == 1 ? 0.8f : 0.2f), 1.15f));
      Sheet(mesh, {{-0.12f, 0, 0}, {0.12f, 0, 0}, tip});
      if (blade == 0 && clump % 3 != 0) mesh.Paint(flowers).Cone(tip - kUp * 0.05f, tip + kUp * 0.07f, 0.14f, 0, 3);
    }
  }
  return patch.Finish();
}

// Lumpy rows along z, with one colour on top and another at the foot.
ShapePtr CropRows(Rng& rng, Color32 top, Color32 foot, float height, float halfWidth) {
  constexpr int kRows = 4;
  constexpr int kLumps = 7;
  Sketch patch;
  for (int row = 0; row < kRows; ++row) {
    // Rows stand at -6, -2, 2 and 6, so the spacing of 4 continues across patches laid side by
    // side.
    const float x = ((static_cast<float>(row) + 0.5f) / kRows - 0.5f) * kCropPatchSize;
    std::vector<Ring> rings;
    for (int i = 0; i <= kLumps; ++i) {
      const float z = (static_cast<float>(i) / kLumps - 0.5f) * (kCropPatchSize - 0.5f);
      // Odd cuts swell and even ones shrink, in height and width alike, which makes the lumps
      // along a row.
      const float swell = i % 2 ? rng.Range(1.0f, 1.2f) : rng.Range(0.6f, 0.8f);
      const Vec3 crest(x + rng.Range(-0.25f, 0.25f), height * swell, z);
      rings.push_back({{x - halfWidth * swell, -0.3f, z}, crest, {x + halfWidth * swell, -0.3f, z}});
    }
    patch.body.Paint(Shade(top, rng.Range(0.94f, 1.06f)))
        .Polygon(rings.front(), -kForward)
        .Polygon(rings.back(), kForward);
    for (int i = 0; i < kLumps; ++i) {
      for (const int side : {0, 2})
        patch.body.Polygon({rings[i][side], rings[i][1], rings[i + 1][1], rings[i + 1][side]}, kUp);
    }
  }
  Shape shape = *patch.Finish();
  // Paint colours whole polygons, so the foot is recoloured per vertex here. The sign of y is
  // enough to find it: feet lie at -0.3, and crests are at least 0.6 * height above zero.
  for (size_t i = 0; i < shape.body.positions.size(); ++i) {
    if (shape.body.positions[i].y < 0) shape.body.colors[i] = foot;
  }
  return std::make_shared<const Shape>(std::move(shape));
}

Plants Grow() {
  // A fixed seed, so that repeated runs grow the same plants. The braces below are evaluated in
  // order, so adding or moving a call that takes rng changes the random plants after it.
  Rng rng(7);
  const Color32 fresh = Mix(kLeaf, kLime, 0.45f);
  const Color32 autumn = Mix(kOrange, kStraw, 0.45f);
  return {
      .broadleaves = {Broadleaf(rng, kLeaf, 2), Broadleaf(rng, fresh, 2), Broadleaf(rng, autumn, 2)},
      .pines = {Pine(kPine, 11), Pine(Mix(kPine, kLeaf, 0.35f), 9)},
      .townTrees = {Broadleaf(rng, fresh, 4), Broadleaf(rng, kLeaf, 4), Broadleaf(rng, Mix(kLeaf, kLime, 0.2f), 3),
                    Broadleaf(rng, Mix(kPink, kWhite, 0.2f), 4), Broadleaf(rng, autumn, 3)},
      .cypress = Cypress(),
      .palm = Palm(),
      .fruitTree = FruitTree(rng),
      .bush = Bush(rng),
      .rock = Rock(rng),
      .stone = Stone(rng),
      .hayBale = HayBale(),
      .tufts = {Tufts(rng, kWhite), Tufts(rng, kYellow), Tufts(rng, kRed)},
      .lavenderRows = CropRows(rng, Mix(kPurple, kPink, 0.3f), Mix(kPurple, kOlive, 0.6f), 0.8f, 1.6f),
      .rapeseedRows = CropRows(rng, Shade(kYellow, 1.15f), kLime, 0.7f, 1.7f),
      .seedlingRows = CropRows(rng, fresh, kLeaf, 0.4f, 1.2f),
  };
}

}  // namespace

const Plants& Plants::Get() {
  static const Plants kPlants = Grow();
  return kPlants;
}

}  // namespace Velmora::Bake
