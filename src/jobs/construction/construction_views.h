#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/construction/construction.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

// progress / target, where a target of nothing is already met; 0..1 is not enforced.
float ConstructionRatio(int progress, int target);
// "n%" of a factor, halves to even.
int ConstructionPercent(float factor);
// The whole project's completion, 0..100: the stages done and the current one's share, cut to a whole number.
int ConstructionOverallPercent(int stage, int stages, const ConstructionStage& progress,
                               const ConstructionStage& target);

// One kind of work of the current stage: its name with how far it is, a fill, what a job pays, and a button that
// starts the task at the site at hand.
class ConstructionTaskView : public Component {
 public:
  void SetFactor(float factor);
  void Redraw();

  // Authored.
  int _taskId = -1;  // index among the site's tasks; -1 for the investments, which no job does
  std::string _nameTerm;
  Color _progressColor;
  int _minPrice = 0, _maxPrice = 0;

  Ref<Player> _player;
  Ref<ui::Label> _name, _price;
  Ref<ui::Slider> _fill;
  Ref<ui::Button> _choose;

 private:
  void OnWake() override;
  void OnEnable() override;
  void Choose();

  float _factor = 0;
  std::string _colorHex;  // six hex digits
};

// The first page of the construction window: the stage in the title, a row for each kind of work and for the
// investments, and the resources view beside them.
class ConstructionTasksView : public Popup {
 public:
  void SetProgress(int stage, int stages, const ConstructionStage& progress, const ConstructionStage& target);
  void Redraw();

  Ref<Player> _player;
  Ref<ui::Label> _title;
  Ref<ui::Button> _close;
  // Builder, loader, dump truck and investments.
  std::array<Ref<ConstructionTaskView>, 4> _tasks;

 private:
  void OnWake() override;

  int _stage = 0, _stages = 0;
};

// A resource of the current stage: how much has come of how much is needed.
class ConstructionResourceView : public Component {
 public:
  void Set(int progress, int target);

  Ref<ui::Label> _count, _percent;
  Ref<ui::Slider> _fill;
};

class ConstructionResourcesView : public Popup {
 public:
  void Initialize() override;
  void SetInfo(int stage, int stages, const ConstructionStage& progress, const ConstructionStage& target);
  void Redraw();

  Ref<ui::Label> _title;
  std::array<Ref<ConstructionResourceView>, 4> _resources;  // wood, stones, boards, blocks

 private:
  int _stage = 0, _stages = 0;
};

// The project's completion where the site is: overall, of the work, of the resources, and the stage.
class ConstructionProgressView : public Component {
 public:
  Ref<Construction> construction;
  Ref<ui::Label> _overall, _work, _resources, _stageText;
  Ref<ui::Slider> _overallFill, _workFill, _resourcesFill;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void Redraw();
};

// A row of a top list.
class ConstructionTopEntryView : public Component {
 public:
  void Set(const ConstructionTopEntry& entry, bool isPlayer);

  Ref<ui::Label> _place, _name, _exp;
  Ref<ui::Image> _back;
};

// One of the two top lists, with the player's own row marked, or added at the end when the player is not in it.
class ConstructionTopView : public Popup {
 public:
  void Initialize() override;
  void SetEntries(const std::vector<ConstructionTopEntry>& entries);
  void SetPlayerEntry(const ConstructionTopEntry& entry);
  void Redraw();

  Ref<Player> _player;
  Ref<ui::Element> _rows;
  Ref<ui::Element> _empty;
  Ref<ui::Button> _back, _close;
  std::function<void()> onClose;

 private:
  std::vector<ConstructionTopEntry> _entries;
  ConstructionTopEntry _playerEntry;
};

// The window that the construction site's action button opens.
class ConstructionView : public Popup {
 public:
  static ConstructionView& Build(Player& player, Construction& construction);

  void Initialize() override;
  void Dispose() override;
  using Popup::Show;
  void Show() override;
  void Hide() override;
  // Any of its pages is open.
  bool IsOpen() const;

  Ref<Player> _player;
  Ref<Construction> _construction;
  Ref<ConstructionTasksView> _tasksView;
  Ref<ConstructionResourcesView> _resourcesView;
  Ref<ConstructionTopView> _investorsTopView, _workersTopView;
  Ref<ui::Button> _investorsTopButton, _workersTopButton;

 private:
  void OnStateChanged(int stage, int stages, const ConstructionStage& progress, const ConstructionStage& target);
  void OnTopChanged(ConstructionExpSource source, const std::vector<ConstructionTopEntry>& entries);
  void OnPlayerTopEntryChanged(ConstructionExpSource source, const ConstructionTopEntry& entry);
  ConstructionTopView& ViewOf(ConstructionExpSource source) const;
};

}  // namespace Velmora
