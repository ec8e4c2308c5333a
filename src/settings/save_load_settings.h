/*
 * Describes each stored setting as a constant with its key, default and range, so that one Load
 * and one Save serve them all. Load checks what the preferences return against the range, while
 * Save writes its value unchecked. The language stands apart with its own pair of functions,
 * because its default depends on the device.
 */
#pragma once

#include <limits>
#include <string_view>

#include "engine/services/prefs.h"
#include "settings/game_settings.h"

namespace Velmora {

// One setting in the preferences. Flags and enumerations are stored as integers.
template <class T>
struct StoredSetting {
  // The comparison is made on the stored number, before the cast, so a number outside an
  // enumeration does not become a value of it. For kFPSLimit a stored 2 gives Unlimited, and a
  // stored 3 gives the default, Limit30. A stored NaN fails both comparisons and gives the default
  // too.
  T Load() const {
    const Stored value = Read();
    return value >= static_cast<Stored>(lowest) && value <= static_cast<Stored>(highest) ? static_cast<T>(value)
                                                                                         : fallback;
  }

  // Returns the value, for the caller to keep.
  T Save(T value) const {
    if constexpr (kIsFloat) {
      Prefs::SetFloat(key, value);
    } else {
      Prefs::SetInt(key, static_cast<int>(value));
    }
    return value;
  }

  // The constants below fill these fields by position, so their order must stay.
  std::string_view key;
  T fallback;
  // Where no range is given, a flag runs from false to true and a slider from 0 to 1. An
  // enumeration has to name its last value.
  T highest = static_cast<T>(1);
  T lowest{};

 private:
  static constexpr bool kIsFloat = std::is_same_v<T, float>;
  using Stored = std::conditional_t<kIsFloat, float, int>;

  Stored Read() const {
    if constexpr (kIsFloat) {
      return Prefs::GetFloat(key, fallback);
    } else {
      return Prefs::GetInt(key, static_cast<int>(fallback));
    }
  }
};

// The keys, defaults and ranges of the player's settings.
namespace SaveLoadSettings {

inline constexpr StoredSetting<bool> kAutoGraphic{"settings_graphics_auto", true};
inline constexpr StoredSetting<GraphicType> kGraphic{"settings_graphics", GraphicType::Low, GraphicType::Maximum};
inline constexpr StoredSetting<FPSLimit> kFPSLimit{"settings_fps", FPSLimit::Limit30, FPSLimit::Unlimited};
inline constexpr StoredSetting<float> kSoundVolume{"settings_sound", 1.0f};
inline constexpr StoredSetting<float> kCameraSensitivity{"settings_sens_camera", 0.5f};
inline constexpr StoredSetting<float> kControlSensitivity{"settings_sens_control2", 0.5f};
inline constexpr StoredSetting<bool> kScreenshotActivated{"settings_screenshot_on", false};
inline constexpr StoredSetting<bool> kScreenshotInterface{"settings_screenshot_interface", true};
inline constexpr StoredSetting<bool> kScreenshotNicknames{"settings_screenshot_nicknames", true};
// The lowest value is given too, since a stored factor of 0 would otherwise count as in range.
inline constexpr StoredSetting<int> kScreenshotResolution{"settings_screenshot_resolution", 1,
                                                          GameSettings::kLargestScreenshotResolution, 1};
inline constexpr StoredSetting<MobileController> kCarControl{"settings_carControl", MobileController::TouchScreen,
                                                             MobileController::Joystick};
inline constexpr StoredSetting<int> kServer{"server_id", 1, std::numeric_limits<int>::max()};
inline constexpr StoredSetting<DayNightCycleMode> kDayNight{"day_night", DayNightCycleMode::Auto,
                                                            DayNightCycleMode::Night};
inline constexpr StoredSetting<bool> kSnowfall{"snowfall", true};

// The stored language, or else the nearest to the device's.
LanguageType GetLanguage();
void SetLanguage(LanguageType language);

}  // namespace SaveLoadSettings

}  // namespace Velmora
