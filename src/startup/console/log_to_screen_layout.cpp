/*
 * Builds the console's elements and connects them to the handlers of LogToScreen. One root carries
 * two canvases, one for the tap target and one for the statistics, the open button and the log
 * panel. Parts that change later are kept in the console's fields, but the labels of the figures
 * go to Core, whose OnFrame writes them. The statistics, the open button and the panel start
 * hidden: ShowLogButton reveals the first two, and the open button leads to ShowPanel.
 */
#include "engine/ui/kit.h"
#include "startup/console/log_to_screen.h"
#include "startup/core.h"

namespace Velmora {

LogToScreen& LogToScreen::Build(Core& core) {
  Object& root = Object::Create("LogConsole");
  LogToScreen& console = root.Add<LogToScreen>();
  // Read once here, so the core must already have its network; ShowPanel uses it to tell
  // administrators apart.
  console._network = core.network;

  // Under the HUD and every window, so that it never takes a tap that is meant for them.
  const auto tapCanvas = ui::ScreenCanvas(root, "CanvasButtonLog", ui::Order::kHud - 1);
  ui::Stack(tapCanvas, "HiddenButton")
      .At(ui::Anchor::kTop, {-150, 0})
      .Size(96, ui::Theme::kLeastTouchSize)
      ->Pointer()
      .OnClick.Subscribe(&console, &LogToScreen::ShowLogButton);

  const auto canvas = ui::ScreenCanvas(root, "Console", ui::Order::kConsole);
  console.BuildStatistics(*canvas, core);
  console.BuildPanel(*canvas);
  return console;
}

void LogToScreen::BuildStatistics(ui::Element& canvas, Core& core) {
  const auto row = ui::Row(canvas, "Tools").At(ui::Anchor::kTop, {0, -52});
  const auto figures = ui::HudPill(row, "Statistics").Gap(6).Hidden();
  // Adds a number with its unit behind it and returns only the number, for the caller to keep. It
  // holds the pill by reference, so it must not outlive this method.
  const auto figure = [&figures](const char* name, const char* unit) {
    const auto value = ui::Text(figures, name).Bold().MinWidth(36).Right();
    ui::Caption(figures, "Unit", unit);
    return value;
  };
  ui::Icon(figures, "network_check");
  // The units are fixed texts, so a change to what Core::OnFrame writes into these labels needs a
  // matching change here.
  core.textPing = figure("Ping", "ms");
  ui::Icon(figures, "arrow_upward");
  core.textSend = figure("Writes", "/s");
  core.textSendLng = figure("Sent", "kB/s");
  ui::Icon(figures, "arrow_downward");
  core.textRcv = figure("Reads", "/s");
  core.textRcvLng = figure("Received", "kB/s");
  // IsPingShown asks whether this pill is active, and Core::OnFrame leaves the labels alone until
  // it is.
  _canvasPing = figures;

  const auto open = ui::HudButton(row, "OpenLog", "bug_report", 48).Hidden();
  open->OnClick.Subscribe(this, &LogToScreen::ShowPanel);
  _logButton = open;
}

void LogToScreen::BuildPanel(ui::Element& canvas) {
  const auto panel = ui::Shape(canvas, "Panel", ui::Theme::kNight).Dark().BlockPointer().Hidden();
  _panel = panel.AsColumn().Padding(ui::Theme::kPadding).Gap(ui::Theme::kGap);

  const auto header = ui::Row(panel, "Header");
  ui::Title(header, Term("Console/Title")).Grow();
  _changeStrButtonLeft = ui::IconButton(header, "Previous", "chevron_left");
  // Wrapped in a lambda because ChangeStr needs a step, which is bound here.
  _changeStrButtonLeft->OnClick.Subscribe(this, [this] { ChangeStr(-1); });
  _pageNumber = ui::Text(header, "Page").Center().MinWidth(72);
  _changeStrButtonRight = ui::IconButton(header, "Next", "chevron_right");
  _changeStrButtonRight->OnClick.Subscribe(this, [this] { ChangeStr(1); });
  ui::IconButton(header, "Close", "close")->OnClick.Subscribe(this, &LogToScreen::HidePanel);

  const auto scroll = ui::Scroll(panel, "Scroll");
  _scroll = scroll.view;
  _logText = ui::Text(scroll, "Log").FontSize(ui::Theme::kCaptionSize).Top();
  _logText->EditTextStyle().mayBeCut = true;
  _logText->EditTextStyle().leastScale = 1;

  const auto switches = ui::Row(panel, "Switches");
  // The whole row is kept, so that ShowPanel can hide all the switches with one call.
  _panelButtonsAdmin = switches;
  // Each name serves both as the element's name and as the end of its term, so "Region" is
  // labelled by "Console/Region" and a new switch needs a term too. The actions are static
  // methods, which is why plain function pointers are enough.
  const std::pair<std::string, void (*)()> kSwitches[] = {{"TestServer", &TestServer},
                                                          {"Region", &SetIsNoRussianDeviceTest},
                                                          {"Monitor", &ShowFPS},
                                                          {"ClearQuest", &Admin_ClearPrefsQuestStart},
                                                          {"ClearAll", &Admin_ClearPrefsAll}};
  for (const auto& [name, action] : kSwitches) {
    ui::SecondaryButton(switches, name, Term("Console/" + name)).Grow()->OnClick.Subscribe(this, action);
  }
}

}  // namespace Velmora
