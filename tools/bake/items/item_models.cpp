/*
 * Builds the geometry of the placeable items from simple solids. BuildItem picks a function by
 * item type, which draws with its own MeshBuilder and hands the mesh over through Take. The
 * builder's paint, glow and smoothing stay in force until they are set again, so the order of the
 * calls decides how a shape looks. The snowman yields one node and one mesh per variant, while the
 * other items go through OneMesh as a single node.
 */
#include "bake/items/item_models.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/kit/mesh_builder.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr Color32 kCoal = Rgb(0x222326);
constexpr Color32 kCarrot = Rgb(0xF07A22);
constexpr Color32 kPumpkin = Rgb(0xE8792A);
constexpr Color32 kCandle = Rgb(0xFFD45E);

ModelData OneMesh(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// A cardboard battery of nine tubes with a fuse at the front.
MeshData Firework() {
  MeshBuilder mesh;
  mesh.Paint(kRed).BevelBox({0, 0.2f, 0}, {0.5f, 0.4f, 0.5f}, 0.02f);
  // The bands are 0.52 wide around a body of 0.5, so they stand out by 0.01 on each side instead
  // of sharing its faces.
  mesh.Paint(kGold).Box({0, 0.3f, 0}, {0.52f, 0.05f, 0.52f}).Box({0, 0.1f, 0}, {0.52f, 0.05f, 0.52f});
  // The label's front lies at 0.255 + 0.01 = 0.265, and the glowing triangles at 0.27 float just
  // before it.
  mesh.Paint(kNavy).Box({0, 0.2f, 0.255f}, {0.3f, 0.12f, 0.02f});
  mesh.Paint(kYellow).Glow(0.3f);
  for (const float x : {-0.09f, 0.0f, 0.09f})
    mesh.Triangle({x - 0.03f, 0.17f, 0.27f}, {x, 0.24f, 0.27f}, {x + 0.03f, 0.17f, 0.27f});
  mesh.Glow(0);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The body ends at y = 0.4. Starting the tubes at 0.401, and the dark discs 0.002 above the
      // tube ends, keeps surfaces from coinciding and flickering.
      const Vec3 top((column - 1) * 0.15f, 0.401f, (row - 1) * 0.15f);
      mesh.Paint(kCream).Cylinder(top, top + kUp * 0.04f, 0.06f, 8);
      mesh.Paint(kCoal).Disc(top + kUp * 0.042f, kUp, 0.045f, 8);
    }
  }
  mesh.Paint(kCharcoal).Beam({0, 0.05f, 0.25f}, {0.02f, 0.04f, 0.38f}, 0.015f);
  return mesh.Take();
}

// Three balls of snow with a face, buttons and arms; each variant dresses it differently.
MeshData Snowman(int variant) {
  MeshBuilder mesh;
  mesh.Smooth().Paint(kSnow);
  // The balls overlap: the lowest spans y from -0.03 to 0.87 and the middle one starts at 0.68,
  // which leaves no gap between them.
  mesh.Sphere({0, 0.42f, 0}, 0.45f, 12, 8).Sphere({0, 1.0f, 0}, 0.32f, 12, 7).Sphere({0, 1.43f, 0}, 0.22f, 10, 6);
  mesh.Smooth(false).Paint(kCoal);
  for (const float x : {-0.08f, 0.08f}) mesh.Sphere({x, 1.49f, 0.19f}, 0.03f, 5, 3);
  // The outer buttons are set back to follow the belly: at y = 0.9 the depth is 0.3 - 0.12 * 0.2 =
  // 0.276.
  for (const float y : {0.9f, 1.02f, 1.14f}) mesh.Sphere({0, y, 0.3f - std::abs(y - 1.02f) * 0.2f}, 0.035f, 5, 3);
  for (int stone = 0; stone < 5; ++stone) {
    // The angles run from -40 to 40 degrees. The middle stone lies lowest, at 1.36 - 0.03 = 1.33,
    // so the mouth smiles.
    const float angle = glm::radians(-40.0f + stone * 20);
    mesh.Sphere({std::sin(angle) * 0.12f, 1.36f - std::cos(angle) * 0.03f, 0.19f}, 0.02f, 4, 3);
  }
  mesh.Paint(kCarrot).Cone({0, 1.44f, 0.2f}, {0, 1.42f, 0.42f}, 0.04f, 0, 6);
  mesh.Paint(kBark);
  mesh.Mirrored([&] {
    mesh.Beam({0.28f, 1.05f, 0}, {0.68f, 1.3f, 0.02f}, 0.03f);
    mesh.Beam({0.58f, 1.24f, 0.01f}, {0.66f, 1.4f, 0.03f}, 0.02f);
  });
  switch (variant) {
    case 0:  // a top hat
      mesh.Paint(kBlack)
          .Cylinder({0, 1.6f, 0}, {0, 1.62f, 0}, 0.26f, 14)
          .Cylinder({0, 1.62f, 0}, {0, 1.9f, 0}, 0.16f, 14);
      // The band's radius of 0.165 just exceeds the crown's 0.16; with equal radii the two would
      // fight for the same surface.
      mesh.Paint(kRed).Cylinder({0, 1.63f, 0}, {0, 1.68f, 0}, 0.165f, 14);
      break;
    case 1:  // a bucket and a striped scarf
      mesh.Paint(kBlue).Cone({0, 1.58f, 0}, {0, 1.82f, 0}, 0.2f, 0.15f, 12);
      mesh.Paint(kRed)
          .Torus({0, 1.24f, 0}, 0.2f, 0.06f, 14, 6)
          .Beam({0.1f, 1.22f, 0.2f}, {0.16f, 0.98f, 0.3f}, 0.1f, 0.03f);
      break;
    default:  // a woolly hat with a bobble
      // Smoothing was switched off for the coal, so it has to be switched on again for the wool.
      mesh.Smooth().Paint(kGreen).Sphere({0, 1.55f, 0}, {0.22f, 0.16f, 0.22f}, 10, 5);
      mesh.Paint(kWhite).Sphere({0, 1.74f, 0}, 0.06f, 6, 4).Torus({0, 1.55f, 0}, 0.21f, 0.04f, 14, 5);
      break;
  }
  return mesh.Take();
}

// A rounded cabinet with a lit front, a grille and a dome on top.
MeshData Jukebox() {
  MeshBuilder mesh;
  mesh.Paint(kWine).BevelBox({0, 0.55f, 0}, {0.9f, 1.1f, 0.55f}, 0.04f);
  // The profile starts and ends at 0.275 either way, half the cabinet's depth, so the dome sits
  // flush on the top at y = 1.1.
  mesh.Smooth().Paint(kWine).ExtrudeAcross({{-0.275f, 1.1f}, {-0.2f, 1.35f}, {0, 1.47f}, {0.2f, 1.35f}, {0.275f, 1.1f}},
                                           -0.45f, 0.45f);
  mesh.Smooth(false).Paint(kSilver).Box({0, 1.1f, 0.28f}, {0.92f, 0.04f, 0.04f});
  mesh.Paint(kGold).Glow(0.9f).Polygon({{-0.36f, 1.14f, 0.281f},
                                        {-0.28f, 1.32f, 0.25f},
                                        {0, 1.42f, 0.2f},
                                        {0.28f, 1.32f, 0.25f},
                                        {0.36f, 1.14f, 0.281f}},
                                       kForward * 10.0f);
  mesh.Paint(kSky).Glow(0.8f).Box({0, 0.82f, 0.28f}, {0.6f, 0.32f, 0.02f});
  mesh.Glow(0);
  for (int bar = 0; bar < 7; ++bar)
    mesh.Paint(kSilver).Box({-0.27f + bar * 0.09f, 0.38f, 0.285f}, {0.03f, 0.4f, 0.02f});
  // This backing ends at z = 0.275, exactly where the bars of the grille begin.
  mesh.Paint(kCharcoal).Box({0, 0.38f, 0.27f}, {0.62f, 0.44f, 0.01f});
  mesh.Paint(kPink)
      .Glow(1)
      .Box({-0.42f, 0.7f, 0.28f}, {0.05f, 0.9f, 0.03f})
      .Box({0.42f, 0.7f, 0.28f}, {0.05f, 0.9f, 0.03f});
  mesh.Glow(0).Paint(kCharcoal).Box({0, 0.04f, 0}, {0.95f, 0.08f, 0.6f});
  return mesh.Take();
}

// A ribbed pumpkin with a stalk and a face lit from inside.
MeshData Pumpkin() {
  MeshBuilder mesh;
  mesh.Smooth(true, 35).Paint(kPumpkin);
  for (int rib = 0; rib < 8; ++rib) {
    const float angle = glm::radians(rib * 45.0f);
    // The ribs' centres lie 0.12 from the axis and their half width is 0.26, which gives the outer
    // radius of 0.38 that onShell uses.
    const Vec3 at(std::sin(angle) * 0.12f, 0.3f, std::cos(angle) * 0.12f);
    mesh.Sphere(at, {0.26f, 0.3f, 0.26f}, 10, 7);
  }
  mesh.Smooth(false).Paint(kLeaf).Cone({0, 0.56f, 0}, {0.03f, 0.72f, 0.02f}, 0.05f, 0.025f, 6);
  // The face is cut just proud of the shell, which is near enough an ellipsoid.
  auto onShell = [](float x, float y) {
    // What remains of the unit ellipsoid after x and y gives the depth. For an eye's tip at (0.12,
    // 0.45) that is 1 - 0.1 - 0.25 = 0.65, hence z = 0.38 * 0.806 + 0.012, about 0.318. The clamp
    // below keeps a point outside the outline from taking the root of a negative number.
    const float inside = 1 - (x / 0.38f) * (x / 0.38f) - ((y - 0.3f) / 0.3f) * ((y - 0.3f) / 0.3f);
    return Vec3(x, y, 0.38f * std::sqrt(std::max(inside, 0.0f)) + 0.012f);
  };
  auto cut = [&](std::initializer_list<Vec2> outline) {
    Ring ring;
    for (const Vec2& point : outline) ring.push_back(onShell(point.x, point.y));
    mesh.Polygon(ring, kForward * 10.0f);
  };
  mesh.Paint(kCandle).Glow(1);
  for (const float x : {-0.12f, 0.12f}) cut({{x - 0.065f, 0.36f}, {x, 0.45f}, {x + 0.065f, 0.36f}});
  cut({{-0.03f, 0.29f}, {0, 0.34f}, {0.03f, 0.29f}});
  cut({{-0.19f, 0.24f},
       {-0.12f, 0.21f},
       {-0.06f, 0.24f},
       {0, 0.2f},
       {0.06f, 0.24f},
       {0.12f, 0.21f},
       {0.19f, 0.24f},
       {0.1f, 0.14f},
       {-0.1f, 0.14f}});
  return mesh.Take();
}

}  // namespace

ModelData BuildItem(ItemType type) {
  switch (type) {
    case ItemType::Firework: return OneMesh(Firework());
    case ItemType::Jukebox: return OneMesh(Jukebox());
    case ItemType::Pumpkin: return OneMesh(Pumpkin());
    case ItemType::Snowman: {
      ModelData model;
      for (int variant = 0; variant < ItemAssets::kSnowmanVariants; ++variant) {
        // Nodes and meshes grow in step, so the variant number is also the mesh index. Variant 0
        // must stay first, because the icon keeps node 0.
        model.nodes.push_back({.name = fmt::format("Variant{}", variant), .mesh = variant});
        model.meshes.push_back(Snowman(variant));
      }
      return model;
    }
    default: return {};
  }
}

}  // namespace Velmora::Bake
