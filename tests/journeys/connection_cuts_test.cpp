// The server goes away at each stage of start-up and in each place a player can be, and comes back: every time the
// client returns to a game that answers, with the player's settings as they were.

#include "engine/scene/loop.h"
#include "engine/services/prefs.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/network.h"
#include "server/modules/presence.h"
#include "support/driver.h"
#include "support/journey.h"
#include "vehicles/car_player.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

using Server::Presence;

// The frame limit of 60, as the settings window stores it.
constexpr int kSixtyFrames = 1;
// AtLaunch stores this text under "languageId", and ExpectAWorkingGame expects it back even when
// the language was chosen in the settings window, so it has to match what that window stores.
constexpr const char* kSpanish = "Spanish";

// One row of the suite. `reach` runs once the Journey has been built from `options` and before the
// server goes down. `name` becomes part of the test's name and of both shots, so it must be unique
// and hold nothing but letters, digits and underscores.
struct Cut {
  std::string name;
  JourneyOptions options;
  // Brings the game into the state that the cut interrupts; another player who takes part is kept in `other`.
  std::function<void(Journey&, std::optional<ScriptedPlayer>& other)> reach;
  // What the error lines that this cut may write contain.
  std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

// A failed ASSERT leaves this helper alone, not the test that called it.
void ChangeSettings(Journey& game) {
  game.Tap("OpenSettings", "FrameLimit/Limit", "Option1", "Language/Spanish");
  ASSERT_EQ(Loop::FrameLimit(), 60);
  ASSERT_EQ(Terms::Language(), LanguageType::Spanish);
  game.Tap("Close");
}

// The term is translated into Spanish explicitly, so a start-up text in another language does not
// match: the stored choice must already hold before the player is loaded.
void WaitForStartText(Journey& game, const char* term) {
  game.WaitForText(Terms::Translate(term, LanguageType::Spanish), 10);
}

// For a state that needs nobody else.
std::function<void(Journey&, std::optional<ScriptedPlayer>&)> Only(void (*reach)(Journey&)) {
  // The function pointer is captured by value, so the wrapper stays valid after Only returns; the
  // suite keeps its rows and calls them later. `other` is left empty.
  return [reach](Journey& game, auto&) { reach(game); };
}

// These cuts come before the settings window can be used, so both choices are written straight to
// the preferences. Waiting for the player would let the stage to be cut go by.
JourneyOptions AtLaunch() {
  return {.waitForPlayer = false, .prepare = [] {
            Prefs::SetInt("settings_fps", kSixtyFrames);
            Prefs::SetString("languageId", kSpanish);
          }};
}

void Inside(Journey& game) {
  // The account of kInTheMall starts with interior 1, so no door is passed here. The settings wait
  // until the interior is entered.
  game.WaitUntil("the player is inside", [&] { return game.GetPlayer()._interiorChanger->IsInInterior(); });
  ChangeSettings(game);
}

// Through the mall's door, cut as it is passed.
void IntoTheMall(Journey& game) {
  constexpr Vec3 kDoor{-2030, 175.25f, 6853.6f};
  // The settings come first, because nothing may stand between passing the door and the cut.
  ChangeSettings(game);
  game.WalkTo(kDoor);
  game.Tap("Interior/Enter");
  // This already holds while the interior loads, so the wait can end in the middle of the change;
  // IsInInterior would let the cut come too late.
  game.WaitUntil(
      "the entrance", [&] { return game.GetPlayer()._interiorChanger->IsInsideOrLoading(); }, 5);
}

// The phone is opened last so that it is still open when the server goes.
void WithThePhoneOpen(Journey& game) {
  ChangeSettings(game);
  game.Tap("Hud/Phone");
}

void Driving(Journey& game) {
  StartDriving(game);
  ChangeSettings(game);
  game.Hold(Key::W, 2);
}

void InTheTuningGarage(Journey& game) {
  ChangeSettings(game);
  RollIntoTheTuningGarage(game);
  game.Tap("Hud/Action");
  game.WaitUntil("the menu", [&] { return game.IsShown("Tuning/MainMenu/Engine"); });
}

// In Ann's car, beside her.
void AsAPassenger(Journey& game, std::optional<ScriptedPlayer>& ann) {
  // Ann is put into the test's own optional, so she outlives this function and stays in the game
  // through the cut.
  ann.emplace(game.Join("Ann"));
  const Vec3 parked = Presence::kStartPosition + Vec3(4, 0, 6);
  ann->SpawnCar(0, parked, {0, 90, 0});
  ann->EnterOwnCar();
  ann->Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(false));
  // `ann` refers to the test's optional, so the callback may run after this function returns.
  // `next` lives in the closure and starts at 0: the first frame reports at once, and a report at
  // 5.0 makes the frames before 5.1 skip.
  game.EveryFrame([&ann, parked, next = 0.0]() mutable {
    if (Server::GameServer::Now() < next) return;
    next = Server::GameServer::Now() + 0.1;
    ann->ReportCar(parked, {0, 90, 0});
  });
  ChangeSettings(game);
  game.WalkTo(parked + Vec3(0, 0, -2.2f), 0.3f);
  game.WaitUntil("the door", [&] { return game.IsShown("GetIn"); });
  game.Press(Key::F);
  // The ride shows in the player's own walking figure being switched off. The pointer is tested
  // first, as it may be null.
  game.WaitUntil("the ride",
                 [&] { return game.GetPlayer().ThirdPerson_GO && !game.GetPlayer().ThirdPerson_GO->IsActive(); });
  game.RunFor(1);
}

void ExpectAWorkingGame(Journey& game) {
  game.WaitForPlayer();
  game.RunFor(1);
  const Vec3 start = game.Position();
  // Stopping within 0.5 of a point 3 away means at least 2.5 walked, which leaves a margin over
  // the 2 asked for below.
  game.WalkTo(start + Vec3(3, 0, 0), 0.5f, 20);
  EXPECT_GT(Distance(game.Position(), start), 2) << "the player walks";
  game.Tap("Hud/Phone");
  EXPECT_EQ(game.Text("Phone/UserId"), "ID de jugador: 1") << "the phone opens, in the chosen language";
  game.Tap("Phone/Close");
  EXPECT_TRUE(game.GetPlayer().ThirdPerson_GO->IsActive()) << "on foot";
  EXPECT_FALSE(game.IsShown("Tuning"));
  EXPECT_FALSE(game.IsShown("Passengers"));
  // The running values and the stored ones are checked separately, since either could be lost
  // while the other is kept.
  EXPECT_EQ(Loop::FrameLimit(), 60) << "the settings are kept";
  EXPECT_EQ(Prefs::GetInt("settings_fps"), kSixtyFrames);
  EXPECT_EQ(Terms::Language(), LanguageType::Spanish);
  EXPECT_EQ(Prefs::GetString("languageId"), kSpanish);
}

class ConnectionCuts : public testing::TestWithParam<Cut> {};

TEST_P(ConnectionCuts, TheGameComesBackWithItsSettings) {
  const Cut& cut = GetParam();
  Journey game(cut.options);
  std::optional<ScriptedPlayer> other;
  cut.reach(game, other);
  game.Shot("cut_" + cut.name + "_before");
  game.SetServerUp(false);
  // The server may return only after the client has noticed the loss; otherwise the reconnection
  // might never be exercised. The text is looked up in the current language.
  game.WaitForText(Translate("Menu/Reconnection"));
  game.RunFor(2);
  game.SetServerUp(true);
  ExpectAWorkingGame(game);
  // The row lists what may be written, not what must be: no lines at all pass, and each line needs
  // just one of the allowed pieces in it.
  for (const std::string& line : game.TakeErrors()) {
    EXPECT_TRUE(std::ranges::any_of(
        cut.errors, [&](const std::string& allowed) { return line.find(allowed) != std::string::npos; }))
        << "an unexpected error line: " << line;
  }
  game.Shot("cut_" + cut.name + "_after");
}

// These constants are initialised from top to bottom, so kClosed must stand above the list that
// copies it.
const std::string kClosed = "Connection closed by the remote side";
const std::string kRefused = "Error connection! ErrorCode: ";
// A real socket may see the server's going as a reset rather than a close.
const std::vector<std::string> kClosedOrReset{kClosed, "Connection reset by peer"};
const JourneyOptions kBeforeTheMallsDoor{.account = R"({"position": [-2030, 175.25, 6860], "yaw": 180})"};
const JourneyOptions kInTheMall{.account = R"({"position": [-2030, 900, 6820], "yaw": 180, "interior": 1})"};

INSTANTIATE_TEST_SUITE_P(
    Everywhere, ConnectionCuts,
    testing::Values(
        Cut{"connecting",
            AtLaunch(),
            [](Journey& game, auto&) { WaitForStartText(game, "Menu/Connecting to Server"); },
            {kRefused}},
        Cut{"connected", AtLaunch(), [](Journey& game, auto&) { WaitForStartText(game, "Menu/Connected"); }, {kClosed}},
        Cut{"checking",
            AtLaunch(),
            [](Journey& game, auto&) { WaitForStartText(game, "Menu/Checking the Internet connection"); },
            {kClosed}},
        Cut{"loading",
            AtLaunch(),
            [](Journey& game, auto&) {
              // The login has been sent but the player is not loaded yet, and the cut has to fall
              // in that gap. The ASSERT reports a run that has already passed it.
              game.WaitUntil("the login", [&] { return game.Sent().Count(ServerAction::OnTestInternet) > 0; });
              ASSERT_FALSE(game.GetNetwork().IsPlayerLoaded());
            },
            {kClosed}},
        Cut{"on_foot", {}, Only(ChangeSettings), {kClosed}}, Cut{"driving", {}, Only(Driving), {kClosed}},
        Cut{"real_socket", {.realSockets = true}, Only(ChangeSettings), kClosedOrReset},
        Cut{"phone", {}, Only(WithThePhoneOpen), {kClosed}}, Cut{"interior", kInTheMall, Only(Inside), {kClosed}},
        Cut{"into_interior", kBeforeTheMallsDoor, Only(IntoTheMall), {kClosed}},
        Cut{"tuning", {}, Only(InTheTuningGarage), {kClosed}}, Cut{"passenger", {}, AsAPassenger, {kClosed}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora
