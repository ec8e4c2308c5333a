/*
 * Lays out the job interface: the window that lists a site's tasks, the widget of the running job
 * and a confirmation that makes an offer. The Build functions create the elements hidden and keep
 * references to those that change, so that other code can fill and show them. Taps on the window
 * and the widget go straight to PlayerWorks, which must therefore outlive their use; the offer
 * leaves its two buttons for its user to connect.
 */
#include "jobs/work_windows.h"

#include "engine/ui/kit.h"
#include "jobs/player_works.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

WorkWindow& WorkWindow::Build(Player& player, PlayerWorks& works) {
  const auto window = ui::Window(player.playerUI->hud.windows, "WorkWindow", Term("Work/Works"), 600);
  auto& view = window.root.Hidden().Add<WorkWindow>();
  // The click handlers made in Initialize reach the jobs through this reference, so it has to be
  // set before a button can be tapped.
  view._works = works;
  view.title = window.title;
  view.close = window.close;
  view.owner = ui::Caption(window, "Owner").Muted().Ellipsis();
  const auto resource = ui::Row(window, "Resource").Gap(8);
  view.resourceLine = resource;
  view.resourceIcon = ui::Icon(resource, ui::Sprite::Icon("forest"), 28);
  ui::Text(resource, "Caption", Term("Work/YourStock")).Muted();
  view.resourceText = ui::Text(resource, "Stock").Bold().OneLine();
  ui::Caption(window, "Choose", Term("Work/ChooseTask")).Muted();
  const auto list = ui::Column(window, "Tasks").Gap(6);
  // The rows are made once, without text and hidden. Whoever fills the window shows as many as
  // there are tasks, and a list longer than kRows would have no row for the rest.
  for (int i = 0; i < kRows; ++i) {
    const ui::ListRowParts row = ui::ListRow(list, "Task" + std::to_string(i), {}, {}, "work");
    Row& parts = view.rows[i];
    parts.workWindow_work = row.root;
    parts.workWidget_work_name = row.title;
    const auto reward = ui::Row(row.root, "Reward").Gap(6);
    parts.workWidget_work_image = ui::Icon(reward, ui::CurrencySprite(ui::Currency::Money), 26);
    parts.workWidget_work_price = ui::Text(reward, "Price").Bold().OneLine();
    parts.workWidget_work_button_OK = ui::Icon(row.root, ui::Sprite::Icon("check_circle", ui::Theme::kPositive), 26);
    parts.workWidget_work_button_FAIL = ui::Icon(row.root, ui::Sprite::Icon("cancel", ui::Theme::kNegative), 26);
    row.root.Hidden();
  }
  view.extras = ui::Row(window.footer, "Extras").Gap(8);
  return view;
}

void WorkWindow::Initialize() {
  close->OnClick.Subscribe(this, [this] { _works->CloseWorkWindow(); });
  // The index is captured by value, so the third row calls GetWork(2) whatever its label says; the
  // rows must be filled in the order that GetWork counts in.
  for (int i = 0; i < kRows; ++i) rows[i].workWindow_work->OnClick.Subscribe(this, [this, i] { _works->GetWork(i); });
}

void WorkWindow::Dispose() {
  // Dispose may meet buttons that are already gone, hence the tests here and in the loop.
  if (close) close->OnClick.Clear();
  for (Row& row : rows) {
    if (row.workWindow_work) row.workWindow_work->OnClick.Clear();
  }
}

WorkWidget& WorkWidget::Build(Player& player, PlayerWorks& works) {
  const auto panel = ui::HudPanel(player.playerUI->hud.notices, "WorkWidget").Padding(12, 10).Gap(4).Hidden();
  auto& widget = panel.Add<WorkWidget>();
  const auto top = ui::Row(panel, "Top").Gap(8);
  ui::Icon(top, ui::Sprite::Icon("work", ui::Theme::kHudPositive), 26);
  widget.workWidget_workName = ui::Text(top, "WorkName").Bold().OneLine().Grow();
  widget.endWork = ui::IconButton(top, "EndWork", "logout", 40);
  widget.workWidget_workTask = ui::Text(panel, "WorkTask").MaxWidth(340);
  const auto figures = ui::Row(panel, "Figures").Gap(16);
  const auto count = ui::Row(figures, "Count").Gap(6);
  // The whole row is kept, not just the label, so that hiding the count hides its icon with it;
  // the money row is kept for the same reason.
  widget.workWidget_workCount_go = count;
  ui::Icon(count, ui::Sprite::Icon("done_all"), 24);
  widget.workWidget_workCount = ui::Text(count, "WorkCount").Bold().OneLine();
  const auto money = ui::Row(figures, "Money").Gap(6);
  widget.workWidget_workMoney_go = money;
  widget.workWidget_workImageMoney = ui::Icon(money, ui::CurrencySprite(ui::Currency::Money), 24);
  widget.workWidget_workMoney = ui::Text(money, "WorkMoney").Bold().OneLine();
  const auto time = ui::Row(figures, "Time").Gap(6);
  ui::Icon(time, ui::Sprite::Icon("timer"), 24);
  widget.workWidget_workTime = ui::Text(time, "WorkTime").Bold().OneLine().MinWidth(56);
  widget.endWork->OnClick.Subscribe(&works, &PlayerWorks::EndWork);
  return widget;
}

WorkOffer& WorkOffer::Build(Player& player, const std::string& name, const ui::Words& title, const ui::Words& message,
                            const ui::Words& confirm, const ui::Sprite& icon) {
  const auto parts = ui::Confirmation(player.playerUI->hud.windows, name, title, message, confirm, icon);
  auto& offer = parts.root.Hidden().Add<WorkOffer>();
  offer.confirm = parts.confirm;
  offer.cancel = parts.cancel;
  return offer;
}

}  // namespace Velmora
