/*
 * Opens the hidden log window by repeated taps on one button, then checks its pages of log lines
 * and, for an administrator, the switches that change settings and end the game.
 */
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/services/prefs.h"
#include "support/journey.h"

namespace Velmora {
namespace {

void TapHiddenButton(Journey& game, int times) {
  for (int i = 0; i < times; ++i) game.Tap("HiddenButton");
}

TEST(LogConsole, OpensAtTheFifteenthTapAndShowsTheLogLiterallyInPages) {
  Journey game;
  // Enough long lines for a second page; the warning logged after them lands on the last page,
  // which is the one shown first.
  for (int i = 0; i < 150; ++i) Log::Info("Filler line {} {}", i, std::string(60, '.'));
  Log::Warning("<b>as typed</color>");

  TapHiddenButton(game, 14);
  EXPECT_FALSE(game.IsShown("OpenLog"));
  TapHiddenButton(game, 1);
  EXPECT_NE(game.Text("Statistics/Writes"), "0");
  game.Shot("console_statistics");

  game.Tap("OpenLog");
  EXPECT_FALSE(game.IsShown("Console/Switches"));
  EXPECT_EQ(game.Text("Console/Page"), "2 / 2");
  EXPECT_TRUE(game.Sees("[Warning] : <b>as typed</color>"));
  game.Tap("Console/Previous");
  EXPECT_TRUE(game.Sees("Authorization OK!"));
  game.Tap("Console/Close");
  EXPECT_FALSE(game.IsShown("Console/Panel"));
}

TEST(LogConsole, GivesAnAdministratorTheSwitches) {
  Journey game({.language = LanguageType::German, .admin = true, .prepare = [] { Prefs::SetInt("TestServer", 1); }});
  TapHiddenButton(game, 15);
  game.Tap("OpenLog");
  game.Shot("console");
  game.Tap("Switches/Monitor", "Console/Close");
  game.WaitForText("30 fps");

  game.Tap("OpenLog", "Switches/TestServer");
  // The switch was set to 1 beforehand, so the tap turned it to 0; the default of -1 would give
  // away a missing value.
  EXPECT_EQ(Prefs::GetInt("TestServer", -1), 0);
  EXPECT_TRUE(Loop::IsQuitting());
}

}  // namespace

}  // namespace Velmora
