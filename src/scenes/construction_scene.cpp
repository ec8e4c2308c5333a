// The island's shared construction project: its state, its window, the site on the mountain as far as it is built,
// and its own road graph while it is unfinished.

#include "engine/models/model.h"
#include "engine/services/built_in.h"
#include "engine/ui/kit.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/construction/construction.h"
#include "jobs/construction/construction_views.h"
#include "jobs/player_works.h"
#include "navigation/player_gps.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "world/gps_points_game.h"

namespace Velmora {
namespace {

// World; the building and the works around it, in the north-west of the plot at the summit.
constexpr Vec3 kBuildingAt(170, 365.5f, 940);
constexpr float kBuildingHeading = 180;  // its front faces the plot's middle, to the south
// The board with the project's progress, at the way into the plot, facing the road that arrives from the west.
constexpr Vec3 kBoardAt(140, 365.5f, 918);
constexpr float kBoardHeading = 270;
constexpr float kBoardMetresPerUnit = 0.0095f;
constexpr int kModels = 6;
// Across the road to the lookout that the project opens, just past the summit: facing the summit.
constexpr Vec3 kClosureAt(123.5f, 365.5f, 927);
constexpr float kClosureHeading = 167.5f;  // the ground after each stage begun, and the finished building

constexpr const char* kRoadGraph = "map/road_graph_construction.json";

Object& BuildBoard(Object& parent, Construction& construction) {
  Object& board = parent.CreateChild("ProgressBoard", kBoardAt);
  board.SetEuler({0, kBoardHeading, 0});
  Model::BuiltIn("models/construction/Board.glb")->Instantiate({&board});
  // A canvas shows its front along -z: turned about, it reads on the board's face.
  Object& face = board.CreateChild("Face", {0, 2.3f, 0.09f});
  face.SetLocalEuler({0, 180, 0});
  const auto canvas = ui::WorldCanvas(face, "Canvas", kBoardMetresPerUnit).Pivot({0.5f, 0.5f});
  const auto panel = ui::HudPanel(canvas, "ConstructionProgress").Padding(22, 16).Gap(8).Width(400);
  panel.GetObject().SetActive(false);
  auto& view = panel.GetObject().Add<ConstructionProgressView>();
  view.construction = construction;
  ui::Heading(panel, "Title", Term("Construction/Construction")).Center();
  view._stageText = ui::Text(panel, "Stage").Center();
  const auto line = [&](const std::string& name, const Term& caption, Ref<ui::Label>& text, Ref<ui::Slider>& fill,
                        Color color) {
    const auto row = ui::Column(panel, name).Gap(4);
    const auto top = ui::Row(row, "Top");
    ui::Text(top, "Caption", caption).Grow();
    text = ui::Text(top, "Percent").Bold().OneLine();
    fill = ui::Bar(row, "Fill", color);
  };
  line("Overall", Term("Construction/Overall"), view._overall, view._overallFill, ui::Theme::kHudPositive);
  line("Work", Term("Construction/Work"), view._work, view._workFill, ui::Theme::kAccent);
  line("Resources", Term("Construction/ResourcesProgress"), view._resources, view._resourcesFill, ui::Theme::kWarning);
  panel.GetObject().SetActive(true);
  return board;
}

}  // namespace

// After the jobs, whose site opens the window, and the navigation, whose route it switches to its own roads.
void BuildConstruction(Player& player) {
  Object& object = Object::Create("Construction");
  auto& construction = object.Add<Construction>();
  construction._player = player;
  player.Register(construction);
  player.Register<ConstructionNeeds>(construction);

  // Until the project is finished, its roads are the ones that lead anywhere.
  auto& graph = object.Add<GPS_Points_Game>();
  graph.points = GPS_Points_Game::LoadBuiltIn(BuiltIn::Exists(kRoadGraph) ? kRoadGraph : "map/road_graph.json");
  construction._gps = graph;
  if (player.gps) player.gps->UseGraph(graph);

  ConstructionView& view = ConstructionView::Build(player, construction);
  player.playerUI->AddScreen(view);
  player.Register(view);
  if (const Ref<PlayerWorks> works = player.Find<PlayerWorks>()) {
    works->openConstructionView = [view = Ref<ConstructionView>(view)](Work&) {
      if (view) view->Show();
    };
    works->OnWorkWindowClosed.Subscribe(&view, [view = Ref<ConstructionView>(view)] {
      if (view && view->IsOpen()) view->Hide();
    });
  }

  Object& site = Object::Create("ConstructionSite");
  player._updateWorldPositionDifferenceTargets.emplace_back(site);
  Object& building = site.CreateChild("Building", kBuildingAt);
  building.SetEuler({0, kBuildingHeading, 0});
  for (int index = 0; index < kModels; ++index) {
    Object& stage = building.CreateChild("Stage" + std::to_string(index));
    Model::BuiltIn("models/construction/Stage" + std::to_string(index) + ".glb")->Instantiate({&stage});
    stage.SetActive(index == 0);
    construction._stageObjects.emplace_back(stage);
  }
  Object& works = building.CreateChild("Works");
  Model::BuiltIn("models/construction/Works.glb")->Instantiate({&works});
  construction._constructionObjects.emplace_back(works);
  construction._constructionObjects.emplace_back(BuildBoard(site, construction));
  Object& closure = site.CreateChild("RoadClosure", kClosureAt);
  closure.SetEuler({0, kClosureHeading, 0});
  Model::BuiltIn("models/construction/RoadClosure.glb")->Instantiate({&closure});
  construction._constructionObjects.emplace_back(closure);
}

}  // namespace Velmora
