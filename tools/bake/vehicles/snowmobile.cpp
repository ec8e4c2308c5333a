/*
 * Draws a snowmobile from lofts, extrusions and boxes instead of a Shell. The cowl comes first and
 * is the one piece added to the skin, ahead of the patches and the headlamp. The belt and both
 * skis are separate named nodes in groundParts, each with its own mesh, while the rest goes into
 * the car's shared layers.
 */
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

constexpr float kCleatsPerMetre = 6;

// Each cut has six points in the same order, so the loft can join them one to one. It is widest at
// mid-height: a half width of 0.45 between 0.22 and 0.92 gives 0.45 at 0.57, 0.315 at the bottom
// and 0.225 at the top.
Ring CowlCut(float z, float halfWidth, float bottom, float top) {
  const float waist = Lerp(bottom, top, 0.5f);
  return {{-halfWidth * 0.7f, bottom, z}, {-halfWidth, waist, z}, {-halfWidth * 0.5f, top, z},
          {halfWidth * 0.5f, top, z},     {halfWidth, waist, z},  {halfWidth * 0.7f, bottom, z}};
}

// The belt's picture runs along it, so that sliding the picture turns the belt.
Node Belt() {
  const Outline side = {{0.25f, 0.3f}, {-0.1f, 0}, {-1.35f, 0}, {-1.55f, 0.14f}, {-1.45f, 0.32f}};
  MeshData mesh = MeshBuilder().Paint(Palette::kAsphalt).ExtrudeAcross(side, -0.24f, 0.24f).Take(kTread);
  // The cross product points along the belt on each face, so the dot product measures distance in
  // that direction. The ground run from z -1.35 to -0.1 spans u -7.85 to -0.35, which is 7.5
  // pictures over 1.25 m. On the flat sides the product is zero, and u stays at 0.25.
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 normal = mesh.normals[i];
    mesh.uvs.emplace_back(glm::dot(mesh.positions[i], glm::cross(kRight, normal)) * -kCleatsPerMetre + 0.25f, 0.5f);
  }
  return {"Belt", {}, std::move(mesh)};
}

// The mesh is built around the ski's own origin and placed by the node, so each ski can be moved
// separately.
Node Ski(std::string name, Vec3 position) {
  MeshBuilder ski;
  ski.Paint(kPlastic).ExtrudeAcross(
      {{-0.5f, 0}, {0.42f, 0}, {0.62f, 0.07f}, {0.72f, 0.2f}, {0.58f, 0.11f}, {0.4f, 0.05f}, {-0.5f, 0.04f}}, -0.08f,
      0.08f);
  ski.Paint(Palette::kSilver).Beam({0, 0.03f, 0}, {0, 0.3f, -0.04f}, 0.05f);
  return {std::move(name), position, ski.Take(kTrim)};
}

}  // namespace

void DrawSnowmobile(Drawing& car) {
  car.axles = {1.9f, 1.1f, {RimStyle::None, 0.25f}};
  const MeshData cowl = MeshBuilder()
                            .Smooth(true, 30)
                            .Loft({CowlCut(-0.05f, 0.26f, 0.26f, 0.8f), CowlCut(0.3f, 0.45f, 0.22f, 0.92f),
                                   CowlCut(0.75f, 0.46f, 0.24f, 0.86f), CowlCut(1.2f, 0.33f, 0.3f, 0.62f),
                                   CowlCut(1.42f, 0.16f, 0.38f, 0.48f)})
                            .Take();
  car.paint.Append(cowl);
  car.skin.Add(cowl);
  car.Patch(car.accent, View::Side, {{0.1f, 0.5f}, {1.15f, 0.45f}, {1.1f, 0.5f}, {0.1f, 0.68f}});
  car.Patch(kPlastic, View::Side, Rect(-0.1f, 0.2f, 1.4f, 0.4f));
  car.Headlamp({{0.02f, 0.68f}, {0.14f, 0.69f}, {0.24f, 0.8f}, {0.02f, 0.76f}});
  car.Window().Polygon({{-0.25f, 0.87f, 0.7f}, {-0.19f, 1.16f, 0.45f}, {0.19f, 1.16f, 0.45f}, {0.25f, 0.87f, 0.7f}},
                       kForward);

  car.paint.ExtrudeAcross({{0.1f, 0.3f}, {0.1f, 0.52f}, {-1.5f, 0.56f}, {-1.62f, 0.48f}, {-0.9f, 0.34f}}, -0.27f,
                          0.27f);
  car.Trim(kPlastic).BevelBox({0, 0.63f, -0.62f}, {0.42f, 0.22f, 1.3f}, 0.07f);
  car.accent.Taper({0, 0.54f, -1.36f}, {0.46f, 0.34f}, {0, 0.82f, -1.34f}, {0.34f, 0.14f});
  car.Trim(kTailLamp, 1).Box({0, 0.66f, -1.48f}, {0.26f, 0.06f, 0.04f});
  // Slightly larger than the tail lamp and 5 mm further back, so that its rear face covers the
  // lamp instead of coinciding with it.
  car.brakeLamps.Paint(Rgb(0xFF4A3C)).Box({0, 0.66f, -1.485f}, {0.27f, 0.07f, 0.04f});
  car.Trim(kPlastic)
      .Beam({0, 0.85f, 0.35f}, {0, 1.06f, 0.18f}, 0.06f)
      .Beam({-0.36f, 1.07f, 0.16f}, {0.36f, 1.07f, 0.16f}, 0.04f);
  car.Mirrored([&] {
    car.Trim(Palette::kGrey).Box({0.36f, 0.31f, -0.4f}, {0.2f, 0.03f, 1.2f});
    car.Trim(kPlastic).Beam({0.25f, 0.32f, 0.9f}, {0.55f, 0.26f, 0.91f}, 0.12f, 0.03f);
    car.Trim(Palette::kYellow).Cylinder({0.3f, 0.56f, 0.9f}, {0.54f, 0.27f, 0.91f}, 0.035f, 5);
    // The wheels sit at x 0.25, a centimetre outside the belt's edge at 0.24, so they stay
    // visible.
    for (float z : {-0.2f, -0.57f, -0.94f, -1.3f}) car.Trim(Palette::kSilver).Disc({0.25f, 0.13f, z}, kRight, 0.1f, 8);
  });

  AddSeat(car, {0, 0.74f, -0.35f}, {0.34f, -0.36f, 0.3f}, Vec3(0.3f, 0.35f, 0.46f));
  AddSeat(car, {0, 0.74f, -0.92f}, {0.34f, -0.36f, 0.3f});
  car.groundParts = {Belt(), Ski("SkiLeft", {-0.55f, 0, 0.95f}), Ski("SkiRight", {0.55f, 0, 0.95f})};
  // The hull starts at 0.27, the same height that Shell::Draw uses as its lowest.
  car.AddHull({-0.5f, 0.27f, -1.55f}, {0.5f, 0.85f, 1.4f});
}

}  // namespace Velmora::Bake
