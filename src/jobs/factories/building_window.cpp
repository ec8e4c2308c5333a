/*
 * Builds and fills the window of a site that is still to be built. Build creates the elements
 * once, with a row for each resource type, and Initialize connects the buttons and the balance
 * updates. Opening stores the site and calls Redraw, which compares its needs with the player's
 * stock and sets the build button to match. BuildConstruction then passes the stored site to
 * StartFactoryTask.
 */
#include "jobs/factories/building_window.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/factories/factory_sites.h"
#include "jobs/factories/resource_look.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr int kBuildingTask = 0;
constexpr Color kShort = ui::Theme::kNegative;
constexpr Color kEnough = ui::Theme::kPositive;

}  // namespace

BuildingConstructionWindow& BuildingConstructionWindow::Build(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "Building", Term("Build/Title"), 600);
  auto& view = window.root.Hidden().Add<BuildingConstructionWindow>();
  view._player = player;
  view._close = window.close;
  view._name = ui::Heading(window, "Name").Center();
  view._description = ui::Text(window, "Description");
  const auto needs = ui::Card(window, Term("Build/Needs"));
  // Every type gets its row here, because the site is not known yet; Redraw shows the rows that
  // the current site needs.
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const ResourceType resource{type};
    const auto row = ui::Row(needs, "Need" + std::to_string(type)).Gap(10);
    ui::Icon(row, ResourceSprite(resource), 28);
    ui::Text(row, "Name", Term(ResourceTermKey(resource))).Grow();
    view._lines[type] = {row, ui::Heading(row, "Count")};
  }
  const auto reward = ui::Row(window, "Reward").Gap(8);
  ui::Icon(reward, "star", 28).Tint(ui::Theme::kWarning);
  view._reward = ui::Text(reward, "Experience").Grow();
  view._alert = ui::Around(ui::Note(window, "NoResources", Term("Build/NoResources"), ui::Theme::kNegative, "error"));
  ui::Spacer(window.footer);
  view._build = ui::PrimaryButton(window.footer, "Build", Term("Build/Build"), "construction");
  return view;
}

void BuildingConstructionWindow::Initialize() {
  _close->OnClick.Subscribe(this, [this] { Hide(); });
  _build->OnClick.Subscribe(this, &BuildingConstructionWindow::BuildConstruction);
  _player->playerUI->OnBalancesChanged.Subscribe(this, [this] {
    // A hidden window can skip this, since opening it redraws anyway.
    if (IsActive()) Redraw();
  });
}

void BuildingConstructionWindow::OpenBuildingConstructionWindow(Work& site) {
  OpenBuildingConstructionWindow_Temp_Work = site;
  // Drawn before it is shown, so the values of the previous site do not appear.
  Redraw();
  Show();
}

void BuildingConstructionWindow::Redraw() {
  if (!OpenBuildingConstructionWindow_Temp_Work) return;
  const Work& site = *OpenBuildingConstructionWindow_Temp_Work;
  _name->SetText("\"" + Translate("Work/" + site.title) + "\"");
  _description->SetText(Term("Build/Opisanie " + site.title));
  bool enough = true;
  for (int type = 0; type < kResourceTypeCount; ++type) {
    const int need = site.resources_for_build[type];
    const int held = _player->resources[type];
    _lines[type].row->GetObject().SetActive(need > 0);
    _lines[type].count->SetText(FormatNumber(held, "n0") + " / " + FormatNumber(need, "n0"));
    _lines[type].count->SetColor(held < need ? kShort : kEnough);
    // One shortage is enough to block building: with a need of 100, holding 99 turns the count to
    // kShort and `enough` to false, while holding exactly 100 passes. A type with a need of 0 is
    // hidden and passes with a stock of 0.
    enough = enough && held >= need;
  }
  _reward->SetText("+ " + FormatNumber(site.create_exp_add, "n0") + " " + Translate("Game/BuildingConstructAddExp"));
  _build->SetInteractable(enough);
  _alert->GetObject().SetActive(!enough);
}

void BuildingConstructionWindow::BuildConstruction() {
  if (!OpenBuildingConstructionWindow_Temp_Work) return;
  Hide();
  StartFactoryTask(*_player, *OpenBuildingConstructionWindow_Temp_Work, kBuildingTask);
}

}  // namespace Velmora
