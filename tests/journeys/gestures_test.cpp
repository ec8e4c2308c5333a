// The gesture wheel: what it picks, what the character plays and what a second player is told.

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "characters/rig/hand_cargo_changer.h"
#include "engine/animation/animator.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "server/modules/presence.h"
#include "support/driver.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// A click on the wheel at this many degrees clockwise from straight up, `distance` of its radius from the middle.
void ClickWheel(Journey& game, float degrees, float distance = 0.75f) {
  // The wheel must already be open, since its box is read from the screen as it stands now.
  const ui::Element& wheel = game.Find("Gestures/Wheel");
  const ui::Box box = wheel.ScreenBox();
  const float radius = box.Size().x / 2 * distance;
  // Sine goes to x and cosine to y, which turns the usual angle into one that starts at the top
  // and runs clockwise: 0 gives (0, 1), straight up, and 90 gives (1, 0), to the right. A
  // `distance` above 1 lands outside the wheel.
  const Vec2 at = box.Center() + radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  Input::Post(MouseMoveEvent{at});
  // The pointer's move gets its own frames before the button goes down, so that the press finds it
  // already in place.
  game.RunFrames();
  Input::Post(MouseButtonEvent{.down = true});
  Input::Post(MouseButtonEvent{.down = false});
  game.RunFrames(4);
}

// Each gesture that a scripted player was told of: who, which and which variant.
std::vector<std::tuple<int, int, int>> Seen(const ScriptedPlayer& player) {
  std::vector<std::tuple<int, int, int>> seen;
  for (PacketReadRequest message : player.Received().All(ServerEvent::GetRemotePlayerGesture)) {
    // The id and the type are read in statements of their own because C++ leaves the order of a
    // call's arguments open. Only one read may stay inside `emplace_back`, or the fields could be
    // swapped.
    const int id = message.getInt();
    const int type = message.getInt();
    seen.emplace_back(id, type, message.getInt());
  }
  return seen;
}

TEST(Gestures, TheWheelPicksByAngleAndDancesTakeTurns) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  const int me = game.GetNetwork().userIdServer;
  game.RunFor(1);  // to stand on the ground
  game.Tap("GesturesButton");
  game.Shot("gestures_wheel");
  // 20 degrees is past the edge of the dance's sector at the top and picks type 1, which Bob is
  // told of below with variant 0.
  ClickWheel(game, 20);
  EXPECT_FALSE(game.IsShown("Gestures/Wheel"));
  game.RunFor(0.3);
  EXPECT_TRUE(game.GetPlayer().animator->IsInState(CharacterStates::kGestures));
  game.Shot("gestures_clapping");
  EXPECT_THAT(Seen(bob), ElementsAre(std::tuple(me, 1, 0)));

  // Each pick closes the wheel, so each turn opens it again. 350 degrees is 10 to the left of
  // straight up and still a dance, so that sector reaches across the top. Nine picks are one more
  // than the eight variants, which shows the turn going from 7 back to 0.
  for (int time = 0; time < 9; ++time) {
    game.Press(Key::G);
    ClickWheel(game, 350);
  }
  std::vector<int> dances;
  for (const auto& [id, type, variant] : Seen(bob)) {
    // Bob's log still holds the clap from the start of the test, so only type 0 is kept.
    if (type == 0) dances.push_back(variant);
  }
  EXPECT_THAT(dances, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0));
  game.RunFor(0.3);
  game.Shot("gestures_dancing");

  game.Press(Key::G);
  // A click at 1.2 of the radius misses the wheel: it neither picks nor closes, and the wheel
  // stays until its own button is tapped.
  ClickWheel(game, 0, 1.2f);
  EXPECT_TRUE(game.IsShown("Gestures/Wheel"));
  game.Tap("Gestures/Close");
  EXPECT_FALSE(game.IsShown("Gestures/Wheel"));
}

TEST(Gestures, OneChosenInMidAirPlaysOnLanding) {
  Journey game;
  game.RunFor(1);  // to stand on the ground
  const Animator& animator = *game.GetPlayer().animator;
  bool gestured = false;
  // The flag is latched in every frame, so a gesture counts even if it has ended again by the time
  // the test looks.
  game.EveryFrame([&] { gestured = gestured || animator.IsInState(CharacterStates::kGestures); });
  game.Press(Key::Space);
  game.RunFor(0.1);
  game.Press(Key::G);
  ClickWheel(game, 20);
  // Had the character landed already, the rest would pass without showing any delay, so the test
  // stops here in that case.
  ASSERT_TRUE(animator.IsInState(CharacterStates::kAirborne)) << "still in the jump";
  // The server is told at the moment of the choice, while the character's own animation still
  // waits for the ground.
  EXPECT_EQ(game.Sent().Count(ServerAction::Gesture), 1);
  game.WaitUntil(
      "the clapping", [&] { return gestured; }, 3);
  EXPECT_FALSE(animator.IsInState(CharacterStates::kAirborne));
}

TEST(Gestures, AnotherPlayersGestureIsPlayedOnTheirAvatar) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  // Bob has no game of his own to move him, so the test reports his place in every frame, 4 m from
  // the start.
  game.EveryFrame([&] { bob.ReportOnFoot(Server::Presence::kStartPosition + Vec3(4, 0, 0), {0, 270, 0}); });
  const Enemies& registry = *game.GetPlayer().enemies;
  game.WaitUntil("Bob", [&] {
    const Enemie* record = registry.FindPlayer(bob.Id());
    // The record may be missing at first, and it can exist before its avatar and position are set
    // up, so all three are awaited.
    return record && record->isInit && record->isInitPosition;
  });
  game.RunFor(1);
  bob.Send(ServerAction::Gesture, PacketWriteRequest().addInt(static_cast<int>(GestureType::Waving)).addInt(0));
  game.RunFor(0.3);
  EXPECT_TRUE(registry.FindPlayer(bob.Id())->enemieScript->animator->IsInState(CharacterStates::kGestures));
  game.Shot("gestures_remote_wave");
}

TEST(Gestures, NoneIsPlayedWhileCarryingCargoAndTheTurnWaits) {
  Journey game;
  HandCargoChanger& cargo = *game.GetPlayer().characterInput->HandCargoChanger();
  cargo.ChangeCargo(HandCargoType::Cement);
  cargo.SetCount(2);
  game.Tap("GesturesButton");
  ClickWheel(game, 0);
  EXPECT_FALSE(game.IsShown("Gestures/Wheel"));
  // The pick closes the wheel as usual, but nothing goes to the server.
  EXPECT_EQ(game.Sent().Count(ServerAction::Gesture), 0);

  cargo.SetCount(0);
  game.Tap("GesturesButton");
  ClickWheel(game, 0);
  PacketReadRequest gesture = game.Sent().Last(ServerAction::Gesture);
  EXPECT_EQ(gesture.getInt(), 0);  // Dance
  // Had the refused pick at the top of the wheel used up a turn, this would be variant 1.
  EXPECT_EQ(gesture.getInt(), 0);  // its first variant, as no turn was taken
}

// In a car the character in the seat is not the one that gestures, so the wheel is not offered there.
TEST(Gestures, NoneIsOfferedInACar) {
  Journey game;
  StartDriving(game);
  game.RunFrames(2);
  EXPECT_FALSE(game.IsShown("GesturesButton"));
  // The key is a second way to the wheel besides the button, so it is tried as well.
  game.Press(Key::G);
  EXPECT_FALSE(game.IsShown("Gestures/Wheel"));
  game.Shot("gestures_in_a_car");

  game.RunFor(1.5);
  game.Tap("GetOut");
  game.WaitUntil("the pavement", [&] { return !game.GetPlayer().InCar(); });
  game.RunFrames(2);
  game.Tap("GesturesButton");
  EXPECT_TRUE(game.IsShown("Gestures/Wheel"));
}

}  // namespace
}  // namespace Velmora
