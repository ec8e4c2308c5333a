/*
 * Turns the construction project's state and top lists into texts, fills and rows. The window
 * listens to the project and hands each new state to the tasks and resources views, and each top
 * list to the view for its source, while the progress panel listens to the project directly. The
 * tasks and resources views keep the last stage they were given, so that a change of language can
 * redraw their titles without a new state. Ratios are not capped when they are worked out: a
 * percentage in a text may pass 100, and the fills are clamped where they are set.
 */
#include "jobs/construction/construction_views.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

float ConstructionRatio(int progress, int target) {
  if (target <= 0) return 1;
  // Dividing as double keeps the fraction that integer division would drop: 12 of 40 gives 0.3,
  // not 0. Too much delivered gives more than 1, as 50 of 40 gives 1.25.
  return static_cast<float>(static_cast<double>(progress) / target);
}

// Not capped, so 1.25 gives 125. A half goes to the even neighbour: 0.125 is 12.5 and gives 12,
// while 0.375 is 37.5 and gives 38.
int ConstructionPercent(float factor) { return RoundToInt(static_cast<double>(factor) * 100); }

int ConstructionOverallPercent(int stage, int stages, const ConstructionStage& progress,
                               const ConstructionStage& target) {
  if (stages <= 0) return 0;
  // Clamped so that a surplus in this stage cannot count towards the next one. A stage with a
  // target of nothing counts as wholly done.
  const float stageShare = std::clamp(ConstructionRatio(progress.GetSum(), target.GetSum()), 0.0f, 1.0f);
  // The stage counts from 0, so it equals the number of stages done. Stage 1 of 4, half finished,
  // is 1.5 / 4, or 37.5, and gives 37.
  return FloorToInt((static_cast<double>(stageShare) + stage) / stages * 100);
}

namespace {

std::string StageTitle(const std::string& first, int stage, int stages) {
  // The stage counts from 0 but is shown from 1, so stage 0 of 5 reads "1 - 5". It is widened
  // before the addition, which therefore cannot overflow an int.
  const FormatArgument values[] = {first, Translate("Construction/Stage"), int64_t{stage} + 1, stages};
  return FormatList("{0} ({1} {2} - {3})", values);
}

std::string HexOf(Color color) {
  // The clamp keeps each channel to two digits, as the six-digit colour tag needs: 1.2 would be
  // 306, or "132" in hex, and becomes "FF". Alpha is left out.
  const auto channel = [](float value) { return std::clamp(RoundToInt(value * 255), 0, 255); };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

// A task row.

void ConstructionTaskView::OnWake() {
  // Must come before the Redraw below, which puts it into the name's colour tag. It is worked out
  // only here, so a later change of _progressColor does not reach the text.
  _colorHex = HexOf(_progressColor);
  Terms::OnLanguageChanged().Subscribe(this, &ConstructionTaskView::Redraw);
  if (_choose) _choose->OnClick.Subscribe(this, &ConstructionTaskView::Choose);
  // One figure when the pay is fixed, a range otherwise.
  _price->SetText(_minPrice == _maxPrice
                      ? FormatNumber(_minPrice, "n0")
                      : fmt::format("{}-{}", FormatNumber(_minPrice, "n0"), FormatNumber(_maxPrice, "n0")));
  Redraw();
}

// Only a site that has the task offers it: the office in town shows the project, the site on the mountain gives work.
void ConstructionTaskView::OnEnable() {
  if (!_choose) return;
  const Ref<PlayerWorks> works = _player->Find<PlayerWorks>();
  // The answer is taken when the row is enabled, not on the project's events. A player who is
  // already at work cannot choose a task.
  _choose->SetInteractable(works && works->work && works->work->Task(_taskId) && !_player->isWork);
}

void ConstructionTaskView::SetFactor(float factor) {
  _factor = factor;
  Redraw();
}

void ConstructionTaskView::Redraw() {
  const FormatArgument values[] = {Translate(_nameTerm), _colorHex, ConstructionPercent(_factor)};
  // The tag opens after the name, so it tints only the percentage, and it runs to the end of the
  // text.
  _name->SetText(FormatList("{0} <color=#{1}>({2}%)", values));
  // The text above shows a surplus, the bar cannot: 1.25 reads 125% beside a full bar.
  _fill->SetValue(std::clamp(_factor, 0.0f, 1.0f));
}

void ConstructionTaskView::Choose() {
  // Looked up at the click; without PlayerWorks the click does nothing.
  if (const Ref<PlayerWorks> works = _player->Find<PlayerWorks>()) works->GetWork(_taskId);
}

// The tasks view.

void ConstructionTasksView::OnWake() { Terms::OnLanguageChanged().Subscribe(this, &ConstructionTasksView::Redraw); }

void ConstructionTasksView::SetProgress(int stage, int stages, const ConstructionStage& progress,
                                        const ConstructionStage& target) {
  // Kept for Redraw, which also runs on a change of language, when no stage is passed in.
  _stage = stage;
  _stages = stages;
  // The slots are in the order that ConstructionView::Build fills them. The first three compare
  // work points; the last compares the resources taken together.
  _tasks[0]->SetFactor(ConstructionRatio(progress.BuilderExp, target.BuilderExp));
  _tasks[1]->SetFactor(ConstructionRatio(progress.LoaderExp, target.LoaderExp));
  _tasks[2]->SetFactor(ConstructionRatio(progress.DumpTruckExp, target.DumpTruckExp));
  _tasks[3]->SetFactor(ConstructionRatio(progress.GetResourcesSum(), target.GetResourcesSum()));
  Redraw();
}

void ConstructionTasksView::Redraw() {
  _title->SetText(StageTitle(Translate("Construction/Construction"), _stage, _stages));
}

// The resources view.

void ConstructionResourceView::Set(int progress, int target) {
  const float ratio = ConstructionRatio(progress, target);
  _count->SetText(FormatNumber(progress, "n0") + " / " + FormatNumber(target, "n0"));
  // Unrounded, but worked out as hundredths first, so that a whole share reads whole: 12 of 40 is 30, not 30.000002.
  const float percent = target <= 0 ? 100 : static_cast<float>(static_cast<double>(progress) * 100 / target);
  // Fractions stay visible here, unlike in the task rows: 1 of 8 reads 12.5%, where
  // ConstructionPercent would give 12.
  _percent->SetText(FormatArgument(percent).Write("", Culture::Current()) + "%");
  _fill->SetValue(std::clamp(ratio, 0.0f, 1.0f));
}

void ConstructionResourcesView::Initialize() {
  Terms::OnLanguageChanged().Subscribe(this, &ConstructionResourcesView::Redraw);
  Redraw();
}

void ConstructionResourcesView::SetInfo(int stage, int stages, const ConstructionStage& progress,
                                        const ConstructionStage& target) {
  _stage = stage;
  _stages = stages;
  for (int type = 0; type < 4; ++type) {
    // The index is the ResourceType itself, so the order of the slots must follow that enum.
    _resources[type]->Set(progress.GetResource(ResourceType{type}), target.GetResource(ResourceType{type}));
  }
  Redraw();
}

void ConstructionResourcesView::Redraw() {
  _title->SetText(StageTitle(Translate("Market/Resources"), _stage, _stages));
}

// The progress panel.

void ConstructionProgressView::OnWake() {
  // The project must be assigned before the panel wakes: it is used here untested, and the first
  // Redraw reads it at once.
  construction->StateChanged.Subscribe(this, &ConstructionProgressView::Redraw);
  Terms::OnLanguageChanged().Subscribe(this, &ConstructionProgressView::Redraw);
  Redraw();
}

void ConstructionProgressView::OnDestroy() {
  // The project may be gone before the panel, and then there is nothing to unsubscribe from.
  if (construction) construction->StateChanged.Unsubscribe(this);
  Terms::OnLanguageChanged().Unsubscribe(this);
}

void ConstructionProgressView::Redraw() {
  const Construction& project = *construction;
  const int overall = ConstructionOverallPercent(project._stage, project._stages, project._progress, project._target);
  _overall->SetText(std::to_string(overall) + "%");
  // Taken from the whole percentage, so that bar and text agree: 37% fills 0.37.
  _overallFill->SetValue(static_cast<float>(overall) / 100);
  const float work = ConstructionRatio(project._progress.GetWorkSum(), project._target.GetWorkSum());
  // Cut, not rounded, so that unfinished work does not read as 100%: 249 of 250 is 99.6 and shows
  // 99 here, while a task row would round it to 100.
  _work->SetText(std::to_string(FloorToInt(static_cast<double>(work) * 100)) + "%");
  _workFill->SetValue(std::clamp(work, 0.0f, 1.0f));
  const float resources = ConstructionRatio(project._progress.GetResourcesSum(), project._target.GetResourcesSum());
  _resources->SetText(std::to_string(FloorToInt(static_cast<double>(resources) * 100)) + "%");
  _resourcesFill->SetValue(std::clamp(resources, 0.0f, 1.0f));
  _stageText->SetText(Term("Construction/StageProgress", int64_t{project._stage} + 1, project._stages));
}

// The top lists.

void ConstructionTopEntryView::Set(const ConstructionTopEntry& entry, bool isPlayer) {
  _place->SetText(std::to_string(entry.Place));
  _name->SetText(Literal(entry.Name));
  _exp->SetText(FormatNumber(entry.Exp, "n0"));
  _back->SetColor(isPlayer ? ui::Theme::kAccentSoft : ui::Theme::kInset);
}

// onClose is read at the click, so it may be set before or after this; while it is empty, the
// close button does nothing.
void ConstructionTopView::Initialize() {
  _back->OnClick.Subscribe(this, [this] { Back(); });
  _close->OnClick.Subscribe(this, [this] {
    if (onClose) onClose();
  });
}

void ConstructionTopView::SetEntries(const std::vector<ConstructionTopEntry>& entries) {
  // The list and the player's own entry come separately and in either order, so each is kept and
  // each redraws the whole list.
  _entries = entries;
  Redraw();
}

void ConstructionTopView::SetPlayerEntry(const ConstructionTopEntry& entry) {
  _playerEntry = entry;
  Redraw();
}

void ConstructionTopView::Redraw() {
  Object& rows = _rows->GetObject();
  // What is destroyed goes at the end of the frame: hidden now, so that it neither shows nor counts.
  for (Object* child : rows.Children()) {
    child->SetActive(false);
    Destroy(*child);
  }
  // Numbers the row objects and, at the end, decides whether the empty state shows.
  int count = 0;
  const auto addRow = [&](const ConstructionTopEntry& entry, bool isPlayer) {
    const auto row = ui::Inset(_rows, "Row" + std::to_string(count++)).AsRow().Gap(12).Padding(14, 8);
    auto& view = row.GetObject().Add<ConstructionTopEntryView>();
    view._back = row;
    view._place = ui::Heading(row, "Place").Width(56);
    view._name = ui::Text(row, "Name").Grow().Ellipsis();
    view._exp = ui::Heading(row, "Exp");
    view.Set(entry, isPlayer);
  };
  bool playerListed = false;
  for (const ConstructionTopEntry& entry : _entries) {
    // The player is recognised by place, not by name, so places must be unique within a list.
    const bool isPlayer = entry.Place == _playerEntry.Place;
    playerListed = playerListed || isPlayer;
    addRow(entry, isPlayer);
  }
  // With places 1 to 10 listed, a player at place 57 with 300 points becomes an eleventh, marked
  // row; with no points nothing is added.
  if (!playerListed && _playerEntry.Exp > 0) addRow(_playerEntry, true);
  _empty->GetObject().SetActive(count == 0);
}

// The window.

void ConstructionView::Initialize() {
  _construction->StateChanged.Subscribe(this, &ConstructionView::OnStateChanged);
  _construction->TopChanged.Subscribe(this, &ConstructionView::OnTopChanged);
  _construction->PlayerTopEntryChanged.Subscribe(this, &ConstructionView::OnPlayerTopEntryChanged);
  for (ConstructionTopView* view : {&*_investorsTopView, &*_workersTopView}) {
    // Draws both lists once with no data, so that they start in the empty state.
    view->SetPlayerEntry({});
    // The close buttons of the lists and of the tasks page end in the same PlayerWorks call
    // instead of hiding their own page.
    view->onClose = [this] { _player->Find<PlayerWorks>()->CloseWorkWindow(); };
  }
  _investorsTopButton->OnClick.Subscribe(this, [this] {
    // The list opens at once with what it last held, and entries that arrive through TopChanged
    // then redraw it.
    _investorsTopView->Show(*_tasksView);
    _construction->RequestInvestorsTop();
  });
  _workersTopButton->OnClick.Subscribe(this, [this] {
    _workersTopView->Show(*_tasksView);
    _construction->RequestWorkersTop();
  });
  _tasksView->_close->OnClick.Subscribe(this, [this] { _player->Find<PlayerWorks>()->CloseWorkWindow(); });
  // These three connect their events in Initialize, whereas the tasks view does so in OnWake.
  _resourcesView->Initialize();
  _investorsTopView->Initialize();
  _workersTopView->Initialize();
}

void ConstructionView::Dispose() {
  if (_construction) {
    _construction->StateChanged.Unsubscribe(this);
    _construction->TopChanged.Unsubscribe(this);
    _construction->PlayerTopEntryChanged.Unsubscribe(this);
  }
  _investorsTopButton->OnClick.Unsubscribe(this);
  _workersTopButton->OnClick.Unsubscribe(this);
}

void ConstructionView::Show() {
  // The lists go first, so that the window opens on the tasks page whichever page was open last.
  _investorsTopView->Hide();
  _workersTopView->Hide();
  _tasksView->Show();
  // Catches up with a state that came before Initialize subscribed. With no state yet, the pages
  // keep what they show until StateChanged.
  if (_construction->HasState) {
    OnStateChanged(_construction->_stage, _construction->_stages, _construction->_progress, _construction->_target);
  }
}

void ConstructionView::Hide() {
  _investorsTopView->Hide();
  _workersTopView->Hide();
  _tasksView->Hide();
}

bool ConstructionView::IsOpen() const {
  return _tasksView->IsActive() || _investorsTopView->IsActive() || _workersTopView->IsActive();
}

void ConstructionView::OnStateChanged(int stage, int stages, const ConstructionStage& progress,
                                      const ConstructionStage& target) {
  _tasksView->SetProgress(stage, stages, progress, target);
  _resourcesView->SetInfo(stage, stages, progress, target);
}

ConstructionTopView& ConstructionView::ViewOf(ConstructionExpSource source) const {
  // Any source other than Investments goes to the workers' list.
  return source == ConstructionExpSource::Investments ? *_investorsTopView : *_workersTopView;
}

void ConstructionView::OnTopChanged(ConstructionExpSource source, const std::vector<ConstructionTopEntry>& entries) {
  ViewOf(source).SetEntries(entries);
}

void ConstructionView::OnPlayerTopEntryChanged(ConstructionExpSource source, const ConstructionTopEntry& entry) {
  ViewOf(source).SetPlayerEntry(entry);
}

}  // namespace Velmora
