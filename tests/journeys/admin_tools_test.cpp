// The rest of the administrator's tools, played against the stand-in server: a car, a skin, candies and a new name
// given to another player, one account moved onto another, the fireworks and the restart with their confirmation,
// the card's shortcuts to them, and the free camera with the hot keys. The stand-in refuses each of them from a
// plain player.

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player.h"
#include "player/player_cards.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "server/game_server.h"
#include "server/modules/administration.h"
#include "social/admin/admin_controllers.h"
#include "social/admin/admin_panel.h"
#include "social/profile/skin_selector_view.h"
#include "support/admin_journey.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// Plays the administrator's other tools from the panel, the player card and the keyboard, and
// follows each command from the widget through the sent packet to the server's account JSON and
// the scripted players' received packets. Tools that act on a player ask for confirmation before
// anything is sent, so a test fills in the tool, accepts it, and accepts again. Frames have to run
// between the last tap and a check of the result. FilledSlots supports the car test: a garage
// lists its empty slots as null, so its length says nothing about how many cars it holds.
int FilledSlots(const Server::Json& account) {
  int filled = 0;
  for (const Server::Json& slot : account.at("garage")) filled += slot.is_null() ? 0 : 1;
  return filled;
}

// Carries just the language. What the tests need beyond it is set up in the test body, so the four
// runs are independent.
class AdminToolScreens : public testing::TestWithParam<LanguageType> {};

// Each tool in each language, with what it gives reaching the other player's account, and the player at once.
TEST_P(AdminToolScreens, ACarASkinCandiesAndANameReachTheOtherPlayer) {
  Journey game({.account = kAdminAccount, .language = GetParam()});
  const std::string language(LanguageCode(GetParam()));
  ScriptedPlayer other = game.Join("Other");
  const int otherId = AccountIdOf(other);
  const std::string id = fmt::format("{}", otherId);
  OpenPanel(game);
  game.Shot("admin_tools_panel_" + language);

  // A car, the third of the slider's.
  const int slotsBefore = FilledSlots(other.GetSession().Account());
  game.Tap("Tools/GiveCar");
  TypeInto(game, "GiveCar/PlayerId/Field", id);
  // A value between two whole steps, as a dragged slider would give. The car named on the screen
  // and the car sent must still be the same one.
  dynamic_cast<ui::Slider&>(game.Find("GiveCar/Car")).SetValue(2.6f);
  game.RunFrames(2);
  // Copied now, because the confirmation replaces the tool before the packet can be read and
  // compared.
  const std::string carText = game.Text("GiveCar/CarId");
  game.Shot("admin_give_car_" + language);
  game.Tap("GiveCar/Accept");
  ASSERT_TRUE(game.IsShown("GiveCarConfirm"));
  EXPECT_THAT(game.Text("GiveCarConfirm/Id"), HasSubstr(id));
  game.Shot("admin_give_car_confirm_" + language);
  game.Tap("GiveCarConfirm/Accept");
  game.RunFrames(3);
  // Reading moves through the packet: the player's id comes first and the car's id second. The
  // second is stored because it is needed for two things and cannot be read twice.
  PacketReadRequest car = game.Sent().Last(ServerAction::AdminGiveCar);
  EXPECT_EQ(car.getInt(), otherId);
  const int carId = car.getInt();
  EXPECT_THAT(carText, HasSubstr(fmt::format("{}", carId))) << "the slider's car is the one given";
  EXPECT_EQ(FilledSlots(other.GetSession().Account()), slotsBefore + 1);
  EXPECT_TRUE(other.Received().Count(ServerEvent::GetGarage) > 0) << "the other player's garage is redrawn";

  // A skin, two along in the selector.
  const int worn = other.GetSession().Account().at("skins").front().get<int>();
  game.Tap("Tools/GiveSkin");
  TypeInto(game, "GiveSkin/PlayerId/Field", id);
  game.Tap("GiveSkin/Next");
  game.Tap("GiveSkin/Next");
  game.Shot("admin_give_skin_" + language);
  game.Tap("GiveSkin/Accept");
  ASSERT_TRUE(game.IsShown("GiveSkinConfirm"));
  game.Shot("admin_give_skin_confirm_" + language);
  game.Tap("GiveSkinConfirm/Accept");
  game.RunFrames(3);
  PacketReadRequest skin = game.Sent().Last(ServerAction::AdminGiveSkin);
  EXPECT_EQ(skin.getInt(), otherId);
  const int skinId = skin.getInt();
  // Converts the JSON array into a vector of its own, which lets the search and the check of the
  // first entry work on the same snapshot.
  const std::vector<int> skins = other.GetSession().Account().at("skins");
  EXPECT_NE(std::ranges::find(skins, skinId), skins.end());
  EXPECT_EQ(skins.front(), worn) << "given, not worn";
  EXPECT_TRUE(other.Received().Count(ServerEvent::GetSelectSkin) > 0);
  // Paging through skins to give must not leave the preview on the gift. The administrator's own
  // worn skin is the first entry of the client's list, as it is on the server.
  EXPECT_EQ(game.GetPlayer().playerUI->_skinSelectorView->CurrentSkin(), game.GetNetwork().skinsPlayerBuyed.front())
      << "the phone's preview is the administrator's own skin again";

  // Candies.
  game.Tap("Tools/AddCandies");
  TypeInto(game, "AddCandies/PlayerId/Field", id);
  TypeInto(game, "AddCandies/Candies/Field", "25");
  game.Tap("AddCandies/Accept");
  game.Shot("admin_add_candies_confirm_" + language);
  game.Tap("AddCandiesConfirm/Accept");
  game.RunFrames(3);
  // An account that was never given candies may lack the key, so a missing value counts as 0 and
  // the check fails with a number instead of an exception.
  EXPECT_EQ(other.GetSession().Account().value("candies", 0), 25);

  // A new name, which the renamed player is told of.
  game.Tap("Tools/ChangeNickname");
  TypeInto(game, "ChangeNickname/PlayerId/Field", id);
  // The name contains a markup tag on purpose. It must pass unchanged through the confirmation,
  // the account and the packet, neither stripped nor taken as formatting.
  TypeInto(game, "ChangeNickname/Nickname/Field", "Renamed<b>");
  game.Tap("ChangeNickname/Accept");
  EXPECT_EQ(game.Text("ChangeNicknameConfirm/Name/Nickname"), "Renamed<b>") << "drawn as typed";
  game.Shot("admin_change_nickname_confirm_" + language);
  game.Tap("ChangeNicknameConfirm/Accept");
  game.RunFrames(3);
  EXPECT_EQ(other.GetSession().Account().at("name").get<std::string>(), "Renamed<b>");
  PacketReadRequest renamed = other.Received().Last(ServerEvent::GetChangeNicknameResult);
  // Skips the number in front of the name; packet fields can only be read in order.
  renamed.getInt();
  EXPECT_EQ(renamed.getString(), "Renamed<b>");

  game.Tap("Tools/Cinematic");
  game.Shot("admin_cinematic_" + language);
  game.Tap("Cinematic/Close");
  // Opened for its picture and cancelled. Carrying out a transfer would change accounts, and that
  // has a test of its own below.
  game.Tap("Tools/AccountTransfer");
  game.Shot("admin_account_transfer_" + language);
  game.Tap("AccountTransfer/Cancel");
}

// Screens differ in text length between languages, so the same steps run in all four and leave one
// set of pictures for each.
INSTANTIATE_TEST_SUITE_P(Languages, AdminToolScreens,
                         testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::German,
                                         LanguageType::Spanish),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

// The second account gets the first one's progress and keeps its id; the first starts afresh.
TEST(AdminTools, AnAccountIsMovedOntoAnotherAfterItsConfirmation) {
  Journey game({.account = kAdminAccount});
  // 777777 is a balance that a fresh account would not have by chance, so finding it later under
  // the other name shows that the progress moved.
  auto from = std::make_unique<ScriptedPlayer>(game.Join("From", R"({"money": 777777})"));
  auto to = std::make_unique<ScriptedPlayer>(game.Join("To"));
  const int fromId = AccountIdOf(*from);
  const int toId = AccountIdOf(*to);
  OpenPanel(game);
  game.Tap("Tools/AccountTransfer");
  TypeInto(game, "AccountTransfer/FromId/Field", fmt::format("{}", fromId));
  TypeInto(game, "AccountTransfer/ToId/Field", fmt::format("{}", toId));
  game.Tap("AccountTransfer/Accept");
  ASSERT_TRUE(game.IsShown("AccountTransferConfirm"));
  EXPECT_THAT(game.Text("AccountTransferConfirm/Ids/FromId"), HasSubstr(fmt::format("{}", fromId)));
  game.Shot("admin_account_transfer_confirm");
  game.Tap("AccountTransferConfirm/Accept");
  game.RunFrames(3);
  // Both players leave before the result is read, and the frames let the server notice it. The
  // check then covers the stored accounts and not a session's state.
  from.reset();
  to.reset();
  game.RunFrames(2);
  const Server::Json& accounts = game.GetServer().Accounts();
  EXPECT_EQ(accounts.at("To").at("money").get<int>(), 777777);
  // The id must stay the receiver's own. Copying it along with the progress would leave two
  // accounts with one id.
  EXPECT_EQ(accounts.at("To").at("id").get<int>(), toId);
  EXPECT_FALSE(accounts.at("From").contains("money")) << "the first account starts afresh at its next login";

  // Its next login has the start values.
  ScriptedPlayer again(game.GetServer(), "From");
  game.RunFrames(2);
  EXPECT_NE(again.GetSession().Account().at("money").get<int>(), 777777);
}

// Accept and cancel of a command, and what the stand-in does with each.
TEST(AdminTools, TheFireworksAndTheRestartRunOnceAfterTheirConfirmation) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer other = game.Join("Other");
  OpenPanel(game);
  game.Tap("Tools/Fireworks");
  ASSERT_TRUE(game.IsShown("CommandConfirm"));
  EXPECT_EQ(game.Text("CommandConfirm/Command"), "Launch fireworks") << "the button's own label";
  game.Shot("admin_command_confirm");
  game.Tap("CommandConfirm/Cancel");
  game.RunFrames(2);
  // Checked after a few frames, so that a command sent in spite of the cancel would have been
  // counted.
  EXPECT_EQ(game.Sent().Count(ServerAction::LaunchFireworks), 0);

  // Two paths in one call are tapped one after the other. The count of exactly 1 afterwards also
  // shows that the cancelled attempt did not go out late.
  game.Tap("Tools/Fireworks", "CommandConfirm/Accept");
  game.RunFrames(3);
  EXPECT_EQ(game.Sent().Count(ServerAction::LaunchFireworks), 1);
  EXPECT_FALSE(game.GetPlayer().playerUI->isMobile()) << "the phone closes, so that the show is seen";
  // The show arrives as a series of item actions spread over time, so the test waits until at
  // least eight have come instead of checking once.
  game.WaitUntil("the fireworks", [&] { return game.Received().Count(ServerEvent::GetItemActions) >= 8; });
  EXPECT_TRUE(other.Received().Count(ServerEvent::GetItemActions) > 0) << "the other player nearby sees them";

  // Launching the fireworks closed the phone, so the panel has to be opened again for the next
  // command.
  OpenPanel(game);
  game.Tap("Tools/Restart", "CommandConfirm/Accept");
  game.RunFrames(3);
  EXPECT_EQ(game.Sent().Count(ServerAction::AdminRestartServer), 1);
  // The warning carries the seconds left until the restart. Comparing with the server's own
  // constant keeps the test right when that value changes.
  EXPECT_EQ(other.Received().Last(ServerEvent::getRestartServer).getInt(),
            Server::Administration::kRestartWarningSeconds);
  game.WaitUntil("the restart notice", [&] { return game.IsShown("ServerRestart"); });
}

// Ids of 0 or less open the confirmation with accept disabled; a field that does not parse counts 0, and nothing
// goes for 0 candies.
TEST(AdminTools, WhatIsNotWellFormedSendsNothing) {
  Journey game({.account = kAdminAccount});
  OpenPanel(game);
  game.Tap("Tools/AddCandies");
  // The id is well formed, so the empty amount is the only thing that can hold the command back.
  TypeInto(game, "AddCandies/PlayerId/Field", "5");
  TypeInto(game, "AddCandies/Candies/Field", "");
  game.Tap("AddCandies/Accept");
  ASSERT_TRUE(game.IsShown("AddCandiesConfirm"));
  EXPECT_EQ(game.Text("AddCandiesConfirm/Amount/Candies"), "0");
  // The accept is tapped on purpose: for an amount of 0 the command is dropped at this point and
  // not by a disabled button.
  game.Tap("AddCandiesConfirm/Accept");
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::AdminAddCandies), 0);

  game.Tap("Tools/GiveCar");
  TypeInto(game, "GiveCar/PlayerId/Field", "0");
  game.Tap("GiveCar/Accept");
  ASSERT_TRUE(game.IsShown("GiveCarConfirm"));
  // Here the button itself is the barrier, unlike the candies above: an id of 0 can belong to no
  // player.
  EXPECT_FALSE(game.Find("GiveCarConfirm/Accept").IsInteractable());
  game.Tap("GiveCarConfirm/Cancel");

  // Without a player id the tool stays open.
  game.Tap("Tools/ChangeNickname");
  // An empty id differs from an id of 0: this tool does not even reach its confirmation.
  TypeInto(game, "ChangeNickname/PlayerId/Field", "");
  game.Tap("ChangeNickname/Accept");
  EXPECT_TRUE(game.IsShown("ChangeNickname"));
  EXPECT_FALSE(game.IsShown("ChangeNicknameConfirm"));
}

TEST(AdminTools, TheCardsShortcutsOpenTheCarTheSkinAndTheRenameForTheCardsPlayer) {
  Journey game({.account = kAdminAccount});
  ScriptedPlayer other = game.Join("Other");
  const std::string id = fmt::format("{}", AccountIdOf(other));
  for (const std::string tool : {"GiveCar", "GiveSkin", "ChangeNickname"}) {
    game.GetPlayer().Find<PlayerCards>()->OpenPlayerCardByIdBd(AccountIdOf(other));
    game.WaitUntil("the card", [&] { return game.IsShown("PlayerCard/Content"); });
    // The card's buttons bear the names of the tools they open, except that the one for
    // ChangeNickname is called Rename.
    game.Tap(tool == "ChangeNickname" ? std::string("PlayerCard/Admin/Rename") : "PlayerCard/Admin/" + tool);
    ASSERT_TRUE(game.IsShown(tool)) << tool;
    EXPECT_EQ(game.Text(tool + "/PlayerId/Field"), id);
    game.Tap(tool + "/Cancel");
    // The phone is closed at the end of a round because the next one opens the card again from the
    // game.
    game.GetPlayer().playerUI->CloseMobile();
    game.RunFrames(2);
  }
}

// A plain player's hand-made commands change nothing, and each refusal is logged.
TEST(AdminTools, TheStandInRefusesEveryNewCommandFromAPlainPlayer) {
  Journey game;
  ScriptedPlayer other = game.Join("Other");
  const int otherId = AccountIdOf(other);
  // A copy of the whole account, so a single comparison at the end catches a change in cars,
  // skins, candies, name or whatever else a command might touch.
  const Server::Json before = other.GetSession().Account();
  Network& network = game.GetNetwork();
  network.Send(ServerAction::AdminGiveCar, PacketWriteRequest().addInt(otherId).addInt(1));
  network.Send(ServerAction::AdminGiveSkin, PacketWriteRequest().addInt(otherId).addInt(3));
  network.Send(ServerAction::AdminAddCandies, PacketWriteRequest().addInt(otherId).addInt(50));
  network.Send(ServerAction::AdminChangeNickname, PacketWriteRequest().addInt(otherId).addString("Stolen"));
  network.Send(ServerAction::AdminTransferAccount, PacketWriteRequest().addInt(otherId).addInt(AccountIdOf(other)));
  network.Send(ServerAction::AdminSetInvisibility, PacketWriteRequest().addBool(true));
  network.Send(ServerAction::LaunchFireworks);
  network.Send(ServerAction::AdminRestartServer);
  // No common answer marks the end of these commands, so a second of play gives the server time to
  // handle them before the checks for nothing having happened.
  game.RunFor(1);
  EXPECT_EQ(other.GetSession().Account(), before);
  EXPECT_FALSE(game.GetSession().avatar.invisible);
  EXPECT_EQ(other.Received().Count(ServerEvent::getRestartServer), 0);
  EXPECT_EQ(game.Received().Count(ServerEvent::GetItemActions), 0);
  // The texts are part of the server's log wording and have to match it exactly; a renamed command
  // must be changed in both places.
  for (const char* command : {"a car gift", "a skin gift", "a candy gift", "a rename", "an account transfer",
                              "invisibility", "fireworks", "a restart"}) {
    EXPECT_TRUE(game.Logged(fmt::format("Refused {} from account", command))) << command;
  }
}

// Gives its tests a fresh administrator's game, since GoogleTest builds the fixture anew for each
// test. Flight and HUD state therefore cannot leak from one test into the next.
class FreeCamera : public testing::Test {
 protected:
  // Holds Left Alt while the key is pressed. The last frame lets the release take effect; without
  // it, Alt could still count as held in the step that follows.
  void AltAnd(Key key) {
    Input::Post(KeyEvent{Key::LeftAlt, true});
    game.Press(key);
    Input::Post(KeyEvent{Key::LeftAlt, false});
    game.RunFrames();
  }
  // The HUD is the last of the player's canvases, so this depends on the order in which they are
  // listed.
  bool HudShown() const { return game.GetPlayer().playerUI->canvases.back()->IsEnabled(); }
  // Looks the camera up on each call instead of keeping it, and returns the live object, so speeds
  // and angles are read as they are at that moment.
  UI::Admin::Controllers::NoclipCamera& Camera() const {
    return *game.GetPlayer().Find<UI::Admin::Controllers::AdminControllers>()->NoclipCamera;
  }

  Journey game{{.account = kAdminAccount}};
};

// Alt+2 flies away from the character, invisible to the others, and puts the character down where the camera was.
TEST_F(FreeCamera, AltTwoFliesAndLeavesTheCharacterWhereTheCameraWas) {
  ScriptedPlayer other = game.Join("Other");
  Player& player = game.GetPlayer();
  // Where the character stands before the flight. It is compared with the character's own place
  // later, while the game's position follows the camera.
  const Vec3 standing = game.Position();
  game.Press(Key::Digit2);
  EXPECT_FALSE(player.freeCamera) << "2 without Left Alt does nothing";

  AltAnd(Key::Digit2);
  ASSERT_TRUE(player.freeCamera);
  EXPECT_FALSE(player.transform_PlayerController->IsShown());
  // The command sent and the state in the server's session are checked separately: the first shows
  // that the client asked, the second that the server did it.
  EXPECT_TRUE(game.Sent().Last(ServerAction::AdminSetInvisibility).getBool());
  EXPECT_TRUE(game.GetSession().avatar.invisible);
  game.Shot("admin_free_camera");

  // Forward at the base speed: 1.5 × 10 metres a second.
  const Vec3 start = game.Position();
  // Counted after the take-off, so position updates from before the character became invisible do
  // not disturb the comparison.
  const int samplesBefore = other.Received().Count(ServerEvent::getPlayers);
  game.Hold(Key::W, 1);
  const float flown = Length(game.Position() - start);
  // One second at 15 metres a second gives 15. The tolerance of a tenth allows for the whole
  // frames in which the key is held.
  EXPECT_NEAR(flown, 15, 1.5f);
  // The character's transform is in the game's local coordinates, so it is converted to world ones
  // before it is compared with the starting place.
  EXPECT_NEAR(Distance(player.ToWorld(player.transform_PlayerController->Position()), standing), 0, 0.5f)
      << "the character stays";
  // Reports go out at intervals, so half a second passes before the server's position is compared,
  // and 2 metres of lag are allowed.
  game.RunFor(0.5);
  EXPECT_NEAR(Distance(game.GetSession().avatar.position, game.Position()), 0, 2) << "the reports follow the camera";
  EXPECT_EQ(other.Received().Count(ServerEvent::getPlayers), samplesBefore) << "the others hear nothing of it";

  // Left Shift doubles it.
  const Vec3 second = game.Position();
  Input::Post(KeyEvent{Key::LeftShift, true});
  game.Hold(Key::W, 1);
  Input::Post(KeyEvent{Key::LeftShift, false});
  EXPECT_NEAR(Length(game.Position() - second), 30, 3);

  // Looking 20 degrees up (the mouse 40 pixels up is 4 units of its axis), the flight climbs.
  Input::Post(MouseMoveEvent{{640, 360}});
  game.RunFrames();
  // The mouse was put at its starting point before the button went down, so just the 40 pixels
  // moved while it is held turn the camera, at 5 degrees for each unit of the axis.
  Input::Post(MouseButtonEvent{MouseButton::Right, true});
  game.RunFrames();
  Input::Post(MouseMoveEvent{{640, 400}});
  game.RunFrames();
  Input::Post(MouseButtonEvent{MouseButton::Right, false});
  game.RunFrames();
  EXPECT_FLOAT_EQ(Camera().rotationY, 20);
  const Vec3 low = game.Position();
  game.Hold(Key::W, 1);
  // Left Shift is up again, so the speed is 15. The climb is 15 × sin 20°, about 5.1 metres, and
  // the rest of the way is horizontal.
  EXPECT_NEAR(game.Position().y - low.y, 15 * std::sin(20 * kDegToRad), 1);
  game.Shot("admin_free_camera_up");

  // The pitch stops at 90 degrees however far the mouse goes.
  Input::Post(MouseMoveEvent{{640, 360}});
  game.RunFrames();
  Input::Post(MouseButtonEvent{MouseButton::Right, true});
  // By the scale above, this movement would turn the camera through thousands of degrees, so an
  // angle of exactly 90 can only come from the limit.
  Input::Post(MouseMoveEvent{{640, 60'000}});
  game.RunFrames(2);
  Input::Post(MouseButtonEvent{MouseButton::Right, false});
  game.RunFrames();
  EXPECT_FLOAT_EQ(Camera().rotationY, 90);

  // The wheel sets the base speed up to 10, and Left Shift doubles it: 20, or 200 metres a second.
  Input::Post(KeyEvent{Key::LeftShift, true});
  // Far more turns than the range needs, so the value reached is the upper limit and not a matter
  // of the step size.
  Input::Post(WheelEvent{500});
  game.RunFrames(2);
  // Left Shift doubles the speed in use and leaves the base as it is. Were the base itself
  // doubled, releasing the key could not bring it back.
  EXPECT_FLOAT_EQ(Camera()._speed, 10);
  EXPECT_FLOAT_EQ(Camera().speed, 20);
  Input::Post(KeyEvent{Key::LeftShift, false});
  game.RunFrames();

  // Taken before landing, because afterwards the same call gives the character's position.
  const Vec3 there = game.Position();
  AltAnd(Key::Digit2);
  EXPECT_FALSE(player.freeCamera);
  EXPECT_TRUE(player.transform_PlayerController->IsShown());
  // The camera flies at eye height and the position on the ground is 1.6 metres lower, so that
  // height is added before the two are compared.
  EXPECT_NEAR(Distance(game.Position() + Vec3(0, 1.6f, 0), there), 0, 0.5f)
      << "the character is put down where the camera was, under its eyes";
  // Landing must also end the invisibility, on the client's side and on the server's, or the
  // administrator would walk on unseen.
  EXPECT_FALSE(game.Sent().Last(ServerAction::AdminSetInvisibility).getBool());
  EXPECT_FALSE(game.GetSession().avatar.invisible);
}

// Alt+1 hides and shows the HUD through the same switch as the popup's; Alt+4 asks for new daily tasks.
TEST_F(FreeCamera, AltOneHidesTheInterfaceAndAltFourRefreshesTheDailyTasks) {
  AltAnd(Key::Digit1);
  EXPECT_FALSE(HudShown());
  AltAnd(Key::Digit1);
  ASSERT_TRUE(HudShown());
  OpenPanel(game);
  game.Tap("Tools/Cinematic");
  // A reference to the live widget, so the later checks see its state after the hot key has
  // changed it.
  const auto& toggle = dynamic_cast<ui::Toggle&>(game.Find("Cinematic/Interface"));
  EXPECT_TRUE(toggle.IsOn());
  game.Tap("Cinematic/Interface");
  EXPECT_FALSE(HudShown());
  // The popup hid the HUD and the key brings it back. Two separate switches would now disagree,
  // and the key would hide it a second time.
  AltAnd(Key::Digit1);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(toggle.IsOn()) << "the popup and the keys agree";
  game.Tap("Cinematic/Close");
  game.GetPlayer().playerUI->CloseMobile();
  game.RunFrames();
  // Daily tasks may have been requested before, so the check looks for exactly one more request
  // and not for a fixed number.
  const int asked = game.Sent().Count(ServerAction::DailyTask);
  AltAnd(Key::Digit4);
  EXPECT_EQ(game.Sent().Count(ServerAction::DailyTask), asked + 1);
}

// The HUD's button opens the panel, whose switch keeps the administrator's lists and statistics up to date.
TEST_F(FreeCamera, TheHudsAdministratorButtonOpensThePanel) {
  game.Tap("Toolbar/Admin");
  EXPECT_TRUE(game.GetPlayer().playerUI->isMobile());
  EXPECT_TRUE(game.IsShown("AdminPage/Tools"));
  // Opening the panel does not turn on the constant updates. The flag follows its own switch,
  // which starts off and flips with each tap.
  EXPECT_FALSE(game.GetPlayer().playerUI->isAdminPanel);
  game.Tap("AdminPage/LivePanels");
  EXPECT_TRUE(game.GetPlayer().playerUI->isAdminPanel);
  game.Tap("AdminPage/LivePanels");
  EXPECT_FALSE(game.GetPlayer().playerUI->isAdminPanel);
}

TEST(AdminTools, APlainPlayersHotKeysDoNothing) {
  Journey game;
  EXPECT_FALSE(game.IsShown("Toolbar/Admin")) << "nor has a plain player the HUD's button";
  // Left Alt stays down over both keys, so both shortcuts are really tried; without it they would
  // do nothing for an administrator either.
  Input::Post(KeyEvent{Key::LeftAlt, true});
  game.Press(Key::Digit2);
  game.Press(Key::Digit1);
  Input::Post(KeyEvent{Key::LeftAlt, false});
  game.RunFrames();
  EXPECT_FALSE(game.GetPlayer().freeCamera);
  EXPECT_TRUE(game.GetPlayer().playerUI->canvases.back()->IsEnabled());
  // The client must not even ask. The server would refuse, but a request here would mean that the
  // hot keys ignore the player's rights.
  EXPECT_EQ(game.Sent().Count(ServerAction::AdminSetInvisibility), 0);
}

}  // namespace
}  // namespace Velmora
