/*
 * Plays the player's movement on foot with keys, mouse and fingers, and checks the position, the
 * camera and the packets that come of it. The tests drive a Journey by posting input events or
 * using its shortcuts, then let game time run before they look at the result. WayMade turns an
 * action into a displacement, and ReportedFlags reads what the latest position report told the
 * server. A key posted as a bare KeyEvent stays down over the steps that follow, so the order of
 * posts and releases matters within a test.
 */
#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "characters/movement/character_motor.h"
#include "characters/on_foot/character_camera.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/kit.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/game_settings.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// How far the player gets while something is done, and the moment after.
Vec3 WayMade(Journey& game, const std::function<void()>& act) {
  // The 0.4 s after the action count towards the way made. Running on for 0.6 s inside the action
  // therefore measures a full second, and an empty action measures just the 0.4 s.
  const Vec3 from = game.Position();
  act();
  game.RunFor(0.4);
  return game.Position() - from;
}

// The gesture and away flags of the latest position report.
std::pair<bool, bool> ReportedFlags(Journey& game) {
  // Gives the client time to send a report made after the latest change; otherwise the last packet
  // could still carry the old flags.
  game.RunFor(0.2);
  PacketReadRequest report = game.Sent().Last(ServerAction::SendPlayerTransform);
  // Packet fields can be read only in order, so the number and the two vectors ahead of the flags
  // are read and dropped.
  report.getDouble();
  report.getVec3();
  report.getVec3();
  const bool gesture = report.getBool();
  return {gesture, report.getBool()};
}

TEST(OnFoot, KeysWalkRunAndJumpWhereTheCameraLooks) {
  Journey game;
  game.RunFor(1);
  game.Shot("on_foot_standing");
  EXPECT_TRUE(game.IsShown("KeyLegend"));
  EXPECT_FALSE(game.IsShown("Stick"));
  // Two seconds of walking give 4 m along +x, about 2 m/s. Comparing the whole vector also catches
  // a drift sideways or a change of height.
  EXPECT_LT(Distance(WayMade(game, [&] { game.Hold(Key::W, 2); }), {4, 0, 0}), 0.2f);

  const float ground = game.Position().y;
  // Shift and W are posted without a release, so the player keeps running through the measurement
  // and the jump until ReleaseAllEvent.
  Input::Post(KeyEvent{Key::LeftShift});
  Input::Post(KeyEvent{Key::W});
  game.RunFor(1);
  game.Shot("on_foot_running");
  // 0.6 s here and 0.4 s in WayMade make one second, so the running speed is about 5.2 m/s.
  EXPECT_NEAR(WayMade(game, [&] { game.RunFor(0.6); }).x, 5.2f, 0.2f);
  game.Press(Key::Space);
  game.RunFor(0.25);
  EXPECT_GT(game.Position().y, ground + 0.7f);
  game.Shot("on_foot_jumping");
  Input::Post(ReleaseAllEvent{});
  game.RunFor(1);

  const CharacterCamera& camera = *game.GetPlayer().characterCamera;
  game.Drag("OnFoot/Look", {-100, 0});
  // The view starts at a yaw of 90, and a drag of 100 to the left takes off about 32 degrees,
  // which leaves 58.
  EXPECT_NEAR(camera.mouseX, 90 - 32, 3);
  // The camera may be tilted, so its forward direction is flattened before it is compared with the
  // way walked.
  EXPECT_LT(Angle(WayMade(game, [&] { game.Hold(Key::W, 1); }), Horizontal(camera.GetObject().Forward())), 4);
  EXPECT_NEAR(Distance(camera.GetObject().Position(), camera.current_cPos), 2.47f, 0.01f);

  // The lowest presets scale only the scene: the same drag turns as far at each.
  for (const GraphicType preset : {GraphicType::Worst, GraphicType::Bad, GraphicType::Maximum}) {
    GameSettings::Instance().SetGraphic(preset);
    const float before = camera.mouseX;
    game.Drag("OnFoot/Look", {-100, 0});
    // The yaw goes on from drag to drag, roughly 58, 26, -6, -38. DeltaAngle keeps the difference
    // at -32 even if the angle wraps on passing zero.
    EXPECT_NEAR(DeltaAngle(before, camera.mouseX), -32, 3) << static_cast<int>(preset);
  }

  GameSettings::Instance().SetCameraSensitivity(0, 0);
  const float yaw = camera.mouseX;
  game.Drag("OnFoot/Look", {-100, 0});
  // With zero sensitivity the drag must not turn the view at all, hence the exact comparison.
  EXPECT_EQ(camera.mouseX, yaw);
  game.Hold(Key::S, 1.5);
  game.Shot("on_foot_facing");
  EXPECT_FALSE(game.IsShown("KeyLegend"));
}

// The wheel zooms the view only where the pointer is over the view itself, not over a screen that takes it.
TEST(OnFoot, TheWheelZoomsTheViewButNotThroughTheMapOrTheChat) {
  Journey game;
  game.RunFor(1);
  const CharacterCamera& camera = *game.GetPlayer().characterCamera;
  // The wheel event carries no position, so the pointer is moved first. The result is the change
  // of currentZoom, which falls for positive notches and rises for negative ones.
  const auto wheelAt = [&](Vec2 pixels, float notches) {
    const float before = camera.currentZoom;
    Input::Post(MouseMoveEvent{pixels});
    Input::Post(WheelEvent{notches});
    game.RunFrames(2);
    return camera.currentZoom - before;
  };
  EXPECT_LT(wheelAt(game.Middle("OnFoot/Look"), 2), -0.5f);
  EXPECT_GT(wheelAt(game.Middle("OnFoot/Look"), -1), 0.2f);

  game.Press(Key::Enter);
  EXPECT_TRUE(game.IsShown("Chat/Field"));
  EXPECT_EQ(wheelAt(game.Middle("Chat/Field"), 2), 0);
  // The chat is left before M is pressed, as a key does not act as a shortcut while the player
  // types.
  game.Press(Key::Escape);

  game.Press(Key::M);
  game.WaitUntil("the full map", [&] { return game.IsShown("FullMapRoot"); });
  EXPECT_EQ(wheelAt(game.Middle("FullMapWindow"), 3), 0);
}

TEST(OnFoot, FingersSteerRunAndJumpAtOnce) {
  Journey game({.device = DeviceKind::Android, .language = LanguageType::German});
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("KeyLegend") || game.IsShown("KeyHint"));
  // One tap switches running on, and no finger has to stay on the button: the stick alone then
  // gives the 5.2 m/s of the keyboard run.
  game.Tap("OnFoot/Run");

  using Kind = FingerEvent::Kind;
  const Vec2 stick = game.Middle("Stick"), jump = game.Middle("OnFoot/Jump");
  // Finger 0 holds the stick until the end while finger 1 jumps; the ids keep the two touches
  // apart. A frame runs between down and move, so the stick meets the touch before it is dragged.
  Input::Post(FingerEvent{0, Kind::Down, stick});
  game.RunFrames();
  Input::Post(FingerEvent{0, Kind::Move, stick + Vec2(0, 130)});
  game.RunFor(0.5);
  EXPECT_NEAR(WayMade(game, [&] { game.RunFor(0.6); }).x, 5.2f, 0.2f);
  game.Shot("on_foot_touch");

  Input::Post(FingerEvent{1, Kind::Down, jump});
  // The jump finger is still down here, and the player must be 0.7 m higher 0.4 s after the touch,
  // with the stick held.
  EXPECT_GT(WayMade(game, [] {}).y, 0.7f);
  Input::Post(FingerEvent{1, Kind::Up, jump});
  Input::Post(FingerEvent{0, Kind::Up, stick});
  game.RunFor(1);
  EXPECT_LT(Length(WayMade(game, [] {})), 0.01f);
}

TEST(OnFoot, NothingAnswersWhileTypingOrWhileTheViewIsUnlocked) {
  Journey game;
  // The button is made hidden and switched on once its shortcut and its click counter are in
  // place.
  const auto button = ui::HudButton(game.GetPlayer().playerUI->hud.menu, "Probe", "star").Hidden();
  AddShortcut(*button, Key::K, Key::LeftControl);
  int clicks = 0;
  button->OnClick.Subscribe(&*button, [&clicks] { ++clicks; });
  button->SetActive(true);
  game.RunFor(1);
  game.Press(Key::K);
  // K alone does nothing, because the shortcut also asks for Control.
  EXPECT_EQ(clicks, 0);
  Input::Post(KeyEvent{Key::LeftControl});
  const auto walkAndPress = [&] {
    game.Press(Key::K);
    return Length(WayMade(game, [&] { game.Hold(Key::W, 0.5); }));
  };

  {
    // The claim lasts to the end of this block, and its destructor gives the keyboard back.
    const KeyboardClaim typing;
    EXPECT_LT(walkAndPress(), 0.01f);
  }
  // A screen that takes the view, as the tuning garage does.
  game.GetPlayer().activity.Open(Activity::TuningGarage);
  EXPECT_LT(walkAndPress(), 0.01f);
  // The count is still zero after both tries, the one while typing and the one in the garage.
  EXPECT_EQ(clicks, 0);

  game.GetPlayer().activity.Close(Activity::TuningGarage);
  Input::Post(KeyEvent{Key::LeftControl});
  // Half a second at about 2 m/s is near 1 m, so 0.8 m shows a real walk. This is the same action
  // that gave nothing twice above.
  EXPECT_GT(walkAndPress(), 0.8f);
  EXPECT_EQ(clicks, 1);
}

TEST(OnFoot, TheServerHearsOfHatsCargoGesturesAndThePhone) {
  Journey game;
  CharacterInput& input = *game.GetPlayer().characterInput;
  game.Hold(Key::S, 0.4);

  input.HatChanger()->ChangeWorkHat(HatType::HardHat, true);
  // Putting on the hat already worn must send nothing, so one packet is expected for the two
  // calls.
  input.HatChanger()->ChangeWorkHat(HatType::HardHat, true);
  input.HandCargoChanger()->ChangeCargo(HandCargoType::Cement);
  input.HandCargoChanger()->SetCount(3);
  game.RunFor(1);
  game.Shot("on_foot_carrying");
  ASSERT_EQ(game.Sent().Count(ServerAction::ChangeAccessory), 1);
  PacketReadRequest hat = game.Sent().Last(ServerAction::ChangeAccessory);
  // A braced list is evaluated from left to right, so the reads follow the order of the packet.
  EXPECT_EQ((std::array{hat.getInt(), hat.getInt(), int{hat.getBool()}}), (std::array{0, 0, 1}));
  std::vector<std::array<int, 2>> cargo;
  for (auto& packet : game.Sent().All(ServerAction::ChangeHandCargo))
    cargo.push_back({packet.getInt(), packet.getInt()});
  // Taking the cargo reports a count of 0, and setting the count sends a second packet with the
  // same kind and 3.
  EXPECT_EQ(cargo, (std::vector<std::array<int, 2>>{{0, 0}, {0, 3}}));
  input.HandCargoChanger()->SetCount(0);

  game.Tap("Hud/Phone");
  EXPECT_EQ(ReportedFlags(game), std::pair(false, true));
  EXPECT_EQ(input.HandItemChanger()->Item(), HandItem::Phone);
  EXPECT_LT(Length(WayMade(game, [&] { game.Hold(Key::W, 0.5); })), 0.01f);
  game.GetPlayer().playerUI->CloseMobile();
  game.Shot("on_foot_phone");

  game.GetPlayer().animator->SetTrigger(CharacterAnimationParameters::OnGesture);
  EXPECT_EQ(ReportedFlags(game), std::pair(true, false));
  game.Hold(Key::W, 1);
  // Walking breaks off the gesture, and the next report says so.
  EXPECT_EQ(ReportedFlags(game), std::pair(false, false));
}

}  // namespace
}  // namespace Velmora
