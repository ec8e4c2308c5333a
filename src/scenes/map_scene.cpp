// Map and navigation: the road graph and its route search, the route on the road, the guide arrow, GPS marks, the
// minimap, the full map and the HUD's route widget.

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/kit.h"
#include "navigation/gps.h"
#include "navigation/gps_widget.h"
#include "navigation/map/map_catalogue.h"
#include "navigation/map/map_layout.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "scenes/flat_facets.h"
#include "world/gps_points_game.h"

namespace Velmora {
namespace {

constexpr float kLineWidth = 2.4f;  // metres
constexpr Color kRouteColor = Color::Hex(0x3b8bf6, 0.85f);
constexpr Color kYellow = Color::Hex(0xffc21a);
constexpr Color kGreen = Color::Hex(0x2ecc71);
constexpr Color kBlue = Color::Hex(0x3b8bf6);

// An arrow pointing along +z, 1.3 m long and a little thick, about the origin.
std::shared_ptr<Mesh> ArrowMesh() {
  const std::vector<Vec2> outline = {{-0.15f, -0.6f}, {0.15f, -0.6f},   {0.15f, -0.05f}, {0.48f, -0.05f},
                                     {0, 0.7f},       {-0.48f, -0.05f}, {-0.15f, -0.05f}};
  constexpr float kHalfThickness = 0.09f;
  constexpr float kRaise = 35;  // degrees
  MeshData mesh;
  const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 outward) { AddFacet(mesh, a, b, c, outward); };
  // Its nose is raised, so that from a camera behind and above the player its face, not its edge, is seen.
  const Quat raised = AngleAxis(-kRaise, kRight);
  const auto at = [&](int corner, float y) { return raised * Vec3(outline[corner].x, y, outline[corner].y); };
  for (const float y : {kHalfThickness, -kHalfThickness}) {
    const Vec3 outward = raised * Vec3(0, y, 0);
    triangle(at(0, y), at(1, y), at(2, y), outward);
    triangle(at(0, y), at(2, y), at(6, y), outward);
    triangle(at(3, y), at(4, y), at(5, y), outward);
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    const int next = static_cast<int>((i + 1) % outline.size());
    const Vec2 edge = outline[next] - outline[i];
    const Vec3 outward = raised * Vec3(edge.y, 0, -edge.x);
    const Vec3 a = at(static_cast<int>(i), kHalfThickness), b = at(next, kHalfThickness);
    const Vec3 c = at(next, -kHalfThickness), d = at(static_cast<int>(i), -kHalfThickness);
    triangle(a, b, c, outward);
    triangle(a, c, d, outward);
  }
  mesh.parts.push_back({0, static_cast<uint32_t>(mesh.indices.size()), 0});
  return Mesh::Create(std::move(mesh));
}

Strelka& BuildGuideArrow(Player& player, Object& root) {
  auto& strelka = root.Add<Strelka>();
  strelka.player = player;
  // Unlit, so that it reads by night as well.
  strelka.pointYellow = Material::Create(Shader::Unlit, kYellow);
  strelka.pointGreen = Material::Create(Shader::Unlit, kGreen);
  strelka.pointBlue = Material::Create(Shader::Unlit, kBlue);
  Object& arrow = Object::Create("GuideArrow");
  arrow.Add<MeshRenderer>(ArrowMesh(), strelka.pointGreen).castsShadow = false;
  arrow.SetActive(false);
  strelka.go = arrow;

  const auto canvas = ui::ScreenCanvas("GuideLabel", ui::Order::kWorldMarkers).Dark();
  const auto label = ui::HudPill(canvas, "TargetLabel").At(ui::Anchor::kBottomLeft).Pivot({0.5f, 0}).Hidden();
  ui::Icon(label, ui::Sprite::Icon("location_on", ui::Theme::kHudPositive));
  strelka.textDistance = ui::Text(label, "TargetDistance").Bold().OneLine();
  strelka.canvasPoint_Panel = label;
  player.playerUI->canvases.emplace_back(canvas);
  return strelka;
}

}  // namespace

void BuildNavigation(Player& player) {
  Object& root = Object::Create("Navigation");
  auto& graph = root.Add<GPS_Points_Game>();
  graph.points = GPS_Points_Game::LoadBuiltIn();
  player._gps = graph;

  // The line lies flat with its z pointing down, so its points are (x, z, -y).
  Object& lineObject = Object::Create("GpsLine");
  lineObject.SetLocalEuler({90, 0, 0});
  auto& line = lineObject.Add<LineRenderer>();
  line.facing = LineRenderer::Facing::LocalZ;
  line.width = kLineWidth;
  line.startColor = line.endColor = kRouteColor;
  line.materials = {Material::CreateDecal()};

  auto& route = root.Add<PlayerGps>();
  route.player = player;
  route.gps = graph;
  route.gps_line = line;
  player.gps = route;

  BuildGuideArrow(player, root);
  auto& gps = root.Add<Gps>();
  gps.player = player;
  player.Register(gps);
  const auto catalogue = std::make_shared<const MapCatalogue>(MapCatalogue::LoadBuiltIn());
  gps._gpsData = GpsData::From(*catalogue);

  GpsWidget::Build(player, route);
  BuildMap(player, catalogue);
}

}  // namespace Velmora
