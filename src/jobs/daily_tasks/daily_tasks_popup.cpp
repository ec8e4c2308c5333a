/*
 * Builds the daily task window with its HUD button and fills it from the player's
 * DailyTasksController. Build makes a fixed set of day cells and task rows once; UpdateInfo then
 * only switches and rewrites them. Show subscribes UpdateInfo to the controller's OnTasksUpdated
 * and asks for a new list, and Hide ends that subscription. A language change redraws the window
 * only while it is open, since Show fills in the texts anyway.
 */
#include "jobs/daily_tasks/daily_tasks_popup.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/text/text_convector.h"

namespace Velmora::DailyTasks {
namespace {

// Distance tasks count in kilometres, while a row shows metres.
constexpr float kMetresPerKm = 1000;
constexpr float kDone = 0.5f;  // the opacity of a task done
constexpr float kDayCell = 44;

// Truncated, as the counts of a row are; a value out of range shows as 0.
int64_t Whole(float value) { return std::isfinite(value) && std::abs(value) < 1e15f ? static_cast<int64_t>(value) : 0; }

void BuildDay(DailyTasks& view, ui::Node days, int index) {
  const auto cell = ui::Stack(days, fmt::format("Day{}", index)).Size(kDayCell);
  Day day;
  day.circle = ui::Icon(cell, "radio_button_unchecked", kDayCell).Tint(ui::Theme::kTrack).At(ui::Anchor::kCenter);
  day.tick = ui::Icon(cell, "check_circle", kDayCell).Tint(ui::Theme::kPositive).At(ui::Anchor::kCenter);
  day.number = ui::Caption(cell, "Number", std::to_string(index + 1)).Bold().At(ui::Anchor::kCenter).Muted();
  // Cells are added in index order, so _days[0] is the cell that reads 1. UpdateInfo relies on
  // this when it ticks the first days of the streak.
  view._days.push_back(day);
}

void BuildRow(DailyTasks& view, ui::Node list, int index) {
  const auto row = ui::Inset(list, fmt::format("Task{}", index)).AsRow().Gap(12).Padding(12, 8);
  TaskUi task;
  task.root = row;
  const auto status = ui::Stack(row, "Status").Size(32);
  task.circle = ui::Icon(status, "radio_button_unchecked", 32).Tint(ui::Theme::kAccent).At(ui::Anchor::kCenter);
  task.tick = ui::Icon(status, "check_circle", 32).Tint(ui::Theme::kPositive).At(ui::Anchor::kCenter);
  const auto texts = ui::Column(row, "Texts").Gap(2).Grow();
  task.name = ui::Text(texts, "Name").Bold();
  task.description = ui::Caption(texts, "Description").Muted();
  const auto reward = ui::Row(row, "Reward").Gap(4);
  task.reward = ui::Text(reward, "Amount").Bold();
  task.coin = ui::Icon(reward, ui::CurrencySprite(ui::Currency::Money), 24);
  // Rows start hidden; SetInfo shows the ones that get a task.
  row.Hidden();
  view._tasks.push_back(task);
}

}  // namespace

void Day::Reset() {
  circle->SetActive(true);
  number->SetActive(true);
  tick->SetActive(false);
}

void Day::Complete() {
  circle->SetActive(false);
  number->SetActive(false);
  tick->SetActive(true);
}

std::string TaskUi::NameText(const Task& task) {
  std::string text = Translate("DailyTasks/Name/" + std::string(TaskNameText(task._taskName)));
  // The target is tested before it is scaled, so a distance of exactly 1 km shows no count
  // although it is 1000 metres. A distance of 1.5 out of 3 gives " (1500/3000)", and a plain count
  // of 2 out of 5 gives " (2/5)".
  if (task.Target > 1) {
    const float scale = IsDistanceTask(task._taskType) ? kMetresPerKm : 1;
    text += Format(" ({0}/{1})", Whole(task.Progress * scale), Whole(task.Target * scale));
  }
  return text;
}

// A row may show a finished task now and an unfinished one after the next list, so every property
// that depends on `done` is set in both cases. Setting it only for a finished task would leave old
// ticks, strokes or dimming behind.
void TaskUi::SetInfo(const Task& task) {
  root->SetActive(true);
  const bool done = task.IsCompleted();
  const std::string nameText = NameText(task);
  const std::string descriptionText =
      Term("DailyTasks/Description/" + std::to_string(static_cast<int32_t>(task._taskType)), task.Target).Text();
  const std::string rewardText = std::to_string(task.Reward);
  circle->SetActive(!done);
  tick->SetActive(done);
  coin->SetColor(done ? ui::Theme::kDisabledFace : kWhite);
  reward->SetText(done ? rewardText : TextConvector::GoldText(rewardText));
  name->SetText(done ? TextConvector::CrossedOutText(nameText) : TextConvector::RemoveCrossedOutText(nameText));
  description->SetText(done ? TextConvector::CrossedOutText(descriptionText)
                            : TextConvector::RemoveCrossedOutText(descriptionText));
  const float opacity = done ? kDone : 1;
  reward->SetOpacity(opacity);
  name->SetOpacity(opacity);
  description->SetOpacity(opacity);
  coin->SetOpacity(opacity);
}

DailyTasks& DailyTasks::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "DailyTasks", Term("DailyTasks/Title"), 680);
  auto& view = window.root.Hidden().Add<DailyTasks>();
  view._player = player;
  view._closeButton = window.close;

  const auto streak = ui::Inset(window, "Streak").AsColumn().Gap(8).Padding(12);
  const auto heading = ui::Row(streak, "Heading").Gap(8);
  ui::Text(heading, "Caption", Term("DailyTasks/Streak")).Bold().Grow();
  ui::Caption(heading, "RewardCaption", Term("DailyTasks/StreakReward")).Muted();
  view._streakReward = ui::Text(heading, "Reward").Bold();
  ui::Icon(heading, ui::CurrencySprite(ui::Currency::Money), 24);
  const auto days = ui::Row(streak, "Days").Gap(12);
  for (int day = 0; day < kDays; ++day) BuildDay(view, days, day);

  const auto list = ui::Column(window, "Tasks").Gap(8);
  for (int row = 0; row < kRows; ++row) BuildRow(view, list, row);
  view._empty = ui::EmptyState(list, "event_note", Term("DailyTasks/Empty"));
  playerUI.AddScreen(view);

  const auto open = ui::HudButton(playerUI.hud.menu, "DailyTasksButton", "task_alt");
  view._openButton = open;
  AddShortcut(*open, Key::J);
  // The window frees the cursor, which the open button's shortcut waits for: its own close button takes J.
  AddShortcut(*window.close, Key::J)._workWithCursorNoLoked = true;
  return view;
}

// Needs a player who has a controller, as it checks neither. Hide makes its own checks instead of
// calling this.
DailyTasksController& DailyTasks::Controller() const { return *_player->DailyTasksController; }

void DailyTasks::Initialize() {
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _openButton->OnClick.Subscribe(this, [this] { Show(); });
  Terms::OnLanguageChanged().Subscribe(this, [this] {
    if (IsActive()) UpdateInfo();
  });
}

void DailyTasks::Show() {
  // A second call while the window is open stops here, so one opening makes one subscription.
  if (IsActive()) return;
  DailyTasksController& controller = Controller();
  controller.OnTasksUpdated.Subscribe(this, &DailyTasks::UpdateInfo);
  // The list already held is shown at once. The answer to GetInfo comes later and redraws the
  // window through OnTasksUpdated, which is why the subscription is made before the request.
  UpdateInfo();
  controller.GetInfo();
  Popup::Show();
}

void DailyTasks::Hide() {
  // The player or the controller may be gone when the window closes; the popup itself must still
  // be hidden.
  if (_player && _player->DailyTasksController) _player->DailyTasksController->OnTasksUpdated.Unsubscribe(this);
  Popup::Hide();
}

void DailyTasks::UpdateInfo() {
  const DailyTasksController& controller = Controller();
  _streakReward->SetText(Format("+{0}", controller.StreackReward));
  // Every cell goes back to its circle first, so a streak that fell from 5 to 1 leaves one tick,
  // not five.
  for (Day& day : _days) day.Reset();
  // A streak or a list longer than the popup shows as much as it has room for.
  const int streak = std::clamp(controller.Streack, 0, static_cast<int>(_days.size()));
  for (int day = 0; day < streak; ++day) _days[static_cast<size_t>(day)].Complete();
  // All rows are hidden before the current tasks are shown, so a shorter list leaves no old rows
  // on screen.
  for (TaskUi& row : _tasks) row.root->SetActive(false);
  // With 6 rows, a list of 8 shows its first 6 tasks, and an empty list shows only the empty
  // state.
  const size_t shown = std::min(controller.Tasks.size(), _tasks.size());
  for (size_t index = 0; index < shown; ++index) _tasks[index].SetInfo(*controller.Tasks[index]);
  _empty->SetActive(shown == 0);
}

}  // namespace Velmora::DailyTasks
