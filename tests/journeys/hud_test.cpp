// Balances and their pop-ups, the phone, screenshots and the server's notices.

#include <climits>
#include <thread>

#include "engine/assets/image_codec.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/slider.h"
#include "player/player.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "support/analytics_events.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// `money` is the new balance, not the change. The HUD works out the difference itself: 21,500
// after 20,000 shows "+ 1,500".
void PushMoney(Journey& game, int money) {
  game.Push(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(money));
}

// `level` and `exp` are the new standing, while `added` and `clanAdded` are the gains that the
// pop-ups show. With `added` at 0 the standing is left alone.
void PushExp(Journey& game, int level, int exp, int added, int clanAdded) {
  game.Push(ServerEvent::getAddExp, PacketWriteRequest().addInt(level).addInt(exp).addInt(added).addInt(clanAdded));
}

TEST(Hud, AChangeOfMoneyRisesAndFades) {
  Journey game({.account = R"({"money": 20000, "diamonds": 7})"});
  EXPECT_EQ(game.Text("Hud/Money"), "20,000");
  EXPECT_EQ(game.Text("Hud/Diamonds"), "7");
  // An unchanged balance must not raise a pop-up.
  PushMoney(game, 20'000);
  EXPECT_FALSE(game.IsShown("AddMoney"));

  PushMoney(game, 21'500);
  EXPECT_EQ(game.Text("AddMoney"), "+ 1,500");
  // The starting point is kept to measure the rise and to show that a later change begins from the
  // same place.
  const Vec2 start = game.Middle("AddMoney");
  game.RunFor(1.75);
  EXPECT_NEAR(game.Middle("AddMoney").y - start.y, 100, 4);
  EXPECT_NEAR(game.Find("AddMoney").Opacity(), 0.7, 0.04);

  // The change is -2,147,483,648 - 21,500 = -2,147,505,148, which no longer fits in an int, so the
  // difference has to be computed in a wider type.
  PushMoney(game, INT_MIN);
  EXPECT_EQ(game.Text("AddMoney"), "- 2,147,505,148");
  // The second change arrives while the first is still rising, and the pop-up starts over instead
  // of going on from where it was.
  EXPECT_NEAR(game.Middle("AddMoney").y, start.y, 4);
  game.RunFor(3.6);
  EXPECT_FALSE(game.IsShown("AddMoney"));
}

TEST(Hud, ExperienceRaisesTheLevelThatThePhoneShows) {
  Journey game({.account = R"({"level": 0, "exp": 10})"});
  game.Tap("Hud/Phone");
  const auto& bar = game.Find("Phone/ExpBar").GetObject().Require<ui::Slider>();
  EXPECT_EQ(bar.Value(), 0);

  // A gain for the clan alone: the level 9 and the 99 points in the message must not reach the
  // phone.
  PushExp(game, 9, 99, 0, 10);
  EXPECT_EQ(game.Text("Phone/Level"), "Level 0");
  EXPECT_TRUE(game.IsShown("AddExpClan") && !game.IsShown("AddExp"));
  PushExp(game, 2, 128, 1200, 0);
  EXPECT_EQ(game.Text("AddExp"), "+ 1,200 XP");
  EXPECT_EQ(game.Text("AddLevel"), "+ 2 lvl");
  EXPECT_EQ(game.Text("Phone/Exp"), "Experience [ 128 / 512 ]");
  // 128 of 512 points fill a quarter of the bar.
  EXPECT_EQ(bar.Value(), 0.25);
  // Going from 0 to 2 reports each level passed, not just the last one.
  EXPECT_THAT(AnalyticsEvents("level_up"), ElementsAre(HasSubstr("1"), HasSubstr("2")));

  // The language is changed with the phone open, so its texts have to be translated in place.
  GameSettings::Instance().SetLanguage(LanguageType::German);
  Terms::SetLanguage(LanguageType::German);
  EXPECT_EQ(game.Text("Phone/Exp"), "Erfahrung [ 128 / 512 ]");
  EXPECT_EQ(game.Text("Phone/Money"), "1.000.000");

  PushExp(game, INT_MAX, 0, 1, 0);
  EXPECT_EQ(game.GetPlayer().level, INT_MAX);
  // The two events from before plus 100: a jump from level 2 to INT_MAX is cut off at 100 reports
  // instead of looping through billions.
  EXPECT_EQ(AnalyticsEvents("level_up").size(), 102u);
  PushExp(game, 2, 0, 1, 0);
}

TEST(Hud, ThePhoneRestsTheCameraAndTheCharacter) {
  // The nickname contains a markup tag, which the phone has to show as plain characters.
  Journey game({.account = R"({"name": "<b>Ann"})"});
  const Ref<Camera> camera = game.GetPlayer().cameraActive_Camera();
  game.Press(Key::P);
  EXPECT_EQ(game.Text("Phone/Nickname"), "<b>Ann");
  EXPECT_FALSE(camera->IsEnabled());
  const Vec3 before = game.Position();
  game.Hold(Key::W, 1);
  EXPECT_LT(Length(Horizontal(game.Position() - before)), 0.1);

  game.Press(Key::P);
  EXPECT_TRUE(camera->IsEnabled());
  game.Tap("Hud/Phone", "Phone/Close");
  game.Hold(Key::W, 1);
  // `before` is still the point from the blocked walk, so this distance shows that control came
  // back after the close button.
  EXPECT_GT(Length(Horizontal(game.Position() - before)), 1);
}

TEST(Hud, EscapeClosesThePhoneOnceNothingIsBeingTyped) {
  Journey game;
  game.Press(Key::P);
  game.Tap("Phone/Name");
  game.Type("Bo");
  game.Press(Key::Escape);
  EXPECT_TRUE(game.IsShown("Phone/Name")) << "the first Escape only ends the typing";
  game.Shot("phone_close_key");
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("Phone/Close"));
}

TEST(Hud, TheMoneyBoosterCountsDownFromFourMinutes) {
  Journey game;
  // The reward is requested from the server directly, without showing an ad.
  game.GetNetwork().Send(ServerAction::EarnAdReward, PacketWriteRequest().addInt(2));
  game.WaitForText("03:59");
  // From 03:59, 238 seconds lead to 00:01, and the next 2.1 go past the end.
  game.RunFor(238);
  EXPECT_EQ(game.Text("Booster/Timer"), "00:01");
  game.RunFor(2.1);
  EXPECT_FALSE(game.IsShown("Booster"));
}

TEST(Hud, TwoScreenshotsInOneSecondBothReachTheGallery) {
  Journey game;
  GameSettings& settings = GameSettings::Instance();
  settings.SetScreenshotActivated(false);
  EXPECT_FALSE(game.IsShown("Screenshot"));
  settings.SetScreenshotActivated(true);
  settings.SetScreenshotInterface(true);
  settings.SetScreenshotNicknames(true);
  settings.SetScreenshotResolution(2);
  // Taken before any screenshot, both to recognise the frames that hide layers and to check that
  // the mask is put back.
  const LayerMask mask = Camera::Main()->cullingMask;

  // File names collide when two screenshots fall in one second. Starting within its first 50
  // milliseconds leaves room for both taps.
  game.WaitUntil("a second to begin", [] { return Time::Utc().time_since_epoch().count() % 1000 < 50; });
  int bareFrames = 0;
  // Counts the frames in which the interface and some camera layers are hidden together. Two
  // screenshots may cost two such frames, one each.
  game.EveryFrame([&] { bareFrames += !game.IsShown("Hud/Money") && Camera::Main()->cullingMask != mask; });
  game.Tap("Screenshot", "Screenshot");
  const std::filesystem::path album = Device::GalleryFolder() / "VELMORA";
  std::set<std::filesystem::path> files;
  game.WaitUntil("both files", [&] {
    // The sleep lets real time pass between looks at the folder, so writing the files is not left
    // to the frames alone.
    std::this_thread::sleep_for(Milliseconds(20));
    // The album may not exist yet, and iterating over a missing folder throws.
    if (std::filesystem::exists(album)) files = {std::filesystem::directory_iterator(album), {}};
    return files.size() == 2;
  });
  // The set is sorted and '.' comes before '_', so the plain name is first and the one with "_2"
  // last.
  EXPECT_EQ(files.rbegin()->stem(), files.begin()->stem().string() + "_2");
  const std::string png = *ReadFile(*files.begin());
  EXPECT_EQ(DecodeImage({reinterpret_cast<const uint8_t*>(png.data()), png.size()}).width, 2560);
  EXPECT_EQ(bareFrames, 2);
  EXPECT_TRUE(game.IsShown("ScreenshotSaved"));
  EXPECT_EQ(Camera::Main()->cullingMask, mask);
}

TEST(Hud, TheRestartCountdownEndsInARestart) {
  // 3,725,000 milliseconds are 1:02:05. The check stops after "01:0" so that the minutes may run
  // down during loading.
  Journey game({.answer = [](Server::LoginAnswer& answer) { answer.oldVersionMilliseconds = 3'725'000; }});
  EXPECT_THAT(game.Text("OldVersion"), HasSubstr(" 01:0"));
  // A Ref turns empty when its object is destroyed, which is how the test sees the old scene end.
  const Ref<Player> before = game.GetPlayer();
  game.Push(ServerEvent::getRestartServer, PacketWriteRequest().addInt(10));
  EXPECT_THAT(game.Text("ServerRestart"), EndsWith(" 10"));
  game.RunFor(12.5);
  // The leading space matters: it tells 1 from 11, whose text would end with the same digit.
  EXPECT_THAT(game.Text("ServerRestart"), EndsWith(" 1"));
  game.WaitUntil(
      "the scene to end", [&] { return !before; }, 3);
  game.WaitForPlayer();
  EXPECT_FALSE(game.IsShown("ServerRestart"));
}

// Brings up as many texts and alerts as it can in one language and window size, takes pictures and
// checks that the alerts don't cover the phone's controls. It doesn't wait for the player at
// first, so the loading screen can be seen too.
void ShowEverything(LanguageType language, Int2 size, DeviceKind device) {
  Journey game({.account = R"({"level": 12, "exp": 1900})",
                .device = device,
                .language = language,
                .size = size,
                .waitForPlayer = false,
                .answer = [](Server::LoginAnswer& answer) { answer.oldVersionMilliseconds = 3'725'000; }});
  const std::string code(LanguageCode(language));
  game.WaitForText(Translate("Game/Tops/Players"));
  EXPECT_THAT(game.Text("Loading/Players"), HasSubstr("18796"));
  game.Shot("loading_" + code);
  game.WaitForPlayer();
  EXPECT_FALSE(game.IsShown("Loading"));

  game.RunFor(1);
  game.Push(ServerEvent::GetReward, PacketWriteRequest().addInt(2));
  game.Push(ServerEvent::getRestartServer, PacketWriteRequest().addInt(60));
  game.Push(ServerEvent::GetReward, PacketWriteRequest().addInt(1).addInt(1'001'500));
  PushExp(game, 13, 1400, 2572, 40);
  game.Shot("hud_" + code);
  // Remembered because the alert moves into the side bar while the phone is open and has to return
  // here afterwards.
  const Vec2 overHud = game.Find("ServerRestart").ScreenBox().Center();
  // Starts the teleport countdown, the second of the two alerts in the side bar.
  game.Tap("Unstick");
  game.Tap("Hud/Phone");
  game.Shot("phone_" + code);
  game.Tap("Tabs/Settings");
  game.RunFrames(2);
  const ui::Box bar = game.Find("SideBar").ScreenBox();
  // The box is widened by 2, so alerts that merely touch also count as overlapping.
  const ui::Box countdown = game.Find("ServerRestart").ScreenBox().Grown(2);
  const ui::Box teleport = game.Find("TeleportCountdown").ScreenBox();
  EXPECT_FALSE(countdown.Overlaps(teleport)) << "two alerts stand apart";
  for (const ui::Box& alert : {countdown, teleport}) {
    // One unit is taken off the far corner so that an alert flush with the bar's edge still counts
    // as inside.
    EXPECT_TRUE(bar.Contains(alert.min) && bar.Contains(alert.max - 1.0f)) << "an alert stands in the side bar";
    for (const char* path : {"Graphics", "Close", "UserId", "Tabs/Settings"}) {
      EXPECT_FALSE(alert.Overlaps(game.Find(path).ScreenBox())) << "an alert covers " << path;
    }
  }
  game.Shot("phone_settings_" + code);
  game.Tap("TeleportCountdown/Cancel");
  game.Tap("Close");
  game.RunFrames(2);
  EXPECT_LT(glm::distance(game.Find("ServerRestart").ScreenBox().Center(), overHud), 1) << "back over the HUD";
}

TEST(Hud, FitsInRussianOnAWidePhone) { ShowEverything(LanguageType::Russian, {1600, 720}, DeviceKind::Android); }

TEST(Hud, FitsInGermanAtFourToThree) { ShowEverything(LanguageType::German, {1024, 768}, DeviceKind::Desktop); }

}  // namespace
}  // namespace Velmora
