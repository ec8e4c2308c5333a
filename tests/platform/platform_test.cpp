#include <gmock/gmock.h>

#include "engine/services/prefs.h"
#include "engine/services/store/store_services.h"
#include "platform/analytics/ad_analytics_loggers.h"
#include "platform/analytics/gameplay_analytics_loggers.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "platform/services/android_attribution_provider.h"
#include "platform/services/app_lovin_ads_provider.h"
#include "platform/services/google_play_auth_provider.h"
#include "support/analytics_events.h"
#include "support/services_test.h"

namespace Velmora {
namespace {

using namespace Multiplatform;
using testing::ElementsAre;
using testing::HasSubstr;
using PlatformTest = ServicesTest;

// Refuses at once, inside the call to SignIn, and keeps the prompts in order so that a test can
// see how the provider goes from one attempt to the next.
struct RefusingSignIn : ISignInService {
  void Activate(const SignInOptions&) override {}
  void SignIn(SignInPrompt prompt, std::function<void(bool)> answer) override {
    prompts.push_back(prompt);
    answer(false);
  }
  std::string UserId() const override { return {}; }
  std::string ServerAuthCode() const override { return {}; }
  void RequestAnotherServerAuthCode(std::function<void(std::optional<std::string>)>) override {}

  std::vector<SignInPrompt> prompts;
};

// Answers inside the call with a fixed attribution. Its short name appears in lower case at the
// front of the analytics event's name.
struct FixedAttribution : IAttributionService {
  explicit FixedAttribution(Attribution given) : attribution(std::move(given)) {}
  std::string ShortName() const override { return "Fixed"; }
  void Start(const AttributionOptions&) override {}
  void RequestAttribution(std::function<void(const Attribution&)> answer) override { answer(attribution); }
  void ReportAdRevenue(const std::string&, const AdImpression&, const std::string&) override {}

  Attribution attribution;
};

TEST_F(PlatformTest, APlayerIsAGuestUntilTheyChooseToSignIn) {
  GooglePlayAuthProvider guest;
  // A guest has nothing to wait for, so the routine is over by the time Start returns.
  EXPECT_FALSE(Routines::Start(this, guest.Process()).IsRunning());
  EXPECT_EQ(guest.Type(), AuthType::UniqueId);
  EXPECT_EQ(guest.Code(), "-");
  EXPECT_EQ(guest.UserId(), Device::UniqueId());
  // The choice is stored, which is why the new provider below begins as a player who signs in.
  guest.SetIsGuest(false);

  GooglePlayAuthProvider nextRun;
  Routines::Start(this, nextRun.Process());
  // The code stays empty until the sign-in has answered, unlike a guest's "-".
  EXPECT_EQ(nextRun.Code(), "");
  RunFor(1.2);
  EXPECT_EQ(nextRun.Type(), AuthType::Google);
  EXPECT_NE(nextRun.Code(), "");
}

TEST_F(PlatformTest, FourFailedSignInsEndInGuestPlay) {
  const auto service = std::make_shared<RefusingSignIn>();
  StoreServices::Get().signIn = service;
  // A stored 0 means the player chose to sign in; without it the provider would start as a guest
  // and never ask the service.
  Prefs::SetInt("IsGooglePlayAuthGuest", 0);
  GooglePlayAuthProvider provider;
  Routines::Start(this, provider.Process());
  RunFor(10);

  EXPECT_THAT(service->prompts,
              ElementsAre(SignInPrompt::Never, SignInPrompt::Once, SignInPrompt::Always, SignInPrompt::Always));
  EXPECT_TRUE(provider.IsGuest());
  // Giving up removes the stored choice and does not write a 1.
  EXPECT_FALSE(Prefs::Has("IsGooglePlayAuthGuest"));
}

TEST_F(PlatformTest, OneShowingGrantsOneRewardAndAFailedOneDoesNotClose) {
  AppLovinAdsProvider provider("interstitial", "rewarded");
  EXPECT_FALSE(provider.IsRewardedReady());
  Routines::Start(this, provider.Initialize());
  Settle();

  std::string heard;
  // Each callback adds its word to one string, which checks both their order and that none runs
  // twice.
  provider.ShowRewarded([&] { heard += "shown "; }, [&] { heard += "failed "; }, [&] { heard += "closed "; },
                        [&] { heard += "reward "; });
  // While a rewarded ad is being shown, the interstitial counts as not ready; the failure below
  // makes it ready again.
  EXPECT_FALSE(provider.IsInterstitialReady());
  // The second reward for the same showing must be ignored, or the player would be paid twice.
  StoreServices::Get().ads->rewarded.rewardReceived();
  StoreServices::Get().ads->rewarded.rewardReceived();
  Settle();  // with nothing to present it, the stand-in fails
  EXPECT_EQ(heard, "reward failed ");
  EXPECT_TRUE(provider.IsInterstitialReady());
}

TEST_F(PlatformTest, ACampaignKeywordCountsUntilItIsDisabled) {
  StoreServices::Get().attribution = std::make_shared<FixedAttribution>(Attribution{"spring_VrAds", "group"});
  AndroidAttributionProvider provider;
  EXPECT_FALSE(provider.CheckAttribution("vrads"));
  Routines::Start(this, provider.Initialize());
  // The keyword is found inside "spring_VrAds" without regard to case.
  EXPECT_TRUE(provider.CheckAttribution("vrads"));
  provider.DisableAttribution("vrads");

  AndroidAttributionProvider nextRun;
  Routines::Start(this, nextRun.Initialize());
  EXPECT_FALSE(nextRun.CheckAttribution("vrads"));
  // Disabling is kept across runs but goes by exact spelling, so the same keyword in capitals
  // still counts.
  EXPECT_TRUE(nextRun.CheckAttribution("VRADS"));
}

TEST_F(PlatformTest, AnAttributionWithoutAnAdGroupTimesOut) {
  // Only the campaign is filled in. Without an ad group the provider goes on waiting, although the
  // service has answered.
  StoreServices::Get().attribution = std::make_shared<FixedAttribution>(Attribution{"vrads"});
  AndroidAttributionProvider provider;
  RunFrames();
  const RoutineHandle query = Routines::Start(this, provider.Initialize());
  // 4.9 s is just short of the five-second limit, and the next 0.2 s crosses it. The event then
  // leaves the campaign empty, although one was received.
  RunFor(4.9);
  EXPECT_TRUE(query.IsRunning());
  RunFor(0.2);
  EXPECT_FALSE(provider.CheckAttribution("vrads"));
  EXPECT_THAT(AnalyticsEvents("fixed_attribution_obtaining_result"),
              ElementsAre(R"({"adgroup":"","campaign":"","network":"","success":false,"obtaining_time":5.0})"));
}

TEST_F(PlatformTest, StepsAndStagesAreReportedInRisingOrderOnly) {
  IntroAnalyticsLogger intro;
  // 3 is below the 4 already reported and the second 4 only equals it, so each logger reports just
  // 1 and 4.
  for (const int step : {1, 4, 3, 4}) {
    TechnicalAnalyticsLogger::OnNextStep(TechnicalStep{step});
    intro.OnNextStage(step);
  }
  EXPECT_THAT(AnalyticsEvents("technical"),
              ElementsAre(R"({"step_name":"01_start_connection","first_start":true})",
                          R"({"step_name":"04_start_loading_scene","first_start":true})"));
  EXPECT_EQ(Prefs::GetInt("technical_first_start", 1), 0);
  EXPECT_THAT(AnalyticsEvents("intro_stage_start"), ElementsAre(R"({"value":1})", R"({"value":4})"));
}

TEST_F(PlatformTest, AnAdCycleIgnoresCallsOutOfOrder) {
  RewardedAdAnalyticsLogger logger;
  // The show and the reward before OnAvailable belong to no cycle and are dropped, so only the
  // later show is reported as started. The failure and both closes together give one watch event,
  // and the early reward does not keep it from being canceled.
  logger.OnShow();
  logger.OnEarnReward();
  logger.OnAvailable(RewardTypeStringConverter::ConvertToString(RewardType::RewardedAdOffer));
  logger.OnShow();
  logger.OnShowFailed();
  logger.OnClose();
  logger.OnClose();
  EXPECT_THAT(AnalyticsEvents("video_ads_started"),
              ElementsAre(HasSubstr(R"("placement":"undefined","result":"start")")));
  EXPECT_THAT(AnalyticsEvents("video_ads_watch"), ElementsAre(HasSubstr("canceled")));
}

TEST_F(PlatformTest, BetsAndJobsAreReportedByName) {
  // A color bet's index is turned into a name, 1 into "black", while a number bet keeps its
  // number.
  RouletteAnalyticsLogger::OnResult(1, 2, true, {RouletteBetType::Color, 1, 50}, 10);
  RouletteAnalyticsLogger::OnResult(1, 2, true, {RouletteBetType::Number, 17, 50}, 10);
  EXPECT_THAT(AnalyticsEvents("roulette_result"), ElementsAre(HasSubstr(R"("bet_type":"color","bet_index":"black")"),
                                                              HasSubstr(R"("bet_type":"number","bet_index":17)")));
  WorkAnalyticsLogger::OnWorkStart(3, 5);
  // Job 13 has no name to report, so no event is sent for it.
  WorkAnalyticsLogger::OnWorkStart(13, 5);
  EXPECT_THAT(AnalyticsEvents("work_start"), ElementsAre(R"({"type":"port","level":5})"));
}

}  // namespace

}  // namespace Velmora
