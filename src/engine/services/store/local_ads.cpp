/*
 * Plays ad showings through without a network: Load marks a format and unit as ready, and Show
 * spends that mark and raises the events around the presenter's placeholder.
 */
#include "engine/services/store/local_ads.h"

#include "engine/services/detail/services_state.h"

namespace Velmora {

void LocalAds::Initialize() {
  AnswerNextFrame([this] { _isInitialized = true; });
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
  AnswerNextFrame([this, format, unitId] { _loaded.emplace(format, unitId); });
}

bool LocalAds::IsReady(AdFormat format, const std::string& unitId) const { return _loaded.contains({format, unitId}); }

void LocalAds::Show(AdFormat format, const std::string& unitId) {
  AnswerNextFrame([this, format, unitId] { Present(format, unitId); });
}

void LocalAds::Present(AdFormat format, const std::string& unitId) {
  AdEvents& events = EventsOf(format);
  // Erasing spends the ad, so a second Show needs another Load. With no presenter the mark is
  // left.
  if (!_presenter || _loaded.erase({format, unitId}) == 0) {
    events.displayFailed();
    return;
  }
  const bool isRewarded = format == AdFormat::Rewarded;
  events.displayed();
  events.revenuePaid({.network = Name(), .unitId = unitId, .format = isRewarded ? "REWARDED" : "INTERSTITIAL"});
  // The callback refers to this service's events, so the service must outlive the showing.
  _presenter(format, [&events, isRewarded](bool watchedToTheEnd) {
    if (isRewarded && watchedToTheEnd) events.rewardReceived();
    events.hidden();
  });
}

}  // namespace Velmora
