/*
 * Builds the rows for sound, sensitivity, steering and language and ties them to GameSettings.
 * Initialize fills the controls silently and subscribes to them. Except for the volume, which is
 * only stored, it then sends the stored value down the path that a player's choice takes, so that
 * the multipliers, the steering and the language of the terms are in effect before anything is
 * touched.
 */
#include "settings/window/play_options.h"

#include "settings/game_settings.h"
#include "settings/window/option_layout.h"
#include "vehicles/driving/korvel.h"

namespace Velmora::ui::Options {
namespace {

GameSettings& Settings() { return GameSettings::Instance(); }

// A slider's lower half spans the multipliers 0 to 1, and its upper half 1 to 3.
float SensitivityOf(float slider) { return slider <= 0.5f ? 2 * slider : 1 + 4 * (slider - 0.5f); }

Widget<Slider> SliderLine(Node row, const std::string& name, Sprite icon) {
  return RangeSlider(Line(row, name, std::move(icon)), "Slider").Width(kSliderWidth);
}

}  // namespace

Volume::Volume(Image& row) : SettingOption(row), _volumeSlider(SliderLine(row, "Volume", "volume_up")) {}

void Volume::Initialize() {
  _volumeSlider->SetValueSilently(Settings().SoundVolume());
  _volumeSlider->OnChanged.Subscribe(this, [](float volume) { Settings().SetSoundVolume(volume); });
}

CameraSensitivity::CameraSensitivity(Image& row)
    : SettingOption(row), _sensitivitySlider(SliderLine(row, "CameraSensitivity", "videocam")) {}

void CameraSensitivity::Initialize() {
  _sensitivitySlider->SetValueSilently(Settings().CameraSensitivitySlider());
  _sensitivitySlider->OnChanged.Subscribe(this, &ChangeSensitivity);
  // GameSettings holds a multiplier of 0 until this call derives it from the stored slider.
  ChangeSensitivity(_sensitivitySlider->Value());
}

// Keeps the slider's place, to be shown again, beside the multiplier made from it: 0.25 gives 0.5,
// the middle gives 1, and 0.75 gives 2.
void CameraSensitivity::ChangeSensitivity(float slider) {
  Settings().SetCameraSensitivity(slider, SensitivityOf(slider));
}

ControlSensitivity::ControlSensitivity(Image& row)
    : SettingOption(row), _sensitivitySlider(SliderLine(row, "ControlSensitivity", "tune")) {}

void ControlSensitivity::Initialize() {
  _sensitivitySlider->SetValueSilently(Settings().ControlSensitivitySlider());
  _sensitivitySlider->OnChanged.Subscribe(this, &ChangeSensitivity);
  ChangeSensitivity(_sensitivitySlider->Value());
}

void ControlSensitivity::ChangeSensitivity(float slider) {
  Settings().SetControlSensitivity(slider, SensitivityOf(slider));
}

CarControls::CarControls(Image& row) : SettingOption(row) {
  Line(row, "CarControls", "directions_car");
  // The buttons follow the order of MobileController, because the index is cast to it: Arrows is
  // 0, TouchScreen, and Tilt is 2, Gyro.
  _toggles = Radios(row, {{"Arrows", Term("Settings/Arrows")},
                          {"Wheel", Term("Settings/Wheel")},
                          {"Tilt", Term("Settings/Tilt")},
                          {"Joystick", Term("Settings/Joystick")}});
}

void CarControls::Initialize() {
  FollowRadios(_toggles, static_cast<int>(Settings().CarControl()), *this,
               [](int index) { ChangeControl(MobileController{index}); });
  // Answers ChangeCarControl, which only raises the event; the mode is applied and stored here.
  Settings().OnCarControlChanged.Subscribe(this, &ChangeControl);
  ChangeControl(Settings().CarControl());
}

// The settings last as long as the process, so a row that is done with must stop answering them.
void CarControls::Dispose() { Settings().OnCarControlChanged.Unsubscribe(this); }

void CarControls::ChangeControl(MobileController mode) {
  Korvel::SetMobileController(mode);
  Settings().SetCarControl(mode);
}

Language::Language(Image& row) : SettingOption(row) {
  Line(row, "Language", "language");
  // Each in its own tongue, so that a player can find theirs from any other.
  _toggles =
      Radios(row, {{"Russian", "Русский"}, {"English", "English"}, {"German", "Deutsch"}, {"Spanish", "Español"}});
}

void Language::Initialize() {
  // The index is cast to LanguageType, so the buttons have to stand in its order.
  FollowRadios(_toggles, static_cast<int>(Settings().Language()), *this,
               [](int index) { ChangeLanguage(LanguageType{index}); });
  ChangeLanguage(Settings().Language());
}

void Language::ChangeLanguage(LanguageType language) {
  // The terms switch first, so that whoever answers the OnLanguageChanged raised by the setter
  // finds the new language in place.
  Terms::SetLanguage(language);
  Settings().SetLanguage(language);
}

}  // namespace Velmora::ui::Options
