/*
 * Keeps the game's settings in memory and writes them through to storage as they change. The saved
 * values are loaded once, when the single instance is made, and reads after that need no storage.
 * Setters that have an event raise it last, so a listener that reads the setting back, as the
 * water does after a graphics change, finds the new value.
 */
#include "settings/game_settings.h"

#include "settings/save_load_settings.h"

namespace Velmora {

using namespace SaveLoadSettings;

// The instance is created on the first call, and the language guarantees that this happens once
// even if several threads call together.
GameSettings& GameSettings::Instance() {
  static GameSettings instance;
  return instance;
}

GameSettings::GameSettings()
    : _autoGraphic(kAutoGraphic.Load()),
      _graphicType(kGraphic.Load()),
      _fpsLimit(kFPSLimit.Load()),
      _soundVolume(kSoundVolume.Load()),
      _cameraSensitivitySlider(kCameraSensitivity.Load()),
      _controlSensitivitySlider(kControlSensitivity.Load()),
      _screenshotActivated(kScreenshotActivated.Load()),
      _screenshotInterface(kScreenshotInterface.Load()),
      _screenshotNicknames(kScreenshotNicknames.Load()),
      _screenshotResolution(kScreenshotResolution.Load()),
      _carControl(kCarControl.Load()),
      _language(GetLanguage()),
      _server(kServer.Load()),
      _dayNightMode(kDayNight.Load()),
      _snowfallEnabled(kSnowfall.Load()) {}

void GameSettings::SetAutoGraphic(bool isAuto) { _autoGraphic = kAutoGraphic.Save(isAuto); }

void GameSettings::SetGraphic(GraphicType graphicType) {
  // The field takes what Save returns, so memory follows the result of the save and not the raw
  // argument.
  _graphicType = kGraphic.Save(graphicType);
  OnGraphicChanged();
}

void GameSettings::SetFPSLimit(FPSLimit fpsLimit) { _fpsLimit = kFPSLimit.Save(fpsLimit); }

void GameSettings::SetSoundVolume(float volume) { _soundVolume = kSoundVolume.Save(volume); }

// Only the slider's position is saved. The value derived from it stays in memory and is not among
// those the constructor loads, so the caller has to work it out and pass it in again in a new
// session.
void GameSettings::SetCameraSensitivity(float slider, float value) {
  _cameraSensitivitySlider = kCameraSensitivity.Save(slider);
  _cameraSensitivityValue = value;
}

void GameSettings::SetControlSensitivity(float slider, float value) {
  _controlSensitivitySlider = kControlSensitivity.Save(slider);
  _controlSensitivityValue = value;
}

void GameSettings::SetScreenshotActivated(bool activated) {
  _screenshotActivated = kScreenshotActivated.Save(activated);
  OnScreenshotChanged();
}

// Unlike the main screenshot switch, this one raises no event, so its users have to read it when
// they need it.
void GameSettings::SetScreenshotInterface(bool activated) {
  _screenshotInterface = kScreenshotInterface.Save(activated);
}

void GameSettings::SetScreenshotNicknames(bool activated) {
  _screenshotNicknames = kScreenshotNicknames.Save(activated);
}

void GameSettings::SetScreenshotResolution(int value) { _screenshotResolution = kScreenshotResolution.Save(value); }

void GameSettings::SetCarControl(MobileController controlType) { _carControl = kCarControl.Save(controlType); }

void GameSettings::SetLanguage(LanguageType languageType) {
  _language = languageType;
  // The qualification is needed: inside the class the plain name means this method, which would
  // call itself without end.
  SaveLoadSettings::SetLanguage(languageType);
  OnLanguageChanged();
}

void GameSettings::SetServer(int serverId) { _server = kServer.Save(serverId); }

void GameSettings::SetDayNightMode(DayNightCycleMode mode) { _dayNightMode = kDayNight.Save(mode); }

void GameSettings::ChangeSnowfallEnabled(bool enabled) {
  _snowfallEnabled = kSnowfall.Save(enabled);
  OnSnowfallEnabledChange();
}

}  // namespace Velmora
