#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Velmora {
class Player;
}

namespace Velmora::RewardedAds {

enum class RewardedAdOfferStep { Money = 0, ExtraMoney = 1, RentCar = 2, Complete = 3 };

// Three rewarded ads in a row that grant money, more money and finally a rental car. It is open for an hour after it
// starts and starts again a day later until it has been completed. It lives on this device alone: the steps and both
// times are kept in the stored preferences and compared with the device's UTC clock.
class RewardedAdOffer : public Component {
 public:
  static constexpr int CarId = 99;  // the rental car of the last step
  static constexpr const char* kAdsWatchedKey = "RewardedAdOffer_AdsWatched";
  static constexpr const char* kStepKey = "RewardedAdOffer_Step";
  static constexpr const char* kEndTimeKey = "RewardedAdOffer_EndTime";
  static constexpr const char* kRefreshTimeKey = "RewardedAdOffer_RefreshTime";

  // A time as it is stored: 100-nanosecond ticks since the first of January of the year 1.
  static int64_t ToTicks(UtcTime time);
  static UtcTime FromTicks(int64_t ticks);
  static UtcTime EarliestTime() { return FromTicks(0); }

  explicit RewardedAdOffer(Player& player);

  // Reads the stored state, and starts the offer afresh when its day is over.
  void Initialize();
  // One rewarded ad of the offer has paid out.
  void Watch();

  int AdsWatched() const { return _adsWatched; }
  RewardedAdOfferStep Step() const { return _step; }
  UtcTime EndTime() const { return _endTime; }
  UtcTime RefreshTime() const { return _refreshTime; }
  bool IsComplete() const { return _step > RewardedAdOfferStep::RentCar; }
  bool IsEnd() const;
  bool IsAvailable() const;
  int GetRequiredAdsWatches() const { return 1; }

  Event<> Refreshed;
  Event<> Watched;

 private:
  void OnFrame() override;
  void Restart();
  void GrantReward();
  void SetAdsWatched(int count);
  void SetStep(RewardedAdOfferStep step);
  void SetEndTime(UtcTime time);
  void SetRefreshTime(UtcTime time);

  Ref<Player> _player;
  int _adsWatched = 0;
  RewardedAdOfferStep _step = RewardedAdOfferStep::Money;
  UtcTime _endTime = EarliestTime();
  UtcTime _refreshTime = EarliestTime();
};

}  // namespace Velmora::RewardedAds
