/*
 * Posts raw key, mouse, finger and gamepad events and reads back the state that Input shows. Frame
 * posts its events and then runs a frame, so events passed in one call fall into the same frame,
 * which is how presses shorter than a frame are made. State carries over from one call to the next
 * within a test.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

using Kind = FingerEvent::Kind;

class InputTest : public SceneTest {
 public:
  void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
    RunFrames();
  }

  // Held in an optional so that a test can put a system with other options in its place; emplace
  // destroys the old one before it builds the new one.
  std::optional<InputSystem> system{std::in_place};
};

TEST_F(InputTest, AKeyHasEachEdgeForOneFrameEvenWhenTappedWithinIt) {
  Frame({KeyEvent{Key::E, true}, KeyEvent{Key::E, false}, KeyEvent{Key::F, true}});
  EXPECT_TRUE(Input::WentDown(Key::E) && Input::WentUp(Key::E) && !Input::Held(Key::E));
  // A second press without a release is a key repeat: it gives a stroke but no new edge.
  Frame({KeyEvent{Key::F, true}});
  EXPECT_TRUE(Input::Held(Key::F) && !Input::WentDown(Key::F) && !Input::WentDown(Key::E));
  EXPECT_EQ(Input::Strokes().size(), 1u) << "a repeat still types";
}

TEST_F(InputTest, AClickWithinOneFrameBeginsWhereItWasPressedAndEndsAFrameLater) {
  // Press and release share a frame, but Began has to be visible for one frame first. The move and
  // the release are therefore held back and appear in the next frame as Ended with a delta of 15 -
  // 10 = 5.
  Frame({MouseMoveEvent{{10, 20}}, MouseButtonEvent{}, MouseMoveEvent{{15, 20}}, MouseButtonEvent{.down = false}});
  ASSERT_EQ(Input::Pointers().size(), 1u);
  EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Began);
  EXPECT_EQ(Input::Pointers()[0].position, Vec2(10, 20));
  EXPECT_TRUE(Input::Touches().empty());
  Frame({});
  EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Ended);
  EXPECT_EQ(Input::Pointers()[0].delta, Vec2(5, 0));
  Frame({});
  EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, OnATouchDeviceTheMouseIsOneFingerAmongOthers) {
  system.emplace(InputSystem::Options{.mouseIsFinger = true});
  // Finger 0 and the mouse must not be taken for the same finger.
  Frame({FingerEvent{0, Kind::Down, {500, 5}}, MouseButtonEvent{}});
  Frame({FingerEvent{0, Kind::Move, {510, 5}}});
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].phase, PointerPhase::Moved);
  EXPECT_EQ(Input::Touches()[1].phase, PointerPhase::Stationary);
}

TEST_F(InputTest, OnlyAQuickTapInTheSamePlaceCountsUp) {
  const auto tap = [this](Vec2 at) {
    Frame({FingerEvent{0, Kind::Down, at}, FingerEvent{0, Kind::Up, at}});
    // The touch is still listed in the frame in which it was lifted; the extra frame afterwards
    // clears it away before the next tap.
    const int count = Input::Touches()[0].tapCount;
    RunFrames();
    return count;
  };
  EXPECT_EQ(tap({100, 100}), 1);
  // 5 units away still counts as the same place, while 300 units away, or a second later, the
  // count starts again at 1.
  EXPECT_EQ(tap({105, 100}), 2);
  EXPECT_EQ(tap({400, 100}), 1);
  RunFor(1);
  EXPECT_EQ(tap({400, 100}), 1);
}

TEST_F(InputTest, TypingHidesEveryKeyButEnterAndEscape) {
  // Keys are hidden while this object lives, here to the end of the test. Strokes still lists them
  // all, so a text field can handle Control+V.
  const KeyboardClaim claim;
  Frame({KeyEvent{Key::W}, TextEvent{"ц"}, KeyEvent{Key::LeftControl}, KeyEvent{Key::V}, KeyEvent{Key::Enter}});
  EXPECT_FALSE(Input::Held(Key::W));
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), 0);
  EXPECT_TRUE(Input::WentDown(Key::Enter));
  ASSERT_EQ(Input::Strokes().size(), 5u);
  EXPECT_EQ(Input::Strokes()[1].text, "ц");
  EXPECT_TRUE(Input::Strokes()[3].key == Key::V && Input::Strokes()[3].control);
}

TEST_F(InputTest, AKeyAxisEasesAndReversesThroughTheCentre) {
  Frame({KeyEvent{Key::D}});
  EXPECT_NEAR(Input::Axis(InputAxis::Horizontal), 0.1f, 1e-3f);
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 1);
  // A single frame moves the axis by only 0.1, so it can get from 1 to below 0 at once only by
  // dropping to the centre first.
  Frame({KeyEvent{Key::D, false}, KeyEvent{Key::Left}});
  EXPECT_LT(Input::Axis(InputAxis::Horizontal), 0);
  // The stick is taken without easing and wins over the Left key, which is still held.
  Frame({GamepadAxisEvent{GamepadAxis::LeftX, 0.75f}});
  EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 0.75f);
}

TEST_F(InputTest, WithBothWaysOfAKeyAxisHeldTheLastPressedCounts) {
  Frame({KeyEvent{Key::S}});
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), -1);
  Frame({KeyEvent{Key::W}});
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), 1) << "S is still held";
  // S and Down pull the same way. Pressing Down counts as the latest press although S is held
  // already, and releasing it gives the axis back to W.
  Frame({KeyEvent{Key::Down}});
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), -1);
  Frame({KeyEvent{Key::Down, false}});
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), 1) << "W was pressed after S";
  Frame({KeyEvent{Key::W, false}});
  RunFor(0.3);
  EXPECT_EQ(Input::Axis(InputAxis::Vertical), -1);
}

TEST_F(InputTest, LosingTheFocusLetsEverythingGo) {
  Frame({KeyEvent{Key::W}, FingerEvent{3, Kind::Down, {1, 1}}, GamepadButtonEvent{}});
  Frame({ReleaseAllEvent{}});
  EXPECT_TRUE(Input::WentUp(Key::W) && !Input::Held(GamepadButton::South));
  // Cancelled rather than Ended, so that a lost finger can be told from a finished tap.
  EXPECT_EQ(Input::Pointers()[0].phase, PointerPhase::Cancelled);
}

}  // namespace
}  // namespace Velmora
