/*
 * Drives the prompts that interrupt play: the request for a rating, the update notices and the
 * sign-in guard. The rating tests let play time pass, close the phone and look for the prompt,
 * whose state is kept partly in Prefs. The update tests change the server's login answer and
 * compare the links that the game opens, in order. The sign-in test switches the platform on the
 * shared Multi instance and follows the restart.
 */
#include "engine/services/prefs.h"
#include "platform/app_settings.h"
#include "platform/services/multi.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "startup/prompts/yandex_auth_popup.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// Remembers the links that the game opens.
struct Browser : Tracked {
  // Records only links opened after it is constructed, so it has to exist before the taps that
  // open them.
  Browser() {
    Device::OnLinkOpened().Subscribe(this, [this](const std::string& link) { links.push_back(link); });
  }
  std::vector<std::string> links;
};

// The prompt is looked for when the phone closes, not while time runs. Time adds up over
// successive calls on the same journey.
bool IsAskedForARatingAfter(Journey& game, double seconds) {
  game.Tap("OpenSettings");
  game.RunFor(seconds);
  game.Tap("Phone/Close");
  return game.IsShown("Review");
}

TEST(Review, ALowRatingGoesToTheServerAndEndsThePrompts) {
  Journey game({.device = DeviceKind::Android});
  EXPECT_FALSE(IsAskedForARatingAfter(game, 0));
  ASSERT_TRUE(IsAskedForARatingAfter(game, 420));
  game.Tap("Review/Close");
  // After a dismissal the wait starts afresh: 590 seconds are too few, and the 10 of the next call
  // make 600.
  EXPECT_FALSE(IsAskedForARatingAfter(game, 590));
  ASSERT_TRUE(IsAskedForARatingAfter(game, 10));

  game.Tap("Star3");
  game.Shot("review_stars");
  game.Tap("Rate", "FeedbackPanel/Feedback");
  game.Type("More boats");
  game.Shot("review_feedback");
  game.Tap("Review/Send");
  game.RunFor(0.2);
  // The rating and the text travel as one string, with a line break between them.
  EXPECT_EQ(game.Sent().Last(ServerAction::SendReview).getString(), "3\r\nMore boats");
  EXPECT_FALSE(IsAskedForARatingAfter(game, 0));
}

TEST(Review, AHighRatingGoesToTheStoreAndTwoDismissalsEndThePrompts) {
  Journey game({.device = DeviceKind::Android, .prepare = [] { Prefs::SetInt("reviewCount", 2); }});
  EXPECT_FALSE(IsAskedForARatingAfter(game, 420));
  // The 420 seconds have already passed, so lowering the count of dismissals from 2 to 1 is enough
  // to bring the prompt up with no further wait.
  Prefs::SetInt("reviewCount", 1);
  ASSERT_TRUE(IsAskedForARatingAfter(game, 0));
  game.Tap("Star5", "Rate");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("Review"));
  EXPECT_TRUE(Prefs::Has("reviewOK"));
  EXPECT_EQ(game.Sent().Count(ServerAction::SendReview), 0);
}

TEST(Update, AnOutdatedClientIsSentToTheStoreOrTheSite) {
  // The refused login brings no player into the world, so the journey must not wait for one.
  Journey game({.device = DeviceKind::Android,
                .language = LanguageType::Russian,
                .waitForPlayer = false,
                .answer = [](Server::LoginAnswer& answer) { answer.result = LoginResult::OldVersion; }});
  const Browser browser;
  game.ExpectError("Old version");
  game.Shot("start_outdated");
  game.Tap("Updates/Update");
  // The store button first reports this error, and the store page is still the first link opened.
  game.ExpectError("UpdateAvailability");
  game.Tap("UpdateFromSite", "Community");
  const AppSettings& settings = AppSettings::Get();
  EXPECT_THAT(browser.links,
              testing::ElementsAre(settings.storePageUrl, settings.siteUrl + "/update/", settings.groupPageUrl));
}

TEST(Update, ARussianPlayerWhoseVersionIsRunningOutChoosesWhereFrom) {
  // The login succeeds here; 600,000 milliseconds leave the version ten minutes.
  Journey game({.language = LanguageType::Russian,
                .answer = [](Server::LoginAnswer& answer) { answer.oldVersionMilliseconds = 600'000; }});
  const Browser browser;
  game.Tap("OldVersion/Update");
  game.Shot("update_panel");
  game.Tap("FromSite");
  EXPECT_THAT(browser.links, testing::ElementsAre(AppSettings::Get().siteUrl + "/update/"));
}

TEST(SignInGuard, AsksOnlyOnTheWebGamesPlatformAndRestartsOnceSignedIn) {
  Journey game;
  // Fetches the player and the network anew on each call, because signing in restarts the game and
  // references kept from before would be stale.
  const auto check = [&game] { return game.GetPlayer().playerUI->_yandexAuthPopup->CheckAuth(game.GetNetwork()); };
  EXPECT_TRUE(check());
  Multi::Instance().platform = Platform::YandexGames;
  EXPECT_FALSE(check());
  game.Tap("SignInPrompt/Confirm");
  game.WaitForText("Signing in");
  game.WaitForPlayer();
  EXPECT_TRUE(check());
}

}  // namespace

}  // namespace Velmora
