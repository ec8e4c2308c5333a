#include "rewards/ads/ads.h"

#include "engine/audio/audio_listener.h"
#include "engine/services/store/local_ads.h"
#include "protocol/network.h"
#include "support/analytics_events.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void SetPresenter(LocalAds::Presenter presenter) {
  dynamic_cast<LocalAds&>(*StoreServices::Get().ads).SetPresenter(std::move(presenter));
}

TEST(Ads, OnlyARewardedAdThatIsWatchedToItsEndPays) {
  Journey game;
  Ads& ads = *game.GetNetwork().ads;
  ASSERT_TRUE(ads.ShowRewardedAd(RewardType::Money));
  game.RunFor(3);
  game.Shot("placeholder_ad");
  EXPECT_EQ(AudioListener::Volume(), 0);
  game.Tap("PlaceholderAd/Close");
  game.RunFor(5);
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 0);

  ASSERT_TRUE(ads.ShowRewardedAd(RewardType::Money));
  game.RunFor(6.5);
  EXPECT_FALSE(game.IsShown("PlaceholderAd"));
  EXPECT_EQ(game.Sent().Last(ServerAction::EarnAdReward).getInt(), 1);
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"), ElementsAre(HasSubstr("canceled"), HasSubstr("watched")));
  EXPECT_EQ(AnalyticsEvents("ad_impression").size(), 2u);

  SetPresenter([](AdFormat, const LocalAds::OnClosed& close) { close(true); });
  ASSERT_TRUE(ads.ShowRewardedAd(RewardType::Money));
  game.RunFor(1);
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1) << "a reward that comes at once is dropped";
}

TEST(Ads, AnAccountWithoutAdsIsPaidAtOnce) {
  Journey game({.answer = [](Server::LoginAnswer& answer) { answer.hasNoAds = true; }});
  EXPECT_TRUE(game.GetNetwork().ads->ShowRewardedAd(RewardType::Money));
  game.RunFor(0.2);
  EXPECT_FALSE(game.IsShown("PlaceholderAd"));
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnAdReward), 1);
  EXPECT_THAT(AnalyticsEvents("video_ads_available"), ElementsAre());
}

TEST(Ads, InterstitialsKeepFourMinutesApart) {
  Journey game;
  const auto shows = [&game] {
    game.GetNetwork().ads->ShowInterstitialAd(InterstitialType::SpawnCar);
    game.RunFrames(3);
    return game.IsShown("PlaceholderAd");
  };
  game.RunFor(Ads::InterstitialCooldown);
  EXPECT_FALSE(shows()) << "without extra ads, but the attempt starts the wait again";

  Ads::ExtraAds = true;
  game.RunFor(Ads::InterstitialCooldown - 1);
  EXPECT_FALSE(shows());
  game.RunFor(1);
  EXPECT_TRUE(shows());
  game.Tap("PlaceholderAd/Close");
  EXPECT_FALSE(shows());
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"),
              ElementsAre(HasSubstr(R"("placement":"spawn_car","result":"watched")")));
}

TEST(Ads, AWebPlayerIsToldWhenAnAdCannotBeShown) {
  Journey game({.device = DeviceKind::WebPlayer, .realSockets = true});
  SetPresenter(nullptr);
  game.GetNetwork().ads->ShowRewardedAd(RewardType::Money);
  game.Tap("NoAdsNotice/Confirm");
  EXPECT_FALSE(game.IsShown("NoAdsNotice"));
}

}  // namespace

}  // namespace Velmora
