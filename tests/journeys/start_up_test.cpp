// From launch to standing in the world, and every way of not getting there.

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/services/files.h"
#include "navigation/strelka.h"
#include "plan/lane_graph.h"
#include "plan/world_plan.h"
#include "platform/app_settings.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "protocol/wire/alt_server.h"
#include "server/modules/cars.h"
#include "support/journey.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

using Server::GameServer;
using Server::LoginAnswer;

namespace fs = std::filesystem;

// Runs the game's launch against a test server, from connecting through the login to a player in
// the world, and interrupts it at different points. Tests that look at the way there pass
// waitForPlayer = false, which lets them read the start screen or push messages before the player
// exists. The answer callback changes what the server replies to a login, and the counts of sent
// messages show how far the client came: OnTestInternet carries the login, and SendGameTime stays
// at zero while a login is held up. Runs that should succeed mostly end in
// ExpectStandingAtTheStart.
constexpr Vec3 kStart{-2100, 175.25f, 6870};

// A data folder of the test's own, for what it stores there before the game starts.
struct DataFolder {
  // The path is initialised before this body runs, although it is declared below. Declare the
  // folder before the Journey that uses it: locals are destroyed in reverse order, so the game is
  // gone before the folder is removed.
  DataFolder() { fs::create_directories(path); }
  ~DataFolder() { fs::remove_all(path); }
  const fs::path path = fs::temp_directory_path() / ("journey-" + Random::UniqueId());
};

// The device id that the login sent.
std::string SentDeviceId(Journey& game) {
  // A packet can only be read from front to back, so the short, two strings and an int before the
  // id are read and thrown away. A change to the login's layout must be made here and in the cold
  // start test.
  auto login = game.Sent().Last(ServerAction::OnTestInternet);
  login.getShort();
  login.getString();
  login.getString();
  login.getInt();
  return login.getString();
}

void ExpectStandingAtTheStart(Journey& game) {
  EXPECT_TRUE(game.GetNetwork().IsPlayerLoaded());
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), kStart), 0.5f);
  // The client's game time carries an offset from the server's clock, which is taken off before
  // the two are compared.
  EXPECT_NEAR(game.GetNetwork().getGameTime() - game.GetNetwork().currentServerTimeTemp, GameServer::Now(), 0.4);
}

// The server returns only when the countdown shows 5, so the client has to come back by way of the
// countdown. It may be called with the server already down; the error line depends on how the
// connection fails.
void LoseTheServerAndComeBack(Journey& game, std::string_view errorLine) {
  game.SetServerUp(false);
  game.ExpectError(errorLine);
  game.WaitForText(Translate("Menu/Reconnection") + " 5...");
  game.SetServerUp(true);
  game.WaitForPlayer();
  ExpectStandingAtTheStart(game);
}

TEST(StartUp, AColdStartReportsEachStepAndEndsInTheWorld) {
  Journey game({.language = LanguageType::German, .waitForPlayer = false});
  // Each wait ends before the next begins, so the steps must appear in this order.
  for (const char* term : {"Menu/Connecting to Server", "Menu/Connected", "Menu/Checking the Internet connection"}) {
    game.WaitForText(Translate(term));
  }
  game.Shot("start_screen");
  // Only the id from character 28 on is shown; the log check at the end makes sure that its first
  // eight characters are not written there.
  EXPECT_EQ(game.Text("StartScreen/User"), "user: ..." + Device::UniqueId().substr(28)) << "a guest's credential";
  EXPECT_FALSE(game.IsShown("StartScreen/DeviceIdNotKept"));
  game.WaitForPlayer();
  ExpectStandingAtTheStart(game);

  auto login = game.Sent().Last(ServerAction::OnTestInternet);
  login.getShort();  // platform and kind of sign-in
  EXPECT_NE(login.getString(), "");
  EXPECT_NE(login.getString(), "");
  EXPECT_GT(login.getInt(), 0);
  EXPECT_EQ(login.getString(), Device::UniqueId());
  EXPECT_EQ(login.getString(), "");
  // The left side is evaluated first, so the last bool has been consumed by the time isEnd is
  // asked.
  EXPECT_TRUE(login.getBool() && login.isEnd()) << "not Russian";
  EXPECT_EQ(game.Sent().Count(ServerAction::SendGameTime), 5);
  EXPECT_FALSE(game.Logged(Device::UniqueId().substr(0, 8)));
}

TEST(StartUp, AnIdFromASpoiltFileGivesWayToANewOne) {
  DataFolder folder;
  // 10 << 20 is 10,485,760 characters, far more than an id. The file has to be there before the
  // Journey starts the game.
  ReplaceFile(folder.path / "device-id", std::string(10 << 20, '7'));
  Journey game({.dataFolder = folder.path});
  EXPECT_EQ(SentDeviceId(game), Device::UniqueId());
  EXPECT_EQ(ReadFile(folder.path / "device-id"), Device::UniqueId() + "\n");
  EXPECT_TRUE(game.Logged("no id that this game makes"));
}

TEST(StartUp, AGuestIsToldWhileTheirIdCannotBeSaved) {
  DataFolder folder;
  // A folder in the way refuses the file, as a full or read-only disk would.
  fs::create_directories(folder.path / "device-id" / "in the way");
  // An announcement keeps the start screen up until it has been read.
  Journey game({.waitForPlayer = false, .dataFolder = folder.path, .answer = [](LoginAnswer& answer) {
                  answer.announcement = {"Road works", "The harbour road is closed today.", "", "", ""};
                }});
  game.ExpectError("device id could not be saved");
  game.WaitForText(Translate("Menu/DeviceIdNotKept"));
  // Pictures of the notice in other languages, with two frames each for the text to change.
  for (const LanguageType language : {LanguageType::Russian, LanguageType::German, LanguageType::Spanish}) {
    Terms::SetLanguage(language);
    game.RunFrames(2);
    game.Shot(fmt::format("device_id_not_kept_{}", static_cast<int>(language)));
  }
  Terms::SetLanguage(LanguageType::English);

  game.WaitForText("The harbour road is closed today.");
  EXPECT_TRUE(game.IsShown("StartScreen/DeviceIdNotKept"));
  // With the folder gone the file can be written, and the game has to try again by itself, without
  // a restart.
  fs::remove_all(folder.path / "device-id");
  game.WaitUntil(
      "the notice to go", [&game] { return !game.IsShown("StartScreen/DeviceIdNotKept"); }, 10);
  // The notice must have gone because the id was saved, and not because the whole start screen
  // closed.
  EXPECT_TRUE(game.IsShown("StartScreen/User")) << "still on the start screen";
  EXPECT_EQ(ReadFile(folder.path / "device-id"), Device::UniqueId() + "\n");
  game.Tap("Continue");
  game.WaitForPlayer();
  EXPECT_EQ(SentDeviceId(game), Device::UniqueId());
}

// Bots start at the same place, and must neither take the bays nor pile their cars up in the last of them.
TEST(StartUp, ANewcomersCarWaitsAtTheKerbInView) {
  Journey game({.bots = 8, .waitForPlayer = false});
  // Set while the player is not yet loaded, since the car is parked for a newcomer during the
  // start; that is why the Journey does not wait.
  game.GetServer().Get<Server::Cars>().parksFirstCar = true;
  game.WaitForPlayer();
  Player& player = game.GetPlayer();
  game.WaitUntil("the car is there", [&player] { return player.IsCar(); });
  game.RunFor(1);

  const Camera& camera = *player.cameraActive_Camera();
  const Vec3 onScreen = camera.WorldToScreen(player.car->Position());
  // The depth is checked as well as x, because a point behind the camera can also project to a
  // pixel inside the picture.
  EXPECT_GT(onScreen.z, 0) << "in front of the camera";
  EXPECT_GT(onScreen.x, 0);
  EXPECT_LT(onScreen.x, camera.PixelSize().x);
  const Vec3 parked = player.ToWorld(player.car->Position());
  EXPECT_LT(Distance(parked, game.Position()), 25);
  constexpr float kHalfLength = 2.4f;
  const Vec3 facing = player.GetTransformPlayer()->Forward();
  // The car's middle must be at least 2.4 + 1 = 3.4 m ahead, so even a car standing lengthwise to
  // the view has its tail a metre in front of the player.
  EXPECT_GT(glm::dot(Horizontal(parked - game.Position()), facing), kHalfLength + 1) << "ahead, tail and all";
  EXPECT_TRUE(player.carAccess->IsCurrentCarAvailable()) << "it is the garage's first, to tune or sell";
  game.Shot("car_at_the_kerb");

  // At the kerb, along it, clear of the lanes that traffic drives and short of the crossings at the junctions.
  const Plan::WorldPlan& plan = Plan::WorldPlan::Starter();
  // Clearance is negative on the road, so negated it is the depth inside the road's edge, and
  // taking off the pavement's width leaves the distance from the kerb. Half of a 1.9 m car is 0.95
  // m: at 0.9 its side is about on the kerb line, at 1.6 it is 0.65 m away.
  const float fromPavement = -plan.roads.Clearance(Plan::Flat(parked)) - Plan::ProfileOf(Plan::RoadKind::Avenue).side;
  EXPECT_GT(fromPavement, 0.9f) << "not on the kerb";
  EXPECT_LT(fromPavement, 1.6f) << "at the kerb";
  // Within about 8 degrees of +x, as the cosine of 8 degrees is 0.99.
  EXPECT_GT(glm::dot(player.car->Forward(), kRight), 0.99f);
  constexpr float kCarWidth = 1.9f;
  const std::vector<Plan::LaneNode> lanes = Plan::BuildLaneGraph(plan.roads);
  for (const Plan::LaneNode& lane : lanes) {
    for (const int next : lane.next) {
      const Vec2 from = Plan::Flat(lane.position), to = Plan::Flat(lanes[next].position);
      // NearestOnSegment gives the fraction of the way between the two nodes, which is turned back
      // into a point here.
      const Vec2 nearest = from + (to - from) * Plan::NearestOnSegment(Plan::Flat(parked), from, to);
      // One car's width between the middles is half of the parked car plus half of one driving
      // along the lane.
      EXPECT_GT(glm::distance(nearest, Plan::Flat(parked)), kCarWidth) << "in the way of the traffic at " << to.x;
    }
  }
  for (const Plan::Junction& junction : plan.roads.Junctions()) {
    EXPECT_GT(Length(Horizontal(junction.position - parked)), 14) << junction.id;
  }

  game.WalkTo({parked.x, game.Position().y, parked.z - 2.5f});
  game.Press(Key::F);
  // InCar is asked first, so the vehicle controller is read only once the player sits in it.
  game.WaitUntil("the engine", [&player] { return player.InCar() && player.car_Korvel->engineRunning; });
}

TEST(StartUp, TheLoginAnswerFillsTheStartValues) {
  Journey game({.account = R"({"name": "Ann", "money": 7, "skins": [2, 0], "hats": [5, 9], "hat": 9,
                               "garage": [null, {"model": 2, "tuning": {"2": 3, "16": "1:9:8:7"}}]})",
                .waitForPlayer = false,
                .answer = [](LoginAnswer& answer) {
                  answer.boats = {{20, 900}};
                  answer.inventory = {{1, 4}};
                  answer.oldVersionMilliseconds = 90'000;
                  answer.serverName = "Last field";
                }});
  // The values are checked as the login left them, before there is a player.
  game.WaitForText(Translate("Menu/Checking the Internet connection"));
  const Network& network = game.GetNetwork();
  EXPECT_EQ(std::tuple(network.startName, network.startMoney, network.ServerName), std::tuple("Ann", 7, "Last field"));
  EXPECT_THAT(network.skinsPlayerBuyed, testing::ElementsAre(2, 0));
  EXPECT_THAT(network.HatsAvailable, testing::ElementsAre(HatType{5}, network.CurrentHat));
  const StartParts& parts = *network.startParts;
  ASSERT_EQ(parts.startMyCars.size(), 2u);
  // The null in the garage is an empty place and becomes id -1; tuning entry 2 with value 3
  // arrives as Power 3.
  EXPECT_EQ(std::pair(parts.startMyCars[0].id, parts.startMyCars[1].TuningData.Power), std::pair(-1, 3));
  EXPECT_EQ(parts.BoatsPlayerSellPrices.at(20), 900);
  EXPECT_EQ(parts.InventoryItems.at(ItemType{1}), 4);
  // The answer gives milliseconds and the client keeps a point in its own time in seconds, so
  // 90'000 becomes now + 90.
  EXPECT_NEAR(network.restartServerOldVersionTime, Time::Now() + 90, 0.1);
}

TEST(StartUp, AnUnknownSkinIsLoggedAndTheFirstIsWorn) {
  Journey game({.account = R"({"skins": [40, 1]})", .waitForPlayer = false});
  game.ExpectError("no known skin");
  game.WaitForPlayer();
  const Player& player = game.GetPlayer();
  // Skin 40 is unknown, and the avatar worn is number 0, not the account's other skin, 1.
  EXPECT_EQ(player.transform_PlayerController, player.playerAvatars.at(0));
  ExpectStandingAtTheStart(game);
}

TEST(StartUp, OverRealTcp) {
  Journey game({.realSockets = true});
  ExpectStandingAtTheStart(game);
}

TEST(StartUp, OverAWebSocketAndAgainAfterItBreaks) {
  Journey game({.device = DeviceKind::WebPlayer, .realSockets = true});
  EXPECT_FALSE(game.Logged("OnConnection")) << "that event belongs to the plain socket";
  LoseTheServerAndComeBack(game, "Error: ");
}

// One refused login: what the server answers, the line that it leaves in the log, and the term
// that the player reads.
struct Refusal {
  const char* name;
  LoginResult result;
  const char* errorLine;
  const char* term;
};

class RefusedLogin : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedLogin, StaysOnTheStartScreenWithTheReason) {
  const Refusal refusal = GetParam();
  Journey game({.waitForPlayer = false, .answer = [&](LoginAnswer& answer) { answer.result = refusal.result; }});
  game.ExpectError(refusal.errorLine);
  // Long enough for a repeated login to show up; the count of 1 below rules it out.
  game.RunFor(20);
  EXPECT_EQ(game.Text("StartScreen/Progress"), Translate(refusal.term));
  // Compared with the condition itself, so that the button is also checked to be absent for the
  // other reasons.
  EXPECT_EQ(game.IsShown("Update"), refusal.result == LoginResult::OldVersion);
  EXPECT_FALSE(game.IsShown("BanDuration"));
  EXPECT_EQ(game.Sent().Count(ServerAction::OnTestInternet), 1);
  game.Shot(std::string("refused_") + refusal.name);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, RefusedLogin,
    testing::Values(Refusal{"failed", LoginResult::Failed, "Authorization failed!", "Menu/Authorisation Error"},
                    Refusal{"old", LoginResult::OldVersion, "Old version", "Menu/The game version is outdated"},
                    Refusal{"banned", LoginResult::Banned, "Profile banned!", "Menu/ProfileBanned"},
                    Refusal{"maintenance", LoginResult::Maintenance, "Under maintenance!", "Menu/UnderMaintenance"}),
    [](const auto& info) { return info.param.name; });

TEST(StartUp, ALoginResultOfNoKnownMeaningChangesNothing) {
  // A number without a meaning for the client: no error is expected, the progress text stays where
  // it was and no second login follows.
  Journey game({.waitForPlayer = false, .answer = [](LoginAnswer& answer) { answer.result = LoginResult{2}; }});
  game.RunFor(20);
  EXPECT_EQ(game.Text("StartScreen/Progress"), Translate("Menu/Authorization"));
  EXPECT_EQ(game.Sent().Count(ServerAction::SendGameTime), 0);
  EXPECT_EQ(game.Sent().Count(ServerAction::OnTestInternet), 1);
}

TEST(StartUp, TheOldStartMessageIsOnlyLogged) {
  Journey game;
  game.Push(ServerEvent::getDataGameStart);
  game.ExpectError("Error, getDataGameStart!");
  ExpectStandingAtTheStart(game);
}

TEST(StartUp, ABanThatRunsOutLetsThePlayerIn) {
  // Declared before the Journey because the callback holds a reference to it and runs again at
  // each login.
  bool isBanned = true;
  Journey game({.waitForPlayer = false, .answer = [&](LoginAnswer& answer) {
                  // The exchange returns true once and leaves false behind, so the first login is
                  // banned and later ones get the normal answer.
                  if (!std::exchange(isBanned, false)) return;
                  answer.result = LoginResult::Banned;
                  answer.bannedUntil = GameServer::UtcMilliseconds() + 70'000;
                }});
  game.ExpectError("Profile banned!");
  // After 60 of the 70 seconds the countdown must still be up; the client then gets in without a
  // tap.
  game.RunFor(60);
  EXPECT_TRUE(game.IsShown("BanDuration"));
  game.Shot("refused_ban_countdown");
  game.WaitForPlayer();
}

TEST(StartUp, MessagesForThePlayerThatComeBeforeItAreDropped) {
  Journey game({.account = R"({"money": 20000})", .waitForPlayer = false});
  game.WaitForText(Translate("Menu/Checking the Internet connection"));
  // If either message were kept, the player would start 300 m up or with 5 in the purse, and the
  // checks below would see it.
  game.Push(ServerEvent::getSetLocation, PacketWriteRequest().addVec3({0, 300, 0}).addVec3({}));
  game.Push(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(5));
  game.WaitForPlayer();
  ExpectStandingAtTheStart(game);
  EXPECT_EQ(game.Text("Hud/Money"), "20,000");
}

TEST(StartUp, AnAnnouncementWaitsToBeRead) {
  Journey game({.waitForPlayer = false, .answer = [](LoginAnswer& answer) {
                  answer.announcement = {"Road works", "The harbour road is <b>closed</b> today.", "", "", ""};
                }});
  game.WaitForText("The harbour road is <b>closed</b> today.");
  game.RunFor(5);
  // Nothing further is sent to the server until Continue is tapped, however long the text stays
  // up.
  EXPECT_EQ(game.Sent().Count(ServerAction::SendGameTime), 0);
  game.Shot("announcement");
  game.Tap("Continue");
  game.WaitForPlayer();
}

struct FailedLookup {
  const char* name;
  int status;
  const char* body;
  const char* errorLine;
  int bytesPerSecond = 0;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter; otherwise
// it would print the struct's raw bytes, pointers included.
void PrintTo(const FailedLookup& lookup, std::ostream* out) { *out << lookup.name; }

class FailedLookups : public testing::TestWithParam<FailedLookup> {};

TEST_P(FailedLookups, SayThatNoServerWasFound) {
  const FailedLookup lookup = GetParam();
  Journey game({.waitForPlayer = false});
  // Short enough for the trickling answer to run out of time within the 10 seconds below: its 58
  // bytes at 2 a second would take 29 seconds.
  AppSettings::Get().apiTimeLimit = 3;
  game.SetApiAnswer(lookup.status, lookup.body, lookup.bytesPerSecond);
  game.ExpectError(lookup.errorLine);
  game.RunFor(10);
  EXPECT_EQ(game.Text("StartScreen/Progress"), Translate("Menu/ServerNotFound"));
  EXPECT_EQ(game.Sent().Count(ServerAction::OnTestInternet), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, FailedLookups,
    testing::Values(FailedLookup{"refused", 503, "No server is free", "No server is free"},
                    FailedLookup{"empty_address", 200, R"({"serverId":1,"port":1,"connectionType":1,"address":""})",
                                 R"("" is not a server address.)"},
                    FailedLookup{"trickling", 200, R"({"serverId":1,"port":1,"connectionType":1,"address":"x:1"})",
                                 "Timeout was reached", 2}),
    [](const auto& info) { return info.param.name; });

TEST(Connection, ALostOneCountsDownUntilTheServerIsBack) {
  Journey game({.account = R"({"money": 123})"});
  Strelka::SetPositionWaypoint(game.GetPlayer().GetTransformPlayer()->Position() + Vec3(50, 0, 0), 1, false, false,
                               false);
  // Makes sure that the arrow was on, or its absence after the loss would prove nothing.
  ASSERT_TRUE(Strelka::isEnabled);
  game.SetServerUp(false);
  game.ExpectError("Connection closed by the remote side");
  game.WaitForText(Translate("Menu/Reconnection") + " 3...");
  EXPECT_FALSE(Player::instance());
  EXPECT_FALSE(Strelka::isEnabled) << "the guide arrow goes with the game";
  game.Shot("reconnection");

  // Waits for a first attempt to fail, so that the helper meets a later countdown, which starts
  // higher than the 3 seen above.
  game.WaitForText(Translate("Menu/Connection error"));
  LoseTheServerAndComeBack(game, "Error connection! ErrorCode: ");
  EXPECT_EQ(game.GetNetwork().startMoney, 123);
}

// It takes the connection and never says a word, not even to a ping.
TEST(Connection, AServerThatNeverAnswersIsGivenUpThreeMinutesAfterConnecting) {
  Journey game({.waitForPlayer = false});
  game.SetServerSilent(true);
  game.WaitForText(Translate("Menu/Connected"));
  // Ten seconds short of the three minutes, with the login still pending; the error then has 15
  // seconds to come, so the limit must fall between 170 and 185.
  game.RunFor(170);
  EXPECT_EQ(game.Text("StartScreen/Progress"), Translate("Menu/Authorization"));
  EXPECT_EQ(game.Sent().Count(ServerAction::OnTestInternet), 1);
  EXPECT_FALSE(Player::instance()) << "not in the world";

  game.ExpectError("No Ping!", 15);
  game.WaitForText(Translate("Menu/Reconnection"));
  game.Shot("silent_server");

  // The next connection asks to log in as soon as its link test is over, which pads packets no more than the first.
  game.WaitForText(Translate("Menu/Authorization"));
  game.RunFor(20);
  // One login for each connection, none repeated while the server is silent.
  EXPECT_EQ(game.Sent().Count(ServerAction::OnTestInternet), 2);
  EXPECT_EQ(AltServer::minSizePacket, 16);
  EXPECT_EQ(game.Sent().Count(ServerAction::OnPlayerLoad), 0);
  game.SetServerSilent(false);
  game.WaitForPlayer();
  ExpectStandingAtTheStart(game);
}

TEST(Connection, AMessageThatIsTooShortRestartsTheGameAndTheWallClockSurvives) {
  Journey game;
  // Puts the server's clock 90 seconds ahead, a difference large enough to recognise after the
  // restart.
  game.Push(ServerEvent::GetServerTime, PacketWriteRequest().addLong(GameServer::UtcMilliseconds() + 90'000));
  // An int is 4 bytes where the reader expects the 8 of a long, so reading runs past the end.
  game.Push(ServerEvent::GetServerTime, PacketWriteRequest().addInt(1));
  game.ExpectError("Read past the end of packet 121");
  game.ExpectError("AltServer.isErrorReconnect. RestartGame");
  game.WaitForText(Translate("Menu/Reconnection"));
  EXPECT_NEAR((Network::ServerNow() - Time::Utc()).count(), 90'000, 100);

  game.WaitForPlayer();
  game.Sent().Clear();
  Device::SetFocus(false);
  Device::SetFocus(true);
  // Behind the requests that the end of loading sends, which leave one at a time.
  game.WaitUntil(
      "the time's request", [&] { return game.Sent().Count(ServerAction::RequestServerTime) > 0; }, 5);
  // The wait ends at the first request, so two more frames give a duplicate the chance to show
  // before the exact count.
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::RequestServerTime), 1);
}

}  // namespace
}  // namespace Velmora
