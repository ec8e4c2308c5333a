#pragma once

#include <vector>

#include "engine/services/terms.h"
#include "settings/mobile_controller.h"
#include "settings/window/setting_option.h"

namespace Velmora::ui::Options {

// The rows of the settings window for sound, controls and language.

// Of all sound; FocusSoundController picks it up.
class Volume : public SettingOption {
 public:
  explicit Volume(Image& row);
  void Initialize() override;

 private:
  Ref<Slider> _volumeSlider;
};

// How fast the camera turns.
class CameraSensitivity : public SettingOption {
 public:
  explicit CameraSensitivity(Image& row);
  void Initialize() override;

 private:
  static void ChangeSensitivity(float slider);

  Ref<Slider> _sensitivitySlider;
};

// How fast a car's steering answers.
class ControlSensitivity : public SettingOption {
 public:
  explicit ControlSensitivity(Image& row);
  void Initialize() override;

 private:
  static void ChangeSensitivity(float slider);

  Ref<Slider> _sensitivitySlider;
};

// Which controls steer a car on the screen.
class CarControls : public SettingOption {
 public:
  explicit CarControls(Image& row);
  void Initialize() override;
  void Dispose() override;

 private:
  static void ChangeControl(MobileController mode);

  std::vector<Ref<Toggle>> _toggles;  // by MobileController
};

// Of the interface.
class Language : public SettingOption {
 public:
  explicit Language(Image& row);
  void Initialize() override;

 private:
  static void ChangeLanguage(LanguageType language);

  std::vector<Ref<Toggle>> _toggles;  // by LanguageType
};

}  // namespace Velmora::ui::Options
