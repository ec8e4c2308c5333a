/*
 * Runs interstitial and rewarded ads through the store's ads service, one showing at a time. The
 * constructor subscribes to the service's events, Initialize waits for the service and loads the
 * first ad of each kind, and a Show method stores the caller's callbacks before it starts the ad.
 * The events then drive the rest: they clear the showing state, call those callbacks, and load the
 * next ad after a close. Revenue events of both kinds go to the same report.
 */
#include "platform/services/app_lovin_ads_provider.h"

#include "engine/services/store/store_services.h"
#include "platform/services/android_analytics_provider.h"

namespace Velmora::Multiplatform {
namespace {

constexpr const char* kCurrency = "USD";

IAdsService& Service() { return *StoreServices::Get().ads; }

// Takes a copy, since a callback may ask for the next ad and so replace itself.
template <class Function, class... Arguments>
void Call(Function callback, Arguments... arguments) {
  // An empty callback is skipped, so a caller may leave out the events it does not need.
  if (callback) callback(arguments...);
}

// Reports one earning to three services: as a general event to impression analytics, and as ad
// revenue to analytics and attribution. The amount is labelled as dollars in all of them.
void ReportRevenue(const AdImpression& ad) {
  StoreServices& services = StoreServices::Get();
  services.impressionAnalytics->ReportEvent("ad_impression", ToJson({{"ad_platform", Service().Name()},
                                                                     {"ad_source", ad.network},
                                                                     {"ad_unit_name", ad.unitId},
                                                                     {"ad_format", ad.format},
                                                                     {"value", ad.revenue},
                                                                     {"currency", kCurrency}}));
  services.analytics->ReportAdRevenue(ad.revenue, kCurrency);
  services.attribution->ReportAdRevenue(Service().Name(), ad, kCurrency);
}

}  // namespace

AppLovinAdsProvider::AppLovinAdsProvider(std::string interstitialAdId, std::string rewardedAdId)
    : _interstitialAdId(std::move(interstitialAdId)), _rewardedAdId(std::move(rewardedAdId)) {
  // Needs no initialized service state of its own here, but has to come before the first Load and
  // Show, whose events these subscriptions handle.
  FollowInterstitials();
  FollowRewardedAds();
}

void AppLovinAdsProvider::FollowInterstitials() {
  AdEvents& events = Service().interstitial;
  events.displayed.Subscribe(this, [this] {
    // Kept for the close callback, which is told whether the ad was really displayed.
    _isInterstitialShown = true;
    Call(_onInterstitialShow);
  });
  events.displayFailed.Subscribe(this, [this] {
    _isShowing = false;
    Call(_onInterstitialShowFailed);
  });
  events.hidden.Subscribe(this, [this] {
    // Cleared before the callback, since both ready checks are false while it is set and the
    // callback may want to show another ad.
    _isShowing = false;
    Call(_onInterstitialClose, _isInterstitialShown);
    // The shown ad is used up, so the next is requested as soon as the callback has returned.
    Service().Load(AdFormat::Interstitial, _interstitialAdId);
  });
  events.revenuePaid.Subscribe(this, &ReportRevenue);
}

void AppLovinAdsProvider::FollowRewardedAds() {
  AdEvents& events = Service().rewarded;
  events.displayed.Subscribe(this, [this] { Call(_onRewardedShow); });
  events.displayFailed.Subscribe(this, [this] {
    _isShowing = false;
    Call(_onRewardedShowFailed);
  });
  events.hidden.Subscribe(this, [this] {
    _isShowing = false;
    Call(_onRewardedClose);
    Service().Load(AdFormat::Rewarded, _rewardedAdId);
  });
  // The callback is taken out before it is called, so a repeated reward event does not pay twice.
  // Closing does not clear it, so a reward that arrives after the close is still paid unless a new
  // showing has replaced it.
  events.rewardReceived.Subscribe(this, [this] { Call(std::exchange(_onEarnReward, nullptr)); });
  events.revenuePaid.Subscribe(this, &ReportRevenue);
}

bool AppLovinAdsProvider::IsRewardedReady() const {
  // _isShowing is shared by both kinds, so a running interstitial also makes rewarded ads
  // unavailable, and the reverse.
  return _isInitialized && !_isShowing && Service().IsReady(AdFormat::Rewarded, _rewardedAdId);
}

bool AppLovinAdsProvider::IsInterstitialReady() const {
  return _isInitialized && !_isShowing && Service().IsReady(AdFormat::Interstitial, _interstitialAdId);
}

Routine AppLovinAdsProvider::Initialize() {
  Service().Initialize();
  // Waits without a time limit; until it ends both ready checks return false and the Show methods
  // do nothing.
  co_await Until([] { return Service().IsInitialized(); });
  _isInitialized = true;
  Service().Load(AdFormat::Interstitial, _interstitialAdId);
  Service().Load(AdFormat::Rewarded, _rewardedAdId);
}

void AppLovinAdsProvider::ShowRewarded(Callback onShow, Callback onShowFailed, Callback onClose,
                                       Callback onEarnReward) {
  // Returns without calling any callback, so a caller that waits for one should ask
  // IsRewardedReady first.
  if (!IsRewardedReady()) return;
  _onRewardedShow = std::move(onShow);
  _onRewardedShowFailed = std::move(onShowFailed);
  _onRewardedClose = std::move(onClose);
  _onEarnReward = std::move(onEarnReward);
  // The callbacks and this flag are set before Show, because its events may rely on them as soon
  // as it is called.
  _isShowing = true;
  Service().Show(AdFormat::Rewarded, _rewardedAdId);
}

void AppLovinAdsProvider::ShowInterstitial(Callback onShow, Callback onShowFailed, CloseCallback onClose) {
  if (!IsInterstitialReady()) return;
  _onInterstitialShow = std::move(onShow);
  _onInterstitialShowFailed = std::move(onShowFailed);
  _onInterstitialClose = std::move(onClose);
  _isShowing = true;
  // Reset for each showing, or the close callback could be given the answer of the previous ad.
  _isInterstitialShown = false;
  Service().Show(AdFormat::Interstitial, _interstitialAdId);
}

}  // namespace Velmora::Multiplatform
