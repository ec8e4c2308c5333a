/*
 * Runs whole game sessions to check when ads load, what the player sees, and what goes to the
 * server and to analytics. A test waits until an ad is loaded, shows it through the network's ads
 * object, then moves game time on or taps controls, and counts the rewards sent. The timings rest
 * on a rewarded ad of 10 s in four slides. The provider is reached through a singleton, so the
 * test that installs another one uninstalls it at its end.
 */
#include "rewards/ads/ads.h"

#include "engine/audio/audio_listener.h"
#include "engine/services/device.h"
#include "platform/api/ui/rewarded_ad_view.h"
#include "platform/services/multi.h"
#include "platform/services/velmora_api_ads_provider.h"
#include "protocol/network.h"
#include "support/analytics_events.h"
#include "support/interstitials_at_once.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using Multiplatform::VelmoraApiAdsProvider;
using testing::ElementsAre;
using testing::HasSubstr;

// The cast to a reference throws std::bad_cast when the current provider is of another type, so a
// test stops here instead of reading the wrong object.
VelmoraApiAdsProvider& Provider() { return dynamic_cast<VelmoraApiAdsProvider&>(*Multi::Instance().ads); }

Ads& AdsOf(Journey& game) { return *game.GetNetwork().ads; }

void WaitForAd(Journey& game) {
  game.WaitUntil("an ad", [&game] { return AdsOf(game).IsRewardedAdLoaded(); });
}

// Counts from 0, so the four slides are 0 to 3. It reads through the view, so an ad has to be on
// screen.
int PageShown() { return Provider().View()->PageIndex(); }

TEST(Ads, FourSlidesOfTwoAndAHalfSecondsEachPayOneReward) {
  Journey game;
  WaitForAd(game);
  ASSERT_TRUE(AdsOf(game).ShowRewardedAd(RewardType::Money));
  ASSERT_TRUE(game.IsShown("VelmoraRewardedAd"));
  game.RunFrames(1);
  EXPECT_EQ(AudioListener::Volume(), 0) << "the game is silent while an ad is on screen";
  // Each slide stands for 2.5 s: shortly before and after each change, measured from the start.
  std::vector<int> pages = {PageShown()};
  // One frame has already run since the ad was shown, and the first wait below has to allow for
  // it.
  double shown = Journey::kFrame;
  for (const double change : {2.5, 5.0, 7.5}) {
    // Reads 0.1 s before each change and 0.2 s after it. For 2.5 the reads fall at 2.4 and 2.7 s;
    // shown is then 2.7, so the next run is 5.0 - 0.1 - 2.7 = 2.2 s, up to 4.9.
    game.RunFor(change - 0.1 - shown);
    pages.push_back(PageShown());
    game.RunFor(0.3);
    pages.push_back(PageShown());
    shown = change + 0.2;
  }
  EXPECT_THAT(pages, ElementsAre(0, 0, 1, 1, 2, 2, 3));
  // At 7.7 s there are 2.3 s left of the 10, and the label rounds up.
  EXPECT_EQ(game.Text("VelmoraRewardedAd/Timer/Seconds"), "3");
  game.Shot("rewarded_ad");
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 0);

  // 7.7 + 2.4 = 10.1 s, just past the end of the last slide.
  game.RunFor(2.4);
  EXPECT_FALSE(game.IsShown("VelmoraRewardedAd"));
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1);
  EXPECT_EQ(game.Sent().Last(ServerAction::EarnAdReward).getInt(), 1);
  game.RunFor(5);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1) << "one reward for one ad";
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"), ElementsAre(HasSubstr("watched")));
  WaitForAd(game);  // the next one, asked of the API afresh
}

TEST(Ads, ACancelAtSevenSecondsAsksFirstAndPaysNothing) {
  Journey game({.language = LanguageType::German});
  WaitForAd(game);
  AdsOf(game).ShowRewardedAd(RewardType::Money);
  game.RunFor(7);
  game.Tap("VelmoraRewardedAd/CloseAd");
  EXPECT_TRUE(game.IsShown("VelmoraRewardedAd/CancelAd"));
  const float asked = Provider().View()->Timer();
  EXPECT_NEAR(asked, 7, 0.2);
  // Had the timer gone on, it would have passed 10 s, and the ad would have closed and paid.
  game.RunFor(5);
  EXPECT_EQ(Provider().View()->Timer(), asked) << "the timer waits while the question stands";
  game.Shot("rewarded_ad_cancel_de");
  game.Tap("CancelAd/Cancel");  // keeps watching
  game.RunFor(1);
  EXPECT_NEAR(Provider().View()->Timer(), asked + 1, 0.2);
  game.Tap("VelmoraRewardedAd/CloseAd", "CancelAd/Confirm");
  EXPECT_FALSE(game.IsShown("VelmoraRewardedAd"));
  // Runs beyond the moment at which the ad would have ended, so that a late reward would be
  // counted too.
  game.RunFor(5);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 0);
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"), ElementsAre(HasSubstr("canceled")));
  WaitForAd(game);
}

TEST(Ads, OnlyAnHttpLinkIsOpenedAndAFileLinkIsNotOffered) {
  Journey game;
  struct Browser : Tracked {
    Browser() {
      Device::OnLinkOpened().Subscribe(this, [this](const std::string& link) { links.push_back(link); });
    }
    std::vector<std::string> links;
  } browser;
  const std::vector<std::string>& opened = browser.links;
  WaitForAd(game);
  AdsOf(game).ShowRewardedAd(RewardType::Money);
  game.Tap("VelmoraRewardedAd/Redirect");
  EXPECT_THAT(opened, ElementsAre("https://velmora.example/ads/sunny-cones"));
  EXPECT_TRUE(game.IsShown("VelmoraRewardedAd")) << "the slideshow goes on";

  game.ChangeContent("/advertisements/current", [](std::string body) {
    const std::string link = "https://velmora.example/ads/sunny-cones";
    // The link has to be in the body: if find returned npos, replace would throw
    // std::out_of_range, and the test could not go on with the old address.
    return body.replace(body.find(link), link.size(), "file:///etc/passwd");
  });
  game.RunFor(10.5);  // this ad pays, and the next is asked for
  WaitForAd(game);
  AdsOf(game).ShowRewardedAd(RewardType::Money);
  EXPECT_TRUE(game.IsShown("VelmoraRewardedAd"));
  EXPECT_FALSE(game.IsShown("VelmoraRewardedAd/Redirect"));
  EXPECT_TRUE(game.Logged("not an http or https address"));
  EXPECT_THAT(opened, ElementsAre("https://velmora.example/ads/sunny-cones"));
}

TEST(Ads, AdsComeBackAfterTheApiWasDownAtStart) {
  // The player is not awaited yet, so that the broken answer is in place before loading ends.
  Journey game({.waitForPlayer = false});
  game.ChangeContent("/advertisements/", [](std::string) { return std::string("Service Unavailable"); });
  game.WaitForPlayer();
  game.RunFor(2);
  EXPECT_FALSE(AdsOf(game).IsRewardedAdLoaded());
  EXPECT_FALSE(AdsOf(game).ShowRewardedAd(RewardType::Money));
  EXPECT_TRUE(game.Logged("No ad:"));

  // Handing the body back unchanged, under the same path, ends the outage.
  game.ChangeContent("/advertisements/", [](std::string body) { return body; });
  // The time allowed must exceed the retry delay, because the provider asks again only after it.
  game.WaitUntil(
      "ads back", [&game] { return AdsOf(game).IsRewardedAdLoaded(); }, VelmoraApiAdsProvider::kRetryDelay + 5);
  ASSERT_TRUE(AdsOf(game).ShowRewardedAd(RewardType::Money));
  game.RunFor(10.5);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1);
}

TEST(Ads, AnAccountWithoutAdsIsPaidAtOnce) {
  Journey game({.answer = [](Server::LoginAnswer& answer) { answer.hasNoAds = true; }});
  EXPECT_TRUE(AdsOf(game).ShowRewardedAd(RewardType::Money));
  game.RunFor(0.2);
  EXPECT_FALSE(game.IsShown("VelmoraRewardedAd"));
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1);
  EXPECT_THAT(AnalyticsEvents("video_ads_available"), ElementsAre());
}

TEST(Ads, InterstitialsKeepFourMinutesApart) {
  Journey game;
  const InterstitialsAtOnce& provider = InterstitialsAtOnce::Install();
  const auto attempt = [&game] {
    game.GetNetwork().ads->ShowInterstitialAd(InterstitialType::SpawnCar);
    game.RunFrames(3);
  };
  game.RunFor(Ads::InterstitialCooldown);
  attempt();
  EXPECT_EQ(provider.shown, 0) << "without extra ads, but the attempt starts the wait again";

  Ads::ExtraAds = true;
  // The refused attempt above restarted the wait, so this one comes about a second early. It must
  // not restart the wait again, or the attempt one second later would be refused as well.
  game.RunFor(Ads::InterstitialCooldown - 1);
  attempt();
  EXPECT_EQ(provider.shown, 0);
  game.RunFor(1);
  attempt();
  attempt();
  EXPECT_EQ(provider.shown, 1);
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"),
              ElementsAre(HasSubstr(R"("placement":"spawn_car","result":"watched")")));
  InterstitialsAtOnce::Uninstall();
}

TEST(Ads, AWebPlayerIsToldWhenAnAdCannotBeShown) {
  Journey game({.device = DeviceKind::WebPlayer, .realSockets = true});
  game.SetApiAnswer(503, "Service Unavailable");
  // Waits for the end of loading and not for an ad, since the first request may succeed or meet
  // the 503.
  game.WaitUntil("the first ad", [] { return !Provider().IsLoading(); });
  // The first ad, loaded at start, is watched; the next cannot be had.
  if (Provider().IsLoaded()) {
    AdsOf(game).ShowRewardedAd(RewardType::Money);
    game.Tap("VelmoraRewardedAd/CloseAd", "CancelAd/Confirm");
    game.WaitUntil("the next load", [] { return !Provider().IsLoading(); });
  }
  AdsOf(game).ShowRewardedAd(RewardType::Money);
  game.Tap("NoAdsNotice/Confirm");
  EXPECT_FALSE(game.IsShown("NoAdsNotice"));
}

}  // namespace

}  // namespace Velmora
