// What a player sees first: the start screen and the loading screen, then the world.

#include <regex>
#include <set>

#include "engine/ui/element.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "support/journey.h"
#include "world/scenery/day_night_cycle.h"

namespace Velmora {
namespace {

TEST(FirstMinute, TheLoadingScreenCountsOnlyOnceItKnowsHowManyAndThePlayerStandsFromTheFirstFrame) {
  Journey game(
      {.waitForPlayer = false, .prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Night); }});
  std::set<std::string> shown;
  game.EveryFrame([&] {
    if (game.IsShown("Loading/Progress")) shown.insert(game.Text("Loading/Progress"));
  });
  game.WaitUntil(
      "the world", [&] { return Player::instance() && Player::instance()->isLoaded; }, 60);
  // The first frame without the loading screen: the player stands on the pavement, with the keyboard's legend.
  game.Shot("first_frame_by_night");
  EXPECT_FALSE(game.IsShown("Stick")) << "no touch controls on a desktop";
  // The minimap shows the player's own place, in its middle, from that frame on.
  const ui::Box minimap = game.Find("MiniMap").ScreenBox();
  EXPECT_LT(glm::distance(game.Find("MiniMap/Icon28").ScreenBox().Center(), minimap.Center()), 2) << "pixels";
  const Object& arrow = game.Find("MiniMap/Icon28/Picture").GetObject();
  const float heading = arrow.LocalEuler().z;
  const float standing = game.Position().y;
  float lowest = standing;
  for (int frame = 0; frame < 15; ++frame) {
    game.RunFrames();
    lowest = std::min(lowest, game.Position().y);
  }
  EXPECT_LT(standing - lowest, 0.02f) << "not dropping onto the ground";
  EXPECT_NEAR(DeltaAngle(heading, arrow.LocalEuler().z), 0, 1)
      << "the arrow points as the player faces, from the first";
  game.GetPlayer()._dayNightCycle->SetMode(DayNightCycleMode::Day);
  game.RunFrames(2);
  game.Shot("first_minute_by_day");
  EXPECT_FALSE(shown.contains("0 / 0"));
  EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
    std::smatch count;
    return std::regex_match(text, count, std::regex("(\\d+) / (\\d+)")) && count[1] == count[2] && count[2] != "0";
  }));
}

}  // namespace
}  // namespace Velmora
