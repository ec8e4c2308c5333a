#pragma once

#include <chrono>
#include <optional>

#include "settings/window/setting_option.h"

namespace Velmora {

class DayNightCycle;
class World;

// The rows of the settings window that decide what the player sees.
namespace ui::Options {

// The preset, chosen by the player or by the automatic level.
class Graphics : public SettingOption {
 public:
  Graphics(Image& row, Ref<World> world);
  void Initialize() override;
  void Dispose() override;

 private:
  // After a change, the longest of the frames of the next seconds goes to the log, on the machine's clock: what the
  // change cost as the player felt it.
  struct FrameWatch {
    std::chrono::steady_clock::time_point until, last;
    double longestMs = 0;
  };

  void SetAutoGraphic(bool isAuto);
  void ChangeGraphic();
  void WatchFrame();

  Ref<World> _world;
  std::optional<FrameWatch> _frameWatch;
  Ref<Toggle> _graphicsAutoToggle;
  Ref<Dropdown> _graphicsTypeDropdown;
};

// The frame limit.
class FPS : public SettingOption {
 public:
  explicit FPS(Image& row);
  void Initialize() override;

 private:
  static void ChangeTargetFPS(int value);

  Ref<Dropdown> _fpsDropdown;
};

// Whether day and night follow the clock, and which of them stays if not.
class DayNightChanging : public SettingOption {
 public:
  DayNightChanging(Image& row, Ref<DayNightCycle> dayNightCycle);
  void Initialize() override;

 private:
  void ChangeDayNight();

  Ref<DayNightCycle> _dayNightCycle;
  Ref<Toggle> _activatedToggel;
  Ref<Dropdown> _alwaysDropdown;
};

// The HUD's screenshot button, and what its pictures hold.
class Screenshot : public SettingOption {
 public:
  explicit Screenshot(Image& row);
  void Initialize() override;

 private:
  void ShowValues();

  Ref<Toggle> _activatedToggle;
  Ref<Element> _panel;
  Ref<Toggle> _interfaceToggle;
  Ref<Toggle> _nicksToggle;
  Ref<Slider> _resolutionSlider;
  Ref<Label> _resolutionText;
};

// Whether it snows in winter.
class Snowfall : public SettingOption {
 public:
  explicit Snowfall(Image& row);
  void Initialize() override;

 private:
  Ref<Dropdown> _enabledDropdown;
};

}  // namespace ui::Options

}  // namespace Velmora
