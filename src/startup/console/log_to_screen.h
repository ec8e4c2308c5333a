#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "startup/console/log_pages.h"

namespace Velmora {

class Core;
class Network;

// A hidden console for testers, opened by tapping the top edge, left of the middle, fifteen times. It shows the log
// and the network statistics, and gives administrators a few switches.
class LogToScreen : public Component {
 public:
  // As a root of the scene that is being built. It gives the core object the labels of its statistics.
  static LogToScreen& Build(Core& core);

  bool IsPingShown() const { return _canvasPing->IsActive(); }

  // One tap on the hidden button.
  void ShowLogButton();
  void ShowPanel();
  void HidePanel();
  // Turns that many pages.
  void ChangeStr(int num);

  // These two flip a stored switch and quit.
  static void TestServer();
  static void SetIsNoRussianDeviceTest();
  static void ShowFPS();
  static void Admin_ClearPrefsQuestStart();
  static void Admin_ClearPrefsAll();

  static void HandleLog(const LogEntry& entry) { listLogs.push_back(entry); }

 private:
  void BuildPanel(ui::Element& canvas);
  void BuildStatistics(ui::Element& canvas, Core& core);

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void ShowPage();

  // Of the whole process, so that a console made by a restart still has what led to it.
  static inline std::vector<LogEntry> listLogs;
  static inline size_t lastIdLogList_showLog = 0;  // how many of them a console has shown

  Ref<Network> _network;
  Ref<Object> _logButton;
  Ref<Object> _canvasPing;
  Ref<Object> _panel;
  Ref<Object> _panelButtonsAdmin;
  Ref<ui::ScrollView> _scroll;
  Ref<ui::Label> _logText;
  Ref<ui::Label> _pageNumber;
  Ref<ui::Button> _changeStrButtonLeft;
  Ref<ui::Button> _changeStrButtonRight;
  int _countButton = 0;
  LogPages _pages;
  std::optional<int> _currentStr;  // the page shown; none before the first opening, which shows the last
};

}  // namespace Velmora
