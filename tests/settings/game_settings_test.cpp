/*
 * Checks how settings are read from stored preferences when these are out of range or absent. Each
 * test writes raw values first and builds a GameSettings afterwards, whose getters must then give
 * usable values. The language also depends on the device, which a fixed provider stands in for.
 */
#include "settings/game_settings.h"

#include "engine/services/prefs.h"
#include "platform/services/multi.h"
#include "platform/services/simple_providers.h"
#include "support/services_test.h"

namespace Velmora {
namespace {

using GameSettingsTest = ServicesTest;

TEST_F(GameSettingsTest, AStoredValueOutsideItsRangeReadsAsTheDefault) {
  Prefs::SetInt("settings_graphics", 11);
  Prefs::SetInt("settings_fps", 2);
  Prefs::SetInt("settings_carControl", -1);
  Prefs::SetInt("settings_screenshot_resolution", 0);
  Prefs::SetInt("snowfall", 7);
  // A volume of 1.5 gives 1, while the camera value below lies in range and comes back unchanged.
  Prefs::SetFloat("settings_sound", 1.5f);
  Prefs::SetFloat("settings_sens_camera", 0.25f);

  const GameSettings settings;
  EXPECT_EQ(settings.GetGraphicType(), GraphicType::Low);
  EXPECT_EQ(settings.GetFPSLimit(), FPSLimit::Unlimited);
  EXPECT_EQ(settings.CarControl(), MobileController::TouchScreen);
  EXPECT_EQ(settings.ScreenshotResolution(), 1);
  EXPECT_TRUE(settings.SnowfallEnabled());
  EXPECT_EQ(settings.SoundVolume(), 1);
  EXPECT_EQ(settings.CameraSensitivitySlider(), 0.25f);
}

TEST_F(GameSettingsTest, TheLanguageIsTheStoredOneOrTheNearestToTheDevices) {
  // A stored name must match in case: "german" is not accepted, so the device's Spanish decides. A
  // device language without a translation of its own gets a substitute, such as Russian for
  // Ukrainian.
  const std::tuple<const char*, SystemLanguage, LanguageType> cases[] = {
      {"", SystemLanguage::Ukrainian, LanguageType::Russian},
      {"", SystemLanguage::Other, LanguageType::English},
      {"German", SystemLanguage::Russian, LanguageType::German},
      {"german", SystemLanguage::Spanish, LanguageType::Spanish},
  };
  for (const auto& [stored, device, expected] : cases) {
    Prefs::SetString("languageId", stored);
    Multi::Instance().language = std::make_unique<Multiplatform::StaticLanguageProvider>(device);
    EXPECT_EQ(GameSettings().Language(), expected) << stored;
  }
}

}  // namespace

}  // namespace Velmora
