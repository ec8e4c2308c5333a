// What the dashboard of the own car reads, at rest and rolling.

#include "engine/physics/rigid_body.h"
#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"
#include "player/player.h"
#include "support/driver.h"
#include "vehicles/driving/korvel_vehicle_controller.h"

namespace Velmora {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The text is cut at its first space or line break, so a gauge that shows "0 km/h" is compared as
// "0". With neither in the text, find_first_of gives npos and the whole text comes back.
std::string Figure(Journey& game, std::string_view gauge) {
  const std::string text = game.Text(std::string("Dashboard/") + std::string(gauge) + "/Figure");
  return text.substr(0, text.find_first_of(" \n"));
}

TEST(Dashboard, ALampIsLitOnlyForWhatItSignals) {
  Journey game;
  Korvel_VehicleController& car = StartDriving(game);
  game.RunFor(2);
  const auto colourOf = [&](std::string_view lamp) {
    return game.Find(lamp).GetObject().Require<ui::Graphic>().GetColor();
  };
  // The expected colour comes from the theme rather than from a constant, so a change of theme
  // does not break the checks.
  const Color unlit = ui::Theme::Track(true);
  EXPECT_EQ(colourOf("Park"), unlit) << "no handbrake";
  EXPECT_EQ(colourOf("ABS"), unlit) << "fitted, but not acting";
  Input::Post(KeyEvent{Key::Space, true});
  game.RunFrames(2);
  EXPECT_EQ(colourOf("Park"), kRed);
  Input::Post(KeyEvent{Key::Space, false});
  game.RunFrames(2);
  EXPECT_EQ(colourOf("Park"), unlit);
  // Expected from the car's own state, so the check holds whether the headlights happen to be on
  // or off.
  EXPECT_EQ(colourOf("Headlights"), car.headlightsOn ? kGreen : unlit);
  game.Shot("dashboard_at_rest");
}

TEST(Dashboard, AtRestItReadsNoughtAndRollingTheRevsFollowTheWheels) {
  Journey game;
  Korvel_VehicleController& car = StartDriving(game);
  game.RunFor(2);
  EXPECT_EQ(Figure(game, "Speed"), "0");
  // Settling on its springs: under 1 km/h, which rounding would show as 1.
  bool settling = true;
  // The callback stays registered until the test ends and sets the velocity anew on each frame.
  // The flag has to be cleared before the car is driven, or the sideways creep would overwrite the
  // speed gained.
  game.EveryFrame([&] {
    if (settling) car.rigid->SetVelocity(car.GetObject().Right() * 0.4f);
  });
  game.RunFrames(3);
  EXPECT_TRUE(car.speed > 0.5f && car.speed < 1) << car.speed;
  EXPECT_EQ(Figure(game, "Speed"), "0");
  settling = false;

  game.Hold(Key::W, 4);
  EXPECT_GT(car.speed, 30);
  // With the engine off and the car still moving, a reading above nought can only come from the
  // turning wheels.
  car.SetEngine(false);
  game.RunFor(0.5);
  EXPECT_GT(car.speed, 20) << "still rolling";
  EXPECT_NE(Figure(game, "Rpm"), "0") << "the wheels turn the engine";
  car.SetEngine(true);
  game.WaitUntil(
      "the engine", [&] { return car.engineRunning; }, 3);
  EXPECT_NE(Figure(game, "Rpm"), "0");
}

}  // namespace
}  // namespace Velmora
