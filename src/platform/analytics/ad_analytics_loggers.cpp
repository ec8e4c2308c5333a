/*
 * Reports the stages of an ad as analytics events, gated by the flags of one cycle. OnAvailable
 * opens the cycle and keeps the placement that later events repeat; until then, start and close
 * are dropped. A stage's flag is set as it is reported, so a repeat sends nothing before Reset.
 * The converters at the end name enum values through tables indexed by those values.
 */
#include "platform/analytics/ad_analytics_loggers.h"

#include <span>

#include "platform/services/multi.h"

namespace Velmora {
namespace {

// The first name stands for every value past the table, too.
std::string NameOf(auto value, std::span<const char* const> names) {
  // A negative value becomes a huge index in the cast, so it falls back to the first name as well.
  const auto index = static_cast<size_t>(value);
  return names[index < names.size() ? index : 0];
}

}  // namespace

void AdAnalyticsLogger::OnAvailable(std::string placement) {
  // While a cycle is open, a further placement is ignored and the first one stays.
  if (std::exchange(_cycle.isAvailable, true)) return;
  _cycle.placement = std::move(placement);
  Report("video_ads_available", "success");
}

void AdAnalyticsLogger::OnShow() { ReportStart("start"); }

void AdAnalyticsLogger::OnShowFailed() { ReportStart("fail"); }

void AdAnalyticsLogger::ReportStart(const char* result) {
  // Availability is tested first, so an early call does not use up the started flag. Start and
  // fail share that flag: after a failed show, a later OnShow reports nothing.
  if (_cycle.isAvailable && !std::exchange(_cycle.isStarted, true)) Report("video_ads_started", result);
}

void AdAnalyticsLogger::ReportClose(bool watched) {
  if (_cycle.isAvailable && !std::exchange(_cycle.isClose, true))
    Report("video_ads_watch", watched ? "watched" : "canceled");
}

void AdAnalyticsLogger::Report(const char* event, const char* result) const {
  Multi::Instance().analytics->ReportEvent(
      event,
      {{"ad_type", _adType}, {"placement", _cycle.placement}, {"result", result}, {"connection", Device::IsOnline()}});
}

std::string RewardTypeStringConverter::ConvertToString(RewardType rewardType) {
  // The order must follow RewardType. NewYearGift is 13 and takes the last name; RewardedAdOffer
  // is 14, past the end, and is reported as "undefined".
  constexpr const char* kNames[] = {"undefined",
                                    "money",
                                    "money_booster",
                                    "additional_time",
                                    "rent_car",
                                    "additional_rent_car_time",
                                    "work_one_time_chest",
                                    "daily_gift",
                                    "work_reward",
                                    "no_fuel",
                                    "factory_add_resources",
                                    "factory_remove_resources",
                                    "gas_station",
                                    "new_year_gift"};
  return NameOf(rewardType, kNames);
}

std::string InterstitialTypeStringConverter::ConvertToString(InterstitialType interstitialType) {
  // Here too the position is the enum's value: None, 0, gives "undefined" and TruckWork, 11, the
  // last name. A value added in the middle of the enum needs its name at the same place.
  constexpr const char* kNames[] = {"undefined",      "comeback_on_road",  "select_work",    "close_diamond_auction",
                                    "close_tuning",   "close_gas_station", "close_carousel", "close_roulette_view",
                                    "open_warehouse", "spawn_boat",        "spawn_car",      "truck_work"};
  return NameOf(interstitialType, kNames);
}

}  // namespace Velmora
