/*
 * Works the settings window as a player would and checks each change where it takes effect: in the
 * engine's render, loop and audio state, in the settings singletons and in the stored Prefs. One
 * test goes the other way, writing Prefs before the game starts and never opening the window. Two
 * more only take pictures of the layout in longer languages and other screen shapes, through a
 * shared helper. The last follows a sign-in through the restart and reads the login packet that
 * results.
 */
#include "engine/audio/audio_listener.h"
#include "engine/render/render.h"
#include "engine/scene/loop.h"
#include "engine/services/prefs.h"
#include "engine/ui/widgets/slider.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "settings/graphics/camera_settings.h"
#include "support/journey.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

// Longer than the slider needs, so the drag ends at its maximum.
constexpr Vec2 kFarRight{400, 0};

// The language row comes last because earlier checks compare English captions, such as "Always
// night".
TEST(Settings, EveryRowAppliesAtOnceAndIsStored) {
  Journey game;
  const GameSettings& settings = GameSettings::Instance();
  EXPECT_FLOAT_EQ(CameraSettings::GetFarClipPlane(), 180);
  EXPECT_EQ(settings.CameraSensitivityValue(), 1);
  EXPECT_EQ(Prefs::GetString("languageId"), "English");

  game.Tap("OpenSettings");
  game.Shot("settings");
  EXPECT_FALSE(game.Find("Graphics/Preset").IsInteractable());
  // The preset cannot be opened while the automatic choice is on, so that is switched off first.
  game.Tap("Graphics/Auto", "Graphics/Preset");
  game.Shot("settings_presets");
  game.Tap("Option0");
  EXPECT_EQ(Render::Quality().renderScale, 0.5f);
  game.Tap("Graphics/Preset", "Option7");
  EXPECT_EQ(Render::Quality().renderScale, 1);
  EXPECT_FLOAT_EQ(CameraSettings::GetFarClipPlane(), 300);
  EXPECT_EQ(Prefs::GetInt("settings_graphics"), 7);
  // The fallback of 1 differs from the expected 0, so a key that was never stored fails the check.
  // The reads of day_night and snowfall below do the same.
  EXPECT_EQ(Prefs::GetInt("settings_graphics_auto", 1), 0);

  game.Tap("FrameLimit/Limit", "Option1");
  EXPECT_EQ(Loop::FrameLimit(), 60);

  // A tap lands in the middle of the slider, hence about 0.5 with a little room for rounding to
  // pixels.
  game.Tap("Volume/Slider");
  EXPECT_NEAR(AudioListener::Volume(), 0.5, 0.02);
  game.Drag("CameraSensitivity/Slider", kFarRight);
  EXPECT_EQ(settings.CameraSensitivityValue(), 3);
  // Prefs keep the slider's position, not the resulting factor: 0.25 is stored and gives a
  // sensitivity of 0.5.
  game.Find("ControlSensitivity/Slider").GetObject().Require<ui::Slider>().SetValue(0.25f);
  EXPECT_EQ(settings.ControlSensitivityValue(), 0.5f);
  EXPECT_EQ(Prefs::GetFloat("settings_sens_control2"), 0.25f);

  game.Tap("CarControls/Joystick");
  EXPECT_EQ(Korvel_Settings::Instance().mobileController, MobileController::Joystick);

  game.Tap("DayNight/Auto", "DayNight/Always", "Option1");
  EXPECT_EQ(Prefs::GetInt("day_night"), 2);
  // Going back to automatic stores 0, yet the caption still shows the option picked before.
  game.Tap("DayNight/Auto");
  EXPECT_EQ(Prefs::GetInt("day_night", -1), 0);
  EXPECT_EQ(game.Text("DayNight/Always"), "Always night");

  EXPECT_FALSE(game.IsShown("Screenshots/Panel"));
  game.Tap("Screenshots/Activated", "Screenshots/Interface", "Screenshots/Nicknames", "Screenshots/Resolution");
  EXPECT_FALSE(settings.ScreenshotInterface() || settings.ScreenshotNicknames());
  EXPECT_EQ(game.Text("Screenshots/Factor"), "x2");

  game.Tap("Snowfall/Enabled", "Option1");
  EXPECT_EQ(Prefs::GetInt("snowfall", 1), 0);

  game.Tap("Language/Spanish");
  EXPECT_TRUE(game.Sees("Ajustes"));
  // Texts with a value filled in must be translated again too, without a restart.
  EXPECT_EQ(game.Text("Phone/UserId"), "ID de jugador: 1");
  EXPECT_EQ(game.Text("Phone/ServerName"), "Servidor: Local");
  EXPECT_EQ(Prefs::GetString("languageId"), "Spanish");
  game.Shot("settings_spanish");
}

// The stored values differ from what a fresh start gives: preset 4 has a clip distance of 200,
// against 180 in the test above. A setting that was not applied therefore shows.
TEST(Settings, StoredOnesTakeEffectWithoutOpeningTheWindow) {
  Journey game({.prepare = [] {
    Prefs::SetInt("settings_graphics_auto", 0);
    Prefs::SetInt("settings_graphics", 4);
    Prefs::SetInt("settings_fps", 2);
    Prefs::SetInt("settings_carControl", 1);
    Prefs::SetFloat("settings_sound", 0.25f);
    Prefs::SetFloat("settings_sens_camera", 0.75f);
  }});
  EXPECT_FLOAT_EQ(CameraSettings::GetFarClipPlane(), 200);
  // Option 1 is 60 frames; option 2 leaves no positive limit.
  EXPECT_LE(Loop::FrameLimit(), 0);
  EXPECT_EQ(Korvel_Settings::Instance().mobileController, MobileController::SteeringWheel);
  EXPECT_EQ(GameSettings::Instance().CameraSensitivityValue(), 2);

  EXPECT_EQ(AudioListener::Volume(), 0.25f);
  // Losing the focus mutes the sound, and getting it back must restore the stored volume, not full
  // volume.
  Device::SetFocus(false);
  EXPECT_EQ(AudioListener::Volume(), 0);
  Device::SetFocus(true);
  EXPECT_EQ(AudioListener::Volume(), 0.25f);
}

void LookThroughSettings(const std::string& shot, JourneyOptions options) {
  Journey game(std::move(options));
  game.Tap("OpenSettings");
  game.Shot(shot + "_top");
  // Opening the screenshot panel makes the content longer before it is dragged to show the lower
  // rows.
  game.Tap("Screenshots/Activated", "Snowfall/Enabled", "Option0");
  game.Drag("SnowfallLine/Caption", {0, 300}, 0.5);
  game.Shot(shot + "_bottom");
}

TEST(Settings, FitInRussianOnAWidePhone) {
  LookThroughSettings("settings_russian",
                      {.device = DeviceKind::Android, .language = LanguageType::Russian, .size = {1600, 720}});
}

TEST(Settings, FitInGermanOnATablet) {
  LookThroughSettings("settings_german",
                      {.device = DeviceKind::IPhone, .language = LanguageType::German, .size = {1024, 768}});
}

TEST(Settings, SigningInRestartsWithTheAccountAndTheNewLanguage) {
  Journey game({.device = DeviceKind::Android, .language = LanguageType::Russian});
  game.Tap("OpenSettings", "Language/English", "Account/SignIn");
  // Waiting for this text first shows that the restart has begun; the player of the first session
  // might otherwise satisfy the next wait.
  game.WaitForText("Signing in");
  game.WaitForPlayer();

  // The first start logged in too, so the last packet is taken. Its fields can only be read in
  // sequence: the getters whose result is dropped move on to the next one and must keep their
  // types and order.
  PacketReadRequest login = game.Sent().Last(ServerAction::OnTestInternet);
  login.getByte();
  EXPECT_EQ(login.getByte(), 1);
  EXPECT_NE(login.getString(), "-");
  login.getString();
  login.getInt();
  login.getString();
  login.getString();
  EXPECT_TRUE(login.getBool()) << "the language is no longer Russian";

  game.Tap("OpenSettings");
  EXPECT_EQ(game.Text("Account/SignIn"), "Sign out");
}

}  // namespace

}  // namespace Velmora
