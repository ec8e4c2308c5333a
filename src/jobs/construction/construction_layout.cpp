// The construction window's layout: the tasks page with the resources beside it, and the two top lists.

#include "engine/ui/kit.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/construction/construction_views.h"
#include "player/hud/resource_sprites.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

// Investments are not among the works in ConstructionData, which bring their own colours, so their
// row takes this one.
constexpr Color kInvestmentsColor = Color::Hex(0x7D3C98);
constexpr float kWindowWidth = 980;
constexpr float kTopWidth = 560;
constexpr float kTopHeight = 560;

// Builds the row hidden and shows it last. The view's OnWake reads the colour and the prices and
// writes to the price label, so these must be set before the row goes active. A taskId of -1 gives
// a row for show only, with neither pay nor button.
ConstructionTaskView& TaskRow(Player& player, ui::Node parent, const std::string& name, const std::string& term,
                              Color color, int taskId, const char* icon) {
  const auto row = ui::Inset(parent, name).AsRow().Gap(12).Padding(12, 8);
  auto& view = row.Hidden().Add<ConstructionTaskView>();
  view._player = player;
  view._taskId = taskId;
  view._nameTerm = term;
  view._progressColor = color;
  ui::IconTile(row, icon, color, 44);
  const auto middle = ui::Column(row, "Middle").Gap(6).Grow();
  view._name = ui::Text(middle, "Name").Bold();
  view._fill = ui::Bar(middle, "Fill", color);
  // The pay is that of the task with the same index at the project's site. With no such site, or
  // an index outside its tasks, both prices stay 0.
  if (const WorkSite* site = WorkCatalogue::BuiltIn().Site(ConstructionData::BuiltIn().siteId);
      site && taskId >= 0 && taskId < static_cast<int>(site->tasks.size())) {
    view._minPrice = site->tasks[taskId].rewardMin;
    view._maxPrice = site->tasks[taskId].rewardMax;
  }
  const auto price = ui::Row(row, "Pay").Gap(4).Width(118);
  ui::Icon(price, ui::CurrencySprite(ui::Currency::Money), 24);
  view._price = ui::Text(price, "Price").Bold().OneLine();
  // For the investments _choose stays null, which the view's OnWake and OnEnable test for.
  if (taskId >= 0) {
    view._choose = ui::PrimaryButton(row, "Choose", Term("Construction/Choose"));
  } else {
    price.Hidden();
  }
  row.GetObject().SetActive(true);
  return view;
}

// Makes only the frame of a list: ConstructionTopView::Redraw adds the rows, and its Initialize
// connects the two buttons.
ConstructionTopView& TopView(Player& player, const std::string& name, const Term& title) {
  const auto window = ui::Window(player.playerUI->hud.windows, name, title, kTopWidth, kTopHeight);
  auto& view = window.root.Hidden().Add<ConstructionTopView>();
  view._player = player;
  view._close = window.close;
  view._back = ui::SecondaryButton(window.footer, "Back", Term("Construction/Back"), "arrow_back");
  // The gap of 12, the side padding of 14 and the place width of 56 repeat those of the rows made
  // in Redraw, so that the headings stand over their columns. Change them together.
  const auto head = ui::Row(window, "Head").Gap(12).Padding(14, 0);
  ui::Caption(head, "Place", Term("Construction/Place")).Muted().Width(56);
  ui::Caption(head, "Name", Term("Construction/Player")).Muted().Grow();
  ui::Caption(head, "Exp", Term("Construction/Points")).Muted();
  const auto scroll = ui::Scroll(window, "List");
  scroll.view.Grow();
  view._rows = ui::Column(scroll, "Rows").Gap(6);
  view._empty = ui::EmptyState(window, "leaderboard", Term("Construction/EmptyTop"));
  return view;
}

}  // namespace

// Needs player.playerUI to be set. The project's events are not connected here but in
// ConstructionView::Initialize, which uses the references stored below without testing them.
ConstructionView& ConstructionView::Build(Player& player, Construction& construction) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "Construction", {}, kWindowWidth);
  Object& root = window.root.Hidden().GetObject();
  auto& view = root.Add<ConstructionView>();
  view._player = player;
  view._construction = construction;
  // The tasks page is no window of its own: it sits on the same root object as ConstructionView
  // and takes that window's title and close button.
  auto& tasks = root.Add<ConstructionTasksView>();
  tasks._player = player;
  tasks._title = window.title;
  tasks._close = window.close;
  view._tasksView = tasks;
  root.Add<ConstructionRequest>().construction = construction;

  const auto columns = ui::Row(window, "Columns").Gap(16).Across(ui::Align::Start);
  const auto left = ui::Card(columns, Term("Construction/Tasks")).Grow();
  const auto list = ui::Column(left, "Tasks").Gap(8);
  const ConstructionData& data = ConstructionData::BuiltIn();
  static constexpr const char* kNames[] = {"Builder", "Loader", "DumpTruck"};
  static constexpr const char* kIcons[] = {"construction", "agriculture", "local_shipping"};
  for (const ConstructionData::Work& work : data.works) {
    const int kind = static_cast<int>(work.kind);
    // The kind is the index of the name, the icon and the slot, so it must be 0 to 2. SetProgress
    // writes to each slot untested and expects builder, loader and dump truck in that order, so
    // the data must hold all three.
    tasks._tasks[kind] = TaskRow(player, list, kNames[kind], work.nameTerm, work.color, work.task, kIcons[kind]);
  }
  tasks._tasks[3] =
      TaskRow(player, list, "Investments", "Construction/Investments", kInvestmentsColor, -1, "inventory_2");

  const auto right = ui::Card(columns).Width(330);
  auto& resources = right.GetObject().Add<ConstructionResourcesView>();
  resources._title = ui::Heading(right, "ResourcesTitle");
  // The number is both the ResourceType and the slot; SetInfo walks the slots with the same cast,
  // so the two loops must agree.
  for (int type = 0; type < 4; ++type) {
    const ResourceType resource{type};
    const auto row = ui::Column(right, "Resource" + std::to_string(type)).Gap(4);
    auto& line = row.GetObject().Add<ConstructionResourceView>();
    const auto top = ui::Row(row, "Top").Gap(8);
    ui::Icon(top, ResourceSprite(resource), 28);
    ui::Text(top, "Name", Term(ResourceTermKey(resource))).Grow();
    line._percent = ui::Caption(top, "Percent").Muted().OneLine();
    line._fill = ui::Bar(row, "Fill", ui::Theme::kWarning);
    line._count = ui::Text(row, "Count").Bold().OneLine();
    resources._resources[type] = line;
  }
  view._resourcesView = resources;
  ui::Caption(window, "Hint", Term("Construction/Hint")).Muted();

  view._investorsTopButton =
      ui::SecondaryButton(window.footer, "InvestorsTop", Term("Construction/InvestorsTop"), "paid").Grow();
  view._workersTopButton =
      ui::SecondaryButton(window.footer, "WorkersTop", Term("Construction/WorkersTop"), "engineering").Grow();
  // The lists are windows beside the root, not inside it, which is why ConstructionView hides and
  // queries each page separately.
  view._investorsTopView = TopView(player, "ConstructionInvestors", Term("Construction/InvestorsTop"));
  view._workersTopView = TopView(player, "ConstructionWorkers", Term("Construction/WorkersTop"));
  return view;
}

}  // namespace Velmora
