#pragma once

#include "engine/core/event.h"
#include "engine/services/terms.h"
#include "settings/mobile_controller.h"
#include "settings/setting_types.h"

namespace Velmora {

// The player's settings, for the whole process. Each setter stores its value at once; putting a value into effect is
// the settings window's work.
class GameSettings {
 public:
  static constexpr int kLargestScreenshotResolution = 3;

  static GameSettings& Instance();
  // Loads every value. One that is stored outside its range reads as its default.
  GameSettings();

  bool AutoGraphic() const { return _autoGraphic; }
  GraphicType GetGraphicType() const { return _graphicType; }
  FPSLimit GetFPSLimit() const { return _fpsLimit; }
  float SoundVolume() const { return _soundVolume; }
  // The sliders run from 0 to 1. The values are multipliers, and 0 until the settings window has derived them.
  float CameraSensitivitySlider() const { return _cameraSensitivitySlider; }
  float CameraSensitivityValue() const { return _cameraSensitivityValue; }
  float ControlSensitivitySlider() const { return _controlSensitivitySlider; }
  float ControlSensitivityValue() const { return _controlSensitivityValue; }
  bool ScreenshotActivated() const { return _screenshotActivated; }
  bool ScreenshotInterface() const { return _screenshotInterface; }
  bool ScreenshotNicknames() const { return _screenshotNicknames; }
  // How many times larger than the screen a screenshot is.
  int ScreenshotResolution() const { return _screenshotResolution; }
  MobileController CarControl() const { return _carControl; }
  LanguageType Language() const { return _language; }
  int Server() const { return _server; }
  DayNightCycleMode DayNightMode() const { return _dayNightMode; }
  bool SnowfallEnabled() const { return _snowfallEnabled; }

  void SetAutoGraphic(bool isAuto);
  void SetGraphic(GraphicType graphicType);
  void SetFPSLimit(FPSLimit fpsLimit);
  void SetSoundVolume(float volume);
  void SetCameraSensitivity(float slider, float value);
  void SetControlSensitivity(float slider, float value);
  void SetScreenshotActivated(bool activated);
  void SetScreenshotInterface(bool activated);
  void SetScreenshotNicknames(bool activated);
  void SetScreenshotResolution(int value);
  void SetCarControl(MobileController controlType);
  void SetLanguage(LanguageType languageType);
  void SetServer(int serverId);
  void SetDayNightMode(DayNightCycleMode mode);
  void ChangeSnowfallEnabled(bool enabled);
  // Only announces a wish, which the settings window applies and stores.
  void ChangeCarControl(MobileController controlType) const { OnCarControlChanged(controlType); }

  // Raised by their setters after storing, even when the value is the same.
  Event<> OnGraphicChanged;
  Event<> OnScreenshotChanged;
  Event<MobileController> OnCarControlChanged;
  Event<> OnLanguageChanged;
  Event<> OnSnowfallEnabledChange;

 private:
  bool _autoGraphic;
  GraphicType _graphicType;
  FPSLimit _fpsLimit;
  float _soundVolume;
  float _cameraSensitivitySlider;
  float _cameraSensitivityValue = 0;
  float _controlSensitivitySlider;
  float _controlSensitivityValue = 0;
  bool _screenshotActivated;
  bool _screenshotInterface;
  bool _screenshotNicknames;
  int _screenshotResolution;
  MobileController _carControl;
  LanguageType _language;
  int _server;
  DayNightCycleMode _dayNightMode;
  bool _snowfallEnabled;
};

}  // namespace Velmora
