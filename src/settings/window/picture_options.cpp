/*
 * Builds the picture rows of the settings window and ties their controls to GameSettings. The
 * constructors lay out the controls; Initialize then shows the stored values silently, so that
 * filling a control does not count as a choice, and subscribes to changes. Graphics, FPS and
 * DayNightChanging also put the stored value into effect there, while Screenshot and Snowfall only
 * store what is chosen. Graphics also listens to OnGraphicChanged, so a preset set elsewhere
 * reaches its dropdown and the world.
 */
#include "settings/window/picture_options.h"

#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/scene/loop.h"
#include "settings/game_settings.h"
#include "settings/window/option_layout.h"
#include "world/graphic_presets.h"
#include "world/scenery/day_night_cycle.h"
#include "world/world.h"

namespace Velmora::ui::Options {
namespace {

GameSettings& Settings() { return GameSettings::Instance(); }

constexpr std::chrono::seconds kWatchedAfterChange{5};
constexpr double kAutomaticStepBudgetMs = 20;  // of a frame's drawing, for the shaders of the automatic preset's step

}  // namespace

Graphics::Graphics(Image& row, Ref<World> world) : SettingOption(row), _world(world) {
  const Node line = Line(row, "Graphics", "landscape");
  _graphicsAutoToggle = SwitchToggle(line, "Auto", Term("Settings/Auto"));
  // The entries follow the order of GraphicType, because the index is cast to it and back: entry 3
  // is Low in both.
  _graphicsTypeDropdown = Select(line, "Preset",
                                 Choices({"Worst", "VeryBad", "Bad", "Low", "Medium", "Normal", "Good", "VeryGood",
                                          "Excellent", "Super", "Maximum"}))
                              .Width(kSelectWidth);
}

void Graphics::Initialize() {
  _graphicsAutoToggle->SetOnSilently(Settings().AutoGraphic());
  _graphicsAutoToggle->OnChanged.Subscribe(this, &Graphics::SetAutoGraphic);
  _graphicsTypeDropdown->SetInteractable(!Settings().AutoGraphic());
  // This only stores the preset. The setter raises OnGraphicChanged, and the handler below applies
  // it.
  _graphicsTypeDropdown->OnChanged.Subscribe(this, [](int value) { Settings().SetGraphic(GraphicType{value}); });
  Settings().OnGraphicChanged.Subscribe(this, [this] {
    ChangeGraphic();
    // Once everything has followed the change, the shaders of the preset's shadows, water and smoothing are built
    // behind the frame that shows it. The automatic preset steps in the middle of play, so its builds are spread
    // over the frames after the step.
    Render::PrepareNextFrame(Settings().AutoGraphic() ? std::optional(kAutomaticStepBudgetMs) : std::nullopt);
    const auto now = std::chrono::steady_clock::now();
    // A change during a watch starts it anew, so a run of quick changes gives a single report,
    // once 5 seconds have passed since the last.
    _frameWatch = FrameWatch{now + kWatchedAfterChange, now};
  });
  Loop::On(Phase::Present).Subscribe(this, &Graphics::WatchFrame);
  // The stored preset raises no event, so it is applied directly, without the shader preparation
  // and the frame watch that a change gets.
  ChangeGraphic();
}

// The settings and the loop exist apart from this row, so its handlers are taken off both.
void Graphics::Dispose() {
  Settings().OnGraphicChanged.Unsubscribe(this);
  Loop::On(Phase::Present).Unsubscribe(this);
}

// Measures the time between calls, the first from the end of the change's handler. With calls 16
// and 70 ms after it, the longest frame is 54 ms. The call that reaches the end of the watch is
// still counted before the report.
void Graphics::WatchFrame() {
  if (!_frameWatch) return;
  const auto now = std::chrono::steady_clock::now();
  const double frameMs = std::chrono::duration<double, std::milli>(now - _frameWatch->last).count();
  _frameWatch->longestMs = std::max(_frameWatch->longestMs, frameMs);
  _frameWatch->last = now;
  if (now < _frameWatch->until) return;
  Log::Info("The longest frame in the {} s after the graphics preset changed to {} took {:.0f} ms",
            kWatchedAfterChange.count(), static_cast<int>(Settings().GetGraphicType()), _frameWatch->longestMs);
  _frameWatch.reset();
}

void Graphics::SetAutoGraphic(bool isAuto) {
  Settings().SetAutoGraphic(isAuto);
  // Under the automatic level the dropdown goes on showing the preset in force, but the player
  // cannot pick one.
  _graphicsTypeDropdown->SetInteractable(!isAuto);
}

void Graphics::ChangeGraphic() {
  // Must be silent: a reported change would store the preset again, and the event raised by that
  // would lead back here.
  _graphicsTypeDropdown->SetValueSilently(static_cast<int>(Settings().GetGraphicType()));
  SetGraphicSettings(Settings().GetGraphicType(), *_world);
}

FPS::FPS(Image& row) : SettingOption(row) {
  _fpsDropdown =
      Select(Line(row, "FrameLimit", "speed"), "Limit", {"30", "60", Term("Settings/Unlimited")}).Width(kSelectWidth);
}

void FPS::Initialize() {
  _fpsDropdown->SetValueSilently(static_cast<int>(Settings().GetFPSLimit()));
  _fpsDropdown->OnChanged.Subscribe(this, &ChangeTargetFPS);
  // Applies the stored limit at once by the path a choice takes, which also stores the same value
  // again.
  ChangeTargetFPS(_fpsDropdown->Value());
}

void FPS::ChangeTargetFPS(int value) {
  // Indexed by FPSLimit, in the order of the dropdown's entries: 1 gives 60, and 2, Unlimited,
  // gives -1. A new limit needs a place in all three.
  constexpr std::array kFrameRates = {30, 60, -1};
  Settings().SetFPSLimit(FPSLimit{value});
  Loop::SetFrameLimit(kFrameRates[value]);
}

DayNightChanging::DayNightChanging(Image& row, Ref<DayNightCycle> dayNightCycle)
    : SettingOption(row), _dayNightCycle(dayNightCycle) {
  const Node line = Line(row, "DayNight", "brightness_4");
  _activatedToggel = SwitchToggle(line, "Auto", Term("Settings/Auto"));
  _alwaysDropdown = Select(line, "Always", Choices({"AlwaysDay", "AlwaysNight"})).Width(kSelectWidth);
}

void DayNightChanging::Initialize() {
  const DayNightCycleMode mode = Settings().DayNightMode();
  // With Auto stored the dropdown shows the day, since the mode does not record which side was
  // chosen before.
  _alwaysDropdown->SetValueSilently(mode == DayNightCycleMode::Night ? 1 : 0);
  _alwaysDropdown->OnChanged.Subscribe(this, &DayNightChanging::ChangeDayNight);
  _activatedToggel->SetOnSilently(mode == DayNightCycleMode::Auto);
  _activatedToggel->OnChanged.Subscribe(this, &DayNightChanging::ChangeDayNight);
  // Both controls have to be filled by now, because ChangeDayNight reads the mode from them and
  // not from the settings.
  ChangeDayNight();
}

void DayNightChanging::ChangeDayNight() {
  const bool isAuto = _activatedToggel->IsOn();
  // The dropdown has no entry for Auto, so its index is one less than the mode: 0 becomes Day,
  // which is 1, and 1 becomes Night, which is 2.
  const DayNightCycleMode mode = isAuto ? DayNightCycleMode::Auto : DayNightCycleMode{_alwaysDropdown->Value() + 1};
  _alwaysDropdown->SetInteractable(!isAuto);
  Settings().SetDayNightMode(mode);
  _dayNightCycle->SetMode(mode);
}

Screenshot::Screenshot(Image& row) : SettingOption(row) {
  _activatedToggle = SwitchToggle(Line(row, "Screenshots", "photo_camera"), "Activated");
  const Node panel = Column(row, "Panel").Gap(0).Padding({Theme::kIconSize + Theme::kGap, 0, 0, 0});
  _panel = panel;
  _interfaceToggle = SwitchToggle(Line(panel, "ScreenshotInterface"), "Interface");
  _nicksToggle = SwitchToggle(Line(panel, "ScreenshotNicknames"), "Nicknames");
  const Node resolution = Line(panel, "ScreenshotResolution");
  _resolutionText = Text(resolution, "Factor").Bold();
  _resolutionSlider =
      RangeSlider(resolution, "Resolution", 1, GameSettings::kLargestScreenshotResolution, true).Width(kSelectWidth);
}

void Screenshot::Initialize() {
  _activatedToggle->OnChanged.Subscribe(this, [this](bool isOn) {
    Settings().SetScreenshotActivated(isOn);
    ShowValues();
  });
  _interfaceToggle->OnChanged.Subscribe(this, [](bool isOn) { Settings().SetScreenshotInterface(isOn); });
  _nicksToggle->OnChanged.Subscribe(this, [](bool isOn) { Settings().SetScreenshotNicknames(isOn); });
  _resolutionSlider->OnChanged.Subscribe(this, [this](float value) {
    Settings().SetScreenshotResolution(static_cast<int>(value));
    ShowValues();
  });
  ShowValues();
}

// Refills the controls from the settings, so that they show what is stored. The toggles and the
// slider are set silently, or the handlers that call this would be called again. The panel with
// the finer options shows only while the button is activated.
void Screenshot::ShowValues() {
  _activatedToggle->SetOnSilently(Settings().ScreenshotActivated());
  _panel->SetActive(Settings().ScreenshotActivated());
  _interfaceToggle->SetOnSilently(Settings().ScreenshotInterface());
  _nicksToggle->SetOnSilently(Settings().ScreenshotNicknames());
  _resolutionSlider->SetValueSilently(static_cast<float>(Settings().ScreenshotResolution()));
  _resolutionText->SetText(Format("x{0}", Settings().ScreenshotResolution()));
}

Snowfall::Snowfall(Image& row) : SettingOption(row) {
  _enabledDropdown = Select(Line(row, "Snowfall", "ac_unit"), "Enabled", Choices({"On", "Off"})).Width(kSelectWidth);
}

void Snowfall::Initialize() {
  // On is entry 0 and Off entry 1, the reverse of a flag's numbers, so the handler tests for index
  // 0.
  _enabledDropdown->SetValueSilently(Settings().SnowfallEnabled() ? 0 : 1);
  _enabledDropdown->OnChanged.Subscribe(this, [](int index) { Settings().ChangeSnowfallEnabled(index == 0); });
}

}  // namespace Velmora::ui::Options
