/*
 * Runs a three-step offer of rewarded ads whose progress is kept in Prefs. Initialize loads the
 * step, the watch count and both times, and has to run before the first OnFrame, which would
 * otherwise see the earliest refresh time and restart over the stored progress. After that OnFrame
 * restarts an uncompleted offer once its refresh time has passed, while Watch pays the current
 * step and moves to the next. The setters save each change at once, and Refreshed and Watched are
 * raised last, so listeners read the new state.
 */
#include "rewards/rewarded_ads/rewarded_ad_offer.h"

#include <charconv>
#include <limits>

#include "engine/services/prefs.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "tuning/car_rental.h"

namespace Velmora::RewardedAds {
namespace {

using namespace std::chrono_literals;

// Ticks from the first of January of the year 1 to that of 1970.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kTicksPerMillisecond = 10'000;
// The last tick of the year 9999, the calendar's end.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Empty or malformed text, such as "12x", gives the earliest time, which counts as long past, so
// an uncompleted offer starts anew. The clamp keeps an extreme number from overflowing the
// subtraction in FromTicks.
UtcTime ReadTime(const char* key) {
  const std::string text = Prefs::GetString(key);
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return RewardedAdOffer::EarliestTime();
  }
  return RewardedAdOffer::FromTicks(std::clamp<int64_t>(ticks, 0, kMaxTicks));
}

}  // namespace

int64_t RewardedAdOffer::ToTicks(UtcTime time) {
  return time.time_since_epoch().count() * kTicksPerMillisecond + kUnixEpochTicks;
}

UtcTime RewardedAdOffer::FromTicks(int64_t ticks) {
  return UtcTime(Milliseconds((ticks - kUnixEpochTicks) / kTicksPerMillisecond));
}

RewardedAdOffer::RewardedAdOffer(Player& player) : _player(player) {}

bool RewardedAdOffer::IsEnd() const { return Time::Utc() > _endTime; }

bool RewardedAdOffer::IsAvailable() const { return _step <= RewardedAdOfferStep::RentCar && !IsEnd() && Ads::ExtraAds; }

void RewardedAdOffer::Initialize() {
  _adsWatched = Prefs::GetInt(kAdsWatchedKey);
  // Keeps a stored number within the enum: 7 becomes Complete and -1 becomes Money.
  _step = static_cast<RewardedAdOfferStep>(std::clamp(Prefs::GetInt(kStepKey), 0, 3));
  _endTime = ReadTime(kEndTimeKey);
  _refreshTime = ReadTime(kRefreshTimeKey);
  if (Time::Utc() > _refreshTime && _step <= RewardedAdOfferStep::RentCar) Restart();
}

void RewardedAdOffer::OnFrame() {
  if (Time::Utc() > _refreshTime && _step < RewardedAdOfferStep::Complete) Restart();
}

void RewardedAdOffer::Restart() {
  const UtcTime now = Time::Utc();
  SetAdsWatched(0);
  SetStep(RewardedAdOfferStep::Money);
  // Started at 10:00, the offer closes after 11:00 and is due again after 10:00 the next day.
  SetEndTime(now + 1h);
  SetRefreshTime(now + 24h);
  Refreshed();
}

void RewardedAdOffer::Watch() {
  SetAdsWatched(_adsWatched + 1);
  if (_adsWatched >= GetRequiredAdsWatches()) {
    // The reward is picked by _step, so it is granted before the step moves: at Money the server
    // is sent 0, and only then does ExtraMoney begin.
    GrantReward();
    SetAdsWatched(0);
    // Complete has no step after it; a watch then grants nothing but still raises Watched.
    if (_step < RewardedAdOfferStep::Complete) SetStep(static_cast<RewardedAdOfferStep>(static_cast<int>(_step) + 1));
  }
  Watched();
}

void RewardedAdOffer::GrantReward() {
  switch (_step) {
    case RewardedAdOfferStep::Money:
    case RewardedAdOfferStep::ExtraMoney:
      _player->network->Send(ServerAction::EarnRewardedAdOfferReward,
                             PacketWriteRequest().addByte(_step == RewardedAdOfferStep::Money ? 0 : 1));
      break;
    case RewardedAdOfferStep::RentCar: _player->playerUI->carRental->RentForAdOffer(CarId); break;
    case RewardedAdOfferStep::Complete: break;
  }
}

void RewardedAdOffer::SetAdsWatched(int count) {
  _adsWatched = count;
  Prefs::SetInt(kAdsWatchedKey, count);
  Prefs::Save();
}

void RewardedAdOffer::SetStep(RewardedAdOfferStep step) {
  _step = step;
  Prefs::SetInt(kStepKey, static_cast<int>(step));
  Prefs::Save();
}

void RewardedAdOffer::SetEndTime(UtcTime time) {
  _endTime = time;
  Prefs::SetString(kEndTimeKey, std::to_string(ToTicks(time)));
  Prefs::Save();
}

void RewardedAdOffer::SetRefreshTime(UtcTime time) {
  _refreshTime = time;
  Prefs::SetString(kRefreshTimeKey, std::to_string(ToTicks(time)));
  Prefs::Save();
}

}  // namespace Velmora::RewardedAds
